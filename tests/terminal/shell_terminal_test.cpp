/*
 * Checks the frame around the program's features: the launcher, the instruction screens, the title
 * banner, the main menu, the notation switch, quitting, a missing data file and large pastes. Each
 * test begins at the launcher, and key 1 there leads through the banner to the main menu. Exit
 * statuses and standard error show how the program ended, while the recorded output is searched
 * for bell characters to count beeps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "support/screen_rows.h"
#include "support/tmux_harness.h"

namespace ico::support {
namespace {

// The list ends with the prompt on the eighteenth row; the rows beneath it are not written out.
const std::vector<std::string> kLauncherRows = {
    "                  THE ICOSAHEDRAL POINT GROUPS",
    "",
    "                      A PROGRAM FOR THE STUDY OF SYMMETRY",
    "                       COURSE IN CRYSTALLOGRAPHIC GROUPS",
    "                            TEACHING SOFTWARE SERIES",
    "                          FREE FOR TEACHING AND STUDY",
    "",
    "1) RUN THE PROGRAM",
    "",
    "",
    "2) READ THE INTRODUCTION TO THE PROGRAM",
    "",
    "",
    "3) VIEW AN ICOSAHEDRON AND THE INDEXING OF ITS VERTICES",
    "",
    "",
    "",
    " key in 1, 2, or 3",
};

TEST(ShellTerminalTest, LauncherShowsItsRowsAndIgnoresWrongKeys) {
  TmuxSession session;
  ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
  session.Type("x");
  session.Key("F1");
  session.Key("Enter");
  ExpectRows(session.Screen(), kLauncherRows);
  // WaitExit gives an empty optional while the program is still running, so this asks that 300 ms
  // pass without an exit. An exit with status 0 would still hold a value and fail the check.
  EXPECT_FALSE(session.WaitExit(std::chrono::milliseconds(300)));
}

TEST(ShellTerminalTest, InstructionScreensEndTheProgramAndStayReadable) {
  struct Case {
    const char* key;
    const char* last_text;
  };
  for (const Case& c : {Case{"2", "then press RETURN"},
                        Case{"3", " key in the letter A - W and then press return"}}) {
    SCOPED_TRACE(c.key);
    TmuxSession session;
    ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
    session.Type(c.key);
    // The exit is awaited first, so the text found afterwards has outlasted the program.
    EXPECT_EQ(session.WaitExit(), 0);
    EXPECT_TRUE(session.WaitFor(c.last_text));
  }
}

TEST(ShellTerminalTest, TitleBannerMainMenuNotationAndQuit) {
  TmuxSession session;
  ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("press any key to continue"));
  EXPECT_EQ(session.Screen().at(21),
            "   ******************** press any key to continue ********************");
  EXPECT_EQ(session.Screen().at(2), "                  NOTATION, ELEMENTS, SUBGROUPS,");

  session.Type(" ");
  ASSERT_TRUE(session.WaitForMainMenu());
  const std::vector<std::string> menu = session.Screen();
  ExpectRows(menu, MainMenuRows());

  // The option names the change it would make next, so the first 9 turns its wording round and the
  // second restores it.
  session.Type("9");
  ASSERT_TRUE(session.WaitFor("FROM SCHONFLIES NOTATION TO INTERNATIONAL"));
  session.Type("9");
  ASSERT_TRUE(session.WaitFor("FROM INTERNATIONAL NOTATION TO SCHONFLIES"));

  session.Type("0");
  EXPECT_EQ(session.WaitExit(), 0);
  EXPECT_TRUE(session.WaitFor("the program has been terminated"));
  EXPECT_TRUE(session.WaitFor("(type in MENU and press RETURN to goto Master Menu)"));
}

TEST(ShellTerminalTest, MissingDataFileIsReportedAndTheTerminalRestored) {
  // The launcher still appears without the data file, because the tables are loaded only after
  // option 1 is chosen.
  TmuxSession session(TmuxSession::Options{.copy_data = false});
  ASSERT_TRUE(session.WaitFor("key in 1, 2, or 3"));
  session.Type("1");
  const auto status = session.WaitExit();
  // The status must be present before it is dereferenced below; a program that did not end would
  // leave it empty.
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(*status, 0);
  EXPECT_NE(session.Stderr().find("MTABLE.DTA"), std::string::npos) << session.Stderr();
  EXPECT_TRUE(SttyFlagSet(session.SttyAfterExit(), "echo"));
  EXPECT_TRUE(SttyFlagSet(session.SttyAfterExit(), "icanon"));
}

}  // namespace
}  // namespace ico::support

namespace ico::support {
namespace {

// A megabyte pasted at the main menu: the keys it does not take are dropped with one beep (a
// bell written to the terminal), and the 9 that ends the paste still switches the notation.
TEST(ShellTerminalTest, APasteAtAMenuIsDroppedWithOneBeep) {
  TmuxSession session;
  ASSERT_TRUE(session.OpenMainMenu());
  // Recording starts once the menu is up, so the count covers the paste alone.
  session.RecordOutput();
  session.Paste(std::string(1'000'000, 'x') + "9");
  ASSERT_TRUE(session.WaitFor("9) CHANGE FROM SCHONFLIES NOTATION TO INTERNATIONAL NOTATION",
                              std::chrono::seconds(60)));
  // The 9 is the last byte of the paste, so by the time the notation has changed the x characters
  // before it have been dealt with.
  const std::string output = session.Output();
  EXPECT_EQ(std::count(output.begin(), output.end(), '\a'), 1);
  session.Type("0");
  EXPECT_EQ(session.WaitExit(), 0);
}

// Pastes of refused answers at number prompts: 40 RETURNs, then 50 KB of "x" lines, each one
// beep; a number at the end of the first paste is taken, and so is one typed after the second.
TEST(ShellTerminalTest, APasteOfRefusedNumbersBeepsOnce) {
  TmuxSession session;
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("6");
  ASSERT_TRUE(session.WaitFor("choose 1 - 2  and press return"));
  session.RecordOutput();
  session.Paste(std::string(40, '\r') + "2\r");
  ASSERT_TRUE(session.WaitFor("CENTRALIZER SUBMENU", std::chrono::seconds(30)));
  std::string output = session.Output();
  EXPECT_EQ(std::count(output.begin(), output.end(), '\a'), 1);

  session.Type("1");
  // Each page is recognised by one numbered element. Number 115 is 60 + 55, and it is 3-(3 8 7)
  // because rotation 55 is 3(3 8 7).
  ASSERT_TRUE(session.WaitFor(" 50 ) 5(2)(5-7)"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor(" 115 ) 3-(3 8 7)"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor("choose 1 -  120  and press return"));
  std::string x_lines;
  for (int i = 0; i < 25'000; ++i) x_lines += "x\r";
  session.Paste(x_lines);
  session.Type("13");
  session.Key("Enter");
  ASSERT_TRUE(session.WaitFor("choose 1 or 2", std::chrono::seconds(60)));
  output = session.Output();
  // The recording was not restarted, so the total is one beep for each of the two pastes.
  EXPECT_EQ(std::count(output.begin(), output.end(), '\a'), 2);
}

}  // namespace
}  // namespace ico::support
