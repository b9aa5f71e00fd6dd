#include "print/page_index.h"

#include <gtest/gtest.h>

#include <string>

#include "print/print_test_support.h"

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
  PageIndex index;
  for (const Page& page : Render("first\x0c\x0c" + std::string(9, '\x0c') + "eleventh\x0c").pages)
    index.AddPage(page);
  const std::string text = IndexText(index.entries());
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
            " 1  first\n 2  (blank page)\n");
  EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1), "12  eleventh\n");
}

}  // namespace
}  // namespace ico::print::testing
