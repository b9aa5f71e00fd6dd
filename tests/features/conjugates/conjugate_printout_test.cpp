/*
 * Pins the printed conjugate listing byte for byte, including its control sequences and line
 * breaks. The conjugates are computed from the context's tables, PrintConjugates sends them to a
 * port held in memory, and the captured text is split into lines for comparison. The test also
 * checks that printing neither waits for a key nor leaves text on the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conjugates.h"
#include "features/conjugates/conjugate_listing.h"
#include "support/headless.h"

namespace ico::features::conjugates {
namespace {

using ico::support::PrinterLines;

using ico::support::Headless;

// The D2 subgroups of I: twelve conjugating elements each overrun the 136 columns, and the
// fit test moves the next symbol, or the next pair of blanks, to a line of its own.
TEST(ConjugatePrinterTest, ListingOfD2BreaksLongListsBetweenItems) {
  Headless h;
  PrintConjugates(h.ctx, tables::Group::kI, 49,
                  core::ComputeConjugates(h.ctx.tables, tables::Group::kI, 49));

  // The literals are split after \x1b because a hex escape takes in all hex digits that follow,
  // and C and B are hex digits. The second string holds a line feed of its own, so a lone line
  // feed does not end a line in this comparison.
  const std::vector<std::string> expected = {
      "\x1b"
      "CB",
      "\x1b"
      "N\n",
      "\x1b"
      "\x0f",
      "",
      "",
      "                          CONJUGATE SUBGROUPS OF THE SUBGROUP  2(4 5)2(3 8)2(1 2) IN THE "
      "POINT GROUP  235 .",
      "--------------------------------------------------------------------------------------------"
      "--------------------------------------",
      "",
      "                      SUBGROUP: 2(4 5)2(3 8)2(1 2)",
      "          ELEMENTS OF SUBGROUP: 1  2(4 5)  2(3 8)  2(1 2)  ",
      "          CONJUGATING ELEMENTS: 1  2(4 5)  2(3 8)  2(1 2)  3(1 4 3)  3(2)(1 4 3)  3(2 3 7)  "
      "3(2)(2 3 7)  3(1 6 5)  3(2)(1 6 5)  3(4 9 8)",
      "  3(2)(4 9 8)  ",
      "",
      "",
      "            CONJUGATE SUBGROUP: 2(2 7)2(3 4)2(1 6)",
      "ELEMENTS OF CONJUGATE SUBGROUP: 1  2(3 4)  2(2 7)  2(1 6)  ",
      "          CONJUGATING ELEMENTS: 5(1-12)  5(3)(4-11)  2(5 10)  3(2)(1 2 6)  2(1 3)  "
      "5(4)(3-10)  5(2)(2-9)  3(4 5 9)  2(1 5)  5(4)(5-7)  ",
      "3(3 4 8)  5(2)(6-8)  ",
      "",
      "",
      "            CONJUGATE SUBGROUP: 2(1 5)2(2 3)2(4 8)",
      "ELEMENTS OF CONJUGATE SUBGROUP: 1  2(2 3)  2(4 8)  2(1 5)  ",
      "          CONJUGATING ELEMENTS: 5(2)(1-12)  3(2)(3 4 8)  2(2 7)  5(4)(6-8)  3(2)(1 3 2)  "
      "5(5-7)  2(2 6)  5(2)(4-11)  3(2)(1 5 4)  5(2-9)",
      "  5(2)(3-10)  2(5 6)  ",
      "",
      "",
      "            CONJUGATE SUBGROUP: 2(5 10)2(2 6)2(1 4)",
      "ELEMENTS OF CONJUGATE SUBGROUP: 1  2(2 6)  2(5 10)  2(1 4)  ",
      "          CONJUGATING ELEMENTS: 5(3)(1-12)  3(2)(3 8 7)  2(4 9)  5(3-10)  5(4)(2-9)  3(1 5 "
      "4)  5(3)(6-8)  2(3 4)  5(4)(4-11)  3(1 2 6)  ",
      "2(2 3)  5(3)(5-7)  ",
      "",
      "",
      "            CONJUGATE SUBGROUP: 2(1 3)2(5 6)2(4 9)",
      "ELEMENTS OF CONJUGATE SUBGROUP: 1  2(5 6)  2(4 9)  2(1 3)  ",
      "          CONJUGATING ELEMENTS: 5(4)(1-12)  5(2)(5-7)  2(4 8)  3(1 3 2)  5(4-11)  2(1 4)  "
      "3(3 8 7)  5(3)(3-10)  5(6-8)  2(1 6)  ",
      "5(3)(2-9)  3(2)(4 5 9)  ",
      "",
      "",
      "\x0c",
  };
  const std::vector<std::string> lines = PrinterLines(h.port.text());
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  // Both kinds of break come from this limit. In the first list 3(4 9 8) ends exactly in column
  // 136, so its two blanks open the next line. In the second, the blanks after 5(4)(5-7) end in
  // column 135, and the 8 characters of 3(3 4 8) would reach 143, so the symbol moves down.
  for (const std::string& line : lines) EXPECT_LE(line.size(), 136u);

  // The printer path waits for no key and leaves a cleared screen for the closing menu.
  EXPECT_TRUE(h.console.snapshots().empty());
  // Screen rows are numbered from 1, and RowText gives the full 80 columns, so a cleared row is 80
  // blanks and not an empty string.
  for (int row = 1; row <= platform::Screen::kRows; ++row) {
    EXPECT_EQ(h.ctx.screen().RowText(row), std::string(80, ' ')) << row;
  }
}

}  // namespace
}  // namespace ico::features::conjugates
