/*
 * Drives the program in a tmux session and checks three listings: a page of elements, the elements
 * of one subgroup and the symbol table sent to the printer file. Each test starts its own session
 * and pairs a key with a wait for text of the screen it leads to, because a key sent early could
 * reach the wrong menu. Screens are compared by rows after their closing prompt is up, the
 * printout byte for byte.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/screen_rows.h"
#include "support/tmux_harness.h"

namespace ico::support {
namespace {

// Presses a key and waits until the screen shows something else.
void PressAndWaitForChange(TmuxSession& session, std::string_view key) {
  // The old screen is read before the key goes out; read afterwards, it might already hold the new
  // page, and the loop would wait for a change that had happened.
  const std::string before = session.ScreenText();
  session.Type(key);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Running out the ten seconds is not reported, so the caller has to check for the text it needs.
  while (session.ScreenText() == before && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TEST(ListingsTerminalTest, BothGroupsOnScreenShowTheFirstElementPageOfIh) {
  TmuxSession session;
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("choose 1 or 2"));
  session.Type("2");
  ASSERT_TRUE(session.WaitFor("2) ELEMENTS OF BOTH ICOSAHEDRAL POINT GROUPS"));
  session.Type("2");
  ASSERT_TRUE(session.WaitFor("2) PRINT TO PRINTER"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("THE POINT GROUP 235"));
  session.Type(" ");
  // The title is awaited before the prompt, because a prompt alone would not tell this page from
  // the one before.
  ASSERT_TRUE(session.WaitFor("THE POINT GROUP 2/M3-5-"));
  ASSERT_TRUE(session.WaitFor(" press any key to continue"));
  // Elements run five to a row, so twelve rows hold the 60 rotations and the row starting with 1-
  // begins at number 61. Sixteen rows make 80 elements, and the page ends at 3-(4 5 9).
  ExpectRows(session.Screen(),
             {
                 "",
                 " ELEMENTS OF THE POINT GROUP NUMBER  2  THE POINT GROUP 2/M3-5-",
                 std::string(73, '-'),
                 "",
                 "1             2(4 5)        2(3 8)        2(1 2)        3(1 4 3)",
                 "3(2)(1 4 3)   3(2 3 7)      3(2)(2 3 7)   3(1 6 5)      3(2)(1 6 5)",
                 "3(4 9 8)      3(2)(4 9 8)   5(1-12)       5(3)(4-11)    2(5 10)",
                 "3(2)(1 2 6)   2(1 3)        5(4)(3-10)    5(2)(2-9)     3(4 5 9)",
                 "2(1 5)        5(4)(5-7)     3(3 4 8)      5(2)(6-8)     5(2)(1-12)",
                 "3(2)(3 4 8)   2(2 7)        5(4)(6-8)     3(2)(1 3 2)   5(5-7)",
                 "2(2 6)        5(2)(4-11)    3(2)(1 5 4)   5(2-9)        5(2)(3-10)",
                 "2(5 6)        5(3)(1-12)    3(2)(3 8 7)   2(4 9)        5(3-10)",
                 "5(4)(2-9)     3(1 5 4)      5(3)(6-8)     2(3 4)        5(4)(4-11)",
                 "3(1 2 6)      2(2 3)        5(3)(5-7)     5(4)(1-12)    5(2)(5-7)",
                 "2(4 8)        3(1 3 2)      5(4-11)       2(1 4)        3(3 8 7)",
                 "5(3)(3-10)    5(6-8)        2(1 6)        5(3)(2-9)     3(2)(4 5 9)",
                 "1-            M(4 5)        M(3 8)        M(1 2)        3-(1 4 3)",
                 "3-(5)(1 4 3)  3-(2 3 7)     3-(5)(2 3 7)  3-(1 6 5)     3-(5)(1 6 5)",
                 "3-(4 9 8)     3-(5)(4 9 8)  5-(1-12)      5-(3)(4-11)   M(5 10)",
                 "3-(5)(1 2 6)  M(1 3)        5-(9)(3-10)   5-(7)(2-9)    3-(4 5 9)",
                 " press any key to continue",
                 "",
                 "",
                 "",
                 "",
             });
}

TEST(ListingsTerminalTest, SubgroupOneSixtyThreeOfIhShowsTheSixtyRotations) {
  TmuxSession session;
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("4");
  ASSERT_TRUE(session.WaitFor("choose 1, 2, 3, or 4"));
  session.Type("3");
  ASSERT_TRUE(session.WaitFor("choose 1 - 2  and press return"));
  session.Type("2");
  session.Key("Enter");
  ASSERT_TRUE(session.WaitFor("press any key to continue"));
  // Pages through the subgroup list until the number prompt appears. The cap of ten pages ends the
  // loop if it never does, and the wait below then fails the test.
  for (int page = 0;
       page < 10 && session.ScreenText().find("choose a number 1 -  163") == std::string::npos;
       ++page) {
    PressAndWaitForChange(session, " ");
  }
  ASSERT_TRUE(session.WaitFor("choose a number 1 -  163  and press return"));
  session.Type("163");
  session.Key("Enter");
  ASSERT_TRUE(session.WaitFor("2) PRINT TO PRINTER"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("press any key to continue"));
  const std::vector<std::string> screen = session.Screen();
  EXPECT_EQ(screen.at(2), "THE ELEMENTS OF THE SUBGROUP 235 OF 2/M3-5-");
  EXPECT_EQ(screen.at(4), std::string(73, '-'));
  // Indices 5 to 16 are twelve rows of five, the 60 elements of 235; the first and last row are
  // compared.
  EXPECT_EQ(screen.at(5), "1             2(4 5)        2(3 8)        2(1 2)        3(1 4 3)");
  EXPECT_EQ(screen.at(16), "5(3)(3-10)    5(6-8)        2(1 6)        5(3)(2-9)     3(2)(4 5 9)");
  EXPECT_EQ(screen.at(17), std::string(73, '-'));
  EXPECT_EQ(screen.at(20), "press any key to continue");

  session.Type(" ");
  ASSERT_TRUE(session.WaitFor("choose 1, 2, or M"));
  session.Type("m");
  EXPECT_TRUE(session.WaitForMainMenu());
}

TEST(ListingsTerminalTest, SymbolPrintoutReachesThePrinterFile) {
  TmuxSession session;
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("choose 1 or 2"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("2) PRINT TO PRINTER"));
  session.Type("2");
  ASSERT_TRUE(session.WaitFor("any other key to return to pointgroup menu"));
  const std::string row1 = "  1 )" + std::string(23, ' ') + "235" + std::string(25, ' ') + "I";
  const std::string row2 = "  2 )" + std::string(23, ' ') + "2/M3-5-" + std::string(21, ' ') + "Ih";
  const std::string expected =
      std::string("\x1b@\r\n") + "\x1bN\n\r\n" + "\r\n" +
      "                   THE ICOSAHEDRAL POINT GROUPS\r\n" + "\r\n\r\n" +
      "  PG#                     INTERNATIONAL               SCHONFLIES\r\n" +
      std::string(76, '-') + "\r\n" + "\r\n" + row1 + "\r\n\r\n" + row2 + "\r\n\r\n" + "\x0c\r\n";
  EXPECT_EQ(session.PrinterFile(), expected);

  session.Type("M");
  EXPECT_TRUE(session.WaitForMainMenu());
}

}  // namespace
}  // namespace ico::support
