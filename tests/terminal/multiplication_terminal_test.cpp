/*
 * Checks the multiplication menu on the real terminal: one product worked out on the screen and
 * the numbering scheme written to the printer file. Both tests enter through the same helper and
 * wait for each prompt before the next key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/tmux_harness.h"

namespace ico::support {
namespace {

// A failed ASSERT returns from this helper alone, so the calling test still runs on to its own
// checks.
void OpenMultiplicationMenu(TmuxSession& session) {
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("3");
  ASSERT_TRUE(session.WaitFor("KEY IN 1, 2, 3, OR R"));
}

TEST(MultiplicationTerminalTest, ThirteenTimesThirteenOnTheRealScreen) {
  TmuxSession session;
  OpenMultiplicationMenu(session);
  session.Type("3");
  ASSERT_TRUE(session.WaitFor("KEY IN 1, 2, M, OR R"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("KEY IN 1, 2, 3, M, P, OR R"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("PRESS ANY KEY TO CONTINUE"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor("INKEY THE NUMBER OF THE FIRST ELEMENT"));
  // Element 13 is 5(1-12), a fifth of a turn; multiplied by itself it gives two fifths,
  // 5(2)(1-12).
  session.Type("13");
  session.Key("Enter");
  ASSERT_TRUE(session.WaitFor("CHOOSE SECOND ELEMENT OF THE PRODUCT"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor("INKEY THE NUMBER OF THE SECOND ELEMENT"));
  session.Type("13");
  session.Key("Enter");
  ASSERT_TRUE(session.WaitFor("THE PRODUCT OF"));
  // This menu prompt was already seen before the product was asked for, so the product text is
  // awaited first.
  ASSERT_TRUE(session.WaitFor("KEY IN 1, 2, 3, M, P, OR R"));
  const std::vector<std::string> screen = session.Screen();
  EXPECT_EQ(screen.at(0), " THE PRODUCT OF 5(1-12) TIMES 5(1-12) = 5(2)(1-12)");
  EXPECT_EQ(screen.at(1), " " + std::string(77, '-'));
  EXPECT_EQ(screen.at(5), " CALCULATION OF PRODUCTS FOR THE ICOSAHEDRAL GROUP 235");

  session.Type("R");
  EXPECT_TRUE(session.WaitForMainMenu());
}

TEST(MultiplicationTerminalTest, NumberingSchemeGoesToThePrinterFile) {
  TmuxSession session;
  OpenMultiplicationMenu(session);
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("MAKE SURE PRINTER IS READY"));
  session.Type("p");
  ASSERT_TRUE(session.WaitFor("KEY IN 1, 2, 3, OR R"));
  const std::string printed = session.PrinterFile();
  // The literal is split after \x1b because C and B are hex digits and would be read as part of
  // the escape.
  const std::string setup =
      "\x1b"
      "CB\r\n"
      "\x1bN\x05\r\n"
      "\x1b\x0f\r\n";
  EXPECT_EQ(printed.substr(0, setup.size()), setup);
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\x0c'), 3);
  // Number 61 is the first element after the 60 rotations, so the printout goes beyond 235.
  EXPECT_NE(printed.find("  61           1-"), std::string::npos);
}

}  // namespace
}  // namespace ico::support
