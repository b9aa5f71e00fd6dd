#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "support/tmux_harness.h"

namespace ico::support {
namespace {

using namespace std::chrono_literals;

// Wrappers that start the program the way an odd parent would.
constexpr const char* kNonBlockingTerminal =
    "perl -MFcntl -e 'fcntl(STDIN, F_SETFL, fcntl(STDIN, F_GETFL, 0) | O_NONBLOCK) or die;"
    " exec @ARGV'";
constexpr const char* kHangUpBlocked =
    "perl -MPOSIX -e 'sigprocmask(SIG_BLOCK, POSIX::SigSet->new(SIGHUP)) or die; exec @ARGV'";
// A session of its own: the terminal is not its controlling terminal, so losing it sends no
// hang-up, and the program learns of it only from its reads.
constexpr const char* kOwnSession = "setsid";

TEST(PlatformTerminalTest, SignalsRestoreTheTerminalSayWhyAndEndWithTheSignalStatus) {
  struct Case {
    int signal_number;
    const char* report;
  };
  const Case kCases[] = {
      {SIGINT, "ended by Ctrl-C (SIGINT)"},
      {SIGTERM, "ended by a request to terminate (SIGTERM)"},
      {SIGHUP, "ended by a hang-up of the terminal (SIGHUP)"},
      {SIGQUIT, "ended by Ctrl-\\ (SIGQUIT)"},
  };
  for (const auto& [signal_number, report] : kCases) {
    SCOPED_TRACE(signal_number);
    TmuxSession session;
    ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
    session.Signal(signal_number);
    EXPECT_EQ(session.WaitExit(), 128 + signal_number);
    // The pane's shell may add its own word ("Terminated") on the line after.
    const std::string said = session.Stderr();
    EXPECT_EQ(said.substr(0, said.find('\n') + 1), std::string("icosahedral: ") + report + "\n");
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
  ASSERT_TRUE(session.WaitFor("Please enlarge the terminal to at least 80 x 24 (now 70x20)"));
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
  ASSERT_TRUE(session.WaitForMainMenu());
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

TEST(PlatformTerminalTest, TwentyFourRowsShowEverythingAndSmallerTerminalsGetTheNotice) {
  {
    SCOPED_TRACE("80 x 24");
    TmuxSession session(TmuxSession::Options{.height = 24});
    ASSERT_TRUE(session.OpenMainMenu());
    EXPECT_EQ(session.ScreenText().find("Please enlarge"), std::string::npos);
    EXPECT_NE(session.ScreenText().find("0) QUIT THE PROGRAM"), std::string::npos);
  }
  for (const auto& [width, height] : {std::pair{79, 24}, std::pair{80, 23}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    TmuxSession session(TmuxSession::Options{.width = width, .height = height});
    EXPECT_TRUE(session.WaitFor("Please enlarge the terminal to at least 80 x 24 (now " +
                                std::to_string(width) + "x" + std::to_string(height) + ")"));
  }
}

TEST(PlatformTerminalTest, TerminalsThatCannotPlaceTheCursorAreRefusedWithOneLine) {
  struct Case {
    const char* what;
    TmuxSession::Options options;
    const char* report;
  };
  const Case kCases[] = {
      {"TERM=dumb",
       {.env = {{"TERM", "dumb"}}},
       "terminal type \"dumb\" cannot position the cursor"},
      {"unknown",
       {.env = {{"TERM", "no-such-terminal"}}},
       "terminal type \"no-such-terminal\" is not known"},
      {"TERM unset", {.wrapper = "env -u TERM"}, "TERM is not set"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TmuxSession session(c.options);
    EXPECT_EQ(session.WaitExit(), 1);
    EXPECT_EQ(session.Stderr(), std::string("icosahedral: ") + c.report + "\n");
  }
}

TEST(PlatformTerminalTest, TheRealSizeCountsWhateverLinesAndColumnsSay) {
  TmuxSession session(
      TmuxSession::Options{.env = {{"LINES", "20"}, {"COLUMNS", "70"}}, .width = 70, .height = 20});
  ASSERT_TRUE(session.WaitFor("Please enlarge the terminal to at least 80 x 24 (now 70x20)"));
  session.Resize(80, 25);
  EXPECT_TRUE(session.WaitFor("key in 1, 2, or 3"));
}

TEST(PlatformTerminalTest, ATerminalLeftNonBlockingByTheParentIsReadAsUsual) {
  TmuxSession session(TmuxSession::Options{.wrapper = kNonBlockingTerminal});
  ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
  session.Type("1");
  EXPECT_TRUE(session.WaitFor("press any key to continue"));
}

// Lost while the notice waits for a larger terminal: once without the hang-up, once with the
// hang-up blocked by the parent.
TEST(PlatformTerminalTest, ALostTerminalEndsTheProgramAsAHangUp) {
  for (const char* wrapper : {kOwnSession, kHangUpBlocked}) {
    SCOPED_TRACE(wrapper);
    TmuxSession session(TmuxSession::Options{
        .width = 60, .height = 20, .wrapper = wrapper, .shell_outlives_terminal = true});
    ASSERT_TRUE(session.WaitFor("Please enlarge"));
    session.CloseTerminal();
    EXPECT_EQ(session.WaitExit(), 128 + SIGHUP);
  }
}

// Sequences no terminal description names must not turn into menu choices: each is one
// unknown key, which beeps once, and only the "9" after them is a choice (the notation).
TEST(PlatformTerminalTest, UnknownEscapeSequencesAreOneKeyEachAndChooseNothing) {
  const char* const kSequences[] = {
      "\x1b[95~",       // a CSI sequence whose digits are menu options
      "\x1b[<0;35;5M",  // an SGR mouse report
      "\x1b[M 3#",      // an X10 mouse report
      "\x1b\x33",       // Alt-3 (ESC, then "3")
      "\x1bO5P",        // an SS3 sequence with a modifier
  };
  for (const char* term : {"screen", "xterm-256color", "vt100"}) {
    SCOPED_TRACE(term);
    TmuxSession session(TmuxSession::Options{.env = {{"TERM", term}}});
    ASSERT_TRUE(session.OpenMainMenu());
    session.RecordOutput();
    int keys = 0;
    for (const char* sequence : kSequences) {
      session.Type(sequence);
      ++keys;
      // Past the escape delay and the gap within a paste: the next is a new key, and beeps.
      std::this_thread::sleep_for(300ms);
    }
    session.Key("F5");                   // unknown to vt100
    std::this_thread::sleep_for(300ms);  // past the burst of a paste: the next beeps again
    // A function key whose bytes a slow link has spread out.
    session.Type("\x1b");
    std::this_thread::sleep_for(60ms);
    session.Type("[15~");
    std::this_thread::sleep_for(300ms);
    session.Key("Escape");  // a key of its own once the escape delay has passed
    std::this_thread::sleep_for(300ms);
    keys += 3;
    session.Type("9");
    EXPECT_TRUE(session.WaitFor("9) CHANGE FROM SCHONFLIES NOTATION TO INTERNATIONAL NOTATION"))
        << session.ScreenText();
    EXPECT_NE(session.ScreenText().find(kMainMenuPrompt), std::string::npos);
    const std::string output = session.Output();
    EXPECT_EQ(std::count(output.begin(), output.end(), '\a'), keys);
  }
}

}  // namespace
}  // namespace ico::support
