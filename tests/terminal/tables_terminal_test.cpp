/*
 * Checks how the program reads MTABLE.DTA by starting it with altered copies of the committed
 * table. One copy holds a value out of range and must end the program with a report; the other
 * differs only in layout and must load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/tmux_harness.h"

namespace ico::support {
namespace {

// Binary mode keeps the line ends as they are stored, so the tests alter the exact bytes.
std::string CommittedTable() {
  std::ifstream in(ICO_DATA_DIR "/MTABLE.DTA", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts the program and asks the launcher to run it, which loads the tables.
void StartLoading(TmuxSession& session) {
  ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
  session.Type("1");
}

TEST(TablesTerminalTest, BadValueInTheDataFileEndsWithAOneLineReport) {
  std::string table = CommittedTable();
  // Replaces the text before the first comma; 61 is just past the upper limit of 60.
  table.replace(0, table.find(','), "61");  // item 1 was 1
  TmuxSession session(TmuxSession::Options{.mtable_contents = table});
  StartLoading(session);
  EXPECT_EQ(session.WaitExit(), 2);
  EXPECT_EQ(session.Stderr(), "icosahedral: MTABLE.DTA item 1 is 61, outside 1-60\n");
}

TEST(TablesTerminalTest, DataFileWithDosLineEndsAndBlanksLoads) {
  std::string dos;
  for (const char c : CommittedTable()) {
    if (c == ',')
      dos += ", ";
    else if (c == '\n')
      dos += "\r\n";
    else
      dos += c;
  }
  // The text 1,2 and a line feed has become 1, 2 and CR LF; \x1A is the end-of-file mark of DOS
  // text files.
  TmuxSession session(TmuxSession::Options{.mtable_contents = dos + "\x1A"});
  StartLoading(session);
  ASSERT_TRUE(session.WaitFor("press any key to continue")) << session.Stderr();
  session.Type(" ");
  ASSERT_TRUE(session.WaitForMainMenu());
  session.Type("0");
  EXPECT_EQ(session.WaitExit(), 0);
}

}  // namespace
}  // namespace ico::support
