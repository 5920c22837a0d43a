// Reading report values back as numbers.
#include "export/report_numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

namespace ovr::exports {
namespace {

// Only ASCII digits count, whatever the C locale says.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The thousands separator at the start of `text`, if one is there: its length in bytes.
std::size_t GroupingSeparatorAt(std::string_view text, std::string_view decimalSeparator) {
  static constexpr std::array<std::string_view, 6> kSeparators = {".", ",", "'", " ", "\xC2\xA0", "\xE2\x80\xAF"};
  for (const auto separator : kSeparators) {
    // The decimal separator is never taken for grouping, so "1,5" under "," is a decimal and not
    // one thousand five hundred.
    if (separator != decimalSeparator && text.starts_with(separator)) return separator.size();
  }
  return 0;
}

}  // namespace

std::optional<std::string> ReadDecimal(std::string_view text, std::string_view decimalSeparator) {
  std::string sign;
  if (text.starts_with('-')) {
    sign = "-";
    text.remove_prefix(1);
  }
  // The whole part as groups of digits between thousands separators.
  std::vector<std::string_view> groups;
  for (;;) {
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits])) ++digits;
    // Every group must start with a digit. Empty text, a leading separator or two separators in a
    // row give no value.
    if (digits == 0) return std::nullopt;
    groups.push_back(text.substr(0, digits));
    text.remove_prefix(digits);
    const std::size_t separator = GroupingSeparatorAt(text, decimalSeparator);
    // A separator at the very end stays in `text`, so the final check rejects it. For example,
    // "12." under "," fails.
    if (separator == 0 || separator == text.size()) break;
    text.remove_prefix(separator);
  }
  for (std::size_t i = 1; i < groups.size(); ++i) {
    // Groups after the first must have exactly three digits. With "," as decimal mark, "1.5" is
    // rejected rather than read as 15.
    if (groups[i].size() != 3) return std::nullopt;
  }
  // A grouped number's first group has at most three digits: "12.345" is read, "1234.567" is not.
  if (groups.size() > 1 && groups[0].size() > 3) return std::nullopt;
  std::string whole;
  for (const auto group : groups) whole += group;
  // Leading zeros go, but the last digit always stays: "007" becomes "7", "000" becomes "0".
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));

  std::string decimals;
  if (!decimalSeparator.empty() && text.starts_with(decimalSeparator)) {
    text.remove_prefix(decimalSeparator.size());
    while (!text.empty() && IsDigit(text.front())) {
      decimals += text.front();
      text.remove_prefix(1);
    }
    // A decimal separator needs at least one digit after it, so "5," gives no value.
    if (decimals.empty()) return std::nullopt;
  }
  // Anything left over, such as a unit, a letter or a second decimal separator, rejects the whole
  // text.
  if (!text.empty()) return std::nullopt;
  // Decimals are kept as written, trailing zeros included. Only the sign of a zero goes: "-0,00"
  // becomes "0.00".
  if (whole == "0" && decimals.find_first_not_of('0') == std::string::npos) sign.clear();  // no "-0"
  return sign + whole + (decimals.empty() ? "" : "." + decimals);
}

std::optional<std::int64_t> ReadCount(std::string_view text, std::string_view decimalSeparator) {
  const auto plain = ReadDecimal(text, decimalSeparator);
  // A count may not have decimals at all, so "1,0" (plain "1.0") gives no value even though it is
  // whole.
  if (!plain || plain->find('.') != std::string::npos) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
  // from_chars reports values beyond int64 as out of range, which gives no value here.
  if (error != std::errc() || end != plain->data() + plain->size()) return std::nullopt;
  return value;
}

std::optional<std::int64_t> ReadLengthSeconds(std::string_view text) {
  const auto firstColon = text.find(':');
  // The shape is checked by position: the text must end exactly five characters after the first
  // colon, with a second colon three after it. "1:02:03" passes; "1:2:03" does not.
  if (firstColon == std::string_view::npos || firstColon == 0 || text.size() != firstColon + 6 ||
      text[firstColon + 3] != ':') {
    return std::nullopt;
  }
  auto number = [](std::string_view digits) -> std::optional<std::int64_t> {
    std::int64_t value = 0;
    // Digits are checked first because from_chars would accept a leading '-', which would let
    // "-1:00:00" through.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
  };
  const auto hours = number(text.substr(0, firstColon));
  const auto minutes = number(text.substr(firstColon + 1, 2));
  const auto seconds = number(text.substr(firstColon + 4, 2));
  if (!hours || !minutes || !seconds || *minutes >= 60 || *seconds >= 60) return std::nullopt;
  // Guards the sum below: hours times 3600 plus at most 3599 must still fit in int64.
  if (*hours > (INT64_MAX - 3599) / 3600) return std::nullopt;
  return *hours * 3600 + *minutes * 60 + *seconds;
}

}  // namespace ovr::exports
