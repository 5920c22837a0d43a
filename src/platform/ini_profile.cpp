// INI files through the classic profile interface.
#include "platform/ini_profile.h"

#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/places.h"
#include "platform/settings_file.h"
#include "platform/settings_target.h"
#include "platform/text.h"

#include <unicode/utf8.h>

#include <optional>
#include <vector>

namespace ovr::platform {
namespace {

// A file that is missing or cannot be read gives no lines, so a read falls back to the default and
// a write starts a new file. The bytes are decoded from the system code page before they are split
// into lines.
std::vector<std::string> ReadLines(const std::string& path) {
  std::error_code error;
  const auto bytes = ReadWholeFile(path, error);
  std::vector<std::string> lines;
  if (!bytes) return lines;
  const std::string text = SystemCodePage().Decode(*bytes);
  for (const auto line : SplitLines(text)) lines.emplace_back(line);
  return lines;
}

// The section name of a header line, or no value for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = TrimWhitespace(line);
  // A line shorter than two characters or not opening with '[' is no header, so a lone "[" never
  // counts as one.
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // The name is the trimmed text between '[' and the first ']', and anything after the ']' is
  // ignored: "[ Main ] ; note" gives "Main".
  return TrimWhitespace(line.substr(1, close - 1));
}

// The key name of a key line, or no value.
std::optional<std::string_view> KeyOf(std::string_view line) {
  const std::string_view trimmed = TrimWhitespace(line);
  // A line starting with ';' is a comment and never a key, even when it holds an '='.
  if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
  const auto equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  // The key is the trimmed text before the first '=', so "Name = a=b" gives "Name" and "=x" gives
  // an empty key.
  return TrimWhitespace(trimmed.substr(0, equals));
}

}  // namespace

std::string ProfilePath(std::string_view fileName) {
  // Any name holding a separator is used as given, whether it is relative or absolute.
  if (FindLastSeparator(fileName) != std::string_view::npos) return std::string(fileName);
  return JoinPath(CurrentPlaces().windowsDirectory, fileName);
}

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                             std::string_view fileName, std::size_t bufferSize) {
  const auto lines = ReadLines(ProfilePath(fileName));
  std::string value(defaultValue);
  bool inSection = false;
  for (const auto& line : lines) {
    // Every header switches matching on or off, so a later repeat of the same section is searched
    // as well.
    if (const auto name = SectionOf(line)) {
      inSection = EqualsIgnoringCase(*name, section);
      continue;
    }
    const auto name = KeyOf(line);
    if (!inSection || !name || !EqualsIgnoringCase(*name, key)) continue;
    // The first '=' of the untrimmed line is the one KeyOf split on, because the whitespace
    // trimmed before the key holds no '='.
    std::string_view found = TrimWhitespace(std::string_view(line).substr(line.find('=') + 1));
    // Only a matching pair of quotes is dropped: 'abc' gives abc, while "abc' stays as it is.
    if (found.size() >= 2 && (found.front() == '"' || found.front() == '\'') && found.back() == found.front()) {
      found = found.substr(1, found.size() - 2);
    }
    value = std::string(found);
    break;
  }
  // A buffer size of 0 gives an empty string, even when there is a default.
  if (bufferSize == 0) return {};
  // The cut steps back over UTF-8 trail bytes so that no character is split. With "aé" (61 C3 A9)
  // and bufferSize 3, length 2 lands on A9 and steps back to 1, which gives "a".
  if (value.size() > bufferSize - 1) {
    std::size_t length = bufferSize - 1;
    while (length > 0 && U8_IS_TRAIL(static_cast<unsigned char>(value[length]))) --length;
    value.resize(length);
  }
  return value;
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view fileName, std::error_code& error) {
  // The arguments are checked before the file is read, so a rejected call leaves the file
  // untouched.
  if (section.empty() || key.empty() || !FitsInOneLine(section) || !FitsInOneLine(key) || !FitsInOneLine(value)) {
    error = std::make_error_code(std::errc::invalid_argument);
    return false;
  }
  const std::string path = ProfilePath(fileName);
  auto lines = ReadLines(path);
  // The whole line is replaced by key=value with no spaces, which drops any old spacing or
  // trailing text on it.
  const std::string entry = std::string(key) + "=" + std::string(value);

  std::optional<std::size_t> sectionLine;
  std::optional<std::size_t> lastEntryOfSection;
  bool written = false;
  for (std::size_t i = 0; i < lines.size() && !written; ++i) {
    if (const auto name = SectionOf(lines[i])) {
      // Only the first matching section is searched. Its end is the next header, so a repeat of
      // the section further down is never changed.
      if (sectionLine) break;  // the next section begins
      if (EqualsIgnoringCase(*name, section)) {
        sectionLine = i;
        // Starting at the header lets a key in an empty section go right below that header.
        lastEntryOfSection = i;
      }
      continue;
    }
    if (!sectionLine) continue;
    // Blank lines do not move the insertion point, so a new key goes before the blank lines that
    // separate this section from the next one. Comment lines do move it.
    if (!TrimWhitespace(lines[i]).empty()) lastEntryOfSection = i;
    const auto name = KeyOf(lines[i]);
    if (name && EqualsIgnoringCase(*name, key)) {
      lines[i] = entry;
      written = true;
    }
  }
  if (!written) {
    if (lastEntryOfSection) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*lastEntryOfSection) + 1, entry);
    } else {
      // A blank line separates the new section from the text above it, unless the file is empty or
      // already ends in a blank line.
      if (!lines.empty() && !TrimWhitespace(lines.back()).empty()) lines.emplace_back();
      lines.push_back("[" + std::string(section) + "]");
      lines.push_back(entry);
    }
  }
  std::string text;
  // Every line, the last one included, ends in CR LF, whatever endings the file had before.
  for (const auto& line : lines) text += line + "\r\n";
  // The text is encoded back into the same code page it was decoded from.
  return WriteSettingsFile(path, SystemCodePage().Encode(text), error);
}

// The file name is ignored and the result is always true.
bool FlushProfile(std::string_view) { return true; }

}  // namespace ovr::platform
