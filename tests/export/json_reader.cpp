// The strict JSON reader of the tests.
#include "json_reader.h"

#include <charconv>
#include <cstdint>

namespace ovr::testing {
namespace {

// Returned by both lookups for an absent key or index, so chains such as json["sum"]["priority"]
// need no checks between the steps; it is default-constructed, which the reader also produces for
// null.
const JsonValue kMissing;

// A recursive-descent reader over a string_view, so the text must outlive it. Any method can
// record a failure, and the first one recorded decides the result and the message.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // After the value only whitespace may follow. On failure the message names the byte offset where
  // reading stopped.
  std::optional<JsonValue> Document(std::string& error) {
    auto value = Value();
    SkipSpace();
    if (value && at_ != text_.size()) Fail("text after the value");
    if (!error_.empty()) {
      error = error_ + " at byte " + std::to_string(at_);
      return std::nullopt;
    }
    return value;
  }

 private:
  // Keeps the first reason only, so failures met later while the calls unwind do not hide the
  // cause.
  void Fail(const std::string& why) {
    if (error_.empty()) error_ = why;
  }
  // Only the four whitespace characters JSON allows.
  void SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) ++at_;
  }
  // Skips whitespace before the character; Word does not, so Value skips it before trying the
  // literals.
  bool Take(char c) {
    SkipSpace();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view word) {
    // substr stops at the end of the text, so a literal cut short simply does not match.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  std::optional<JsonValue> Value() {
    // Caps nesting at 100 levels so that deeply nested input stops with an error rather than
    // exhausting the stack through recursion.
    if (++depth_ > 100) {
      Fail("too deep");
      return std::nullopt;
    }
    SkipSpace();
    JsonValue value;
    std::optional<JsonValue> result;
    if (at_ >= text_.size()) {
      Fail("no value");
    } else if (Word("null")) {
      // null is the default-constructed value.
      result = value;
    } else if (Word("true")) {
      value.kind = JsonValue::Kind::Boolean;
      value.boolean = true;
      result = value;
    } else if (Word("false")) {
      value.kind = JsonValue::Kind::Boolean;
      result = value;
    } else if (text_[at_] == '"') {
      if (auto string = String()) {
        value.kind = JsonValue::Kind::String;
        value.text = *string;
        result = value;
      }
    } else if (text_[at_] == '[') {
      result = Array();
    } else if (text_[at_] == '{') {
      result = Object();
    } else {
      // Anything else is read as a number, so a stray character fails as "bad number".
      result = Number();
    }
    --depth_;
    // A recorded error discards even a built result, for example a number that returned after "bad
    // fraction".
    return error_.empty() ? result : std::nullopt;
  }

  // Checks the JSON number grammar but keeps the text exactly as written, so tests compare it
  // verbatim ("0.5", "22910"); Number() converts it only on request.
  std::optional<JsonValue> Number() {
    const std::size_t start = at_;
    auto digits = [&] {
      const std::size_t from = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      return at_ - from;
    };
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    const std::size_t integerStart = at_;
    const std::size_t integerDigits = digits();
    // Rejects a missing integer part, as in "-" or ".5", and a leading zero, as in "01"; a lone
    // "0" passes.
    if (integerDigits == 0 || (integerDigits > 1 && text_[integerStart] == '0')) {
      Fail("bad number");
      return std::nullopt;
    }
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      // The failure is recorded and reading goes on; Value then discards the result.
      if (digits() == 0) Fail("bad fraction");
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (digits() == 0) Fail("bad exponent");
    }
    JsonValue value;
    value.kind = JsonValue::Kind::Number;
    value.text = std::string(text_.substr(start, at_ - start));
    return value;
  }

  // Exactly four hex digits in either case; fails when the text is too short or a digit is not
  // hex.
  std::optional<unsigned> Hex4() {
    if (at_ + 4 > text_.size()) return std::nullopt;
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      code <<= 4;
      if (c >= '0' && c <= '9') code |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') code |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') code |= static_cast<unsigned>(c - 'A' + 10);
      else return std::nullopt;
    }
    return code;
  }

  // Encodes a code point in one to four bytes; for example 0x20AC gives E2 82 AC.
  static void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  // One UTF-8 character of the raw text, checked; its length, or 0 when it is broken.
  std::size_t Utf8Length() const {
    // Reads relative to at_.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text_[at_ + i]); };
    const unsigned char lead = byte(0);
    // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4,
    // and anything else, including a stray continuation byte, is 0.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text counts as broken.
    if (length == 0 || at_ + length > text_.size()) return 0;
    std::uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t i = 1; i < length; ++i) {
      if ((byte(i) & 0xC0) != 0x80) return 0;
      code = (code << 6) | (byte(i) & 0x3F);
    }
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80), code points above 0x10FFFF, and
    // surrogates: ED A0 80 decodes to 0xD800, which is why the writer must replace it.
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
  }

  std::optional<std::string> String() {
    ++at_;  // the opening quote
    std::string value;
    while (at_ < text_.size() && text_[at_] != '"') {
      const auto c = static_cast<unsigned char>(text_[at_]);
      // Raw bytes below 0x20 must be escaped in JSON; DEL may appear raw.
      if (c < 0x20) {
        Fail("raw control character in a string");
        return std::nullopt;
      }
      if (c != '\\') {
        // Every unescaped character is checked as UTF-8 and copied whole, so the result is always
        // valid UTF-8.
        const std::size_t length = Utf8Length();
        if (length == 0) {
          Fail("broken UTF-8 in a string");
          return std::nullopt;
        }
        value.append(text_.substr(at_, length));
        at_ += length;
        continue;
      }
      ++at_;
      // A backslash at the very end leaves the loop and is reported as an unterminated string.
      if (at_ >= text_.size()) break;
      const char escape = text_[at_++];
      switch (escape) {
        case '"': value += '"'; break;
        case '\\': value += '\\'; break;
        case '/': value += '/'; break;
        case 'b': value += '\b'; break;
        case 'f': value += '\f'; break;
        case 'n': value += '\n'; break;
        case 'r': value += '\r'; break;
        case 't': value += '\t'; break;
        case 'u': {
          auto code = Hex4();
          if (code && *code >= 0xD800 && *code <= 0xDBFF) {
            const auto low = Word("\\u") ? Hex4() : std::nullopt;
            code = low && *low >= 0xDC00 && *low <= 0xDFFF ? std::optional<unsigned>(0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00))
                                                          : std::nullopt;
          } else if (code && *code >= 0xDC00 && *code <= 0xDFFF) {
            // A low surrogate on its own is no character and is rejected.
            code.reset();
          }
          if (!code) {
            Fail("bad \\u escape");
            return std::nullopt;
          }
          AppendUtf8(value, *code);
          break;
        }
        default:
          Fail("bad escape");
          return std::nullopt;
      }
    }
    if (at_ >= text_.size()) {
      Fail("unterminated string");
      return std::nullopt;
    }
    ++at_;  // the closing quote
    return value;
  }

  std::optional<JsonValue> Array() {
    ++at_;
    JsonValue value;
    value.kind = JsonValue::Kind::Array;
    // An empty array has no items.
    if (Take(']')) return value;
    do {
      auto item = Value();
      // A trailing comma fails here, because Value meets "]" and reads it as a bad number.
      if (!item) return std::nullopt;
      value.items.push_back(std::move(*item));
    } while (Take(','));
    if (!Take(']')) Fail("expected ] or ,");
    return value;
  }

  // Members are kept in text order in a vector and duplicates are not merged; lookups return the
  // first match.
  std::optional<JsonValue> Object() {
    ++at_;
    JsonValue value;
    value.kind = JsonValue::Kind::Object;
    if (Take('}')) return value;
    do {
      SkipSpace();
      // A key must be a string; an unquoted key or a trailing comma fails here.
      if (at_ >= text_.size() || text_[at_] != '"') {
        Fail("expected a key");
        return std::nullopt;
      }
      auto key = String();
      if (!key) return std::nullopt;
      if (!Take(':')) {
        Fail("expected :");
        return std::nullopt;
      }
      auto member = Value();
      if (!member) return std::nullopt;
      value.members.emplace_back(std::move(*key), std::move(*member));
    } while (Take(','));
    if (!Take('}')) Fail("expected } or ,");
    return value;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int depth_ = 0;
  std::string error_;
};

}  // namespace

// A linear search that returns the first member with the key, or kMissing.
const JsonValue& JsonValue::operator[](std::string_view key) const {
  for (const auto& [name, value] : members) {
    if (name == key) return value;
  }
  return kMissing;
}

const JsonValue& JsonValue::operator[](std::size_t index) const { return index < items.size() ? items[index] : kMissing; }

bool JsonValue::Has(std::string_view key) const {
  for (const auto& member : members) {
    if (member.first == key) return true;
  }
  return false;
}

// In document order, which the tests compare against expected key lists.
std::vector<std::string> JsonValue::Keys() const {
  std::vector<std::string> keys;
  for (const auto& member : members) keys.push_back(member.first);
  return keys;
}

// Gives 0.0 for a value that is not a number or text that does not parse; from_chars ignores the
// locale, so "0.5" reads the same under any regional settings.
double JsonValue::Number() const {
  double number = 0.0;
  if (kind == Kind::Number) std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// Each call reads with a fresh Reader; error is written only on failure.
std::optional<JsonValue> ReadJson(std::string_view text, std::string& error) { return Reader(text).Document(error); }

}  // namespace ovr::testing
