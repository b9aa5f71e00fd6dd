#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "terminal/tmux_harness.h"

namespace ico::support {
namespace {

TEST(PlatformTerminalTest, SignalsRestoreTheTerminalAndEndWithTheSignalStatus) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    TmuxSession session;
    ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
    session.Signal(signal_number);
    EXPECT_EQ(session.WaitExit(), 128 + signal_number);
    const std::string stty = session.SttyAfterExit();
    for (const char* flag : {"icanon", "echo", "icrnl", "isig"}) {
      EXPECT_TRUE(SttyFlagSet(stty, flag)) << flag << " in " << stty;
    }
  }
}

TEST(PlatformTerminalTest, ATooSmallTerminalWaitsForEnlargementAndKeepsTheKeysTypedMeanwhile) {
  TmuxSession session;
  ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
  session.Resize(70, 20);
  ASSERT_TRUE(session.WaitFor("Please enlarge the terminal to at least 80 x 25 (now 70x20)"));
  session.Type("1");
  session.Resize(80, 25);
  // The "1" typed while the notice stood chose the launcher's first option.
  EXPECT_TRUE(session.WaitFor("press any key to continue"));
  EXPECT_EQ(session.Screen().at(0), "                  THE ICOSAHEDRAL POINT GROUPS");
  EXPECT_EQ(session.ScreenText().find("Please enlarge"), std::string::npos);
}

TEST(PlatformTerminalTest, FunctionAndCursorKeysAndEscapeAreKeysThatMatchNoMenuOption) {
  TmuxSession session;
  ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("press any key to continue"));
  session.Key("F5");  // any key, a function key included, dismisses the banner
  ASSERT_TRUE(session.WaitFor("choose option 0 - 9"));
  // F5 and F10 arrive as escape sequences holding digits ("ESC [ 1 5 ~"); read as separate
  // characters they would choose options 1 and 2 before the 9 arrives.
  for (const char* key : {"F5", "F10", "Escape", "Up", "BSpace"}) session.Key(key);
  session.Type("9");
  EXPECT_TRUE(session.WaitFor("9) CHANGE FROM SCHONFLIES NOTATION TO INTERNATIONAL NOTATION"));
  session.Type("0");
  EXPECT_EQ(session.WaitExit(), 0);
  // The closing screen stays on the normal screen once the program has gone.
  EXPECT_TRUE(session.WaitFor("the program has been terminated"));
}

}  // namespace
}  // namespace ico::support
