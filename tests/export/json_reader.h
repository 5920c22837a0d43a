// A strict reader of JSON text (RFC 8259) for the tests of the machine formats: it refuses
// what a JSON parser must refuse (raw control characters in strings, broken UTF-8, lone
// surrogates, trailing commas, text after the value) and keeps each number's text and the
// order of an object's members.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ovr::testing {

struct JsonValue {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::string text;  // a number's text as written, or a string's value as UTF-8
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;

  // The member of that key; fails the test's expectation when missing, by returning null.
  const JsonValue& operator[](std::string_view key) const;
  const JsonValue& operator[](std::size_t index) const;
  bool Has(std::string_view key) const;
  std::vector<std::string> Keys() const;
  double Number() const;
  bool IsNull() const { return kind == Kind::Null; }
};

// The value of the whole text; no value and `error` for anything that is not one JSON value.
std::optional<JsonValue> ReadJson(std::string_view text, std::string& error);

}  // namespace ovr::testing
