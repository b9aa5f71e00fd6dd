/*
 * Checks the multiplication table feature through a headless context: keys are queued first, the
 * feature function then runs to its end, and only afterwards are the screens and the bytes of the
 * printer port compared. One test covers the block arithmetic alone, the next three cover the
 * menu, layout and readiness screens, and the last two cover the printed output. The expected
 * ranges of the printed blocks are worked out here, apart from the code under test, while the
 * products themselves come from the shared test tables.
 */
#include "features/multiplication/table_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/table_blocks.h"
#include "support/headless.h"
#include "support/screen_rows.h"

namespace ico::features::multiplication {
namespace {

using support::ExpectRows;
using support::TrimRight;

using ico::support::PrinterLines;

using support::Headless;

// These three lines follow the block drawing both on the layout screen and on the first printed
// page, so a change of wording has to hold for both.
const std::vector<std::string> kExplanation = {
    " THE PRODUCT OF TWO ELEMENTS A AND B, WHERE A IS THE ELEMENT IN THE FIRST",
    " COLUMN OF THE Ath ROW AND B IS THE ELEMENT IN THE Bth COLUMN OF THE FIRST",
    " ROW, IS GIVEN AT THE INTERSECTION OF THE Ath ROW AND Bth COLUMN.",
};

// Blocks are numbered from left to right and then downwards. Group 1 has three blocks across, so
// block 4 starts the second band: rows 31 to 60, columns 1 to 20. Group 2 has six across, so block
// 7 does the same with rows 41 to 80.
TEST(TableBlocksTest, BlocksRunAcrossTheColumnsFirst) {
  struct Case {
    int group, n;
    // The initializers give first row, last row, first column and last column, both ends included.
    core::TableBlock block;
  };
  const Case cases[] = {
      {1, 1, {1, 30, 1, 20}},      {1, 3, {1, 30, 41, 60}},      {1, 4, {31, 60, 1, 20}},
      {1, 6, {31, 60, 41, 60}},    {2, 1, {1, 40, 1, 20}},       {2, 6, {1, 40, 101, 120}},
      {2, 7, {41, 80, 1, 20}},     {2, 12, {41, 80, 101, 120}},  {2, 13, {81, 120, 1, 20}},
      {2, 17, {81, 120, 81, 100}}, {2, 18, {81, 120, 101, 120}},
  };
  // The cases pick the corners of the layout and the blocks on either side of a band change, such
  // as 6 and 7 or 12 and 13 in group 2, where an error of one in the division would show.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "group " << c.group << " block " << c.n);
    EXPECT_EQ(core::BlockOf(tables::GroupOfNumber(c.group), c.n), c.block);
  }
  // A table of 60 by 60 in blocks of 30 by 20 gives 2 times 3 blocks; one of 120 by 120 in blocks
  // of 40 by 20 gives 3 times 6.
  EXPECT_EQ(core::BlockCount(tables::Group::kI), 6);
  EXPECT_EQ(core::BlockCount(tables::Group::kIh), 18);
}

// A key the menu does not know costs one beep and the menu goes on waiting, so the last key of
// each string decides the next step. "Mm3" beeps twice: M is no shortcut on this menu, in either
// case.
TEST(TablePrintoutTest, TableMenuKeysAndWrongKeys) {
  struct Case {
    const char* keys;
    Step next;
    int beeps;
  };
  for (const Case& c : {Case{"1", Step::kTableOfI, 0}, Case{"x2", Step::kTableOfIh, 1},
                        Case{"Mm3", Step::kMultiplicationMenu, 2}}) {
    SCOPED_TRACE(c.keys);
    Headless h;
    h.console.Keys(c.keys);
    EXPECT_EQ(ShowTableMenu(h.ctx), c.next);
    EXPECT_EQ(h.console.beeps(), c.beeps);
    // clang-format off
    ExpectRows(h.console.last(),
               {
                   "",
                   "",
                   "",
                   "              MULTIPLICATION TABLE MENU SCREEN",
                   "",
                   "",
                   "",
                   "1) PRINT OUT MULTIPLICATION TABLE OF THE ICOSAHEDRAL GROUP 235(I)",
                   "",
                   "2) PRINT OUT MULTIPLICATION TABLE OF THE ICOSAHEDRAL GROUP 2/M3-5-(Ih)",
                   "",
                   "3) RETURN TO MULTIPLICATION MENU SCREEN",
                   "",
                   "",
                   "                                KEY IN 1, 2, OR 3",
                   "",
               });
    // clang-format on
  }
}

// The blank leaves the layout screen and the M then answers the readiness screen, so the run ends
// before any printing.
TEST(TablePrintoutTest, LayoutAndReadinessScreensOfI) {
  Headless h;
  h.console.Keys(" M");
  EXPECT_EQ(TablePrintout(h.ctx, tables::Group::kI), Step::kMultiplicationMenu);
  // Both snapshots are indexed below, so the test has to stop here if one is absent.
  ASSERT_EQ(h.console.snapshots().size(), 2u);
  std::vector<std::string> layout = {
      "",
      "",
      " THE MULTIPLICATION TABLE OF 235 (I) IS PRINTED OUT IN 6 PAGES",
      "                           ----------------------------------",
      "                           :          :          :          :",
      "                           :   #1     :   #2     :    #3    :",
      "                           :          :          :          :",
      "                           ----------------------------------",
      "                           :          :          :          :",
      "                           :   #4     :   #5     :    #6    :",
      "                           :          :          :          :",
      "                           ----------------------------------",
      ""};
  layout.insert(layout.end(), kExplanation.begin(), kExplanation.end());
  layout.insert(layout.end(), {"", " PRESS ANY KEY TO CONTINUE", ""});
  ExpectRows(h.console.snapshots()[0], layout);
  // clang-format off
  ExpectRows(h.console.snapshots()[1],
             {
                 "",
                 "",
                 "",
                 " TO PRINT OUT THE MULTIPLICATION TABLE OF THE ICOSAHEDRAL GROUP 235 (I)",
                 "",
                 "",
                 "",
                 "               MAKE SURE THE PRINTER IS READY",
                 "",
                 "",
                 "",
                 "KEY IN M TO RETURN TO MULTIPLICATION MENU OR ANY OTHER KEY TO PRINT",
                 "  OUT THE MULTIPLICATION TABLE OF THE ICOSAHEDRAL GROUP 235 (I)",
                 "",
             });
  // clang-format on
}

// M works in upper and lower case on the readiness screen of Ih.
TEST(TablePrintoutTest, LayoutScreenOfIhAndMainMenuKeysPrintNothing) {
  for (const char* keys : {" M", " m"}) {
    SCOPED_TRACE(keys);
    Headless h;
    h.console.Keys(keys);
    EXPECT_EQ(TablePrintout(h.ctx, tables::Group::kIh), Step::kMultiplicationMenu);
    // Not even the printer set-up may go out before the user has agreed to print, hence a port
    // without a single byte.
    EXPECT_TRUE(h.port.bytes().empty());
    const std::string rule = "     " + std::string(68, '-');
    const std::string edge =
        "     :          :          :          :          :          :           :";
    std::vector<std::string> layout = {
        "",
        "",
        "",
        " THE MULTIPLICATION TABLE OF 2/M3-5- (Ih) IS PRINTED OUT IN 18 PAGES",
        rule,
        edge,
        "     :    #1    :   #2     :   #3     :   #4     :    #5    :    #6     :",
        edge,
        rule,
        edge,
        "     :    #7    :   #8     :   #9     :   #10    :    #11   :    #12    :",
        edge,
        rule,
        edge,
        "     :    #13   :   #14    :   #15    :   #16    :    #17   :    #18    :",
        edge,
        rule,
        ""};
    layout.insert(layout.end(), kExplanation.begin(), kExplanation.end());
    layout.insert(layout.end(), {"", " PRESS ANY KEY TO CONTINUE"});
    ExpectRows(h.console.snapshots()[0], layout);
    // The readiness heading names Ih alone, with no "(I)" of the other group after it.
    // clang-format off
    ExpectRows(
        h.console.snapshots()[1],
        {
            "",
            "",
            "",
            " TO PRINT OUT THE MULTIPLICATION TABLE OF THE ICOSAHEDRAL GROUP 2/M3-5-(Ih)",
            "",
            "",
            "",
            "               MAKE SURE THE PRINTER IS READY",
            "",
            "",
            "",
            "KEY IN M TO RETURN TO MULTIPLICATION MENU OR ANY OTHER KEY TO PRINT",
            "  OUT THE MULTIPLICATION TABLE OF THE ICOSAHEDRAL GROUP 2/M3-5- (Ih)",
            "",
        });
    // clang-format on
  }
}

// One full printout per group. The group is the number that GroupOfNumber takes, and blocks times
// rows_per_block times 20 columns covers the whole table: 6 * 30 * 20 is 60 * 60.
struct TableCase {
  int group;
  int blocks;
  int rows_per_block;
  std::string block_notice;  // the last one, left on the screen
  // Counted from 1, so 4 means three blanks before the notice.
  int notice_column;
  std::string printing_notice;
};

// The block ranges as the printed layout drawing numbers them, reckoned here on their own.
int FirstRow(const TableCase& c, int n) {
  // The integer division yields the band of blocks, since three or six neighbours share the same
  // rows. Block 13 of group 2 gives 40 * (12 / 6) + 1 = 81.
  return c.rows_per_block * ((n - 1) / (c.group == 1 ? 3 : 6)) + 1;
}
// The remainder yields the place within the band: block 12 of group 2 gives 20 * (11 % 6) + 1 =
// 101.
int FirstColumn(const TableCase& c, int n) { return 20 * ((n - 1) % (c.group == 1 ? 3 : 6)) + 1; }

// The port's bytes are taken apart in order: the set-up at the front, the closing sequence at the
// back, and the text between them, which is split into pages at the form feeds and compared cell
// by cell.
TEST(TablePrintoutTest, PrintoutSetsTabStopsAndPrintsEveryBlockOfTheTable) {
  const TableCase cases[] = {
      {1, 6, 30, "PRINTING BLOCK #6 OF THE 6 BLOCKS OF THE MULTIPLICATION TABLE OF 235(I)", 4,
       "   PRINTING OUT MULTIPLICATION TABLE OF 235 (I)"},
      {2, 18, 40, "PRINTING BLOCK #18 OF THE 18 BLOCKS OF THE MULTIPLICATION TABLE OF 2/M3-5-(Ih)",
       1, "   PRINTING OUT MULTIPLICATION TABLE OF 2/M3-5- (Ih)"},
  };
  const tables::GroupTables& t = support::TestTables();
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.group);
    Headless h;
    // One key for the layout screen and one for the readiness screen; any key but M starts the
    // printing.
    h.console.Keys("  ");
    EXPECT_EQ(TablePrintout(h.ctx, tables::GroupOfNumber(c.group)), Step::kMultiplicationMenu);
    EXPECT_EQ(TrimRight(h.console.screen().RowText(5)),
              std::string(static_cast<std::size_t>(c.notice_column - 1), ' ') + c.block_notice);
    EXPECT_EQ(TrimRight(h.console.screen().RowText(3)), c.printing_notice);
    EXPECT_EQ(h.printer.width(), 136);

