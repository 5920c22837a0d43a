// Text rules shared by every layer: UTF-8 strings, code-point counting, blank trimming,
// Unicode simple upper-casing and the "leading number" reading of a text.
#pragma once

#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::platform {

// Calls visit(codePoint, bytes) for every character of a UTF-8 text, in order. A broken
// sequence comes as code point -1 with the bytes it spans.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit&& visit) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t offset = 0;
  while (offset < length) {
    const std::int32_t start = offset;
    UChar32 c;
    U8_NEXT(bytes, offset, length, c);
    visit(static_cast<std::int32_t>(c), text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)));
  }
}

// Number of code points in a UTF-8 text; a broken sequence counts as one.
std::size_t CodePointCount(std::string_view text);

// True when the bytes form valid UTF-8.
bool IsValidUtf8(std::string_view bytes);

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// True for a character TerminalSafe replaces (see there).
bool DisturbsATerminal(std::int32_t codePoint);

// The text as a terminal may show it: every character that moves the cursor, ends or
// rewrites a line, or turns the direction of what follows (C0 controls with CR, LF and TAB,
// DEL, C1 controls, the bidirectional embeddings, overrides, isolates and marks) and every
// broken UTF-8 sequence becomes U+FFFD, one character in one column, so that a name read
// from a file cannot split, overwrite or reorder the line it is shown in.
std::string TerminalSafe(std::string_view text);
// The same for a text of several lines: its own line breaks (CR LF) become LF; every other
// control is replaced.
std::string TerminalSafeLines(std::string_view text);

// Removes leading and trailing blanks (the space character only, not tabs).
std::string_view TrimBlanks(std::string_view text);
std::string_view TrimLeadingBlanks(std::string_view text);

// Removes leading and trailing spaces and tabs, as configuration file formats allow.
std::string_view TrimWhitespace(std::string_view text);

// The lines of a text, each without its end (LF or CR LF); a last line without end counts,
// an empty text has none.
std::vector<std::string_view> SplitLines(std::string_view text);

// Unicode simple upper-casing, code point by code point ("müller" -> "MÜLLER", "ß" stays).
// Invalid UTF-8 bytes are copied unchanged.
std::string ToUpper(std::string_view text);

// Case-insensitive equality by simple upper-casing.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Replaces every occurrence of `from` (not empty) by `to`, scanning left to right.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The leading number of a text: blanks are skipped, then an optional sign, digits, an
// optional decimal point with digits and an optional exponent. A text that does not begin
// with a number counts as 0 ("abc" -> 0, " 12x" -> 12, "0401" -> 401).
double LeadingNumber(std::string_view text);

// Rounds to the nearest integer, halves to even; no value when the result is outside the
// signed 32-bit range (or the input is not finite).
std::optional<std::int32_t> RoundToInt32(double value);
std::optional<std::int16_t> RoundToInt16(double value);

}  // namespace ovr::platform
