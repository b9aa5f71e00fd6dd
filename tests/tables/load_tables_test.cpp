/*
 * Checks that LoadTables accepts the committed multiplication table and turns down absent,
 * unsuitable, short or inconsistent files with an exact message, and that DataSequenceReader
 * refuses requests out of step with its runs. The loader tests share a fixture: text, often the
 * committed table with a few products altered, goes to a temporary file, LoadTables reads it, and
 * the wording of the StartupError is compared. Altered tables start from a fresh reading of the
 * committed one, so no case inherits another's damage.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "tables/builtin_data.h"
#include "tables/group_tables.h"
#include "tables/startup_error.h"

namespace ico::tables {
namespace {

namespace fs = std::filesystem;

std::string CommittedTable() {
  std::ifstream in(ICO_DATA_DIR "/MTABLE.DTA", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The committed table with the entries for a times b replaced.
struct Entry {
  // Row, column and new product, counted from 1; a pair outside the table matches no cell and
  // changes nothing.
  int a, b, value;
};
std::string WithEntries(std::initializer_list<Entry> entries) {
  std::istringstream in(CommittedTable());
  std::string text, line;
  // The cell at row a, column b is a times b, which relies on the data file keeping one row of the
  // table to a line.
  for (int row = 1; std::getline(in, line); ++row) {
    std::istringstream cells(line);
    std::string cell, rebuilt;
    for (int column = 1; std::getline(cells, cell, ','); ++column) {
      if (column > 1) rebuilt += ',';
      for (const Entry& e : entries) {
        if (e.a == row && e.b == column) cell = std::to_string(e.value);
      }
      rebuilt += cell;
    }
    text += rebuilt + "\n";
  }
  return text;
}

std::string WithEntry(int a, int b, int value) { return WithEntries({{a, b, value}}); }

class LoadTablesTest : public ::testing::Test {
 protected:
  // The temporary stream ends with its statement, so the text is flushed and the file closed
  // before a test loads it. A second call replaces the first one's text.
  fs::path Write(const std::string& text) {
    std::ofstream(path_, std::ios::binary) << text;
    return path_;
  }
  // Only a StartupError becomes text; any other exception escapes and fails the test.
  std::string ErrorOf(const fs::path& path) {
    try {
      LoadTables(path);
    } catch (const StartupError& e) {
      return e.what();
    }
    return "(no error)";
  }
  void TearDown() override { fs::remove(path_); }

  // The process number and test name keep tests that run side by side from sharing a file.
  fs::path path_ = fs::temp_directory_path() /
                   ("mtable_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".DTA");
};

TEST_F(LoadTablesTest, MissingFileOrDirectoryCannotBeOpened) {
  const fs::path missing = fs::temp_directory_path() / "no_such_dir_ico" / "MTABLE.DTA";
  EXPECT_EQ(ErrorOf(missing), "cannot open " + missing.string() + ": No such file or directory");
  const fs::path directory = fs::temp_directory_path();
  EXPECT_EQ(ErrorOf(directory), "cannot open " + directory.string() + ": Is a directory");
}

#ifndef __EMSCRIPTEN__  // a second thread stands in for a writer
// A FIFO nobody writes to is refused at once. Should the loader wait for a writer after all,
// one comes and writes nothing, so the test fails rather than hangs.
TEST_F(LoadTablesTest, AFifoIsRefusedWithoutWaitingForAWriter) {
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0) << std::strerror(errno);
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int i = 0; i < 100 && !done; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (done) return;
    // Without O_NONBLOCK this open would itself wait for a reader. With it, the open fails at once
    // when nobody is reading, and otherwise opening and closing gives a waiting loader its end of
    // file.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  const std::string error = ErrorOf(path_);
  // Set before the join, so the writer stops at its next 20 ms check instead of using up its 2
  // seconds.
  done = true;
  writer.join();
  EXPECT_EQ(error, "cannot open " + path_.string() + ": a FIFO, not a regular file");
}
#endif

TEST_F(LoadTablesTest, ReaderErrorsNameTheFile) {
  const fs::path path = Write("1,2,3\n");
  EXPECT_EQ(ErrorOf(path), path.string() + " ends after 3 numbers; 3600 are needed");
}

TEST_F(LoadTablesTest, CommittedTableLoadsAndAWrongTableIsRefused) {
  EXPECT_EQ(ErrorOf(Write(CommittedTable())), "(no error)");
  const std::string file = path_.string();
  struct Case {
    const char* what;
    std::string text, message;
  };
  // Changing one product also repeats a value in its column, so the identity, inverse and subgroup
  // cases pass only while those faults are reported ahead of the column check. Item numbers are (a
  // - 1) * 60 + b: 30 times 1 is item 29 * 60 + 1 = 1741. In the last case 2 times 13 becomes 53
  // and 2 times 53 is 33, while 2 times 2 is still 1 and 1 times 13 is 13.
  const Case kCases[] = {
      {"identity row broken", WithEntry(1, 7, 9),
       file + ": element 1 is not the identity: item 7 says 1 times 7 is 9, not 7"},
      {"identity column broken", WithEntry(30, 1, 31),
       file + ": element 1 is not the identity: item 1741 says 30 times 1 is 31, not 30"},
      // 5 and 6 are inverses of each other.
      {"inverse broken", WithEntry(5, 6, 2),
       file + ": element 5 \"3(1 4 3)\" times its inverse 6 is 2, not 1"},
      // 13 squared is 25, and 13 and 25 lie in subgroup 12; its inverse 49 is untouched.
      {"subgroup not closed", WithEntry(13, 13, 26),
       file + ": subgroup 12 \"5(1-12)\" is not closed: 13 times 13 is 26"},
      // One typo: 56 times 12 is 54, and 6 times 12 is already 2.
      {"column repeats a value", WithEntry(56, 12, 2),
       file + ": item 3312 (56 times 12) is 2, as item 312 in the same column is: a column "
              "must hold each of 1-60 once"},
      // Rows 2 and 28 both hold 48 and 53 in columns 13 and 33: swapping them in both rows
      // keeps every row and column a permutation but breaks associativity.
      {"Latin square that is no group",
       WithEntries({{2, 13, 53}, {2, 33, 48}, {28, 13, 48}, {28, 33, 53}}),
       file + ": the product is not associative: (2 times 2) times 13 is 13 (item 62, then "
              "item 13), 2 times (2 times 13) is 33 (item 73, then item 113)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorOf(Write(c.text)), c.message);
  }
}

TEST(DataSequenceReaderTest, HandsOutItemsInOrderAndRefusesToGetOutOfStep) {
  constexpr std::string_view kTexts[] = {"a", "b"};
  constexpr Element kNumbers[] = {7};
  const DataRun runs[] = {{.what = "letters", .texts = kTexts, .numbers = {}},
                          {.what = "numbers", .texts = {}, .numbers = kNumbers}};
  EXPECT_THROW(DataSequenceReader(runs).NextTexts(3), std::logic_error);  // beyond its run
  DataSequenceReader reader(runs);
  EXPECT_EQ(reader.NextTexts(1)[0], "a");
  // The letters run still holds "b", so numbers are refused; the next call shows that the refusal
  // used up nothing.
  EXPECT_THROW(reader.NextNumbers(1), std::logic_error);
  EXPECT_EQ(reader.NextTexts(1)[0], "b");
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_THROW(reader.NextTexts(1), std::logic_error);
  EXPECT_EQ(reader.NextNumbers(1)[0], 7);
  EXPECT_TRUE(reader.AtEnd());
  // "a", "b" and 7 are counted; the refused requests are not.
  EXPECT_EQ(reader.ItemsRead(), 3u);
  EXPECT_THROW(reader.NextNumbers(1), std::logic_error);
}

}  // namespace
}  // namespace ico::tables
