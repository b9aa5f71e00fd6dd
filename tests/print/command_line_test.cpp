// The built renderer as a user runs it: what it says and the status it ends with.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "print/print_test_support.h"

namespace ico::print::testing {
namespace {

TEST(CommandLineTest, BadInputGivesAClearMessageAndStatus) {
  const std::filesystem::path dir = ScratchDir("command line");
  const auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  };
  write("empty.prn", "");
  write("truncated.prn", "a line\r\n\x1b" "C");
  write("codes.prn", "a\x07 line\x1bx\r\n");
  write("LPT1.PRN", "default input\r\n\x0c\r\n");
  struct Case {
    const char* arguments;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {"missing.prn --text", 1, "icosahedral-print: cannot open missing.prn: No such file or directory"},
      {". --text", 1, "icosahedral-print: cannot read .: Is a directory"},
      {"empty.prn --text", 1, "icosahedral-print: empty.prn holds no printed page; nothing written"},
      {"truncated.prn --text", 0, "icosahedral-print: truncated.prn ends inside an escape sequence"},
      {"codes.prn --text", 0, "icosahedral-print: skipped 2 control codes it does not interpret"},
      {"--text", 0, "default input"},
      {"", 0, "icosahedral-print: 1 page written to LPT1.pdf"},
      {"-o", 2, "icosahedral-print: -o needs the name of the PDF to write"},
      {"--wide", 2, "icosahedral-print: unknown option --wide"},
      {"a.prn b.prn", 2, "only one input file"},
      {"--icosahedron", 2, "--icosahedron needs -o OUT.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CommandResult r =
        RunCommand("cd '" + dir.string() + "' && '" ICO_PRINT_BINARY "' " + c.arguments + " 2>&1");
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "LPT1.pdf"));
}

TEST(CommandLineTest, TheSameStreamGivesTheSamePdfBytes) {
  const std::filesystem::path dir = ScratchDir("reproducible");
  std::ofstream(dir / "LPT1.PRN", std::ios::binary) << "\x1b" "CB\r\n\x1b\x0f\r\nsame bytes\r\n\x0c\r\n";
  const std::string run = "cd '" + dir.string() + "' && '" ICO_PRINT_BINARY "' ";
  ASSERT_EQ(RunCommand(run + "-o one.pdf 2>/dev/null").status, 0);
  ASSERT_EQ(RunCommand(run + "-o two.pdf 2>/dev/null").status, 0);
  ASSERT_EQ(RunCommand(run + "--icosahedron -o ico1.pdf && " + run + "--icosahedron -o ico2.pdf").status, 0);
  EXPECT_EQ(RunCommand("cmp '" + (dir / "one.pdf").string() + "' '" + (dir / "two.pdf").string() + "'").status, 0);
  EXPECT_EQ(RunCommand("cmp '" + (dir / "ico1.pdf").string() + "' '" + (dir / "ico2.pdf").string() + "'").status, 0);
}

}  // namespace
}  // namespace ico::print::testing
