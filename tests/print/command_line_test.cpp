// The built renderer as a user runs it: what it says, what it writes and the status it ends with.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/print.h"

namespace ico::print::testing {
namespace {

namespace fs = std::filesystem;

/// Runs the renderer with `arguments` in `dir` through the shell; `redirect` adds to the
/// command line (such as "> /dev/full"), and standard error is returned apart.
struct ToolRun {
  std::string out, err;
  int status = -1;
};
ToolRun RunTool(const fs::path& dir, const std::string& arguments,
                const std::string& redirect = "") {
  const fs::path err = dir / "stderr.txt";
  const CommandResult r = RunCommand("cd '" + dir.string() + "' && '" ICO_PRINT_BINARY "' " +
                                     arguments + " " + redirect + " 2>'" + err.string() + "'");
  return {r.output, ReadFile(err), r.status};
}

const std::string kOnePage = "default input\r\n\x0c\r\n";

TEST(CommandLineTest, EachMistakeGivesOneLineAndItsStatus) {
  const fs::path dir = ScratchDir("command line");
  WriteFile(dir / "empty.prn", "");
  WriteFile(dir / "truncated.prn",
            "a line\r\n\x1b"
            "C");
  WriteFile(dir / "codes.prn", "a\x07 line\x1bx\r\n");
  WriteFile(dir / "LPT1.PRN", kOnePage);
  struct Case {
    const char* arguments;
    int status;
    const char* says;  // the whole of standard error
  };
  const Case cases[] = {
      {"missing.prn --text", 1, "cannot open missing.prn: No such file or directory"},
      {". --text", 1, "cannot read .: Is a directory"},
      {"empty.prn --text", 1, "empty.prn holds no printed page; nothing written"},
      {"truncated.prn --text", 0,
       "truncated.prn ends inside an escape sequence; the sequence is ignored"},
      {"codes.prn --text", 0, "skipped 2 control codes it does not interpret"},
      {"--pages 2-3 --text", 1,
       "LPT1.PRN has 1 page; there is no page 2\n"
       "icosahedral-print: no page of LPT1.PRN (1 page) is chosen; nothing written"},
      {"--pages 1,4 --last -o x.pdf", 0,
       "LPT1.PRN has 1 page; there is no page 4\n"
       "icosahedral-print: 1 page written to x.pdf"},
      {"", 0, "1 page written to LPT1.pdf"},
      {"-o", 2, "-o needs a value"},
      {"--wide", 2, "unknown option --wide (see --help)"},
      {"--text=yes", 2, "--text takes no value"},
      {"a.prn b.prn", 2, "only one input file, please (got a.prn and b.prn)"},
      {"--text --index", 2, "choose one of --text, --index and --icosahedron"},
      {"--pages 5-3", 2, "--pages takes page numbers and ranges such as 80-82,100, not 5-3"},
      {"--pages 0", 2, "--pages takes page numbers and ranges such as 80-82,100, not 0"},
      {"--paper=b5", 2, "unknown paper b5 (a4 or letter)"},
      {"--index --page-numbers", 2,
       "--paper, --page-numbers and --title shape a PDF; they do not apply to --text or --index"},
      {"--icosahedron", 2, "--icosahedron needs -o OUT.pdf"},
      {"--icosahedron --last -o i.pdf", 2,
       "--icosahedron draws from built-in coordinates and takes only -o, --paper and --title"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ToolRun r = RunTool(dir, c.arguments);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, "icosahedral-print: " + std::string(c.says) + "\n");
    if (c.status != 0) {
      EXPECT_EQ(r.out, "");
    }
  }
  EXPECT_TRUE(fs::exists(dir / "LPT1.pdf"));
}

// What the user gave comes back in the reports with every byte outside printable ASCII shown
// as \xNN, as the program's own reports show it: an escape sequence in a file name, a paper
// name or $PAPERSIZE never reaches the terminal (here one that would set its title).
TEST(CommandLineTest, EscapeBytesInNamesAreShownEscaped) {
  const fs::path dir = ScratchDir("escaped names");
  WriteFile(dir / "LPT1.PRN", kOnePage);
  struct Case {
    const char* arguments;
    const char* says;  // the whole of standard error
  };
  const Case cases[] = {
      {"--text \"$(printf 'x\\033]0;T\\007.prn')\"",
       "cannot open x\\x1B]0;T\\x07.prn: No such file or directory\n"},
      {"--paper \"$(printf 'b\\033[2J')\"", "unknown paper b\\x1B[2J (a4 or letter)\n"},
      {"-o out.pdf",
       "PAPERSIZE names the paper q\\x1B]0;T\\x07, which is not a4 or letter; "
       "printing on a4\nicosahedral-print: 1 page written to out.pdf\n"},
  };
  const char* const saved = std::getenv("PAPERSIZE");
  const std::string kept = saved != nullptr ? saved : "";
  ::setenv("PAPERSIZE", "q\x1b]0;T\x07", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ToolRun r = RunTool(dir, c.arguments);
    EXPECT_EQ(r.err, "icosahedral-print: " + std::string(c.says));
  }
  if (saved != nullptr) {
    ::setenv("PAPERSIZE", kept.c_str(), 1);
  } else {
    ::unsetenv("PAPERSIZE");
  }
}

// The title viewers show, read back with pdfinfo: text beyond ASCII, from --title or from
// the input's name, comes back as it was given.
TEST(CommandLineTest, ATitleBeyondAsciiReadsBackAsGiven) {
  const fs::path dir = ScratchDir("utf-8 title");
  const std::string name =
      "\xc3\x9c"
      "bung \xe2\x80\x93 Gruppen";  // "Übung – Gruppen"
  WriteFile(dir / (name + ".prn"), kOnePage);
  struct Case {
    std::string arguments;
    std::string title;
  };
  const Case cases[] = {{"LPT1.PRN --title '" + name + "'", name},
                        {"'" + name + ".prn'", name + ".prn"}};
  WriteFile(dir / "LPT1.PRN", kOnePage);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ToolRun r = RunTool(dir, c.arguments + " -o out.pdf");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string info = Shell("pdfinfo -enc UTF-8 '" + (dir / "out.pdf").string() + "'");
    EXPECT_NE(info.find("Title:           " + c.title + "\n"), std::string::npos) << info;
  }
}

// The PDF library writes strings of up to 64 KiB: a longer title is refused in one line, before
// any work, and one at the limit is written whole.
TEST(CommandLineTest, ATitleOverTheLimitIsRefusedAndOneAtItIsWritten) {
  const fs::path dir = ScratchDir("long title");
  WriteFile(dir / "LPT1.PRN", kOnePage);
  const ToolRun refused = RunTool(dir, "--title " + std::string(100 * 1024, 'a') + " -o out.pdf");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "icosahedral-print: --title takes at most 65535 bytes (got 102400)\n");
  EXPECT_FALSE(fs::exists(dir / "out.pdf"));
  const ToolRun written = RunTool(dir, "--title " + std::string(65535, 'b') + " -o out.pdf");
  EXPECT_EQ(written.status, 0) << written.err;
  const std::string info = Shell("pdfinfo '" + (dir / "out.pdf").string() + "'");
  EXPECT_NE(info.find("Title:           " + std::string(65535, 'b') + "\n"), std::string::npos);
}

