/*
 * Runs the built program from outside, in a tmux session or through the shell with no terminal,
 * and judges it by its screen, exit status and standard error. The first three tests keep the data
 * table out of the session's folder, so that one other place of the search decides the result. The
 * rest check the text left after the instruction screens and the answers to command line options.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/tmux_harness.h"

namespace ico::support {
namespace {

namespace fs = std::filesystem;

TEST(InstallTerminalTest, AMissingTableIsReportedWithEveryPlaceSearched) {
  if (fs::exists(fs::path(ICO_INSTALLED_DATA_DIR) / "MTABLE.DTA")) {
    GTEST_SKIP() << "an installed copy in " ICO_INSTALLED_DATA_DIR " would be found";
  }
  // Without the copied table the current folder has none, and the variable names a folder that
  // does not exist, so the search has to go through its whole list and fail.
  TmuxSession session(TmuxSession::Options{.env = {{"ICOSAHEDRAL_DATA", "/nonexistent/tables"}},
                                           .copy_data = false});
  ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
  session.Type("1");
  EXPECT_EQ(session.WaitExit(), 2);
  // The message is compared letter for letter, so the .. is folded away:
  // /b/bin/../share/icosahedral becomes /b/share/icosahedral.
  const fs::path beside =
      (fs::path(ICO_BINARY).parent_path() / ".." / "share" / "icosahedral").lexically_normal();
  EXPECT_EQ(session.Stderr(), "icosahedral: MTABLE.DTA not found; looked in the current folder (" +
                                  fs::canonical(session.dir() / "data").string() +
                                  "), $ICOSAHEDRAL_DATA (/nonexistent/tables), " +
                                  ICO_INSTALLED_DATA_DIR " and " + beside.string() +
                                  " (beside the program)\n");
  // Line-by-line input must be back on, even though the program stopped early with an error.
  EXPECT_TRUE(SttyFlagSet(session.SttyAfterExit(), "icanon"));
}

TEST(InstallTerminalTest, TheTableIsFoundThroughTheEnvironmentFromAFolderWithoutIt) {
  TmuxSession session(
      TmuxSession::Options{.env = {{"ICOSAHEDRAL_DATA", ICO_DATA_DIR}}, .copy_data = false});
  ASSERT_TRUE(session.OpenMainMenu()) << session.Stderr();
  session.Type("0");
  EXPECT_EQ(session.WaitExit(), 0);
  EXPECT_EQ(session.Stderr(), "");
}

// Installed with another prefix than the one configured, then moved: the program finds the
// data file of its own tree, ../share/icosahedral from the folder it runs from.
TEST(InstallTerminalTest, AnInstallTreeMovedElsewhereFindsItsOwnTable) {
  if (fs::exists(fs::path(ICO_INSTALLED_DATA_DIR) / "MTABLE.DTA")) {
    GTEST_SKIP() << "an installed copy in " ICO_INSTALLED_DATA_DIR " would be found first";
  }
  const fs::path work =
      fs::temp_directory_path() / ("ico-moved-tree-" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  const std::string install = "cmake --install '" ICO_BUILD_DIR "' --prefix '" +
                              (work / "installed").string() + "' >/dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0);
  // After the rename the prefix given to the install no longer exists either, so only a lookup
  // relative to the program's own folder can succeed.
  fs::rename(work / "installed", work / "moved");
  // Passed after the sh -c script, this path becomes $0. The exec then replaces the shell with the
  // moved program, so the exit status seen below is the program's own.
  const fs::path program = work / "moved" / "bin" / "icosahedral";
  ASSERT_TRUE(fs::exists(program));
  // The session runs its program through the wrapper, which runs the moved one instead.
  TmuxSession session(TmuxSession::Options{
      .copy_data = false, .wrapper = "sh -c 'exec \"$0\"' '" + program.string() + "'"});
  ASSERT_TRUE(session.OpenMainMenu()) << session.Stderr();
  session.Type("0");
  EXPECT_EQ(session.WaitExit(), 0);
  EXPECT_EQ(session.Stderr(), "");
  fs::remove_all(work);
}

TEST(InstallTerminalTest, TheInstructionScreensAreFollowedByWhereToLookNext) {
  struct Case {
    const char* key;
    int row;  // the row below the last one the instruction screen writes
    const char* line;
  };
  const Case kCases[] = {
      {"2", 9, "For the introduction, read the manual: man icosahedral"},
      {"3", 21, "For the numbered icosahedron: icosahedral-print --icosahedron -o icosahedron.pdf"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.key);
    TmuxSession session;
    ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
    session.Type(c.key);
    ASSERT_EQ(session.WaitExit(), 0);
    ASSERT_TRUE(session.WaitFor(c.line));
    // Rows count from 1 and Screen() from 0, so row 9 is element 8.
    EXPECT_EQ(session.Screen()[c.row - 1], c.line);
  }
}

// Runs the program with `arguments` and no terminal at all: standard input from /dev/null.
struct Ended {
  int status;
  std::string out;
  std::string err;
};

// Standard output goes to `out_path` when one is given.
Ended RunWithoutTerminal(const std::string& arguments, const std::string& out_path = "") {
  const fs::path dir =
      fs::temp_directory_path() / ("ico-command-line-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // With out_path given, nothing is written to the out file in dir, so such callers should rely on
  // status and err alone.
  const std::string out = out_path.empty() ? (dir / "out").string() : out_path;
  const std::string command = "'" ICO_BINARY "' " + arguments + " </dev/null >'" + out + "' 2>'" +
                              (dir / "err").string() + "'";
  const int raw = std::system(command.c_str());
  // std::system returns a wait status, not the exit code, so it has to be unpacked; -1 marks a
  // command that did not exit normally. Both files are read here, before their folder is removed.
  Ended run{.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
            .out = ReadFile(dir / "out"),
            .err = ReadFile(dir / "err")};
  fs::remove_all(dir);
  return run;
}

TEST(InstallTerminalTest, TheCommandLineIsAnsweredWithoutATerminal) {
  const Ended help = RunWithoutTerminal("--help");
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(help.out.rfind("usage: icosahedral [--help | --version]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find(ICO_INSTALLED_DATA_DIR), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");

  const Ended version = RunWithoutTerminal("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "icosahedral " ICO_VERSION "\n");

  const Ended refused = RunWithoutTerminal("--colour");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "icosahedral: unknown option '--colour'; try 'icosahedral --help'\n");
}

TEST(InstallTerminalTest, AUsageOrVersionThatCannotBeWrittenIsNoSuccess) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    // Short output may sit in a buffer until it is flushed, so the failure on /dev/full can appear
    // as late as that flush, and the exit status must still reflect it.
    const Ended full = RunWithoutTerminal(option, "/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "icosahedral: cannot write to standard output: No space left on device\n");
  }
}

}  // namespace
}  // namespace ico::support
