#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tmux_harness.h"

namespace ico::support {
namespace {

// Compares every row of the terminal, so callers must also list the blank rows at the bottom. The
// size check comes first because the loop indexes screen without a bounds check. A mismatch does
// not stop the loop: all differing rows are reported, counted from 1.
void ExpectScreen(TmuxSession& session, const std::vector<std::string>& expected) {
  const std::vector<std::string> screen = session.Screen();
  ASSERT_EQ(screen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(screen[i], expected[i]) << i + 1;
}

// The five-fold rotation axis C5 of I on a real terminal: twelve left cosets over two pages,
// then the closing menu and back to the main menu.
TEST(CosetsTerminalTest, DecompositionOfIByC5OnTheScreen) {
  TmuxSession session;
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("8");
  ASSERT_TRUE(session.WaitFor("choose a number 1-2 and press return"));
  session.Type("1");
  session.Key("Enter");
  ASSERT_TRUE(session.WaitFor("FOR A SPECIFIC SUBGROUP OF 235 ?"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor(" press any key to continue"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor("choose a number 1 -  58  and press return"));
  session.Type("12");
  session.Key("Enter");
  ASSERT_TRUE(session.WaitFor("2) PRINT TO PRINTER"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor(" press any key to continue"));

  // Columns start every 14 characters: "2(4 5)" takes 6 and is followed by 8 blanks. The five
  // entries of a row form one coset, and the first row is the subgroup itself.
  const std::string rule(72, '-');
  ExpectScreen(session, {
                            "POINT GROUP = 235",
                            "",
                            "SUBGROUP = 5(1-12)",
                            "",
                            rule,
                            "1             5(1-12)       5(2)(1-12)    5(3)(1-12)    5(4)(1-12)",
                            "",
                            rule,
                            "2(4 5)        5(3)(5-7)     3(3 8 7)      3(3 4 8)      5(2)(4-11)",
                            "",
                            "",
                            "5(3)(4-11)    3(2)(4 5 9)   3(2 3 7)      5(2)(3-10)    2(3 4)",
                            "",
                            "",
                            "3(2)(3 4 8)   3(2)(4 9 8)   5(2)(2-9)     2(2 3)        5(3)(3-10)",
                            "",
                            "",
                            "3(2)(3 8 7)   5(2)(6-8)     2(2 6)        5(3)(2-9)     3(2)(2 3 7)",
                            "",
                            "",
                            " press any key to continue",
                            "",
                            "",
                            "",
                            "",
                        });

  session.Type(" ");
  // Both pages carry the prompt, so the wait looks for the last coset row, which is found only on
  // page two. Page one holds 5 cosets and this one 7, and 12 times 5 gives the 60 elements of I.
  ASSERT_TRUE(session.WaitFor("3(1 3 2)      2(1 3)"));
  ExpectScreen(session, {
                            "5(2)(5-7)     2(5 6)        5(3)(6-8)     3(4 9 8)      3(4 5 9)",
                            "",
                            rule,
                            "2(3 8)        2(4 8)        2(4 9)        2(2 7)        2(5 10)",
                            "",
                            rule,
                            "2(1 2)        3(2)(1 3 2)   5(4)(3-10)    5(6-8)        3(1 2 6)",
                            "",
                            "",
                            "3(2)(1 2 6)   5(4)(2-9)     5(5-7)        3(1 6 5)      2(1 6)",
                            "",
                            "",
                            "5(4)(6-8)     5(4-11)       3(1 5 4)      2(1 5)        3(2)(1 6 5)",
                            "",
                            "",
                            "5(3-10)       3(1 4 3)      2(1 4)        3(2)(1 5 4)   5(4)(5-7)",
                            "",
                            "",
                            "3(1 3 2)      2(1 3)        3(2)(1 4 3)   5(4)(4-11)    5(2-9)",
                            "",
                            rule,
                            "",
                            "press any key to continue",
                            "",
                            "",
                        });

  session.Type(" ");
  ASSERT_TRUE(session.WaitFor("choose 1, 2, or M"));
  // The prompt shows a capital M; the small letter has to work as well.
  session.Type("m");
  ASSERT_TRUE(session.WaitForMainMenu());
}

}  // namespace
}  // namespace ico::support
