// Date-times to text and back, by the user's regional settings.
#include "platform/date_time_text.h"

#include "platform/text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ovr::platform {
namespace {

// Pads with zeros up to minimumDigits but never cuts: 7 with 2 gives "07", 2024 with 2 gives
// "2024".
void AppendNumber(std::string& out, int value, std::size_t minimumDigits) {
  std::string digits = std::to_string(value);
  if (digits.size() < minimumDigits) out.append(minimumDigits - digits.size(), '0');
  out.append(digits);
}

// How many times the character at `at` repeats from there, at least 1: "ddd/MM" at 0 gives 3.
std::size_t RunLength(std::string_view picture, std::size_t at) {
  std::size_t length = 1;
  while (at + length < picture.size() && picture[at + length] == picture[at]) ++length;
  return length;
}

// Copies the quoted text whose opening quote is at `at`; returns where the picture goes on.
// Two quotes in a row stand for one quote, inside quoted text and outside it.
std::size_t AppendQuoted(std::string& out, std::string_view picture, std::size_t at) {
  // Whether the quote at `quote` is followed by a second one.
  auto doubledQuoteAt = [&](std::size_t quote) { return quote + 1 < picture.size() && picture[quote + 1] == '\''; };
  // Two quotes right at `at` are an escaped quote outside quoted text, not the start of quoted
  // text.
  if (doubledQuoteAt(at)) {
    out.push_back('\'');
    return at + 2;
  }
  std::size_t i = at + 1;
  for (; i < picture.size(); ++i) {
    if (picture[i] != '\'') {
      out.push_back(picture[i]);
    } else if (doubledQuoteAt(i)) {
      out.push_back('\'');
      ++i;
    } else {
      // The closing quote; the picture goes on after it. Example: "'o''clock'" appends o'clock.
      return i + 1;
    }
  }
  // A quote left open copies the rest of the picture and ends it.
  return i;
}

// A day or a month: its name for four letters or more, its abbreviation for three, else its
// number with as many digits as letters at least.
void AppendNameOrNumber(std::string& out, std::size_t run, const std::string& name, const std::string& abbreviation,
                        int number) {
  // Example for day 5: "dd" gives "05", "d" gives "5", "ddd" the abbreviated weekday name and
  // "dddd" the full one.
  if (run >= 4) out.append(name);
  else if (run == 3) out.append(abbreviation);
  else AppendNumber(out, number, run);
}

// Appends what a run of `run` times `letter` stands for; a character that names no field
// stands for itself.
void AppendField(std::string& out, char letter, std::size_t run, const DateTimeParts& p,
                 const RegionalSettings& settings) {
  // p.month is used as 1 to 12 and p.weekday as a zero-based index into the name arrays of the
  // settings.
  const auto month = static_cast<std::size_t>(p.month - 1);
  const auto weekday = static_cast<std::size_t>(p.weekday);
  // Clock fields pad to two digits at most, so "HHH" prints like "HH".
  const std::size_t clockDigits = std::min<std::size_t>(run, 2);
  switch (letter) {
    case 'd':
      AppendNameOrNumber(out, run, settings.dayNames[weekday], settings.abbreviatedDayNames[weekday], p.day);
      break;
    case 'M':
      AppendNameOrNumber(out, run, settings.monthNames[month], settings.abbreviatedMonthNames[month], p.month);
      break;
    case 'y':
      // "yy" and "y" print the year modulo 100, so 2024 gives "24" and 2005 with "y" gives "5";
      // three letters or more pad to four digits.
      if (run <= 2) AppendNumber(out, p.year % 100, run);
      else AppendNumber(out, p.year, 4);
      break;
    case 'H': AppendNumber(out, p.hour, clockDigits); break;
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    case 'h': AppendNumber(out, p.hour % 12 == 0 ? 12 : p.hour % 12, clockDigits); break;
    case 'm': AppendNumber(out, p.minute, clockDigits); break;
    case 's': AppendNumber(out, p.second, clockDigits); break;
    case 't': {
      const std::string& designator = p.hour < 12 ? settings.amDesignator : settings.pmDesignator;
      // A single "t" takes only the first character of the designator.
      out.append(run == 1 ? designator.substr(0, 1) : designator);
      break;
    }
    // Characters that name no field, such as "/" or ":", are copied as many times as they repeat.
    default: out.append(run, letter); break;
  }
}

}  // namespace

