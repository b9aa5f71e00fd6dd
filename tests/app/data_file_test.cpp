#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/data_file.h"
#include "app/run.h"
#include "platform/printer_port.h"
#include "platform/scripted_console.h"
#include "tables/startup_error.h"

namespace ico::app {
namespace {

namespace fs = std::filesystem;

// Three folders, the current folder among them, each holding MTABLE.DTA or not.
class DataFileTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("ico-data-file-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    for (const char* folder : {"here", "env", "installed"}) fs::create_directories(root_ / folder);
    previous_ = fs::current_path();
    fs::current_path(root_ / "here");
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }

  fs::path Folder(const char* name) const { return root_ / name; }
  void Put(const char* folder) const { std::ofstream(Folder(folder) / "MTABLE.DTA") << "1\n"; }
  DataFileSearch Search() const {
    return DataFileSearch::Standard(Folder("installed"), Folder("env").c_str());
  }

 private:
  fs::path root_;
  fs::path previous_;
};

TEST_F(DataFileTest, TheCurrentFolderWinsThenTheEnvironmentThenTheInstalledFolder) {
  Put("installed");
  EXPECT_EQ(Search().Find(), Folder("installed") / "MTABLE.DTA");
  Put("env");
  EXPECT_EQ(Search().Find(), Folder("env") / "MTABLE.DTA");
  Put("here");
  EXPECT_EQ(Search().Find(), "MTABLE.DTA");
}

TEST_F(DataFileTest, AnUnreadableNameInAnEarlierPlaceIsStillTheOneRead) {
  Put("installed");
  fs::create_symlink(Folder("nowhere") / "MTABLE.DTA", Folder("here") / "MTABLE.DTA");
  EXPECT_EQ(Search().Find(), "MTABLE.DTA");  // the loader then says it cannot be opened
}

TEST_F(DataFileTest, TheReportNamesEveryPlaceLookedIn) {
  const std::string env = Folder("env").string();
  const std::string start = "MTABLE.DTA not found; looked in the current folder (" +
                            fs::current_path().string() + "), $ICOSAHEDRAL_DATA (";
  const std::string end = ") and " + Folder("installed").string();
  struct Case {
    const char* env;
    std::string report;
  };
  const Case kCases[] = {
      {env.c_str(), start + env + end},
      {nullptr, start + "not set" + end},
      {"", start + "not set" + end},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.env == nullptr ? "unset" : c.env);
    try {
      DataFileSearch::Standard(Folder("installed"), c.env).Find();
      ADD_FAILURE() << "a file was found";
    } catch (const tables::StartupError& e) {
      EXPECT_EQ(std::string(e.what()), c.report);
    }
  }
}

TEST_F(DataFileTest, OneGivenFileIsReadAsItStandsEvenWhenMissing) {
  EXPECT_EQ(DataFileSearch(Folder("env") / "OTHER.DTA").Find(), Folder("env") / "OTHER.DTA");
}

TEST_F(DataFileTest, TheLauncherInstructionsNeedNoDataFileAndRunningReportsTheSearch) {
  struct Case {
    const char* keys;
    int status;
    bool reported;
  };
  for (const Case& c :
       {Case{"2", kNormalEnd, false}, Case{"3", kNormalEnd, false}, Case{"1", kDataError, true}}) {
    SCOPED_TRACE(c.keys);
    platform::ScriptedConsole console;
    platform::MemoryPort port;
    console.Keys(c.keys);
    const Outcome outcome = RunToOutcome(console, port, Search());
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.report.has_value(), c.reported);
    if (outcome.report) {
      EXPECT_NE(outcome.report->find("MTABLE.DTA not found; looked in"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace ico::app