    const std::string bytes = h.port.text();
    // The literals are broken after \x1b because a hex escape swallows every hex digit that
    // follows, and C, B and D are hex digits. N is not one, so that literal can stay whole.
    std::string setup =
        "\x1b"
        "CB\r\n"
        "\x1bN\x05\r\n"
        "\x1b\x0f\r\n"
        "\x1b"
        "D";
    // Twenty stops, six characters apart, one for each column of a block; every printed cell
    // starts with a tab that moves to the next stop.
    for (int stop = 6; stop <= 120; stop += 6) setup += static_cast<char>(stop);
    // The zero byte that ends the list of stops is built with a count, because a plain "\0"
    // literal would be appended as an empty string.
    setup += std::string(1, '\0') + "\r\n";
    ASSERT_EQ(bytes.substr(0, setup.size()), setup);
    // The same command with no stops before the zero byte, sent once after the last page.
    const std::string end = std::string(
                                "\x1b"
                                "D") +
                            '\0' + "\r\n";
    // The subtraction cannot wrap around: the check above has shown that the output is at least as
    // long as the set-up, which is longer than this ending.
    ASSERT_EQ(bytes.substr(bytes.size() - end.size()), end);

    const std::vector<std::string> lines =
        PrinterLines(bytes.substr(setup.size(), bytes.size() - setup.size() - end.size()));
    // Starts with one open page, and each form feed opens another. Text that ends in a form feed
    // therefore leaves an empty page at the back, which is checked and dropped below.
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& line : lines) {
      if (line == "\x0c") {
        pages.emplace_back();
      } else {
        pages.back().push_back(line);
      }
    }
    ASSERT_TRUE(pages.back().empty());  // the last page ends with its form feed
    pages.pop_back();
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(c.blocks + 1));

    for (int n = 1; n <= c.blocks; ++n) {
      SCOPED_TRACE(n);
      // Page 0 is the explanation, so block n is found at index n without subtracting one.
      const std::vector<std::string>& page = pages[static_cast<std::size_t>(n)];
      // Three heading lines and then one line per row: 33 for I, 43 for Ih.
      ASSERT_EQ(page.size(), static_cast<std::size_t>(3 + c.rows_per_block));
      EXPECT_EQ(page[0], "BLOCK #" + std::to_string(n));
      EXPECT_EQ(page[1], "");
      EXPECT_EQ(page[2], "");
      for (int i = 0; i < c.rows_per_block; ++i) {
        const int row = FirstRow(c, n) + i;
        std::string expected;
        for (int column = FirstColumn(c, n); column < FirstColumn(c, n) + 20; ++column)
          expected += "\t " + std::to_string(t.Product(row, column)) + " ";
        // Stops at the first wrong row, as one shifted block would otherwise report dozens of
        // them.
        ASSERT_EQ(page[static_cast<std::size_t>(3 + i)], expected) << "row " << row;
        // The identity heads the first column: those cells repeat the row's own element.
        if (FirstColumn(c, n) == 1) {
          // The length is the tab, two blanks and the digits: 4 characters for row 7, 6 for row
          // 120.
          EXPECT_EQ(page[static_cast<std::size_t>(3 + i)].substr(0, 3 + std::to_string(row).size()),
                    "\t " + std::to_string(row) + " ");
        }
      }
    }
  }
}