// A render ended by a signal half-way leaves nothing beside its output: the input is a FIFO
// that has sent one page and sends no more, so the renderer is certainly still writing its
// temporary file when the signal comes.
TEST(CommandLineTest, ASignalDuringARenderRemovesTheTemporaryFile) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(signal_number);
    const fs::path dir = ScratchDir("signal during render");
    const fs::path input = dir / "big.prn";
    ASSERT_EQ(::mkfifo(input.c_str(), 0644), 0);
    const std::string output = (dir / "big.txt").string();
    const char* const argv[] = {ICO_PRINT_BINARY, "--text", input.c_str(), "-o",
                                output.c_str(),   nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, ICO_PRINT_BINARY, nullptr, nullptr,
                            const_cast<char* const*>(argv), environ),
              0);
    const int feed = ::open(input.c_str(), O_WRONLY);  // waits for the renderer to open it
    ASSERT_GE(feed, 0);
    const std::string page = std::string(80, 'X') + "\r\n\f";
    ASSERT_EQ(::write(feed, page.data(), page.size()), static_cast<ssize_t>(page.size()));
    // The temporary file, hidden beside the output, appears once the output is opened.
    const auto temporaries = [&dir] {
      int count = 0;
      for (const auto& entry : fs::directory_iterator(dir)) {
        count += entry.path().filename().string().starts_with(".big.txt.");
      }
      return count;
    };
    for (int i = 0; i < 500 && temporaries() == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(temporaries(), 1);
    ::kill(pid, signal_number);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(feed);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    EXPECT_EQ(temporaries(), 0);
    EXPECT_FALSE(fs::exists(output));
  }
}

