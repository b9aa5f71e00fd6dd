/*
 * Checks the vector representation listings through a real terminal, one on the screen and one in
 * the printer file. Both tests go through the main menu to the listing menu, choose an output,
 * then leave by the menu's own keys. Each step waits for text that shows the program is ready
 * before the next key is sent.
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

// A failed ASSERT_TRUE returns from this helper only; the calling test carries on and fails at its
// own next wait.
void OpenVectorRepresentation(TmuxSession& session) {
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("2");
  ASSERT_TRUE(session.WaitFor("press any key to begin"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor("press 1, 2, or 3"));
}

TEST(VectorRepTerminalTest, ScreenListingShowsElementOneWithTheIdentity) {
  TmuxSession session;
  OpenVectorRepresentation(session);
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("PRESS ANY KEY TO CONTINUE OR M TO RETURN TO TYPE/PRINT MENU"));
  const std::vector<std::string> screen = session.Screen();
  const std::vector<std::string> expected = {
      "ELEMENT #      INTERNATIONAL NOTATION         SCHONFLIES NOTATION",
      "------------------------------------------------------------------------",
      " 1                          1                           C1",
      "------------------------------------------------------------------------",
      "1                           0                           0",
      "",
      "0                           1                           0",
      "",
      "0                           0                           1",
      "",
      "      1       ------->       1",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(screen.at(i), expected[i]) << "row " << i + 1;
  }
  // Vertex 1 is on row 11, index 10, and each vertex takes one row, so vertex 12 is at index 10 +
  // 11 = 21. The identity maps it to itself.
  EXPECT_EQ(screen.at(21), "      12      ------->       12");

  session.Type("m");
  ASSERT_TRUE(session.WaitFor("press 1, 2, or 3"));
  session.Type("3");
  EXPECT_TRUE(session.WaitForMainMenu());
}

TEST(VectorRepTerminalTest, PrinterListingWritesSixtyPagesToTheFile) {
  TmuxSession session;
  OpenVectorRepresentation(session);
  session.Type("2");
  // The menu is already on the screen, so wait for the last page instead: a key typed while
  // the listing runs would be taken by its key poll.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Reads the whole file afresh each time; a file not yet created counts as zero pages.
  const auto form_feeds = [&session] {
    const std::string bytes = session.PrinterFile();
    return std::count(bytes.begin(), bytes.end(), '\f');
  };
  while (form_feeds() < 60 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(session.WaitFor("press 1, 2, or 3"));
  session.Type("3");
  ASSERT_TRUE(session.WaitForMainMenu());
  session.Type("0");
  // Once the program has exited, the printer file can no longer grow, so the read below sees all
  // of it.
  ASSERT_TRUE(session.WaitExit().has_value());

  const std::string printed = session.PrinterFile();
  // The loop above stops at 60 or more, so this exact count is what catches an extra page.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 60);
  // The dash and line break in front tie the match to a heading directly below a rule, not to the
  // same text elsewhere.
  EXPECT_NE(printed.find("-\r\n 120                        3-(5)(4 5 9)"), std::string::npos);
}

}  // namespace
}  // namespace ico::support
