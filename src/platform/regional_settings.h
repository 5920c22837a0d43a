// The user's regional settings: date order and formats, time formats, month and day names,
// decimal separator and first day of the week. Read from the process locale by default;
// the presets "de-DE" and "en-US" are built in.
#pragma once

#include "platform/thread_override.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ovr::platform {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

struct RegionalSettings {
  std::string name;                      // "de-DE", "en-US" or the locale's name
  DateOrder dateOrder = DateOrder::MonthDayYear;
  // Formats in the platform's picture notation: d dd ddd dddd, M MM MMM MMMM, yy yyyy,
  // h hh H HH, m mm, s ss, t tt, text in single quotes.
  std::string shortDateFormat;
  std::string longDateFormat;
  std::string shortTimeFormat;
  std::string longTimeFormat;
  std::array<std::string, 12> monthNames;
  std::array<std::string, 12> abbreviatedMonthNames;
  std::array<std::string, 7> dayNames;  // Sunday first
  std::array<std::string, 7> abbreviatedDayNames;
  std::string amDesignator;
  std::string pmDesignator;
  std::string decimalSeparator;
  int firstDayOfWeek = 0;  // 0 = Sunday, 1 = Monday

  static RegionalSettings GermanGermany();
  static RegionalSettings EnglishUnitedStates();
  // The settings of the process locale (LANG, LC_ALL, ...); the "C" locale reads as en-US.
  static RegionalSettings FromProcessLocale();
  // "de-DE", "en-US" or "system"; no value for any other name.
  static std::optional<RegionalSettings> Named(std::string_view name);
};

// Whether the C library has the locale of that name ("de_DE.UTF-8") for its date formats; a
// locale that is named but not installed gives the "C" locale's.
bool LocaleIsInstalled(std::string_view name);

// The settings in force: the setting OVROLESTAT_REGIONAL, else the process locale; on a thread
// that holds ThreadRegionalSettings, those.
const RegionalSettings& CurrentRegionalSettings();
void SetCurrentRegionalSettings(const RegionalSettings& settings);

// For its lifetime the regional settings of the thread that creates it.
using ThreadRegionalSettings = ThreadOverride<RegionalSettings>;

}  // namespace ovr::platform
