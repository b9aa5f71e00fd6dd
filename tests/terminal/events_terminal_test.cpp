/*
 * Checks how the program meets events from outside its menus: interrupts and signals, a resized
 * window, keys typed ahead, and a start without a terminal. The first four tests run it in tmux,
 * and the last one starts the binary through the shell with its streams redirected. Exit status,
 * terminal flags, screen and printer file serve as evidence, depending on the event.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/headless.h"
#include "support/program.h"
#include "support/tmux_harness.h"

namespace ico::support {
namespace {

using namespace std::chrono_literals;

TEST(EventsTerminalTest, CtrlCRestoresTheTerminalAndEndsWithStatus130) {
  for (const bool in_number_entry : {false, true}) {
    SCOPED_TRACE(in_number_entry ? "inside a number entry" : "at the main menu");
    TmuxSession session;
    ASSERT_TRUE(session.OpenMainMenu());
    if (in_number_entry) {
      session.Type("5");  // the conjugate subgroups begin with the point-group number entry
      ASSERT_TRUE(session.WaitFor(" choose 1 - 2  and press return"));
      session.Type("1");
      // The echoed digit shows that the number entry is active and half filled when the interrupt
      // arrives.
      ASSERT_TRUE(session.WaitFor("? 1"));
    }
    session.Key("C-c");
    EXPECT_EQ(session.WaitExit(), 130);
    const std::string stty = session.SttyAfterExit();
    for (const char* flag : {"echo", "icanon"}) EXPECT_TRUE(SttyFlagSet(stty, flag)) << flag;
  }
}

TEST(EventsTerminalTest, TermAndHangUpRestoreTheTerminalAndEndWithTheirStatus) {
  struct Case {
    const char* what;
    bool in_number_entry;
    int signal_number;
    int status;
  };
  // The expected status is 128 plus the signal number: 128 + 15 = 143 for SIGTERM and 128 + 1 =
  // 129 for SIGHUP.
  constexpr Case kCases[] = {
      {"SIGTERM inside a number entry", true, SIGTERM, 143},
      {"SIGHUP at the main menu", false, SIGHUP, 129},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TmuxSession session;
    ASSERT_TRUE(session.OpenMainMenu());
    if (c.in_number_entry) {
      session.Type("5");
      ASSERT_TRUE(session.WaitFor(" choose 1 - 2  and press return"));
      session.Type("1");
      ASSERT_TRUE(session.WaitFor("? 1"));
    }
    session.Signal(c.signal_number);
    EXPECT_EQ(session.WaitExit(), c.status);
    const std::string stty = session.SttyAfterExit();
    for (const char* flag : {"echo", "icanon"}) EXPECT_TRUE(SttyFlagSet(stty, flag)) << flag;
  }
}

TEST(EventsTerminalTest, ResizeShowsTheNoticeThenRedrawsTheSameScreenAndTakesTheNextKey) {
  TmuxSession session;
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("3");
  ASSERT_TRUE(session.WaitFor("KEY IN 1, 2, 3, OR R"));
  const std::vector<std::string> before = session.Screen();

  session.Resize(60, 20);
  ASSERT_TRUE(session.WaitFor("Please enlarge the terminal to at least 80 x 24 (now 60x20)"));
  session.Resize(80, 25);
  // The redraw takes time and the whole screen has to match, not just one text, so the screen is
  // polled for up to five seconds. The comparison after the loop decides the result and shows any
  // difference.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (session.Screen() != before && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(session.Screen(), before);

  session.Type("R");
  EXPECT_TRUE(session.WaitForMainMenu());
}

TEST(EventsTerminalTest, KeysTypedAheadOfALongPrintoutAreTakenAfterItInOrder) {
  // A headless run supplies the expected printout. Its leading "1 " passes the launcher and the
  // opening page, which OpenMainMenu does in the tmux session; "322" and the two spaces are the
  // same keys as typed below.
  platform::ScriptedConsole console;
  platform::MemoryPort port;
  console.Keys("1 322  ");
  RunWholeProgram(console, port);

  TmuxSession session;
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("322 ");
  ASSERT_TRUE(session.WaitFor("MAKE SURE THE PRINTER IS READY"));
  // One burst: the key that starts the printout, then "R" (back to the main menu) and "9"
  // (the notation) wait in the buffer while the table is printed. In the other order the 9
  // would beep at the multiplication menu and the notation would stay international.
  session.Type(" R9");
  EXPECT_TRUE(session.WaitFor("9) CHANGE FROM SCHONFLIES NOTATION TO INTERNATIONAL NOTATION"));
  EXPECT_EQ(session.PrinterFile(), port.text());
}

TEST(EventsTerminalTest, WithoutATerminalTheProgramSaysSoOnOneLineAndEndsWithStatusOne) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("ico-no-tty-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The cd comes first so that out.txt and err.txt land in the temporary folder, whose name
  // carries the process id to keep parallel runs apart.
  const std::string command =
      "cd '" + dir.string() + "' && '" ICO_BINARY "' </dev/null >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  // system() returns a wait status, and WEXITSTATUS has a meaning only if the shell ended
  // normally.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadFile(dir / "err.txt"),
            "icosahedral: standard input and output must be a terminal\n");
  EXPECT_EQ(ReadFile(dir / "out.txt"), "");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ico::support
