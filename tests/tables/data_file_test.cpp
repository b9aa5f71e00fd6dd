#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/data_folders.h"
#include "tables/data_file.h"
#include "tables/startup_error.h"

namespace ico::tables {
namespace {

namespace fs = std::filesystem;

using DataFileTest = support::DataFolders;
constexpr auto Standard = DataFileSearch::Standard;

// Places are filled from the weakest to the strongest and never emptied, so each expectation shows
// the new place winning over those before it. The current folder's file comes back as a bare
// relative name.
TEST_F(DataFileTest, TheCurrentFolderWinsThenTheEnvironmentThenTheInstalledFolder) {
  Put("tree/share/icosahedral");
  EXPECT_EQ(Search().Find(), Folder("tree/share/icosahedral") / "MTABLE.DTA");
  Put("installed");
  EXPECT_EQ(Search().Find(), Folder("installed") / "MTABLE.DTA");
  Put("env");
  EXPECT_EQ(Search().Find(), Folder("env") / "MTABLE.DTA");
  Put("here");
  EXPECT_EQ(Search().Find(), "MTABLE.DTA");
}

TEST_F(DataFileTest, AnUnreadableNameInAnEarlierPlaceIsStillTheOneRead) {
  Put("installed");
  // The link's target is never created, so a test for existence that follows links would skip it
  // and return the installed copy.
  fs::create_symlink(Folder("nowhere") / "MTABLE.DTA", Folder("here") / "MTABLE.DTA");
  EXPECT_EQ(Search().Find(), "MTABLE.DTA");  // the loader then says it cannot be opened
}

TEST_F(DataFileTest, TheReportNamesEveryPlaceLookedIn) {
  const std::string env = Folder("env").string();
  const std::string start = "MTABLE.DTA not found; looked in the current folder (" +
                            fs::current_path().string() + "), $ICOSAHEDRAL_DATA (";
  const std::string end = "), " + Folder("installed").string() + " and " +
                          Folder("tree/share/icosahedral").string() + " (beside the program)";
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
      DataFileSearch::Standard(Folder("installed"), c.env, Program()).Find();
      // ADD_FAILURE, unlike FAIL, does not leave the function, so the remaining cases still run.
      ADD_FAILURE() << "a file was found";
    } catch (const StartupError& e) {
      EXPECT_EQ(std::string(e.what()), c.report);
    }
  }
}

// An installed program's own tree is the installed folder: it is looked in once.
TEST_F(DataFileTest, TheInstalledFolderIsNotLookedInTwice) {
  try {
    DataFileSearch::Standard(Folder("tree/share/icosahedral"), nullptr, Program()).Find();
    ADD_FAILURE() << "a file was found";
  } catch (const StartupError& e) {
    const std::string report = e.what();
    // Comparing through to the end of the message proves that no "(beside the program)" entry
    // follows.
    EXPECT_EQ(report.substr(report.find(" and ")),
              " and " + Folder("tree/share/icosahedral").string());
  }
}

// $ICOSAHEDRAL_DATA naming a file, the data file itself say, is a mistake said in one line, not a
// setting passed over for the installed copy; the current folder's copy still comes first.
TEST_F(DataFileTest, AnEnvironmentSettingThatNamesAFileIsReported) {
  Put("env");
  Put("installed");
  std::ofstream(Folder("env") / "notes.txt") << "a file\n";
  for (const fs::path& file : {Folder("env") / "MTABLE.DTA", Folder("env") / "notes.txt"}) {
    SCOPED_TRACE(file);
    try {
      Search(file.c_str()).Find();
      ADD_FAILURE() << "a file was found";
    } catch (const StartupError& e) {
      EXPECT_EQ(std::string(e.what()),
                "$ICOSAHEDRAL_DATA (" + file.string() +
                    ") is a file, not a folder: set it to the folder that holds MTABLE.DTA");
    }
  }
  Put("here");
  EXPECT_EQ(Search((Folder("env") / "MTABLE.DTA").c_str()).Find(), "MTABLE.DTA");
}

// A program in the build folder it was built in reads the source tree's copy last; the same
// program anywhere else never looks there.
TEST_F(DataFileTest, TheSourceTreeIsReadOnlyByTheProgramInItsBuildFolder) {
  Put("env");  // standing for the source tree's data folder
  fs::create_directories(Folder("tree/bin"));
  DataFileSearch built = Standard(Folder("installed"), nullptr, Program());
  built.AddSourceTreeOf(Folder("tree/bin"), Folder("env"), Program());
  EXPECT_EQ(built.Find(), Folder("env") / "MTABLE.DTA");
  Put("installed");
  EXPECT_EQ(built.Find(), Folder("installed") / "MTABLE.DTA");

  DataFileSearch elsewhere = Standard(Folder("tree/share"), nullptr, Program());
  elsewhere.AddSourceTreeOf(Folder("here"), Folder("env"), Program());
  try {
    elsewhere.Find();
    ADD_FAILURE() << "a file was found";
  } catch (const StartupError& e) {
    EXPECT_EQ(std::string(e.what()).find(Folder("env").string()), std::string::npos) << e.what();
  }
}

TEST_F(DataFileTest, OneGivenFileIsReadAsItStandsEvenWhenMissing) {
  EXPECT_EQ(DataFileSearch(Folder("env") / "OTHER.DTA").Find(), Folder("env") / "OTHER.DTA");
}

}  // namespace
}  // namespace ico::tables
