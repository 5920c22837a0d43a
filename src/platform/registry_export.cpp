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

// True when the line assigns hex data ("=hex:", "=HEX(2):"): only such a line wraps.
bool AssignsHexData(std::string_view line) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (auto at = line.find('='); at != std::string_view::npos; at = line.find('=', at + 1)) {
    if (line.size() - at > 3 && lower(line[at + 1]) == 'h' && lower(line[at + 2]) == 'e' && lower(line[at + 3]) == 'x') {
      return true;
    }
  }
  return false;
}

// Hands every logical line to `visit` in one pass: a line assigning hex data that ends in
// "\" continues on the next, whose surrounding blanks are dropped (regedit wraps long hex
// data this way). Whether a line wraps is settled by its first physical line, so a value of
// many lines costs no more than its length. Stops, answering false, when `visit` does.
template <typename Visit>
bool ForEachLogicalLine(std::string_view text, Visit&& visit) {
  std::string joined;  // the wrapped line so far, without its "\"s
  bool joining = false;
  std::size_t start = 0;
  for (;;) {
    auto end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (joining) {
      joined.append(TrimWhitespace(line));
      if (joined.back() == '\\') {
        joined.pop_back();
      } else {
        joining = false;
        if (!visit(std::string_view(joined))) return false;
        joined.clear();
      }
    } else if (!line.empty() && line.back() == '\\' && AssignsHexData(line)) {
      joined.assign(line.substr(0, line.size() - 1));
      joining = true;
    } else if (!visit(line)) {
      return false;
    }
    if (end == text.size()) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return !joining || visit(std::string_view(joined));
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

// Removes a key and every key below it; the keys below sort right after "key\\".
void RemoveKeyTree(RegistryDocument& document, const std::string& key) {
  document.erase(key);
  const std::string below = key + "\\";
  auto it = document.lower_bound(below);
  while (it != document.end() && it->first.compare(0, below.size(), below) == 0) it = document.erase(it);
}

// The lines after the header, each changing the document as regedit would import it.
class DocumentBuilder {
 public:
  explicit DocumentBuilder(bool unicode) : unicode_(unicode) {}

  void Read(std::string_view line) {
    if (line.empty() || line.front() == ';') return;
    if (line.front() == '[') {
      ReadKey(line);
      return;
    }
    if (currentKey_ == nullptr) return;
    std::string name;
    std::size_t at = 0;
    if (line.front() == '@') {
      at = 1;
    } else {
      auto quoted = TakeQuoted(line, at);
      if (!quoted) return;
      name = std::move(*quoted);
    }
    const std::string_view afterName = TrimWhitespace(line.substr(at));
    if (afterName.empty() || afterName.front() != '=') return;
    bool deleted = false;
    auto value = ParseData(afterName.substr(1), unicode_, deleted);
    if (deleted) currentKey_->erase(ToUpper(name));
    if (value) (*currentKey_)[ToUpper(name)] = std::move(*value);
  }

  RegistryDocument Take() { return std::move(document_); }

 private:
  void ReadKey(std::string_view line) {
    currentKey_ = nullptr;
    if (line.back() != ']') return;
    const std::string_view path = line.substr(1, line.size() - 2);
    if (!path.empty() && path.front() == '-') {
      RemoveKeyTree(document_, NormalizedKeyPath(path.substr(1)));
      return;
    }
    const std::string key = NormalizedKeyPath(path);
    if (!key.empty()) currentKey_ = &document_[key];
  }

  bool unicode_;
  RegistryDocument document_;
  std::map<std::string, RegistryValue>* currentKey_ = nullptr;
};

}  // namespace

std::optional<RegistryDocument> ParseRegistryExport(std::string_view bytes) {
  const std::string text = DecodeFile(bytes);
  std::optional<DocumentBuilder> builder;  // made once the header has told the encoding
  const bool headed = ForEachLogicalLine(text, [&](std::string_view logical) {
    const std::string_view line = TrimWhitespace(logical);
    if (builder) {
      builder->Read(line);
      return true;
    }
    if (line.empty()) return true;
    if (line != kHeaderUnicode && line != kHeaderAnsi) return false;
    builder.emplace(line == kHeaderUnicode);
    return true;
  });
  if (!headed || !builder) return std::nullopt;
  return builder->Take();
}

}  // namespace ovr::platform