TEST(TablePrintoutTest, FirstPageExplainsTheBlocks) {
  const std::string rule = "     " + std::string(68, '-');
  const std::string edge =
      "     :          :          :          :          :          :           :";
  struct Case {
    int group;
    std::vector<std::string> page;  // between the set-up lines and the form feed
  };
  const Case cases[] = {
      // clang-format off
      {1,
       {
           "",
           "",
           " THE MULTIPLICATION TABLE OF 235 (I) IS PRINTED OUT IN 6 BLOCKS",
           "",
           "",
           "",
           "         ----------------------------------",
           "         :          :          :          :",
           "         :   #1     :   #2     :    #3    :",
           "         :          :          :          :",
           "         ----------------------------------",
           "         :          :          :          :",
           "         :   #4     :   #5     :    #6    :",
           "         :          :          :          :",
           "         ----------------------------------",
           "",
           "",
           "",
       }},
      // The taller drawing of Ih leaves room for a single empty line before the explanation.
      {2,
       {"",
        "",
        " THE MULTIPLICATION TABLE OF 2/M3-5- (Ih) IS PRINTED OUT IN 18 BLOCKS",
        "",
        "",
        "",
        rule,
        edge,
        "     :    #1    :   #2     :   #3     :   #4     :    #5    :    #6     :",
        edge,
        rule,
        edge,
        "     :    #7    :   #8     :   #9     :   #10    :    #11   :    #12    :",
        edge,
        rule,
        edge,
        "     :    #13   :   #14    :   #15    :   #16    :    #17   :    #18    :",
        edge,
        rule,
        ""}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    Headless h;
    h.console.Keys("  ");
    TablePrintout(h.ctx, tables::GroupOfNumber(c.group));
    // The set-up makes up the first four lines, one for each line end it sends. The tab stops are
    // multiples of 6, so none of them is 10 or 13 and their list stays in one line.
    const std::vector<std::string> lines = PrinterLines(h.port.text());
    std::vector<std::string> expected = c.page;
    expected.insert(expected.end(), kExplanation.begin(), kExplanation.end());
    expected.push_back("\x0c");
    ASSERT_GE(lines.size(), 4 + expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4,
                                       lines.begin() + 4 + static_cast<long>(expected.size())),
              expected);
    // The first block's heading comes straight after the form feed, with no empty line between.
    EXPECT_EQ(lines[4 + expected.size()], "BLOCK #1");
  }
}

}  // namespace
}  // namespace ico::features::multiplication
