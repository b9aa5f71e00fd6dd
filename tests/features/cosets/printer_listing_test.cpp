/*
 * Checks the bytes that PrinterListing sends to the printer port and what the screen shows
 * meanwhile. The first test compares a whole listing of a small subgroup byte for byte, the second
 * looks only for the places where long rows begin and break, and the third replaces the Headless
 * fixture with a port that calls back on a write, so that the screen can be sampled during
 * printing. The expected text is written out in literals, so a change in padding, rule or line end
 * makes a test fail.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/cosets/listings.h"
#include "support/headless.h"
#include "support/watching_port.h"

namespace ico::features::cosets {
namespace {

// The last line gets its CR LF too, so the results of two calls can be joined with + and need no
// separator.
std::string PrinterLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

const std::string kRule(127, '-');
// 64 dots with 63 blanks between them make 127 characters, the width of kRule. The first literal
// ends in a blank so that the pattern runs on across the join.
const std::string kDots =
    ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . "
    ". . . . . . . . . . . . . . . . . .";

TEST(PrinterListingTest, PrintsEachRowInZonesWithTheSeparatorOfItsMark) {
  ASSERT_EQ(kDots.size(), 127U);
  support::Headless h;
  // Subgroup 49 of I has a double coset followed by its inverse, and one of four rows.
  PrinterListing(h.ctx, tables::Group::kI, 49);
  // The escape character has a literal of its own because C and B are hex digits, which \x1b would
  // otherwise take in. An element fills a zone of 14 columns, so 2(4 5) is followed by 8 blanks,
  // and the fourth element keeps its padding as well. Three single rows and three blocks of four
  // rows make 15 rows, which accounts for the 60 elements of I.
  const std::string expected =
      PrinterLines({"\x1b"
                    "CB",
                    "\x1bN\n", "\x1b\x0f"}) +
      PrinterLines({
          "                                           COSET AND DOUBLE COSET DECOMPOSITION",
          "",
          "POINT GROUP = 235",
          "",
          "SUBGROUP = 2(4 5)2(3 8)2(1 2)",
          "",
          kRule,
          "",
          "1             2(4 5)        2(3 8)        2(1 2)        ",
          "",
          kRule,
          "",
          "3(1 4 3)      3(2)(4 9 8)   3(2)(2 3 7)   3(2)(1 6 5)   ",
          "",
          kDots,
          "",
          "3(2)(1 4 3)   3(1 6 5)      3(4 9 8)      3(2 3 7)      ",
          "",
          kRule,
          "",
          "5(1-12)       5(3)(4-11)    2(5 10)       3(2)(1 2 6)   ",
          "",
          "",
          "",
          "5(3)(5-7)     5(4)(2-9)     3(1 2 6)      2(3 4)        ",
          "",
          "",
          "",
          "2(4 8)        3(1 3 2)      5(4)(1-12)    5(2)(5-7)     ",
          "",
          "",
          "",
          "3(2)(1 3 2)   2(5 6)        5(2)(4-11)    5(2-9)        ",
          "",
          kRule,
          "",
          "2(1 3)        5(2)(6-8)     3(4 5 9)      5(4)(5-7)     ",
          "",
          "",
          "",
          "5(3)(6-8)     2(2 3)        5(4)(4-11)    3(1 5 4)      ",
          "",
          "",
          "",
          "3(2)(4 5 9)   5(4-11)       2(1 6)        5(3)(3-10)    ",
          "",
          "",
          "",
          "5(5-7)        3(2)(1 5 4)   5(2)(3-10)    2(2 6)        ",
          "",
          kRule,
          "",
          "5(4)(3-10)    2(1 5)        3(3 4 8)      5(2)(2-9)     ",
          "",
          "",
          "",
          "2(4 9)        5(3-10)       5(3)(1-12)    3(2)(3 8 7)   ",
          "",
          "",
          "",
          "3(3 8 7)      5(3)(2-9)     5(6-8)        2(1 4)        ",
          "",
          "",
          "",
          "5(2)(1-12)    3(2)(3 4 8)   2(2 7)        5(4)(6-8)     ",
          "",
          kRule,
          "",
          "",
          "",
          "",
          "",
          "\x0c",
      });
  EXPECT_EQ(h.port.text(), expected);
}

TEST(PrinterListingTest, RowsLongerThanNineZonesContinueOnTheNextPrinterLine) {
  support::Headless h;
  PrinterListing(h.ctx, tables::Group::kIh, 163);
  const std::string text = h.port.text();
  // Row 1 of I in Ih: nine elements on a line, the zone after the ninth ends the line.
  const std::string first_line =
      "1             2(4 5)        2(3 8)        2(1 2)        3(1 4 3)      3(2)(1 4 3)   "
      "3(2 3 7)      3(2)(2 3 7)   3(1 6 5)\r\n"
      "3(2)(1 6 5)   ";
  // Nothing follows the ninth element but CR LF: its zone is not filled with blanks, unlike the
  // eight before it.
  EXPECT_NE(text.find(kRule + "\r\n\r\n" + first_line), std::string::npos);
  // Row 2 begins with the inversion, right after the rule that closes H.
  EXPECT_NE(text.find(kRule + "\r\n\r\n1-            M(4 5)"), std::string::npos);
}

TEST(PrinterListingTest, ScreenShowsCalculatingWhilePrintingAndIsClearedAfter) {
  WatchingPort port;
  platform::ScriptedConsole console;
  platform::Printer printer{port};
  shell::Context ctx{console, printer, support::TestTables(), tables::Notation::kInternational};
  console.screen().Line("old text");
  std::optional<std::string> row_while_printing;
  port.on_write = [&](std::span<const std::uint8_t>) {
    // Only the first write is sampled. If nothing is written the optional stays empty, which
    // compares unequal to the expected string, so the test fails then too.
    if (!row_while_printing) row_while_printing = console.screen().RowText(1);
  };

  PrinterListing(ctx, tables::Group::kI, 12);
  EXPECT_EQ(row_while_printing, "calculating" + std::string(69, ' '));
  for (int r = 1; r <= platform::Screen::kRows; ++r) {
    EXPECT_EQ(console.screen().RowText(r), std::string(80, ' ')) << r;
  }
  EXPECT_EQ(console.screen().Row(), 1);
  EXPECT_EQ(console.screen().Column(), 1);
}

}  // namespace
}  // namespace ico::features::cosets
