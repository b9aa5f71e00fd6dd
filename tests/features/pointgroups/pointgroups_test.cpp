/*
 * Feeds scripted keys to the point-group menu and compares the screen rows and printer bytes it
 * leaves with expected text. The keys go into the console of a Headless before the call, because
 * the call then runs on its own until the menu returns or throws ScriptExhausted for want of a
 * key. Afterwards the tests read the recorded snapshots, the live screen, the beep count or the
 * printer port. Expected symbols come from TestTables, so those comparisons test placement, while
 * the literal rows also tie the tables to fixed text.
 */
#include "features/pointgroups/pointgroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/pointgroups/listings.h"
#include "support/headless.h"
#include "support/screen_rows.h"

namespace ico::features::pointgroups {
namespace {

using ico::support::Dashes;
using ico::support::Headless;
using ico::support::Rows;
using ico::support::TestTables;
using ico::support::ZoneRow;

// The five symbols of elements first..first+4 in one notation, as a screen row shows them.
std::string SymbolRow(int notation, int first) {
  std::vector<std::string_view> symbols;
  for (int e = first; e < first + 5; ++e)
    symbols.push_back(TestTables().Symbol(support::NotationOf(notation), e));
  return ZoneRow(symbols);
}

// Returns the first match in recording order, or null when no snapshot has this text in the row,
// so callers check before dereferencing. Rows count from 1 here, while the vectors from Rows count
// from 0. The pointer leads into the console's own list and must not outlive it.
const platform::Snapshot* FindSnapshot(const platform::ScriptedConsole& console, int row,
                                       const std::string& text) {
  for (const platform::Snapshot& s : console.snapshots()) {
    if (s.Trimmed(row) == text) return &s;
  }
  return nullptr;
}

// The keys pick the element lists, one group, group 2 and the screen; "p" answers the page pause,
// "k" the end prompt and "M" the closing menu. The last three snapshots are therefore page one,
// page two and the closing menu.
TEST(PointGroupsTest, ElementListOfIhPausesAfterEightySymbolsAndShowsTheRestOnACleanScreen) {
  Headless h;
  h.console.Keys("21").Line("2").Keys("1").Keys("p").Keys("k").Keys("M");
  PointGroupMenu(h.ctx);
  EXPECT_EQ(h.console.keys_left(), 0u);
  EXPECT_EQ(h.console.beeps(), 0);

  const auto& snaps = h.console.snapshots();
  // Without three snapshots the unsigned index size() - 3 would wrap, so the test must stop here.
  ASSERT_GE(snaps.size(), 3u);
  const std::vector<std::string> page1 = Rows(snaps[snaps.size() - 3]);
  const std::vector<std::string> page2 = Rows(snaps[snaps.size() - 2]);

  EXPECT_EQ(page1[0], "");
  EXPECT_EQ(page1[1], " ELEMENTS OF THE POINT GROUP NUMBER  2  THE POINT GROUP 2/M3-5-");
  EXPECT_EQ(page1[2], Dashes(73));
  EXPECT_EQ(page1[3], "");
  EXPECT_EQ(page1[4], "1             2(4 5)        2(3 8)        2(1 2)        3(1 4 3)");
  // Sixteen rows of five make the eighty symbols: row 5 starts at element 1 and row 20 at (20 - 5)
  // * 5 + 1 = 76.
  for (int row = 5; row <= 20; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(page1[row - 1], SymbolRow(1, (row - 5) * 5 + 1));
  }
  EXPECT_EQ(page1[20], " press any key to continue");
  EXPECT_EQ(page1[21], "");

  // Page two goes on at element 81 in row 1, with no heading repeated; row 8 starts at 80 + 35 + 1
  // = 116 and ends at 120.
  for (int row = 1; row <= 8; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(page2[row - 1], SymbolRow(1, 80 + (row - 1) * 5 + 1));
  }
  EXPECT_EQ(page2[7], "5-(3)(3-10)   5-(6-8)       M(1 6)        5-(3)(2-9)    3-(5)(4 5 9)");
  EXPECT_EQ(page2[8], Dashes(73));
  EXPECT_EQ(page2[9], "press any key to continue");
  EXPECT_EQ(page2[10], "");

  EXPECT_EQ(h.console.last().Trimmed(3), "                     1) CHOOSE ANOTHER POINT GROUP");
  EXPECT_EQ(h.console.last().Trimmed(11), "choose 1,2, or M");
}

TEST(PointGroupsTest, NotationChangesNamesAndSymbolsButNotHeadings) {
  struct Case {
    int notation;
    const char* heading;
    const char* first_row;
  };
  const Case cases[] = {
      {1, " ELEMENTS OF THE POINT GROUP NUMBER  1  THE POINT GROUP 235",
       "1             2(4 5)        2(3 8)        2(1 2)        3(1 4 3)"},
      {2, " ELEMENTS OF THE POINT GROUP NUMBER  1  THE POINT GROUP I",
       "C1            C2(4 5)       C2(3 8)       C2(1 2)       C3(1 4 3)"},
  };
  // No key is queued: ElementListScreen must write the list and its prompt without waiting, so the
  // rows are read from the live screen instead of a snapshot.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notation);
    Headless h;
    h.ctx.notation = support::NotationOf(c.notation);
    ElementListScreen(h.ctx, tables::Group::kI);
    const platform::Screen& screen = h.console.screen();
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
    // empty string.
    auto row = [&](int r) {
      std::string text = screen.RowText(r);
      return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    EXPECT_EQ(row(2), c.heading);
    EXPECT_EQ(row(5), c.first_row);
    // Sixty symbols fill rows 5-16; the last zone advance ends the line, so the rule starts
    // in column 1 of the next row.
    for (int r = 5; r <= 16; ++r) EXPECT_EQ(row(r), SymbolRow(c.notation, (r - 5) * 5 + 1));
    EXPECT_EQ(row(17), Dashes(73));
    EXPECT_EQ(row(18), "press any key to continue");
    EXPECT_EQ(screen.Row(), 19);
    EXPECT_EQ(screen.Column(), 1);
  }
}

TEST(PointGroupsTest, SymbolListShowsBothNotationsWhateverTheCurrentOne) {
  for (const tables::Notation notation : tables::kNotations) {
    SCOPED_TRACE(notation);
    Headless h;
    h.ctx.notation = notation;
    h.console.Keys("11").Keys("x").Keys("M");
    PointGroupMenu(h.ctx);
    const platform::Snapshot* list = FindSnapshot(
        h.console, 1, "  PG#                     INTERNATIONAL               SCHONFLIES");
    ASSERT_NE(list, nullptr);
    const std::vector<std::string> expected = {
        "  PG#                     INTERNATIONAL               SCHONFLIES",
        Dashes(76),
        "",
        "  1 )                       235                         I",
        "",
        "  2 )                       2/M3-5-                     Ih",
        "",
        "press M to return to main menu or any other key to return to pointgroup menu",
        "",
    };
    const std::vector<std::string> rows = Rows(*list);
    for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(rows[r], expected[r]) << r + 1;
    // Any key but "M" there goes back to the point-group menu.
    EXPECT_EQ(h.console.last().Trimmed(1), "                    POINTGROUP MENU");
  }
}

TEST(PointGroupsTest, SymbolPrintoutResetsThePrinterAtWidthEightyAndTheWidthStays) {
  Headless h;
  platform::PrinterSetupCondensed(h.printer);  // an earlier printout left width 136
  h.port.clear();
  h.console.Keys("12").Keys("M");
  PointGroupMenu(h.ctx);

  // Both rows put the second name in column 57: 5 + 23 + 3 + 25 = 56 characters come before "I",
  // and 5 + 23 + 7 + 21 = 56 before "Ih".
  const std::string row1 =
      std::string("  1 )") + std::string(23, ' ') + "235" + std::string(25, ' ') + "I";
  const std::string row2 =
      std::string("  2 )") + std::string(23, ' ') + "2/M3-5-" + std::string(21, ' ') + "Ih";
  const std::string expected =
      std::string("\x1b@\r\n") + "\x1bN\n\r\n" + "\r\n" +
      "                   THE ICOSAHEDRAL POINT GROUPS\r\n" + "\r\n\r\n" +
      "  PG#                     INTERNATIONAL               SCHONFLIES\r\n" + Dashes(76) + "\r\n" +
      "\r\n" + row1 + "\r\n\r\n" + row2 + "\r\n\r\n" + "\x0c\r\n";
  EXPECT_EQ(h.port.text(), expected);
  EXPECT_EQ(h.printer.width(), 80);
  EXPECT_EQ(h.console.last().Trimmed(1),
            "press M to return to main menu or any other key to return to pointgroup menu");
}

TEST(PointGroupsTest, MainMenuKeyLeavesOnlyWhereTheMenuOffersIt) {
  // "M" returns from the point-group menu and the symbol list's own device choice, but the
  // element lists use the common device choice, where it beeps and the choice stays up.
  struct Case {
    const char* keys;
    bool returns;
    int beeps;
  };
  const Case cases[] = {
      {"M", true, 0}, {"1m", true, 0}, {"2M", true, 0}, {"3", false, 1}, {"211\rm", false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Headless h;
    h.console.Keys(c.keys);
    if (c.returns) {
      PointGroupMenu(h.ctx);
    } else {
      EXPECT_THROW(PointGroupMenu(h.ctx), platform::ScriptExhausted);
    }
    EXPECT_EQ(h.console.beeps(), c.beeps);
  }
}

TEST(PointGroupsTest, ElementListDeviceChoiceStaysUpAfterMainMenuKey) {
  Headless h;
  h.console.Keys("22M");
  EXPECT_THROW(PointGroupMenu(h.ctx), platform::ScriptExhausted);
  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_EQ(h.console.last().Trimmed(2), "                   1) TYPE TO SCREEN");
  EXPECT_EQ(h.console.last().Trimmed(10), " choose 1 or 2");
}

TEST(PointGroupsTest, BothGroupsOnScreenStopAtMainMenuKeyAfterGroupOne) {
  Headless h;
  // "221" asks for both groups on the screen. Since "M" at the prompt of group 1 returns at once,
  // the last snapshot is that list itself and no closing menu follows.
  h.console.Keys("221").Keys("M");
  PointGroupMenu(h.ctx);
  EXPECT_EQ(h.console.keys_left(), 0u);
  const platform::Snapshot& last = h.console.last();
  EXPECT_EQ(last.Trimmed(2), " ELEMENTS OF THE POINT GROUP NUMBER  1  THE POINT GROUP 235");
  EXPECT_EQ(last.Trimmed(17), Dashes(73));
  EXPECT_EQ(last.Trimmed(18), "press any key to continue");
  EXPECT_EQ(
      FindSnapshot(h.console, 2, " ELEMENTS OF THE POINT GROUP NUMBER  2  THE POINT GROUP 2/M3-5-"),
      nullptr);
}

TEST(PointGroupsTest, BothGroupsOnScreenShowGroupTwoThenLeaveWhateverTheKey) {
  Headless h;
  h.console.Keys("221").Keys("x").Keys("y").Keys("1");
  PointGroupMenu(h.ctx);  // returns: "1" after group 2 still goes to the main menu
  EXPECT_EQ(h.console.keys_left(), 0u);
  const platform::Snapshot* group2 =
      FindSnapshot(h.console, 2, " ELEMENTS OF THE POINT GROUP NUMBER  2  THE POINT GROUP 2/M3-5-");
  ASSERT_NE(group2, nullptr);
  EXPECT_EQ(group2->Trimmed(1), "");  // the screen was cleared after group 1
  EXPECT_EQ(group2->Trimmed(21), " press any key to continue");
  EXPECT_EQ(h.console.last().Trimmed(10), "press any key to continue");
}

// The printed element list of one group as the printer receives it, without a set-up.
std::string PrintedBlock(int group, const std::string& name) {
  std::string out = "\r\n ELEMENTS OF THE POINT GROUP NUMBER  " + std::to_string(group) +
                    "  THE POINT GROUP " + name + "\r\n" + Dashes(130) + "\r\n\r\n";
  const int order = TestTables().GroupOrder(tables::GroupOfNumber(group));
  // Builds nine zones of 14 columns to a line. Padding is added before a symbol, not after it, so
  // a full line ends right behind its ninth symbol; before element 11 the line is padded to ((11 -
  // 1) % 9) * 14 = 14 characters.
  std::string line;
  for (int e = 1; e <= order; ++e) {
    line.resize(static_cast<std::size_t>(((e - 1) % 9) * 14), ' ');
    line += TestTables().Symbol(tables::Notation::kInternational, e);
    if (e % 9 == 0) {
      out += line + "\r\n";  // the ninth zone advance ends the line
      line.clear();
    }
  }
  // An unfinished line keeps the blanks of its last zone advance: 60 % 9 = 6 symbols give 84
  // characters for group 1, and 120 % 9 = 3 give 42 for group 2.
  if (!line.empty()) line.resize(static_cast<std::size_t>(((order % 9)) * 14), ' ');
  out += line + "\r\n" + Dashes(130) + "\r\n\r\n\r\n";
  return out;
}

// The literal is split after \x1b because a hex escape takes in all hex digits that follow, and
// the "C" and "B" would become part of it.
const std::string kCondensed =
    "\x1b"
    "CB\r\n"
    "\x1bN\n\r\n"
    "\x1b\x0f\r\n";

TEST(PointGroupsTest, OneGroupPrintoutIsSetUpListedAndFed) {
  Headless h;
  h.console.Keys("21").Line("1").Keys("2").Keys("1").Line("2").Keys("1").Keys("xx").Keys("M");
  PointGroupMenu(h.ctx);
  EXPECT_EQ(h.port.text(), kCondensed + PrintedBlock(1, "235") + "\x0c\r\n");
  // Closing-menu key "1" chose a point group again; the second run went to the screen.
  const platform::Snapshot* again =
      FindSnapshot(h.console, 2, " ELEMENTS OF THE POINT GROUP NUMBER  2  THE POINT GROUP 2/M3-5-");
  EXPECT_NE(again, nullptr);
}

TEST(PointGroupsTest, BothGroupsPrintoutStopsAfterGroupOneWhenAKeyIsTypedAhead) {
  Headless h;
  // The typed-ahead "q" waits unread until the printout polls for a key after group 1; the form
  // feed is still sent.
  h.console.Keys("222").Typeahead("q");
  PointGroupMenu(h.ctx);
  EXPECT_EQ(h.console.keys_left(), 0u);
  const std::string header =
      "\r\n                                  ELEMENTS OF THE ICOSAHEDRAL POINT GROUPS\r\n\r\n";
  EXPECT_EQ(h.port.text(), kCondensed + header + PrintedBlock(1, "235") + "\x0c\r\n");
  EXPECT_EQ(h.console.screen().RowText(1).substr(0, 64),
            "printing elements of point group number  1  ,the point group 235");
}

TEST(PointGroupsTest, BothGroupsPrintoutWithoutTypeaheadPrintsBothAndOneFormFeed) {
  Headless h;
  h.ctx.notation = tables::Notation::kSchoenflies;
  h.console.Keys("222");
  PointGroupMenu(h.ctx);
  const std::string text = h.port.text();
  EXPECT_NE(text.find(" ELEMENTS OF THE POINT GROUP NUMBER  1  THE POINT GROUP I\r\n"),
            std::string::npos);
  EXPECT_NE(text.find(" ELEMENTS OF THE POINT GROUP NUMBER  2  THE POINT GROUP Ih\r\n"),
            std::string::npos);
  // An improper rotation such as S6 is no element of the rotation group I, so this symbol must
  // come from the list of group 2.
  EXPECT_NE(text.find("S6(4 5 9)"), std::string::npos);
  // The form feed is followed by \r\n and so starts three bytes before the end. find gives the
  // first one, so an earlier form feed would fail the test.
  EXPECT_EQ(text.find('\x0c'), text.size() - 3);
}

}  // namespace
}  // namespace ico::features::pointgroups