std::string FormatDateTime(const OleDate& value, std::string_view picture,
                           const RegionalSettings& settings) {
  // A date-time without a value formats as empty text, whatever the picture.
  if (!value.HasValue()) return {};
  const DateTimeParts parts = value.Parts();
  std::string out;
  for (std::size_t i = 0; i < picture.size();) {
    if (picture[i] == '\'') {
      i = AppendQuoted(out, picture, i);
      continue;
    }
    const std::size_t run = RunLength(picture, i);
    AppendField(out, picture[i], run, parts, settings);
    i += run;
  }
  // A designator left empty by the settings leaves a trailing blank behind.
  return std::string(TrimBlanks(out));
}

std::string FormatShortDate(const OleDate& value, const RegionalSettings& settings) {
  return FormatDateTime(value, settings.shortDateFormat, settings);
}
std::string FormatLongDate(const OleDate& value, const RegionalSettings& settings) {
  return FormatDateTime(value, settings.longDateFormat, settings);
}
std::string FormatShortTime(const OleDate& value, const RegionalSettings& settings) {
  return FormatDateTime(value, settings.shortTimeFormat, settings);
}
std::string FormatLongTime(const OleDate& value, const RegionalSettings& settings) {
  return FormatDateTime(value, settings.longTimeFormat, settings);
}

std::string FormatShortDateTime(const OleDate& value, const RegionalSettings& settings) {
  // Joins the two parts with one blank.
  return FormatShortDate(value, settings) + " " + FormatShortTime(value, settings);
}

