// Text rules: code points, blanks, upper-casing and the leading number of a text.
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ovr::platform {
namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfATextLikeTheWorkflowTools) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"0401", 401}, {"abc", 0}, {"", 0}, {"  12x", 12}, {"-7", -7}, {"+7", 7}, {"1 2", 12},
      {"3.5", 3.5},  {".5", 0.5}, {"1e3", 1000}, {"1e", 1}, {"12abc", 12}, {"-", 0}, {"\t5", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << c.text;
}

TEST(RoundToInt32, RoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(RoundToInt32(2.5), 2);
  EXPECT_EQ(RoundToInt32(3.5), 4);
  EXPECT_EQ(RoundToInt32(-2.5), -2);
  EXPECT_EQ(RoundToInt32(2147483647.0), 2147483647);
  EXPECT_EQ(RoundToInt32(-2147483648.0), -2147483647 - 1);
  EXPECT_FALSE(RoundToInt32(2147483648.0));
  EXPECT_FALSE(RoundToInt32(LeadingNumber("1e999")));
  EXPECT_FALSE(RoundToInt32(std::nan("")));
}

}  // namespace
}  // namespace ovr::platform
