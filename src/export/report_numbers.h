// The values of a report row read back as numbers: counts, lengths "HH:MM:SS", and sizes in
// the regional number format the report writer used ("0,5" in Germany, "0.5" in the US).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ovr::exports {

// A decimal number in plain notation: an optional "-", the digits without grouping and
// leading zeros, "." and the decimals as written ("1.737,453" with "," -> "1737.453").
// Thousands separators (".", ",", "'", a blank, a no-break space, a narrow no-break space,
// whichever is not the decimal separator) are read where they group three digits each; no
// value for any other text.
std::optional<std::string> ReadDecimal(std::string_view text, std::string_view decimalSeparator);

// A whole number of the same notation ("1.234" with "," -> 1234); no value for a number with
// decimals or one that does not fit.
std::optional<std::int64_t> ReadCount(std::string_view text, std::string_view decimalSeparator);

// The seconds of a length "H:MM:SS" (hours of any number of digits, minutes and seconds of
// two, below 60); no value for any other text.
std::optional<std::int64_t> ReadLengthSeconds(std::string_view text);

}  // namespace ovr::exports
