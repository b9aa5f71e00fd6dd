/*
 * Captions, the index and the page summary are tested on pages made by running short byte streams
 * through Render. An IndexWriter hands its lines to a callback, which here gathers them in one
 * string, while a StreamSummary takes the pages one by one and is asked for its totals after the
 * last.
 */
#include "print/page_index.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/print.h"

namespace ico::print::testing {
namespace {

TEST(PageIndexTest, APageIsFoundByItsFirstPrintedLineThatIsMoreThanARule) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* caption;
  };
  const Case cases[] = {
      {"blanks around the line are dropped", "\r\n\r\n     HEADING  \r\nbody\r\n", "HEADING"},
      {"rules before it are passed over", "------\r\n  ==== ____ ****\r\n2(4 8)    3(2)(2 3 7)\r\n",
       "2(4 8)    3(2)(2 3 7)"},
      {"a rule with a letter in it is text", "---- END ----\r\nbody\r\n", "---- END ----"},
      {"a page of rules only shows its first", "  -----\r\n=====\r\n", "-----"},
      {"a blank sheet has none", "\x0c", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rendered r = Render(c.bytes);
    ASSERT_EQ(r.pages.size(), 1U);
    EXPECT_EQ(PageCaption(r.pages[0]), c.caption);
  }
}

TEST(PageIndexTest, NumbersAreAlignedAndBlankSheetsNamed) {
  std::string text;
  IndexWriter index([&text](std::string_view line) { text += line; }, NumberWidth(12));
  // Page 1 holds "first", page 2 is blank, the nine form feeds end pages 3 to 11, and "eleventh"
  // lands on page 12.
  for (const Page& page : Render("first\x0c\x0c" + std::string(9, '\x0c') + "eleventh\x0c").pages)
    index.AddPage(page);
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
            " 1  first\n 2  (blank page)\n");
  // The search starts before the final newline, so it finds the one that ends the line before the
  // last.
  EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1), "12  eleventh\n");
}

// Three printouts of 2, 3 and 2 pages (ESC @ opens each): what the first pass must know.
TEST(PageIndexTest, TheSummaryCountsTheChosenPagesAndFindsTheLastPrintout) {
  const std::string printout = "\x1b@\r\n";
  // The pieces are joined with + because a hex escape takes in every hex digit after it: "\x0c2"
  // in one literal would not be a form feed and a 2. The printouts hold pages 1-2, 3-5 and 6-7.
  const Rendered r = Render(printout + "1\x0c" + "2\x0c" + printout + "3\x0c" + "4\x0c" + "5\x0c" +
                            printout + "6\x0c" + "7\x0c");
  struct Case {
    const char* what;
    PageChoice choice;
    std::size_t pages;
    int last_page;
  };
  // Ranges count pages of the whole stream, even with last_printout set: 1-6 meets the last
  // printout's 6-7 in page 6 alone, and 2-4 misses it, giving 0 for both results. A range may run
  // past the end, so 7-9 adds just page 7.
  const Case cases[] = {
      {"every page", {}, 7, 7},
      {"ranges", {.ranges = {{2, 3}, {7, 9}}, .last_printout = false}, 3, 7},
      {"the last printout", {.ranges = {}, .last_printout = true}, 2, 7},
      {"ranges of the last printout", {.ranges = {{1, 6}}, .last_printout = true}, 1, 6},
      {"ranges outside the last printout", {.ranges = {{2, 4}}, .last_printout = true}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StreamSummary summary(c.choice);
    for (const Page& page : r.pages) summary.AddPage(page);
    EXPECT_EQ(summary.last_printout(), 3);
    EXPECT_EQ(summary.pages_chosen(), c.pages);
    EXPECT_EQ(summary.last_page_chosen(), c.last_page);
  }
}

}  // namespace
}  // namespace ico::print::testing
