#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tmux_harness.h"

namespace ico::support {
namespace {

// The D2 subgroup of I on a real terminal: its first page of conjugates, then back through the
// closing menu to the main menu.
TEST(ConjugatesTerminalTest, ListingOfD2OnTheScreen) {
  TmuxSession session;
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("5");
  ASSERT_TRUE(session.WaitFor("CHOOSE ONE OF THE ICOSAHEDRAL POINT GROUPS"));
  session.Type("1");
  session.Key("Enter");
  // The heading is awaited before the prompt because other pages end with the same prompt, which
  // alone would not tell which page is up.
  ASSERT_TRUE(session.WaitFor("WANT TO DETERMINE"));
  ASSERT_TRUE(session.WaitFor("press any key to continue"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor("choose a number 1 -  58  and press return"));
  session.Type("49");
  session.Key("Enter");
  ASSERT_TRUE(session.WaitFor("choose 1 or 2"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("POINT GROUP = 235"));
  ASSERT_TRUE(session.WaitFor("press any key to continue"));

  // The prompt's line end on row 24 has scrolled the page up by one row.
  const std::vector<std::string> expected = {
      "",
      "                  POINT GROUP = 235",
      "",
      "                     SUBGROUP = 2(4 5)2(3 8)2(1 2)",
      "------------------------------------------------------------------------",
      "",
      "          SUBGROUP: 2(4 5)2(3 8)2(1 2)",
      "          ELEMENTS OF SUBGROUP: 1 2(4 5) 2(3 8) 2(1 2)",
      "CONJUGATING ELEMENTS: 1 2(4 5) 2(3 8) 2(1 2) 3(1 4 3) 3(2)(1 4 3) 3(2 3 7)",
      "3(2)(2 3 7) 3(1 6 5) 3(2)(1 6 5) 3(4 9 8) 3(2)(4 9 8)",
      "",
      "",
      "CONJUGATE SUBGROUP: 2(2 7)2(3 4)2(1 6)",
      "ELEMENTS OF CONJUGATE SUBGROUP: 1 2(3 4) 2(2 7) 2(1 6)",
      "CONJUGATING ELEMENTS: 5(1-12) 5(3)(4-11) 2(5 10) 3(2)(1 2 6) 2(1 3) 5(4)(3-10)",
      "5(2)(2-9) 3(4 5 9) 2(1 5) 5(4)(5-7) 3(3 4 8) 5(2)(6-8)",
      "",
      "",
      "CONJUGATE SUBGROUP: 2(1 5)2(2 3)2(4 8)",
      "ELEMENTS OF CONJUGATE SUBGROUP: 1 2(2 3) 2(4 8) 2(1 5)",
      "CONJUGATING ELEMENTS: 5(2)(1-12) 3(2)(3 4 8) 2(2 7) 5(4)(6-8) 3(2)(1 3 2) 5(5-7)",
      " 2(2 6) 5(2)(4-11) 3(2)(1 5 4) 5(2-9) 5(2)(3-10) 2(5 6)",
      "press any key to continue",
      "",
      "",
  };
  // Each block lists 12 conjugating elements, so the three blocks on this page use 36 of the 60
  // elements of I. With 60 / 12 = 5 conjugate subgroups in all, two are left for the next page.
  const std::vector<std::string> screen = session.Screen();
  // The sizes have to agree before the loop, which indexes screen without a bounds check; blank
  // rows at the bottom count too.
  ASSERT_EQ(screen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(screen[i], expected[i]) << i + 1;

  session.Type(" ");
  // This subgroup does not occur on the first page, so finding it proves that the page has turned.
  ASSERT_TRUE(session.WaitFor("CONJUGATE SUBGROUP: 2(1 3)2(5 6)2(4 9)"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor("choose 1, 2, or M"));
  session.Type("m");
  ASSERT_TRUE(session.WaitForMainMenu());
}

}  // namespace
}  // namespace ico::support
