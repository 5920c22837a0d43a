// Text rules shared by every layer.
#include "platform/text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace ovr::platform {

// Every piece ForEachCodePoint hands over counts once, including those it reports with a negative
// value.
std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  ForEachCodePoint(text, [&](std::int32_t, std::string_view) { ++count; });
  return count;
}

// A negative value marks bytes that did not decode; one such piece makes the whole text invalid.
bool IsValidUtf8(std::string_view bytes) {
  bool valid = true;
  ForEachCodePoint(bytes, [&](std::int32_t c, std::string_view) { valid = valid && c >= 0; });
  return valid;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  std::uint8_t encoded[U8_MAX_LENGTH];
  std::int32_t written = 0;
  UBool unused = false;
  // The error flag, raised for a value that is no code point, is ignored; written counts the bytes
  // produced.
  U8_APPEND(encoded, written, U8_MAX_LENGTH, static_cast<UChar32>(codePoint), unused);
  (void)unused;
  out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
}

bool DisturbsATerminal(std::int32_t c) {
  // C0 controls (tab and line feed included), DEL and the C1 controls, plus the Arabic letter
  // mark, the left-to-right and right-to-left marks, the embeddings and overrides U+202A to U+202E
  // and the isolates U+2066 to U+2069.
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  const bool bidirectional = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                             (c >= 0x2066 && c <= 0x2069);
  return control || bidirectional;
}

std::string TerminalSafe(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  ForEachCodePoint(text, [&](std::int32_t c, std::string_view bytes) {
    if (c < 0 || DisturbsATerminal(c)) {
      AppendUtf8(safe, U'\uFFFD');
    } else {
      safe.append(bytes);
    }
  });
  return safe;
}

std::string TerminalSafeLines(std::string_view text) {
  std::string shown;
  for (std::size_t lineEnd = text.find("\r\n"); lineEnd != std::string_view::npos; lineEnd = text.find("\r\n")) {
    shown += TerminalSafe(text.substr(0, lineEnd)) + "\n";
    text.remove_prefix(lineEnd + 2);
  }
  return shown + TerminalSafe(text);
}

std::string_view TrimLeadingBlanks(std::string_view text) {
  // Only spaces count as blanks, not tabs; a text of blanks alone gives an empty view.
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view TrimBlanks(std::string_view text) {
  text = TrimLeadingBlanks(text);
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view TrimWhitespace(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // find_last_not_of cannot miss here, since a character that is neither space nor tab was found.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  // Empty text gives no lines, and a final LF adds no empty line: "a\n\nb\n" gives "a", "", "b";
  // one CR before each LF is dropped.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  // ASCII, as nearly every key and name is, is upper-cased byte by byte in place.
  bool ascii = true;
  for (char& c : upper) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (ascii) return upper;
  // At the first non-ASCII byte the work so far is dropped and the original text is read again by
  // code points; undecodable pieces are kept as bytes.
  upper.clear();
  ForEachCodePoint(text, [&](std::int32_t c, std::string_view bytes) {
    if (c < 0) {
      upper.append(bytes);
    } else if (c < 0x80) {
      upper.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
    } else {
      // u_toupper maps one code point to one, so "ß", having no single upper-case code point,
      // stays as it is.
      AppendUtf8(upper, static_cast<char32_t>(u_toupper(c)));
    }
  });
  return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Being one-to-one upper-casing, "straße" and "STRASSE" differ.
  return ToUpper(a) == ToUpper(b);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty pattern gives the text unchanged, as the search would otherwise find it at every
  // position forever.
  if (from.empty()) return std::string(text);
  result.reserve(text.size());
  std::size_t position = 0;
  for (;;) {
    const auto found = text.find(from, position);
    if (found == std::string_view::npos) break;
    result.append(text.substr(position, found - position));
    result.append(to);
    // The search goes on after the replaced match, so replacements are never searched again: "aaa"
    // with "aa" to "a" gives "aa".
    position = found + from.size();
  }
  result.append(text.substr(position));
  return result;
}

double LeadingNumber(std::string_view text) {
  // Blanks may stand anywhere inside the number ("1 2" reads 12), as the classic
  // value reading of the workflow's tools does.
  std::string digits;
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  auto takeDigits = [&] {
    bool any = false;
    for (;; ++i) {
      skipBlanks();
      if (i >= text.size() || text[i] < '0' || text[i] > '9') return any;
      digits.push_back(text[i]);
      any = true;
    }
  };
  // Example: "  -1 2.5e3x" collects "-12.5e3" and gives -12500; no digit before or after the
  // point, as in "-" or ".", gives 0.
  skipBlanks();
  if (i < text.size() && text[i] == '-') digits.push_back(text[i++]);
  else if (i < text.size() && text[i] == '+') ++i;
  bool mantissa = takeDigits();
  skipBlanks();
  if (i < text.size() && text[i] == '.') {
    digits.push_back('.');
    ++i;
    mantissa = takeDigits() || mantissa;
  }
  if (!mantissa) return 0.0;
  skipBlanks();
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    const std::size_t mark = i;
    const std::size_t kept = digits.size();
    digits.push_back('e');
    ++i;
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) digits.push_back(text[i++]);
    // An exponent without digits is taken back, so "3e+" reads 3.
    if (!takeDigits()) {
      digits.resize(kept);
      i = mark;
    }
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  (void)end;
  // "1e999" gives HUGE_VAL and "-1e999" gives -HUGE_VAL; a negative exponent, as in "1e-999",
  // gives 0.
  if (error == std::errc::result_out_of_range) {
    // Too large (or too small) for a double: keep the sign, let range checks refuse it.
    const bool negative = !digits.empty() && digits.front() == '-';
    const bool tiny = digits.find("e-") != std::string::npos;
    if (tiny) return 0.0;
    return negative ? -HUGE_VAL : HUGE_VAL;
  }
  return value;
}

namespace {
template <typename Integer>
std::optional<Integer> RoundToInteger(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // 2.5 rounds to 2 and 3.5 to 4; the range is checked on the rounded value, and every bound of
  // these integer types is exact in a double.
  const double rounded = std::nearbyint(value);  // default rounding mode: halves to even
  if (rounded < static_cast<double>(std::numeric_limits<Integer>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Integer>::max())) {
    return std::nullopt;
  }
  return static_cast<Integer>(rounded);
}
}  // namespace

std::optional<std::int32_t> RoundToInt32(double value) { return RoundToInteger<std::int32_t>(value); }
// 32767.4 gives 32767, while 32767.5 rounds to 32768 and gives no value; NaN and infinities give
// none either.
std::optional<std::int16_t> RoundToInt16(double value) { return RoundToInteger<std::int16_t>(value); }

}  // namespace ovr::platform
