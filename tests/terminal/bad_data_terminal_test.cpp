#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/tmux_harness.h"

namespace ico::support {
namespace {

// The 3600 numbers of the committed table, in file order.
std::vector<std::string> CommittedItems() {
  std::ifstream in(ICO_DATA_DIR "/MTABLE.DTA", std::ios::binary);
  std::vector<std::string> items;
  std::string item;
  while (std::getline(in, item, ',')) {
    std::istringstream parts(item);  // a line end also separates two numbers
    for (std::string part; std::getline(parts, part);) {
      if (!part.empty()) items.push_back(part);
    }
  }
  return items;
}

std::string Rows(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) text += items[i] + ((i + 1) % 60 ? "," : "\n");
  return text;
}

std::string WithItem(int position, const std::string& value) {
  std::vector<std::string> items = CommittedItems();
  items[position - 1] = value;
  return Rows(items);
}

// Rows for columns: a table of the group with every product reversed, which passes every check
// a table can face on its own.
std::string Transposed() {
  const std::vector<std::string> items = CommittedItems();
  std::vector<std::string> transposed(items.size());
  for (std::size_t a = 0; a < 60; ++a) {
    for (std::size_t b = 0; b < 60; ++b) transposed[a * 60 + b] = items[b * 60 + a];
  }
  return Rows(transposed);
}

// Writes MTABLE.DTA (after the program has started: it reads the file only when told to run).
void StartWith(TmuxSession& session, const std::string& contents) {
  std::ofstream(session.dir() / "data" / "MTABLE.DTA", std::ios::binary) << contents;
  ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
  session.Type("1");
}

TEST(BadDataTerminalTest, RefusedFilesNameThePositionAndTheValueAndEndWithStatusTwo) {
  std::vector<std::string> short_file = CommittedItems();
  short_file.pop_back();
  struct Case {
    const char* what;
    std::string contents;
    std::string report;
  };
  const Case kCases[] = {
      {"empty", "", "MTABLE.DTA ends after 0 numbers; 3600 are needed"},
      {"3599 numbers", Rows(short_file), "MTABLE.DTA ends after 3599 numbers; 3600 are needed"},
      {"a letter", WithItem(1800, "x"), "MTABLE.DTA item 1800 is not a number: 'x'"},
      {"zero", WithItem(1, "0"), "MTABLE.DTA item 1 is 0, outside 1-60"},
      {"minus one", WithItem(3600, "-1"), "MTABLE.DTA item 3600 is -1, outside 1-60"},
      {"rows for columns", Transposed(),
       "MTABLE.DTA: item 65 says 2 times 5 is 12, but the matrix of 2 times that of 5 is the "
       "matrix of 10"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TmuxSession session(TmuxSession::Options{.copy_data = false});
    StartWith(session, c.contents);
    EXPECT_EQ(session.WaitExit(), 2);
    EXPECT_EQ(session.Stderr(), "icosahedral: " + c.report + "\n");
    EXPECT_TRUE(SttyFlagSet(session.SttyAfterExit(), "icanon"));
  }
}

// A FIFO nobody writes to, or $ICOSAHEDRAL_DATA naming the data file rather than its folder: one
// line and status 2 at once, not a program that waits for ever.
TEST(BadDataTerminalTest, AFifoOrAFileForTheDataFolderIsRefusedInOneLine) {
  {
    TmuxSession session(TmuxSession::Options{.copy_data = false});
    ASSERT_EQ(::mkfifo((session.dir() / "data" / "MTABLE.DTA").c_str(), 0600), 0);
    ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
    session.Type("1");
    EXPECT_EQ(session.WaitExit(), 2);
    EXPECT_EQ(session.Stderr(),
              "icosahedral: cannot open MTABLE.DTA: a FIFO, not a regular file\n");
  }
  TmuxSession session(TmuxSession::Options{
      .env = {{"ICOSAHEDRAL_DATA", ICO_DATA_DIR "/MTABLE.DTA"}}, .copy_data = false});
  ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
  session.Type("1");
  EXPECT_EQ(session.WaitExit(), 2);
  EXPECT_EQ(session.Stderr(), "icosahedral: $ICOSAHEDRAL_DATA (" ICO_DATA_DIR
                              "/MTABLE.DTA) is a file, not a folder: set it to the folder that "
                              "holds MTABLE.DTA\n");
}

TEST(BadDataTerminalTest, OddlyWrittenAndOverlongFilesStartTheProgram) {
  std::vector<std::string> items = CommittedItems();
  // Row 1 is the identity row, 1 2 3 ...: 2.5 must round to the even 2 and 1.5 to 2, or the
  // identity check refuses the table.
  ASSERT_EQ(items[1], "2");
  items[1] = "2.5";
  items[60] = "1.5";  // row 2, column 1: 2 times 1
  std::string scattered;
  const char* kSeparators[] = {",", "\n", ",\n", "\r\n", "\n\n,"};
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) scattered += kSeparators[i % 5];
    scattered += items[i];
  }
  // Ten megabytes after the table: only the first 3600 numbers are read.
  std::string overlong = Rows(CommittedItems());
  while (overlong.size() < 10'000'000) overlong += "61,x,-1,\n";

  struct Case {
    const char* what;
    std::string contents;
  };
  const Case kCases[] = {{"halves and scattered separators", scattered},
                         {"ten megabytes", overlong}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TmuxSession session(TmuxSession::Options{.copy_data = false});
    StartWith(session, c.contents);
    ASSERT_TRUE(session.WaitFor("press any key to continue")) << session.Stderr();
    session.Type(" ");
    ASSERT_TRUE(session.WaitForMainMenu());
    session.Type("0");
    EXPECT_EQ(session.WaitExit(), 0);
    EXPECT_EQ(session.Stderr(), "");
  }
}

}  // namespace
}  // namespace ico::support
