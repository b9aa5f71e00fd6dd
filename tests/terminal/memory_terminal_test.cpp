#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "support/tmux_harness.h"

namespace ico::support {
namespace {

using std::chrono::seconds;

// The printer listing polls the keyboard between elements and would swallow a key typed
// before it ends, so the next key waits for its 60 pages.
bool WaitForFormFeeds(TmuxSession& session, long count) {
  const auto deadline = std::chrono::steady_clock::now() + seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string printed = session.PrinterFile();
    if (std::count(printed.begin(), printed.end(), '\f') >= count) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// The baseline is the same binary that opens the terminal, shows its launcher and ends: before
// the launcher the program only sets up the terminal (the printer file opens at its first
// byte), so this run holds the libraries, the ncurses screens and the program's start-up, and
// none of its tables or features. What the tour adds on top is the program's own memory.
long LauncherOnlyPeakKiB() {
  TmuxSession session({.measure_memory = true});
  EXPECT_TRUE(session.WaitFor("key in 1, 2, or 3"));
  session.Type("3");
  EXPECT_EQ(session.WaitExit(), 0);
  return session.PeakMemoryKiB().value_or(-1);
}

// The vector representation built and printed, every coset decomposition of Ih printed, the
// conjugates of a subgroup of Ih printed, then quit.
long ShortTourPeakKiB() {
  TmuxSession session({.measure_memory = true});
  EXPECT_TRUE(session.OpenMainMenu());
  session.Type("2");
  EXPECT_TRUE(session.WaitFor(" press any key to begin"));
  session.Type(" ");
  EXPECT_TRUE(session.WaitFor(" press 1, 2, or 3"));
  session.Type("2");
  EXPECT_TRUE(WaitForFormFeeds(session, 60));
  EXPECT_TRUE(session.WaitFor(" press 1, 2, or 3"));
  session.Type("3");
  EXPECT_TRUE(session.WaitForMainMenu());

  session.Type("8");
  EXPECT_TRUE(session.WaitFor("choose a number 1-2 and press return"));
  session.Type("2");
  session.Key("Enter");
  EXPECT_TRUE(session.WaitFor("2) FOR ALL SUBGROUPS OF"));
  session.Type("2");
  EXPECT_TRUE(session.WaitFor("2) PRINT TO PRINTER"));
  session.Type("2");
  EXPECT_TRUE(session.WaitFor(" choose 1 or M", seconds(60)));
  session.Type("M");
  EXPECT_TRUE(session.WaitForMainMenu());

  session.Type("5");
  EXPECT_TRUE(session.WaitFor(" choose 1 - 2  and press return"));
  session.Type("2");
  session.Key("Enter");
  EXPECT_TRUE(session.WaitFor("press any key to continue"));
  session.Type(" ");
  EXPECT_TRUE(session.WaitFor("press any key to continue"));
  session.Type(" ");
  EXPECT_TRUE(session.WaitFor("and press return"));
  session.Type("18");
  session.Key("Enter");
  EXPECT_TRUE(session.WaitFor("2) PRINT TO PRINTER"));
  session.Type("2");
  EXPECT_TRUE(session.WaitFor(" choose 1, 2, or M"));
  session.Type("M");
  EXPECT_TRUE(session.WaitForMainMenu());

  session.Type("0");
  EXPECT_EQ(session.WaitExit(), 0);
  EXPECT_FALSE(session.PrinterFile().empty());
  return session.PeakMemoryKiB().value_or(-1);
}

TEST(MemoryTerminalTest, ShortTourStaysWithinTwoMebibytesOfTheLauncherAlone) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP()
      << "the sanitizers' shadow memory dwarfs the program's own; measured in the plain build";
#endif
  const long idle = LauncherOnlyPeakKiB();
  const long tour = ShortTourPeakKiB();
  ASSERT_GT(idle, 0);
  ASSERT_GT(tour, 0);
  std::printf(
      "peak resident memory: launcher alone %ld KiB, short tour %ld KiB, difference %ld KiB\n",
      idle, tour, tour - idle);
  RecordProperty("launcher_peak_kib", static_cast<int>(idle));
  RecordProperty("tour_peak_kib", static_cast<int>(tour));
  EXPECT_LE(tour - idle, 2048);
}

}  // namespace
}  // namespace ico::support