TEST(CommandLineTest, HelpAndVersionGoToStandardOutput) {
  const fs::path dir = ScratchDir("help");
  const ToolRun help = RunTool(dir, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: icosahedral-print [OPTIONS] [FILE]\n", 0), 0U);
  for (const char* option :
       {"--text", "--index", "--pages", "--last", "--paper", "--page-numbers", "--title"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  const ToolRun version = RunTool(dir, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("icosahedral-print ", 0), 0U);
  EXPECT_EQ(version.out.find('\n'), version.out.size() - 1);
  EXPECT_EQ(help.err + version.err, "");
}

TEST(CommandLineTest, TextAndIndexGoToTheFileNamedByO) {
  const fs::path dir = ScratchDir("text to file");
  WriteFile(dir / "LPT1.PRN", kOnePage);
  for (const char* product : {"--text", "--index"}) {
    SCOPED_TRACE(product);
    const ToolRun to_file = RunTool(dir, std::string(product) + " -o out.txt");
    const ToolRun to_standard_output = RunTool(dir, product);
    EXPECT_EQ(to_file.status, 0);
    EXPECT_EQ(to_file.out, "");
    EXPECT_EQ(ReadFile(dir / "out.txt"), to_standard_output.out);
    EXPECT_EQ(RunTool(dir, std::string(product) + " -o -").out, to_standard_output.out);
    EXPECT_NE(to_standard_output.out.find("default input"), std::string::npos);
  }
}

TEST(CommandLineTest, ThePaperIsTheSystemsUnlessOneIsChosen) {
  const fs::path dir = ScratchDir("paper");
  WriteFile(dir / "LPT1.PRN", kOnePage);
  WriteFile(dir / "papersize", "# the paper of this system\n\n  Letter\n");
  WriteFile(dir / "unknown", "b5\n");
  struct Case {
    const char* environment;
    const char* arguments;
    const char* size;
    const char* says;  // before the line that names the PDF
  };
  const Case cases[] = {
      {"PAPERSIZE=letter", "", "612 x 792", ""},
      {"PAPERSIZE= PAPERCONF=papersize", "", "612 x 792", ""},
      {"PAPERSIZE= PAPERCONF=missing", "", "595.276 x 841.89", ""},
      {"PAPERSIZE=letter", "--paper a4", "595.276 x 841.89", ""},
      {"PAPERSIZE= PAPERCONF=unknown", "", "595.276 x 841.89",
       "icosahedral-print: unknown names the paper b5, which is not a4 or letter; printing on "
       "a4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.environment) + " " + c.arguments);
    const CommandResult run =
        RunCommand("cd '" + dir.string() + "' && env " + c.environment +
                   " '" ICO_PRINT_BINARY "' -o out.pdf " + c.arguments + " 2>&1");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, std::string(c.says) + "icosahedral-print: 1 page written to out.pdf\n");
    EXPECT_NE(Shell("pdfinfo '" + (dir / "out.pdf").string() + "'")
                  .find("Page size:       " + std::string(c.size) + " pts"),
              std::string::npos);
  }
}

TEST(CommandLineTest, TheInputIsNeverWrittenOver) {
  const fs::path dir = ScratchDir("input kept");
  WriteFile(dir / "LPT1.PRN", kOnePage);
  WriteFile(dir / "stream.pdf", kOnePage);  // a printer stream that happens to end in .pdf
  fs::create_symlink("LPT1.PRN", dir / "link.prn");
  struct Case {
    const char* arguments;
    const char* redirect;
    const char* says;
  };
  const Case cases[] = {
      {"stream.pdf", "",
       "will not write stream.pdf over its own input stream.pdf; name another output with -o"},
      {"-o ./LPT1.PRN", "",
       "will not write ./LPT1.PRN over its own input LPT1.PRN; name another output with -o"},
      {"--text -o link.prn", "",
       "will not write link.prn over its own input LPT1.PRN; name another output with -o"},
      {"--text", ">> LPT1.PRN",
       "will not write standard output over its own input LPT1.PRN; name another output with -o"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ToolRun r = RunTool(dir, c.arguments, c.redirect);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "icosahedral-print: " + std::string(c.says) + "\n");
    EXPECT_EQ(ReadFile(dir / "LPT1.PRN"), kOnePage);
    EXPECT_EQ(ReadFile(dir / "stream.pdf"), kOnePage);
  }
  EXPECT_TRUE(fs::is_symlink(dir / "link.prn"));
}

TEST(CommandLineTest, AReplacedFileKeepsItsModeAndTheLinkToIt) {
  const fs::path dir = ScratchDir("replaced");
  WriteFile(dir / "LPT1.PRN", kOnePage);
  WriteFile(dir / "out.txt", "old");
  fs::permissions(dir / "out.txt",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("out.txt", dir / "link.txt");
  ASSERT_EQ(RunTool(dir, "--text -o link.txt").status, 0);
  EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
  EXPECT_EQ(ReadFile(dir / "out.txt"), "default input\n");
  EXPECT_EQ(fs::status(dir / "out.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A new file gets the mode the umask leaves, not the private one of a temporary file.
  ASSERT_EQ(RunCommand("cd '" + dir.string() +
                       "' && umask 022 && '" ICO_PRINT_BINARY "' --text -o new.txt")
                .status,
            0);
  EXPECT_EQ(fs::status(dir / "new.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST(CommandLineTest, AFailedWriteSaysWhyAndLeavesTheOldFileWhole) {
  const fs::path dir = ScratchDir("write errors");
  std::string long_stream;
  for (int page = 0; page < 200; ++page)
    long_stream += "page " + std::to_string(page) + "\r\n\x0c\r\n";
  WriteFile(dir / "LPT1.PRN", long_stream);
  struct Case {
    const char* arguments;
    const char* redirect;
    const char* says;
  };
  const Case cases[] = {
      {"--text", "> /dev/full", "cannot write standard output: No space left on device"},
      {"--index", "> /dev/full", "cannot write standard output: No space left on device"},
      {"--text -o /dev/full", "", "cannot write /dev/full: No space left on device"},
      {"-o /dev/full", "", "cannot write /dev/full: No space left on device"},
      {"-o missing/out.pdf", "", "cannot write missing/out.pdf: No such file or directory"},
      {"-o .", "", "cannot write .: Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ToolRun r = RunTool(dir, c.arguments, c.redirect);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "icosahedral-print: " + std::string(c.says) + "\n");
  }

  // A disk that fills while the PDF is saved (here a file size limit, with the signal it
  // raises ignored, so that the write fails as on a full disk) leaves the PDF that was there.
  WriteFile(dir / "short.prn", kOnePage);
  ASSERT_EQ(RunTool(dir, "short.prn -o good.pdf").status, 0);
  const std::string good = ReadFile(dir / "good.pdf");
  const CommandResult limited =
      RunCommand("cd '" + dir.string() +
                 "' && trap '' XFSZ && ulimit -f 8 && '" ICO_PRINT_BINARY "' -o good.pdf 2>&1");
  EXPECT_EQ(limited.status, 1);
  EXPECT_EQ(limited.output, "icosahedral-print: cannot write good.pdf: File too large\n");
  EXPECT_EQ(ReadFile(dir / "good.pdf"), good);
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();
  }
}

}  // namespace
}  // namespace ico::print::testing
