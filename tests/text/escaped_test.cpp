/*
 * Checks that Escaped keeps bytes 0x20 to 0x7E and writes control and high bytes as \x with two
 * upper-case digits.
 */
#include "text/escaped.h"

#include <gtest/gtest.h>

#include <string>

namespace ico::text {
namespace {

TEST(EscapedTest, OnlyPrintableAsciiPassesRaw) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // The NUL case passes its length, since a plain literal would end there.
  const Case kCases[] = {
      {" ~MTABLE.DTA", " ~MTABLE.DTA"},  // the first and last printable bytes
      {"a\tb\n", "a\\x09b\\x0A"},
      {std::string("\0\x1f", 2), "\\x00\\x1F"},
      {"\x7f\x80\xff", "\\x7F\\x80\\xFF"},
      {"\x1b[2J", "\\x1B[2J"},
      {"", ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(Escaped(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace ico::text
