/*
 * Pins the text form of numbers and the 14-column zone arithmetic with tables of value and
 * expected result.
 */
#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ico::platform {
namespace {

TEST(NumberFormatTest, WholeValuesShowSignDigitsAndATrailingBlank) {
  struct Case {
    double value;
    const char* expected;
  };
  // A blank or a minus sign takes the first position. Negative zero counts as zero and gets the
  // blank, and a whole value such as 1e9 keeps its ten digits without an exponent.
  const Case kCases[] = {
      {7, " 7 "},     {0, " 0 "},  {-0.0, " 0 "},    {58, " 58 "},
      {120, " 120 "}, {-3, "-3 "}, {3600, " 3600 "}, {1e9, " 1000000000 "},
  };
  for (const Case& c : kCases) EXPECT_EQ(FormatNumber(c.value), c.expected) << c.value;
}

TEST(NumberFormatTest, FractionsShowUpToSevenSignificantDigitsWithoutALeadingZero) {
  struct Case {
    double value;
    const char* expected;
  };
  // Values are rounded to seven significant digits, and trailing zeros are dropped. A small result
  // stays in plain form while seven decimals can hold it: .0001234 fits, whereas 1/30 would need
  // eight and switches to an exponent.
  const Case kCases[] = {
      {0.5, " .5 "},
      {-0.5, "-.5 "},
      {2.5, " 2.5 "},
      {-12.25, "-12.25 "},
      {0.1F, " .1 "},  // a single-precision value keeps its short form
      {1.0F / 3.0F, " .3333333 "},
      {2.0 / 3.0, " .6666667 "},
      {static_cast<float>(std::cos(std::numbers::pi / 5)), " .809017 "},
      {0.0001234, " .0001234 "},
      {1234567.5, " 1234568 "},  // rounding to seven digits leaves a whole number
      {0.99999999, " 1 "},
      {1.0 / 30.0, " 3.333333E-02 "},
      {0.00001, " .00001 "},
      {0.00000012, " 1.2E-07 "},
      {-12345678.5, "-1.234568E+07 "},
  };
  for (const Case& c : kCases) EXPECT_EQ(FormatNumber(c.value), c.expected) << c.value;
}

TEST(NumberFormatTest, NextZoneStartIsTheZoneAfterTheColumn) {
  struct Case {
    int column;
    int expected;
  };
  // Zones start at columns 1, 15, 29 and so on. A column that is itself a zone start moves a whole
  // zone on, so 15 gives 29. The line width plays no part here.
  constexpr Case kCases[] = {{1, 15}, {14, 15}, {15, 29}, {42, 43}, {57, 71}, {113, 127}};
  for (const Case& c : kCases) EXPECT_EQ(NextZoneStart(c.column), c.expected) << c.column;
}

}  // namespace
}  // namespace ico::platform
