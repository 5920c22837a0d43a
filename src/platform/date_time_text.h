// Date-times to text and back, by the user's regional settings.
#pragma once

#include "platform/ole_date.h"
#include "platform/regional_settings.h"

#include <string>
#include <string_view>

namespace ovr::platform {

// Formats with a picture (d dd ddd dddd, M MM MMM MMMM, yy yyyy, h hh H HH, m mm, s ss,
// t tt, 'quoted text'); any other character is copied. Empty for a date-time without value.
std::string FormatDateTime(const OleDate& value, std::string_view picture,
                           const RegionalSettings& settings = CurrentRegionalSettings());

std::string FormatShortDate(const OleDate& value, const RegionalSettings& settings = CurrentRegionalSettings());
std::string FormatLongDate(const OleDate& value, const RegionalSettings& settings = CurrentRegionalSettings());
std::string FormatShortTime(const OleDate& value, const RegionalSettings& settings = CurrentRegionalSettings());
std::string FormatLongTime(const OleDate& value, const RegionalSettings& settings = CurrentRegionalSettings());
// The short date, a blank and the short time.
std::string FormatShortDateTime(const OleDate& value, const RegionalSettings& settings = CurrentRegionalSettings());

// Reads a date, a date and a time, or a time alone. The date has three numeric parts
// separated by ".", "/" or "-" in the regional order (a four-digit first part means
// year-month-day whatever the order; a two-digit year means 1930..2029); the time is
// H:MM or H:MM:SS, optionally followed by the AM or PM designator. Blanks around the text
// are ignored. Anything else, or a part out of range, gives no value.
OleDate ParseDateTime(std::string_view text, const RegionalSettings& settings = CurrentRegionalSettings());

}  // namespace ovr::platform
