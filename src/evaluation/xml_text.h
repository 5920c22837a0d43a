// The pieces of report text: lines with CR LF, escaped names, and the length and size formats.
#pragma once

#include "platform/regional_settings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ovr::evaluation {

// Appends the line and CR LF.
void AddXMLLine(std::string& buffer, std::string_view line);

// Every character but the ASCII letters as a numeric character reference of its Unicode
// code point ("Dr. Müller" -> "Dr&#46;&#32;M&#252;ller"). A character XML cannot hold at
// all (control characters, invalid bytes) is written as "?".
std::string ConvertToXMLText(std::string_view text);

// Hours at least two digits, minutes and seconds two: "05:07:09", "123:00:00".
std::string FormatLength(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);

// Three decimals, rounded, with the regional decimal separator and no grouping: "2.000".
std::string FormatSizeMB(double megabytes,
                         const platform::RegionalSettings& settings = platform::CurrentRegionalSettings());
// The same for a size in exact bytes (MB of 1,024,000 bytes), rounded from the exact decimal
// value, halves away from zero: 513,536 bytes (0.5015 MB) give "0.502".
std::string FormatSizeMBOfBytes(std::int64_t bytes,
                                const platform::RegionalSettings& settings = platform::CurrentRegionalSettings());

}  // namespace ovr::evaluation
