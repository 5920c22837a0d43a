// Report values read back as numbers, in both regional formats the report writer uses.
#include "export/report_numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ovr::exports {
namespace {

// Each case gives ReadDecimal the text and the region's decimal mark and expects plain text with a
// dot. Groups after the first must have exactly three digits, and they may be set off by the other
// region's mark, a blank, a no-break or narrow no-break space or an apostrophe. Leading zeros go,
// trailing zeros stay and "-0,000" loses its sign. For example, "1.737,453" with "," gives
// "1737.453".
TEST(ReportNumbers, ReadsDecimalsInTheRegionalFormat) {
  struct Case {
    const char* text;
    const char* decimalSeparator;
    // No value means the text is no decimal number in that region.
    std::optional<std::string> plain;
  } cases[] = {
      {"0,5", ",", "0.5"},
      {"0.5", ".", "0.5"},
      {"357,969", ",", "357.969"},
      {"1737.453", ".", "1737.453"},
      {"0,000", ",", "0.000"},
      {"1.737,453", ",", "1737.453"},        // German thousands
      {"1,737.453", ".", "1737.453"},        // US thousands
      {"12.345.678,9", ",", "12345678.9"},
      {"1 737,453", ",", "1737.453"},
      {"1\xC2\xA0" "737,453", ",", "1737.453"},      // no-break space
      {"1\xE2\x80\xAF" "737,453", ",", "1737.453"},  // narrow no-break space
      {"1'737.5", ".", "1737.5"},
      {"007", ",", "7"},
      {"-2,250", ",", "-2.250"},
      {"-0,000", ",", "0.000"},
      {"42", ".", "42"},
      // The other region's decimal mark is no decimal mark, and grouping comes in threes.
      {"0.5", ",", std::nullopt},
      {"0,5", ".", std::nullopt},
      {"1.2345,6", ",", std::nullopt},
      {"1234.567,8", ",", std::nullopt},
      {"1,", ",", std::nullopt},
      {",5", ",", std::nullopt},
      {"1.", ",", std::nullopt},
      {"", ",", std::nullopt},
      {"-", ",", std::nullopt},
      {"1,5,5", ",", std::nullopt},
      {"12 MB", ",", std::nullopt},
      {"1e3", ".", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadDecimal(c.text, c.decimalSeparator), c.plain) << "\"" << c.text << "\" with " << c.decimalSeparator;
  }
}

// Grouped thousands are accepted, but a decimal part is not. The range ends at INT64_MAX, so one
// more yields no value rather than wrapping.
TEST(ReportNumbers, ReadsCountsAsWholeNumbersOnly) {
  EXPECT_EQ(ReadCount("22", ","), 22);
  EXPECT_EQ(ReadCount("0", "."), 0);
  EXPECT_EQ(ReadCount("1.234", ","), 1234);
  EXPECT_EQ(ReadCount("1,234", "."), 1234);
  EXPECT_EQ(ReadCount("9223372036854775807", "."), INT64_MAX);
  EXPECT_EQ(ReadCount("9223372036854775808", "."), std::nullopt);
  EXPECT_EQ(ReadCount("1,5", ","), std::nullopt);
  EXPECT_EQ(ReadCount("-", ","), std::nullopt);  // the sum row's number
  EXPECT_EQ(ReadCount("x", ","), std::nullopt);
}

// Hours may have any number of digits, while minutes and seconds need two digits below 60. For
// example, "105:33:20" is 105·3600 + 33·60 + 20 = 378000 + 1980 + 20 = 380000 seconds. Hours too
// large for the result give no value.
TEST(ReportNumbers, ReadsLengthsOfAnyNumberOfHours) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> seconds;
  } cases[] = {
      {"00:00:00", 0},        {"06:21:50", 22910},     {"0:00:01", 1},           {"105:33:20", 380000},
      {"30:53:17", 111197},   {"00:60:00", std::nullopt}, {"00:00:60", std::nullopt}, {"1:5:00", std::nullopt},
      {"12:00", std::nullopt}, {":00:00", std::nullopt}, {"1:00:00:00", std::nullopt}, {"-1:00:00", std::nullopt},
      {"aa:bb:cc", std::nullopt}, {"", std::nullopt},     {"99999999999999999999:00:00", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadLengthSeconds(c.text), c.seconds) << c.text;
}

}  // namespace
}  // namespace ovr::exports