namespace {

// A run of decimal digits at `at`, at most `maxDigits` long; no value when there is none.
std::optional<int> TakeNumber(std::string_view text, std::size_t& at, std::size_t maxDigits) {
  // More digits than maxDigits fail rather than stop, and `at` moves only on success: "12345" with
  // a limit of 4 gives no value.
  std::size_t length = 0;
  int value = 0;
  while (at + length < text.size() && text[at + length] >= '0' && text[at + length] <= '9') {
    if (++length > maxDigits) return std::nullopt;
    value = value * 10 + (text[at + length - 1] - '0');
  }
  if (length == 0) return std::nullopt;
  at += length;
  return value;
}

struct DateParts {
  int year = 0;
  int month = 0;
  int day = 0;
};

// Reads three numbers split by ".", "/" or "-" in any mix; `at` moves only when all three are
// read.
std::optional<DateParts> TakeDate(std::string_view text, std::size_t& at, DateOrder order) {
  std::size_t cursor = at;
  int numbers[3] = {};
  std::size_t digitCounts[3] = {};
  for (int part = 0; part < 3; ++part) {
    if (part > 0) {
      if (cursor >= text.size() || (text[cursor] != '.' && text[cursor] != '/' && text[cursor] != '-')) {
        return std::nullopt;
      }
      ++cursor;
    }
    const std::size_t start = cursor;
    const auto number = TakeNumber(text, cursor, 4);
    if (!number) return std::nullopt;
    numbers[part] = *number;
    digitCounts[part] = cursor - start;
  }
  DateParts date;
  int yearIndex = 2;
  // A first number of three or more digits is a year whatever the order, so "2024-03-05" reads as
  // year, month, day even under DayMonthYear. Otherwise DayMonthYear takes the year last, and any
  // other order reads month, day, year.
  if (digitCounts[0] > 2 || order == DateOrder::YearMonthDay) {
    yearIndex = 0;
    date = {numbers[0], numbers[1], numbers[2]};
  } else if (order == DateOrder::DayMonthYear) {
    date = {numbers[2], numbers[1], numbers[0]};
  } else {
    date = {numbers[2], numbers[0], numbers[1]};
  }
  // A year of one or two digits gets a century: below 30 it falls in the 2000s, so "29" gives 2029
  // and "30" gives 1930. A year of three digits is refused.
  if (digitCounts[yearIndex] <= 2) date.year += date.year < 30 ? 2000 : 1900;
  else if (digitCounts[yearIndex] != 4) return std::nullopt;
  at = cursor;
  return date;
}

struct TimeParts {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// An hour of one or two digits, a colon, minutes of exactly two digits, then optionally a colon
// and seconds of exactly two digits; `at` moves only on success.
std::optional<TimeParts> TakeTime(std::string_view text, std::size_t& at, const RegionalSettings& settings) {
  std::size_t cursor = at;
  TimeParts time;
  const auto hour = TakeNumber(text, cursor, 2);
  if (!hour || cursor >= text.size() || text[cursor] != ':') return std::nullopt;
  ++cursor;
  const std::size_t minuteStart = cursor;
  const auto minute = TakeNumber(text, cursor, 2);
  if (!minute || cursor - minuteStart != 2) return std::nullopt;
  time.hour = *hour;
  time.minute = *minute;
  if (cursor < text.size() && text[cursor] == ':') {
    ++cursor;
    const std::size_t secondStart = cursor;
    const auto second = TakeNumber(text, cursor, 2);
    if (!second || cursor - secondStart != 2) return std::nullopt;
    time.second = *second;
  }
  // An AM or PM designator after optional blanks turns a 12-hour time into 24 hours.
  std::size_t designatorAt = cursor;
  while (designatorAt < text.size() && text[designatorAt] == ' ') ++designatorAt;
  // Designators are matched case-insensitively as a prefix of what follows; the blanks before a
  // designator are taken only when one is found.
  const std::string rest = ToUpper(text.substr(designatorAt));
  const bool am = !settings.amDesignator.empty() && rest.rfind(ToUpper(settings.amDesignator), 0) == 0;
  const bool pm = !settings.pmDesignator.empty() && rest.rfind(ToUpper(settings.pmDesignator), 0) == 0;
  if (am || pm) {
    // With a designator the hour must be 1 to 12: 12 AM gives 0, 12 PM stays 12 and 2 PM gives 14.
    if (time.hour < 1 || time.hour > 12) return std::nullopt;
    time.hour = time.hour % 12 + (pm ? 12 : 0);
    cursor = designatorAt + (am ? settings.amDesignator.size() : settings.pmDesignator.size());
  }
  at = cursor;
  return time;
}

}  // namespace

OleDate ParseDateTime(std::string_view text, const RegionalSettings& settings) {
  // Leading and trailing blanks are dropped first, so text that is only blanks gives no value.
  text = TrimBlanks(text);
  if (text.empty()) return {};
  std::size_t at = 0;
  std::optional<DateParts> date;
  std::optional<TimeParts> time;
  {
    // probe keeps `at` at 0 when no date is found, so a time alone is read from the start.
    std::size_t probe = 0;
    date = TakeDate(text, probe, settings.dateOrder);
    if (date) at = probe;
  }
  if (date) {
    if (at < text.size()) {
      // A date may be followed only by blanks and a time: "05.03.2024T14:30" gives no value.
      if (text[at] != ' ') return {};
      while (at < text.size() && text[at] == ' ') ++at;
      time = TakeTime(text, at, settings);
      if (!time) return {};
    }
  } else {
    time = TakeTime(text, at, settings);
    if (!time) return {};
  }
  // Every character must be used; anything left over gives no value.
  if (at != text.size()) return {};
  // A time alone falls on 1899-12-30, the day OLE dates count from, and a date alone gets
  // midnight. Example under DayMonthYear with a pm designator of "PM": "05.03.2024 2:30 PM" gives
  // 5 March 2024, 14:30:00.
  const DateParts day = date.value_or(DateParts{1899, 12, 30});
  const TimeParts clock = time.value_or(TimeParts{});
  return OleDate::FromParts(day.year, day.month, day.day, clock.hour, clock.minute, clock.second);
}

}  // namespace ovr::platform
