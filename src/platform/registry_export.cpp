// Parses the text of a regedit export file.
#include "platform/registry_export.h"

#include "platform/code_page.h"
#include "platform/text.h"

#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <vector>

namespace ovr::platform {
namespace {

constexpr std::string_view kHeaderUnicode = "Windows Registry Editor Version 5.00";
constexpr std::string_view kHeaderAnsi = "REGEDIT4";

// UTF-16LE bytes -> UTF-8; unpaired surrogates become U+FFFD, an odd last byte is dropped.
std::string Utf16LeToUtf8(std::string_view bytes) {
  std::vector<UChar> units(bytes.size() / 2);
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<UChar>(static_cast<unsigned char>(bytes[2 * i]) |
                                  static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  }
  std::string text;
  const auto length = static_cast<std::int32_t>(units.size());
  std::int32_t offset = 0;
  while (offset < length) {
    UChar32 c;
    U16_NEXT(units.data(), offset, length, c);
    AppendUtf8(text, U_IS_SURROGATE(c) ? 0xFFFD : c);
  }
  return text;
}

std::string DecodeFile(std::string_view bytes) {
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') return Utf16LeToUtf8(bytes.substr(2));
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return SystemCodePage().Decode(bytes);
}

bool IsHexValueLine(std::string_view line) {
  std::string lower(line);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower.find("=hex") != std::string::npos;
}

// Logical lines: a line ending in "\" continues on the next (hex data wraps this way).
std::vector<std::string> LogicalLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string current;
  bool continuing = false;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (continuing) line = TrimWhitespace(line);
    current.append(line);
    continuing = !current.empty() && current.back() == '\\' && IsHexValueLine(current);
    if (continuing) {
      current.pop_back();
    } else {
      lines.push_back(std::move(current));
      current.clear();
    }
    if (end == text.size()) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

// A quoted string at `at` with \\ and \" escapes; no value when it is not closed.
std::optional<std::string> TakeQuoted(std::string_view line, std::size_t& at) {
  if (at >= line.size() || line[at] != '"') return std::nullopt;
  std::string value;
  for (std::size_t i = at + 1; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) {
      value.push_back(line[++i]);
    } else if (line[i] == '"') {
      at = i + 1;
      return value;
    } else {
      value.push_back(line[i]);
    }
  }
  return std::nullopt;
}

// The value of a hexadecimal digit, or -1.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> HexBytes(std::string_view list) {
  std::string bytes;
  list = TrimWhitespace(list);
  if (list.empty()) return bytes;
  std::size_t start = 0;
  for (;;) {
    const auto comma = list.find(',', start);
    const std::string_view item = TrimWhitespace(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (item.empty() || item.size() > 2) return std::nullopt;
    unsigned value = 0;
    for (const char c : item) {
      const int digit = HexDigit(c);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    bytes.push_back(static_cast<char>(value));
    if (comma == std::string_view::npos) return bytes;
    start = comma + 1;
  }
}

std::optional<std::uint32_t> HexNumber(std::string_view digits, std::size_t maxDigits) {
  digits = TrimWhitespace(digits);
  if (digits.empty() || digits.size() > maxDigits) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

// The data after "=": no value for data that does not parse; `deleted` for "-".
std::optional<RegistryValue> ParseData(std::string_view data, bool unicode, bool& deleted) {
  data = TrimWhitespace(data);
  deleted = data == "-";
  if (deleted) return std::nullopt;
  RegistryValue value;
  if (!data.empty() && data.front() == '"') {
    std::size_t at = 0;
    auto text = TakeQuoted(data, at);
    if (!text || !TrimWhitespace(data.substr(at)).empty()) return std::nullopt;
    value.type = registry_type::kString;
    value.text = std::move(*text);
    return value;
  }
  const std::string lower = [&] {
    std::string l(data.substr(0, data.find(':')));
    for (char& c : l) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return l;
  }();
  const auto colon = data.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view rest = data.substr(colon + 1);
  if (lower == "dword") {
    const auto number = HexNumber(rest, 8);
    if (!number) return std::nullopt;
    value.type = registry_type::kDword;
    value.number = *number;
    return value;
  }
  std::uint32_t type = registry_type::kBinary;
  if (lower.rfind("hex(", 0) == 0 && lower.size() > 5 && lower.back() == ')') {
    const auto number = HexNumber(std::string_view(lower).substr(4, lower.size() - 5), 8);
    if (!number) return std::nullopt;
    type = *number;
  } else if (lower != "hex") {
    return std::nullopt;
  }
  auto bytes = HexBytes(rest);
  if (!bytes) return std::nullopt;
  value.type = type;
  if (type == registry_type::kString || type == registry_type::kExpandString || type == 7) {
    std::string text = unicode ? Utf16LeToUtf8(*bytes) : SystemCodePage().Decode(*bytes);
    // The stored terminator is not part of the text.
    if (!text.empty() && text.back() == '\0') text.pop_back();
    value.text = std::move(text);
  } else if (type == registry_type::kDword && bytes->size() == 4) {
    value.number = static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[0])) |
                   static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[1])) << 8 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[2])) << 16 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[3])) << 24;
  } else {
    if (type == registry_type::kDword) value.type = registry_type::kBinary;
    value.text = std::move(*bytes);
  }
  return value;
}

std::string NormalizedKeyPath(std::string_view path) {
  std::string key = ToUpper(TrimWhitespace(path));
  while (!key.empty() && key.back() == '\\') key.pop_back();
  return key;
}

}  // namespace

std::optional<RegistryDocument> ParseRegistryExport(std::string_view bytes) {
  const std::string text = DecodeFile(bytes);
  const auto lines = LogicalLines(text);
  std::size_t index = 0;
  while (index < lines.size() && TrimWhitespace(lines[index]).empty()) ++index;
  if (index == lines.size()) return std::nullopt;
  const std::string_view header = TrimWhitespace(lines[index]);
  const bool unicode = header == kHeaderUnicode;
  if (!unicode && header != kHeaderAnsi) return std::nullopt;

  RegistryDocument document;
  std::map<std::string, RegistryValue>* currentKey = nullptr;
  for (++index; index < lines.size(); ++index) {
    const std::string_view line = TrimWhitespace(lines[index]);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      currentKey = nullptr;
      if (line.back() != ']') continue;
      const std::string_view path = line.substr(1, line.size() - 2);
      if (!path.empty() && path.front() == '-') {
        const std::string removed = NormalizedKeyPath(path.substr(1));
        for (auto it = document.begin(); it != document.end();) {
          const bool below = it->first == removed || it->first.rfind(removed + "\\", 0) == 0;
          it = below ? document.erase(it) : std::next(it);
        }
        continue;
      }
      const std::string key = NormalizedKeyPath(path);
      if (!key.empty()) currentKey = &document[key];
      continue;
    }
    if (currentKey == nullptr) continue;
    std::string name;
    std::size_t at = 0;
    if (line.front() == '@') {
      at = 1;
    } else {
      auto quoted = TakeQuoted(line, at);
      if (!quoted) continue;
      name = std::move(*quoted);
    }
    const std::string_view afterName = TrimWhitespace(line.substr(at));
    if (afterName.empty() || afterName.front() != '=') continue;
    bool deleted = false;
    auto value = ParseData(afterName.substr(1), unicode, deleted);
    if (deleted) currentKey->erase(ToUpper(name));
    if (value) (*currentKey)[ToUpper(name)] = std::move(*value);
  }
  return document;
}

}  // namespace ovr::platform
