/*
 * Takes a printout from a real run of the program and feeds it to the separate print tool,
 * checking the result both as text and as a PDF. The session supplies the printer file, and the
 * tool is then run in that same directory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/tmux_harness.h"

namespace ico::support {
namespace {

// Collects a command's standard output until the pipe closes. The exit status is dropped and a
// pipe that cannot be opened gives an empty string, so failures surface as text the caller does
// not find.
std::string Output(const std::string& command) {
  std::string output;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  pclose(pipe);
  return output;
}

TEST(PrintTerminalTest, TheNumberingSchemeFromARealRunReadsBackAsThreePages) {
  TmuxSession session;
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("3");
  ASSERT_TRUE(session.WaitFor("KEY IN 1, 2, 3, OR R"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("MAKE SURE PRINTER IS READY"));
  session.Type("p");
  ASSERT_TRUE(session.WaitFor("KEY IN 1, 2, 3, OR R"));

  // The program runs in the data directory of the session and prints to LPT1.PRN there.
  const std::string run_dir = (session.dir() / "data").string();
  const std::string tool = ICO_BUILD_DIR "/icosahedral-print";
  const std::string text = Output("cd '" + run_dir + "' && '" + tool + "' --text 2>/dev/null");
  // Pages are parted by a form feed on a line of its own.
  std::size_t separators = 0;
  for (std::size_t at = text.find("\n\f\n"); at != std::string::npos;
       at = text.find("\n\f\n", at + 1))
    ++separators;
  // Separators stand between pages, so three pages have two.
  EXPECT_EQ(separators, 2U);
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(text.rfind("\n\n\n                                     NUMBERING SCHEME FOR THE "
                       "ELEMENTS OF THE ICOSAHEDRAL GROUPS\n",
                       0),
            0U);
  EXPECT_NE(text.find("\n   1          1                           C1                           61 "
                      "          1-                          I\n"),
            std::string::npos);
  EXPECT_NE(text.find("\n                              NUMBERING SCHEME FOR THE ELEMENTS OF THE "
                      "ICOSAHEDRAL GROUPS\n"),
            std::string::npos);

  const std::string pdf = run_dir + "/LPT1.pdf";
  // Run for the PDF it writes; the returned text is not used.
  Output("cd '" + run_dir + "' && '" + tool + "' 2>/dev/null");
  EXPECT_NE(Output("pdfinfo '" + pdf + "'").find("Pages:           3"), std::string::npos);
}

}  // namespace
}  // namespace ico::support
