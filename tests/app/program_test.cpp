/*
 * Runs the whole program on scripted keys and checks the screens, beeps, ending and reports that
 * come out. Each run gets a fresh console and printer port, and all its keys are queued before the
 * program starts. The console keeps one snapshot for each key wait, so snapshot i shows the screen
 * just before key i, counted from 0, is taken, and the effect of that key first shows in snapshot
 * i + 1. Key scripts and snapshot indexes therefore have to be changed together.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/headless.h"
#include "support/main_menu.h"
#include "support/program.h"
#include "tables/startup_error.h"

namespace ico::app {
namespace {

using support::Rows;

TEST(ProgramTest, LauncherBeepsOnWrongKeysAndInstructionScreensEndTheRun) {
  for (const char key : {'2', '3'}) {
    platform::ScriptedConsole console;
    platform::MemoryPort port;
    // Six wrong keys come first: x, M, 0, a function key, RETURN and Escape, one beep each. The
    // seventh key is the valid choice, and with it the script is used up.
    console.Keys("xM0").Special().Keys("\r\x1b").Keys(std::string(1, key));
    EXPECT_EQ(RunProgram(console, port, ICO_DATA_DIR "/MTABLE.DTA"),
              key == '2' ? shell::Ending::kIntroduction : shell::Ending::kViewer);
    EXPECT_EQ(console.beeps(), 6);
    EXPECT_EQ(console.keys_left(), 0u);
    // The prompt must still be on row 18 at every wait, so a wrong key may not scroll or overwrite
    // the launcher.
    for (const platform::Snapshot& s : console.snapshots()) {
      EXPECT_EQ(s.Trimmed(18), " key in 1, 2, or 3");
    }
    if (key == '2') {
      EXPECT_EQ(console.screen().RowText(4).substr(0, 66),
                "  to read the introduction to the icosahedral point group program ");
    } else {
      EXPECT_EQ(console.screen().RowText(18).substr(0, 55),
                "                              W = VGA 360X480 256 COLOR");
    }
  }
}

TEST(ProgramTest, BannerWaitsForAnyKeyAndOptionNineToggles) {
  platform::ScriptedConsole console;
  platform::MemoryPort port;
  // The 1 answers the launcher and the blank the banner; M, m, RETURN and the function key are
  // wrong at the main menu. With three 9s and the closing 0 that makes ten keys, hence ten
  // snapshots.
  console.Keys("1 Mm\r").Special().Keys("9").Keys("9").Keys("9").Keys("0");
  EXPECT_EQ(RunProgram(console, port, ICO_DATA_DIR "/MTABLE.DTA"), shell::Ending::kQuit);
  const auto& snaps = console.snapshots();
  ASSERT_EQ(snaps.size(), 10u);
  EXPECT_EQ(snaps[1].Trimmed(22),
            "   ******************** press any key to continue ********************");
  EXPECT_EQ(snaps[1].Trimmed(5), "               COSET AND DOUBLE COSET DECOMPOSITIONS");
  EXPECT_EQ(snaps[1].cursor_row, 22);
  // The banner line is 70 characters long, so the cursor rests just behind it.
  EXPECT_EQ(snaps[1].cursor_column, 71);
  const char* international = "  9) CHANGE FROM INTERNATIONAL NOTATION TO SCHONFLIES NOTATION";
  const char* schoenflies = "  9) CHANGE FROM SCHONFLIES NOTATION TO INTERNATIONAL NOTATION";
  // Snapshots 2 to 5 precede the four wrong keys and 6 precedes the first 9, so the notation is
  // still the initial one in all five. Each 9 then shows one snapshot later, in 7, 8 and 9.
  for (std::size_t i = 2; i <= 6; ++i) EXPECT_EQ(snaps[i].Trimmed(21), international) << i;
  EXPECT_EQ(snaps[7].Trimmed(21), schoenflies);
  EXPECT_EQ(snaps[8].Trimmed(21), international);
  EXPECT_EQ(snaps[9].Trimmed(21), schoenflies);
  EXPECT_EQ(console.beeps(), 4);  // M, m, RETURN, the function key
  EXPECT_EQ(console.screen().RowText(18).substr(0, 71),
            " ///////////////////the program has been terminated////////////////////");
  EXPECT_EQ(console.screen().RowText(20).substr(0, 59),
            "        (type in MENU and press RETURN to goto Master Menu)");
  EXPECT_TRUE(port.bytes().empty());
}

TEST(ProgramTest, MainMenuHasItsTwentyThreeRows) {
  platform::ScriptedConsole console;
  platform::MemoryPort port;
  console.Keys("1 ");
  EXPECT_TRUE(support::RunWholeProgram(console, port));
  const auto rows = Rows(console.last());
  std::vector<std::string> expected = support::MainMenuRows();
  // The two empty strings stand for rows 24 and 25, which must stay blank below the menu.
  expected.insert(expected.end(), {"", ""});
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(console.last().rows[22].substr(45, support::kMainMenuPrompt.size() + 2),
            " " + std::string(support::kMainMenuPrompt) + " ");  // trailing blank
}

TEST(ProgramTest, MissingOrShortDataFileStopsTheStartUp) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ico-program-test";
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before the program opens it. MISSING.DTA is deliberately not created.
  std::ofstream(dir / "SHORT.DTA") << "1,2,3\n";
  for (const char* name : {"MISSING.DTA", "SHORT.DTA"}) {
    SCOPED_TRACE(name);
    platform::ScriptedConsole console;
    platform::MemoryPort port;
    console.Keys("1 ");
    try {
      RunProgram(console, port, dir / name);
      // Reached only when the run returns normally; a StartupError jumps past it to the handler.
      ADD_FAILURE() << "the start-up went on";
    } catch (const tables::StartupError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
    EXPECT_EQ(console.snapshots().size(), 1u);  // only the launcher waited for a key
  }
  std::filesystem::remove_all(dir);
}

TEST(ProgramTest, OutcomeGivesTheStatusAndAnEscapedReport) {
  {
    platform::ScriptedConsole console;
    platform::MemoryPort port;
    console.Keys("1 ");
    // The file name carries a raw Escape byte, which would start a control sequence on a terminal.
    // The report must spell it as the four visible characters \x1B instead.
    const Outcome outcome = RunToOutcome(console, port, "NO\x1b[2JSUCH.DTA");
    EXPECT_EQ(outcome.status, kDataError);
    ASSERT_TRUE(outcome.report);
    EXPECT_NE(outcome.report->find("NO\\x1B[2JSUCH.DTA"), std::string::npos) << *outcome.report;
    // A run that stops on an error has no ending, only a status and a report.
    EXPECT_FALSE(outcome.ending);
  }
  {
    platform::ScriptedConsole console;
    platform::MemoryPort port;
    port.InjectFault(platform::PrinterError::kPaperOut, 10);
    console.Keys("1 112");  // the symbols of the point groups to the printer
    const Outcome outcome = RunToOutcome(console, port, ICO_DATA_DIR "/MTABLE.DTA");
    EXPECT_EQ(outcome.status, kPrinterFault);
    ASSERT_TRUE(outcome.report);
    EXPECT_NE(outcome.report->find("printer error 27 (paper out)"), std::string::npos);
  }
  {
    platform::ScriptedConsole console;
    platform::MemoryPort port;
    // Launcher, banner, then 0 at the main menu: the shortest way to a normal end, which leaves no
    // report.
    console.Keys("1 0");
    const Outcome outcome = RunToOutcome(console, port, ICO_DATA_DIR "/MTABLE.DTA");
    EXPECT_EQ(outcome.status, kNormalEnd);
    EXPECT_FALSE(outcome.report);
    EXPECT_EQ(outcome.ending, shell::Ending::kQuit);
  }
}

}  // namespace
}  // namespace ico::app
