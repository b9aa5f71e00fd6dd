/*
 * Runs the subgroup menu on scripted keys and checks its name lists, element lists, printouts and
 * closing menus. The long lists pause after row 21, and how many pauses there are depends on the
 * names, so some tests first run a probe that counts them and then queue keys to match. Text that
 * spans pages or lines is compared with its blanks removed, which tests content and order but not
 * spacing; short listings and printouts are compared in full. A run meant to stop in the middle of
 * the menus expects ScriptExhausted, and its last snapshots show where it stood.
 */
#include "features/subgroups/subgroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/headless.h"
#include "support/screen_rows.h"

namespace ico::features::subgroups {
namespace {

using ico::support::Dashes;
using ico::support::Headless;
using ico::support::Rows;
using ico::support::TestTables;
using ico::support::ZoneRow;

std::string SymbolRow(int notation, const std::vector<int>& elements) {
  std::vector<std::string_view> symbols;
  for (int e : elements) symbols.push_back(TestTables().Symbol(support::NotationOf(notation), e));
  return ZoneRow(symbols);
}

// Only the space is dropped, also inside names: "3(1 4 3)" becomes "3(143)". Both sides of a
// comparison must pass through here, or the blanks within names would make them differ.
std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

// A paging pause: the cursor stands at the start of the row after the prompt.
bool IsPagePause(const platform::Snapshot& s, const std::string& prompt) {
  // The cursor_row > 1 test comes before Trimmed, so row 0 is never asked for. With the prompt on
  // row 22 the cursor is at row 23, column 1. The prompt must match with its leading blank, which
  // tells the page pauses of the name list from its end prompt.
  return s.cursor_column == 1 && s.cursor_row > 1 && s.Trimmed(s.cursor_row - 1) == prompt;
}

std::vector<const platform::Snapshot*> PagePauses(const platform::ScriptedConsole& console,
                                                  const std::string& prompt) {
  std::vector<const platform::Snapshot*> pauses;
  for (const platform::Snapshot& s : console.snapshots()) {
    if (IsPagePause(s, prompt)) pauses.push_back(&s);
  }
  return pauses;
}

const platform::Snapshot* FindSnapshot(const platform::ScriptedConsole& console, int row,
                                       const std::string& text) {
  for (const platform::Snapshot& s : console.snapshots()) {
    if (s.Trimmed(row) == text) return &s;
  }
  return nullptr;
}

// How many times the subgroup choice list of `group` pauses before its prompt (the spare
// keys end up typed into the number entry).
std::size_t ChoicePages(int group, tables::Notation notation) {
  // The probe has its own Headless, so the caller's script and screen stay untouched. Twenty keys
  // must be more than the pauses; the rest land in the number entry, which waits for a return that
  // does not come, and the run ends in ScriptExhausted.
  Headless h;
  h.ctx.notation = notation;
  h.console.Keys("3").Line(std::to_string(group)).Keys(std::string(20, 'x'));
  EXPECT_THROW(SubgroupMenu(h.ctx), platform::ScriptExhausted);
  return PagePauses(h.console, "press any key to continue").size();
}

// Menu key "3": point group, the pages of the choice list, subgroup j, screen output.
void ChooseSubgroupOnScreen(Headless& h, int group, const std::string& typed) {
  // This only queues keys: the menu must be started afterwards, and the device key is left to the
  // caller. h.ctx.notation has to be set before the call, since the names of that notation decide
  // how many pages are counted.
  h.console.Keys("3").Line(std::to_string(group));
  // The count must be exact. One "x" too many would be typed into the number entry ahead of the
  // number, and one too few would let the digits answer a pause.
  h.console.Keys(std::string(ChoicePages(group, h.ctx.notation), 'x'));
  h.console.Line(typed);
}

// Collects the list from the first page, the later pages and the part above the prompt, then
// compares it as one string, so an item lost, doubled or moved at a page break shows up.
TEST(SubgroupsTest, ChoiceListOfIhPagesAtRowTwentyOneAndPromptsAfterTheLastItem) {
  Headless h;
  h.console.Keys("3").Line("2").Keys(std::string(20, 'x'));
  EXPECT_THROW(SubgroupMenu(h.ctx), platform::ScriptExhausted);

  const auto pauses = PagePauses(h.console, "press any key to continue");
  ASSERT_GE(pauses.size(), 2u);
  const std::vector<std::string> first = Rows(*pauses.front());
  EXPECT_EQ(first[0], "");
  EXPECT_EQ(first[1], " CHOOSE THE SUBGROUP OF 2/M3-5- WHOSE ELEMENTS YOU WISH");
  EXPECT_EQ(first[2], "                            TO LIST");
  EXPECT_EQ(first[3], "");
  EXPECT_EQ(first[4].substr(0, 7), " 1 )  1");

  // The line end before the prompt keeps row 21 for the list and puts the prompt on row 22.
  std::string listed =
      WithoutBlanks(first[4] + first[5] + first[6] + first[7] + first[8] + first[9] + first[10] +
                    first[11] + first[12] + first[13] + first[14] + first[15] + first[16] +
                    first[17] + first[18] + first[19] + first[20]);
  // Page one gave only rows 5 to 21 above, since its first four rows are the heading. Later pages
  // carry no heading and are taken from row 1.
  for (std::size_t p = 0; p < pauses.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(pauses[p]->Trimmed(22), "press any key to continue");
    for (int r = 23; r <= 25; ++r) EXPECT_EQ(pauses[p]->Trimmed(r), "");
    if (p > 0) {
      for (int r = 1; r <= 21; ++r) listed += WithoutBlanks(pauses[p]->Trimmed(r));
    }
  }

  // The first wait after the last pause is the number entry under the prompt line.
  const platform::Snapshot* entry = pauses.back() + 1;
  // entry is reached by stepping one past the last pause, which works because the snapshots lie
  // next to each other in memory and the number entry records one more. The cursor is in the entry
  // row, so the prompt is one row up.
  const int prompt_row = entry->cursor_row - 1;
  EXPECT_EQ(entry->Trimmed(prompt_row), "choose a number 1 -  163  and press return");
  EXPECT_EQ(entry->rows[static_cast<std::size_t>(entry->cursor_row - 1)].substr(0, 2), "? ");
  for (int r = 1; r < prompt_row; ++r) listed += WithoutBlanks(entry->Trimmed(r));

  // Builds what the screen shows without blanks: the row " 1 )  1" becomes "1)1".
  std::string expected;
  for (int j = 1; j <= 163; ++j) {
    expected += std::to_string(j) + ")" +
                WithoutBlanks(TestTables().SubgroupName(tables::Notation::kInternational, j));
  }
  EXPECT_EQ(listed, expected);
}

TEST(SubgroupsTest, SubgroupThirtySevenListsItsElementsInStoredOrder) {
  struct Case {
    int group;
    int notation;
    const char* heading;
    const char* symbols;
    const char* last_symbol;
  };
  // Subgroup 37 has the same six elements in both point groups, so the first two cases differ only
  // in the group named after OF; the third changes the notation. Six symbols need a second row, as
  // a row holds five.
  const Case cases[] = {
      {1, 1, "THE ELEMENTS OF THE SUBGROUP 3(4 5 9)2 OF 235",
       "1             3(4 5 9)      3(2)(4 5 9)   2(3 8)        2(1 3)", "2(1 6)"},
      {2, 1, "THE ELEMENTS OF THE SUBGROUP 3(4 5 9)2 OF 2/M3-5-",
       "1             3(4 5 9)      3(2)(4 5 9)   2(3 8)        2(1 3)", "2(1 6)"},
      {2, 2, "THE ELEMENTS OF THE SUBGROUP D3(4 5 9) OF Ih",
       "C1            C3(4 5 9)     C3(2)(4 5 9)  C2(3 8)       C2(1 3)", "C2(1 6)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "group " << c.group << " notation " << c.notation);
    Headless h;
    h.ctx.notation = support::NotationOf(c.notation);
    ChooseSubgroupOnScreen(h, c.group, "37");
    // "1" picks the screen, "x" leaves the listing and "1" takes the closing menu back to the
    // group choice, where the keys run out. So the last snapshot is that choice and the one before
    // it the closing menu.
    h.console.Keys("1").Keys("x").Keys("1");
    EXPECT_THROW(SubgroupMenu(h.ctx), platform::ScriptExhausted);

    const platform::Snapshot* listing = FindSnapshot(h.console, 3, c.heading);
    ASSERT_NE(listing, nullptr);
    const std::vector<std::string> expected = {"",
                                               "",
                                               c.heading,
                                               "",
                                               Dashes(73),
                                               c.symbols,
                                               c.last_symbol,
                                               Dashes(73),
                                               "",
                                               "",
                                               "press any key to continue",
                                               ""};
    const std::vector<std::string> rows = Rows(*listing);
    for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(rows[r], expected[r]) << r + 1;

    // Closing-menu key "1" starts again with the choice of the point group.
    const std::vector<std::string> closing = Rows(h.console.snapshots().end()[-2]);
    EXPECT_EQ(closing[2], "                         1) CHOOSE ANOTHER SUBGROUP");
    EXPECT_EQ(closing[10], "choose 1, 2, or M");
    EXPECT_EQ(h.console.last().Trimmed(2),
              "      CHOOSE WHICH OF THE ICOSAHEDRAL POINT GROUPS WHOSE SUBGROUP");
  }
}

TEST(SubgroupsTest, SubgroupOneSixtyThreeOfIhListsTheSixtyRotations) {
  Headless h;
  ChooseSubgroupOnScreen(h, 2, "163");
  h.console.Keys("1").Keys("x").Keys("M");
  SubgroupMenu(h.ctx);
  const platform::Snapshot* listing =
      FindSnapshot(h.console, 3, "THE ELEMENTS OF THE SUBGROUP 235 OF 2/M3-5-");
  ASSERT_NE(listing, nullptr);
  for (int r = 6; r <= 17; ++r) {
    SCOPED_TRACE(r);
    const int first = (r - 6) * 5 + 1;
    EXPECT_EQ(listing->Trimmed(r),
              SymbolRow(1, {first, first + 1, first + 2, first + 3, first + 4}));
  }
  EXPECT_EQ(listing->Trimmed(18), Dashes(73));
  EXPECT_EQ(listing->Trimmed(21), "press any key to continue");
}

TEST(SubgroupsTest, PointGroupOneRefusesSubgroupFiftyNine) {
  Headless h;
  ChooseSubgroupOnScreen(h, 1, "59");
  // "59" is beyond the 58 subgroups of group 1 and costs a beep. No page keys are queued again, so
  // "58" is read as the number only if the entry itself asks once more.
  h.console.Line("58").Keys("1").Keys("x").Keys("M");
  SubgroupMenu(h.ctx);
  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_NE(
      FindSnapshot(h.console, 3, "THE ELEMENTS OF THE SUBGROUP 23(1 6 5/1 3 2/3 4 8/4 5 9) OF 235"),
      nullptr);
}

TEST(SubgroupsTest, NamesOfIhOnScreenPageAndMainMenuKeyAtTheEndLeaves) {
  // Find the number of pauses first; the keys there are not examined, so "M" only counts
  // at the final prompt.
  std::size_t pages = 0;
  {
    Headless probe;
    probe.console.Keys("1").Line("2").Keys("1").Keys(std::string(20, 'x'));
    EXPECT_THROW(SubgroupMenu(probe.ctx), platform::ScriptExhausted);
    // The spare "x" keys of the probe fall on the end prompt and the closing menu. Only prompts
    // with a leading blank are counted; the end prompt has none, which is why one more key than
    // pages is needed below.
    pages = PagePauses(probe.console, " press any key to continue").size();
  }
  ASSERT_GE(pages, 1u);
  Headless h;
  h.console.Keys("1").Line("2").Keys("1").Keys(std::string(pages + 1, 'M'));
  SubgroupMenu(h.ctx);
  // With no key left over, it is certain that no "M" at a pause left the menu early.
  EXPECT_EQ(h.console.keys_left(), 0u);

  const auto pauses = PagePauses(h.console, " press any key to continue");
  ASSERT_EQ(pauses.size(), pages);
  const std::vector<std::string> first = Rows(*pauses.front());
  EXPECT_EQ(first[0], "");
  EXPECT_EQ(first[1], "               SUBGROUPS OF THE POINT GROUP 2/M3-5-");
  EXPECT_EQ(first[2], Dashes(72));
  EXPECT_EQ(first[3], "");
  std::string listed;
  for (int r = 5; r <= 21; ++r) listed += WithoutBlanks(first[static_cast<std::size_t>(r - 1)]);
  for (std::size_t p = 0; p < pauses.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(pauses[p]->Trimmed(22), " press any key to continue");
    if (p > 0) {
      for (int r = 1; r <= 21; ++r) listed += WithoutBlanks(pauses[p]->Trimmed(r));
    }
  }

  // The last page: the end of the list, the rule, three empty lines and the prompt.
  const platform::Snapshot& end = h.console.last();
  // Counts up from the cursor because the end of the list falls on no fixed row: prompt, three
  // empty rows, the rule, then the last names.
  const int prompt_row = end.cursor_row - 1;
  EXPECT_EQ(end.Trimmed(prompt_row), "press any key to continue");
  for (int r = prompt_row - 3; r < prompt_row; ++r) EXPECT_EQ(end.Trimmed(r), "");
  EXPECT_EQ(end.Trimmed(prompt_row - 4), Dashes(72));
  for (int r = 1; r < prompt_row - 4; ++r) listed += WithoutBlanks(end.Trimmed(r));

  std::string expected;
  for (int j = 1; j <= 163; ++j)
    expected += WithoutBlanks(TestTables().SubgroupName(tables::Notation::kInternational, j));
  EXPECT_EQ(listed, expected);
}

TEST(SubgroupsTest, NamesOfOneGroupPrintedThenClosingMenuOffersAnotherPointGroup) {
  Headless h;
  h.ctx.notation = tables::Notation::kSchoenflies;
  h.console.Keys("1").Line("1").Keys("2").Keys("1");
  EXPECT_THROW(SubgroupMenu(h.ctx), platform::ScriptExhausted);

  const std::string text = h.port.text();
  const std::string start = std::string(
                                "\x1b"
                                "CB\r\n"
                                "\x1bN\n\r\n"
                                "\x1b\x0f\r\n") +
                            "\r\n\r\n" + std::string(47, ' ') +
                            "SUBGROUPS OF THE POINT GROUP I\r\n" + "\r\n" + Dashes(128) +
                            "\r\n\r\n";
  ASSERT_EQ(text.substr(0, start.size()), start);
  // The first \r\n ends the last line of names, so that line reaches names without an end of its
  // own.
  const std::string finish = "\r\n" + Dashes(129) + "\r\n\x0c\r\n";
  // Guards the subtraction below: on a text shorter than start and finish together the unsigned
  // length would wrap.
  ASSERT_GE(text.size(), start.size() + finish.size());
  EXPECT_EQ(text.substr(text.size() - finish.size()), finish);
  const std::string names = text.substr(start.size(), text.size() - start.size() - finish.size());
  std::string expected;
  for (int j = 1; j <= 58; ++j)
    expected += WithoutBlanks(TestTables().SubgroupName(tables::Notation::kSchoenflies, j));
  std::string printed;
  // Takes the names line by line. For the last line find gives npos and min turns it into
  // names.size(); at then becomes size() + 2, which ends the loop.
  for (std::size_t at = 0; at < names.size();) {
    const std::size_t end = std::min(names.find("\r\n", at), names.size());
    EXPECT_LE(end - at, 136u);  // a printer line never passes the width
    printed += WithoutBlanks(names.substr(at, end - at));
    at = end + 2;
  }
  EXPECT_EQ(printed, expected);

  const std::vector<std::string> closing = Rows(h.console.snapshots().end()[-2]);
  // clang-format off
  const std::vector<std::string> expected_closing = {
      "",
      "                   1) CHOOSE ANOTHER POINT GROUP",
      "",
      "                   2) GOTO SUBGROUP MENU",
      "",
      "                   M) RETURN TO MAIN MENU",
      "",
      "press 1, 2, or M",
      "",
  };
  // clang-format on
  for (std::size_t r = 0; r < expected_closing.size(); ++r) {
    EXPECT_EQ(closing[r], expected_closing[r]) << r + 1;
  }
  EXPECT_EQ(h.console.last().Trimmed(2),
            "      CHOOSE WHICH OF THE ICOSAHEDRAL POINT GROUPS WHOSE SUBGROUPS");
}

// A stopped printout still ends its page: without the form feed the next printout would
// start in the middle of the sheet.
TEST(SubgroupsTest, NamesOfBothGroupsPrintoutStoppedByAKeyEndsItsPage) {
  Headless h;
  h.console.Keys("22").Typeahead("q");
  SubgroupMenu(h.ctx);
  EXPECT_EQ(h.console.keys_left(), 0u);
  const std::string text = h.port.text();
  EXPECT_NE(text.find("SUBGROUPS OF THE POINT GROUP 235\r\n"), std::string::npos);
  EXPECT_EQ(text.find("SUBGROUPS OF THE POINT GROUP 2/M3-5-"), std::string::npos);
  EXPECT_EQ(text.find('\x0c'), text.size() - 3);  // one form feed, at the end
}

TEST(SubgroupsTest, NamesOfBothGroupsOnScreenStopAtMainMenuKeyOrTypeaheadAfterEachGroup) {
  // After each group's list: "m" at its prompt, or a key typed ahead of the poll, leaves for
  // the main menu before point group 2 is shown.
  const std::string group2 = "               SUBGROUPS OF THE POINT GROUP 2/M3-5-";
  for (const char* ahead : {"", "q"}) {
    SCOPED_TRACE(ahead);
    Headless h;
    // With a key typed ahead the prompt gets an "x", so that only the poll can end the run;
    // otherwise "m" at the prompt has to.
    h.console.Keys("21").Keys(*ahead ? "x" : "m").Typeahead(ahead);
    SubgroupMenu(h.ctx);
    EXPECT_EQ(h.console.keys_left(), 0u);
    EXPECT_EQ(h.console.last().Trimmed(2), "               SUBGROUPS OF THE POINT GROUP 235");
    EXPECT_EQ(FindSnapshot(h.console, 2, group2), nullptr);
  }

  // Without such a key both lists are shown and the closing menu stands on a cleared screen.
  Headless h;
  // Twelve keys are enough for the prompt of group 1 and the pauses of group 2. The spare ones
  // reach the closing menu, which offers only 1 and M, so the run stops there.
  h.console.Keys("21").Keys(std::string(12, 'x'));
  EXPECT_THROW(SubgroupMenu(h.ctx), platform::ScriptExhausted);
  EXPECT_NE(FindSnapshot(h.console, 2, group2), nullptr);
  const std::vector<std::string> expected = {"",
                                             "",
                                             "                 1) GOTO SUBGROUP MENU",
                                             "",
                                             "                          OR",
                                             "",
                                             "                 M) GOTO MAIN MENU",
                                             "",
                                             "",
                                             "",
                                             "press 1 or M",
                                             ""};
  const std::vector<std::string> rows = Rows(h.console.last());
  for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(rows[r], expected[r]) << r + 1;
  EXPECT_TRUE(h.port.bytes().empty());
}

TEST(SubgroupsTest, ClosingMenusAfterFullPrintoutsLeadBackToTheSubgroupMenu) {
  struct Case {
    const char* printout;  // keys from the subgroup menu to the end of a printout
    const char* back;      // the closing-menu key for the subgroup menu
    const char* option_row3;
    const char* prompt_row11;
  };
  // The first case prints the names of both groups, the second the elements of all subgroups of
  // group 2. Their closing menus differ: the way back to the subgroup menu is "1" in one and "2"
  // in the other.
  const Case cases[] = {
      {"22", "1", "                 1) GOTO SUBGROUP MENU", "press 1 or M"},
      {"42\r2", "2", "                         1) CHOOSE ANOTHER POINTGROUP", "choose 1, 2, or M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printout);
    Headless h;
    h.console.Keys(c.printout).Keys(c.back).Keys("M");
    SubgroupMenu(h.ctx);
    const std::vector<std::string> closing = Rows(h.console.snapshots().end()[-2]);
    EXPECT_EQ(closing[2], c.option_row3);
    EXPECT_EQ(closing[10], c.prompt_row11);
    EXPECT_EQ(h.console.last().Trimmed(2), "                           SUBGROUP MENU");
    const std::string text = h.port.text();
    EXPECT_EQ(text.find('\x0c'), text.size() - 3);  // one form feed, at the end
  }
}

TEST(SubgroupsTest, ElementsOfAllSubgroupsOnScreenEndAtMainMenuKey) {
  Headless h;
  // "x" goes on from subgroup 1 to subgroup 2 and "M" leaves there, so the last two snapshots are
  // the listings of subgroups 1 and 2.
  h.console.Keys("4").Line("1").Keys("1").Keys("x").Keys("M");
  SubgroupMenu(h.ctx);
  EXPECT_EQ(h.console.keys_left(), 0u);
  const std::vector<std::string> expected = {
      "",
      "",
      "THE ELEMENTS OF THE SUBGROUP 3(1 4 3) OF 235",
      "",
      "   SUBGROUP # 2  OF  58  SUBGROUPS",
      "",
      Dashes(73),
      "1             3(1 4 3)      3(2)(1 4 3)",
      Dashes(73),
      "",
      "",
      "press any key to continue",
      "",
  };
  const std::vector<std::string> rows = Rows(h.console.last());
  for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(rows[r], expected[r]) << r + 1;
  EXPECT_EQ(h.console.snapshots().end()[-2].Trimmed(5), "   SUBGROUP # 1  OF  58  SUBGROUPS");
}

TEST(SubgroupsTest, ElementsOfAllSubgroupsPrintoutStoppedByAKeyEndsItsPage) {
  Headless h;
  h.console.Keys("4").Line("1").Keys("2").Typeahead("q");
  SubgroupMenu(h.ctx);
  EXPECT_EQ(h.console.keys_left(), 0u);
  // The set-up and the heading come once, then subgroup 1 alone. Its single symbol "1" is followed
  // by 13 blanks because the zone advance fills the zone of 14.
  const std::string expected =
      std::string(
          "\x1b"
          "CB\r\n"
          "\x1bN\n\r\n"
          "\x1b\x0f\r\n") +
      "\r\n" + std::string(45, ' ') + "THE ELEMENTS OF THE SUBGROUPS OF 235\r\n" + "\r\n\r\n" +
      "THE ELEMENTS OF THE SUBGROUP 1 OF 235\r\n" + "\r\n" + Dashes(130) + "\r\n" + "1" +
      std::string(13, ' ') + "\r\n" + Dashes(130) + "\r\n" + "\r\n\r\n" + "\x0c\r\n";
  EXPECT_EQ(h.port.text(), expected);
  EXPECT_EQ(h.console.screen().RowText(3).substr(0, 16), "        printing");
}

TEST(SubgroupsTest, ElementsOfOneSubgroupPrintout) {
  Headless h;
  h.console.Keys("3").Line("1");
  h.console.Keys(std::string(ChoicePages(1, tables::Notation::kInternational), 'x'))
      .Line("37")
      .Keys("2")
      .Keys("x")
      .Keys("M");
  SubgroupMenu(h.ctx);
  std::string symbols;
  // The stored order of subgroup 37 is not ascending, and the printout must keep it.
  for (int e : {1, 20, 60, 3, 17, 58}) {
    // Pads to the next multiple of 14: 22 characters get 6 blanks, and the outer % 14 adds none at
    // 0 or 28 instead of a whole empty zone.
    symbols.resize(symbols.size() + (14 - symbols.size() % 14) % 14, ' ');
    symbols += TestTables().Symbol(tables::Notation::kInternational, e);
  }
  symbols.resize(6 * 14, ' ');  // the zone advance after the sixth symbol sends blanks
  const std::string expected = std::string(
                                   "\x1b"
                                   "CB\r\n"
                                   "\x1bN\n\r\n"
                                   "\x1b\x0f\r\n") +
                               "\r\n\r\n" + "THE ELEMENTS OF THE SUBGROUP 3(4 5 9)2 OF 235\r\n" +
                               "\r\n" + Dashes(130) + "\r\n" + symbols + "\r\n" + Dashes(130) +
                               "\r\n" + "\x0c\r\n";
  EXPECT_EQ(h.port.text(), expected);
  EXPECT_EQ(h.console.snapshots().end()[-2].Trimmed(1), "press any key to continue");
}

}  // namespace
}  // namespace ico::features::subgroups
