// icosahedral-tables finds its data file as the teaching program does: what it does with a data
// file that is not a regular file, and with $ICOSAHEDRAL_DATA naming a file.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ico::tables {
namespace {

namespace fs = std::filesystem;

struct Finished {
  int status = -1;
  std::string err;
};

// A folder of the test's own, which each case runs the program in.
class DataFileKindsTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ =
        fs::temp_directory_path() / ("ico-tables-kinds-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "here");
    fs::create_directories(root_ / "data");
  }
  void TearDown() override { fs::remove_all(root_); }

  // `classes I` in "here" with `environment` set. A program that blocks is stopped after
  // 10 s, with status 124.
  Finished Tables(const std::string& environment) const {
    const fs::path err_file = root_ / "stderr.txt";
    const std::string command =
        "cd '" + (root_ / "here").string() + "' && env -u ICOSAHEDRAL_DATA " + environment +
        " timeout 10 '" ICO_TABLES_BINARY "' classes I >/dev/null 2>'" + err_file.string() + "'";
    Finished run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err_file);
    std::stringstream err;
    err << in.rdbuf();
    run.err = err.str();
    return run;
  }

  fs::path root_;
};

TEST_F(DataFileKindsTest, AFifoAsTheDataFileIsRefusedAtOnceInOneLine) {
  for (const char* folder : {"here", "data"}) {
    SCOPED_TRACE(folder);
    const fs::path fifo = root_ / folder / "MTABLE.DTA";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    const bool here = std::string(folder) == "here";
    const Finished run = Tables(here ? "" : "ICOSAHEDRAL_DATA='" + (root_ / folder).string() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "icosahedral-tables: cannot open " +
                           (here ? std::string("MTABLE.DTA") : fifo.string()) +
                           ": a FIFO, not a regular file\n");
    fs::remove(fifo);
  }
}

TEST_F(DataFileKindsTest, AnEnvironmentSettingThatNamesTheDataFileIsReported) {
  const fs::path file = root_ / "data" / "MTABLE.DTA";
  fs::copy_file(ICO_DATA_DIR "/MTABLE.DTA", file);
  const Finished run = Tables("ICOSAHEDRAL_DATA='" + file.string() + "'");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "icosahedral-tables: $ICOSAHEDRAL_DATA (" + file.string() +
                         ") is a file, not a folder: set it to the folder that holds MTABLE.DTA\n");
  // Set to its folder, the same file is read.
  EXPECT_EQ(Tables("ICOSAHEDRAL_DATA='" + (root_ / "data").string() + "'").status, 0);
}

}  // namespace
}  // namespace ico::tables
