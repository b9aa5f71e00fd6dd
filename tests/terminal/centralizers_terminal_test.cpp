/*
 * Drives the program in a tmux session and checks the centralizers of Ih, once on the screen and
 * once in the printer file. Both tests start a fresh session and take the same path of keys to the
 * submenu; then one picks an element by number and the other asks for the centre of the whole
 * group. Each wait has to succeed before the next choice is typed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tmux_harness.h"

namespace ico::support {
namespace {

// From the launcher to the centralizer submenu of Ih.
void OpenCentralizersOfIh(TmuxSession& session) {
  // ASSERT_TRUE leaves the function with a plain return on failure, so this helper has to return
  // void.
  ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("press any key to continue"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitForMainMenu());
  session.Type("6");
  ASSERT_TRUE(session.WaitFor("choose 1 - 2  and press return"));
  session.Type("2");
  session.Key("Enter");
  ASSERT_TRUE(session.WaitFor("CENTRALIZER SUBMENU"));
}

TEST(CentralizersTerminalTest, CentralizerOfElement13InIhOnTheScreen) {
  TmuxSession session;
  OpenCentralizersOfIh(session);
  session.Type("1");
  ASSERT_TRUE(session.WaitFor(" 50 ) 5(2)(5-7)"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor(" 115 ) 3-(3 8 7)"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor("choose 1 -  120  and press return"));
  session.Type("13");
  session.Key("Enter");
  ASSERT_TRUE(session.WaitFor("choose 1 or 2"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("THE ELEMENTS OF THE CENTRALIZER ARE:"));
  const std::vector<std::string> expected{
      "",
      " THE CENTRALIZER OF THE ELEMENT 5(1-12) IN THE POINT GROUP 2/M3-5-",
      " IS THE SUBGROUP 5-(1-12)",
      "",
      "",
      " THE ELEMENTS OF THE CENTRALIZER ARE: 1 5(1-12) 5(2)(1-12) 5(3)(1-12) 5(4)(1-12)",
      " 1- 5-(1-12) 5-(7)(1-12) 5-(3)(1-12) 5-(9)(1-12)",
      "",
      "press any key to continue",
  };
  const std::vector<std::string> screen = session.Screen();
  // Only the nine leading rows are compared. at() throws if the screen has fewer, and i + 1
  // reports the row counted from 1.
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(screen.at(i), expected[i]) << i + 1;
  session.Type(" ");
  EXPECT_TRUE(session.WaitFor("       2) GOTO CENTRALIZER SUBMENU"));
}

TEST(CentralizersTerminalTest, PrintedCentreOfIhLandsInThePrinterFile) {
  TmuxSession session;
  OpenCentralizersOfIh(session);
  session.Type("4");
  ASSERT_TRUE(session.WaitFor("choose 1 or 2"));
  session.Type("2");
  ASSERT_TRUE(session.WaitFor("press any key to continue"));
  // The literal is split after \x1b because a hex escape takes in every hex digit that follows,
  // and C and B are hex digits. N is not one, so \x1bN can stay whole.
  EXPECT_EQ(session.PrinterFile(),
            "\x1b"
            "CB\r\n\x1bN\n\r\n\x1b\x0f\r\n"
            "\r\n\r\n"
            " THE CENTRALIZER (CENTER) OF THE POINT GROUP 2/M3-5- IS THE SUBGROUP 1-\r\n"
            "\r\n\r\n"
            " THE ELEMENTS OF THE CENTRALIZER (CENTER) ARE: 1 1- \x0c\r\n");
  session.Type(" ");
  EXPECT_TRUE(session.WaitFor(" choose 1, 2, or M"));
}

}  // namespace
}  // namespace ico::support
