/*
 * Runs the normalizer feature from start to finish with scripted keys and compares its menus,
 * reports, waits and printer bytes with the expected text. A script follows the path of the
 * dialogue: point group, submenu entry, the element, subset or subgroup where one is asked for,
 * then 1 for the screen or 2 for the printer, and finally the closing menu. The whole script must
 * be queued before Normalizers is called, since that call returns only when the dialogue is over.
 * The first group of tests covers normalizers of elements, subsets and subgroups; the second
 * covers the list of normal and non-normal subgroups, where page breaks and names that reach the
 * screen's edge matter most.
 */
#include "features/normalizers/normalizers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless.h"
#include "support/student.h"

namespace ico::features::normalizers {
namespace {

using Rows = std::vector<std::string>;
using support::FindSnapshot;
using support::Top;

// The report screen of this feature.
Rows ReportScreen(const platform::ScriptedConsole& console) {
  return support::ReportScreen(console, " THE NORMALIZER ");
}

// Returns no rows when the screen is too short, so the comparison fails with a readable message
// instead of reading past the end.
Rows Slice(const Rows& rows, std::size_t first, std::size_t count) {
  if (rows.size() < first + count) return {};
  return Rows(rows.begin() + static_cast<long>(first),
              rows.begin() + static_cast<long>(first + count));
}

// Eleven rows, the same number that the tests pass to Top when they check that the dialogue ended
// at this menu.
const Rows kClosingMenu{"",
                        "",
                        "       1) CHOOSE A DIFFERENT POINT GROUP",
                        "",
                        "       2) GOTO NORMALIZER SUBMENU",
                        "",
                        "       M) GOTO MAIN MENU",
                        "",
                        "",
                        " choose 1, 2, or M",
                        ""};

// Non-normal subgroups start in column 54. A name of 27 characters thus ends exactly in column 80,
// which the tests of the list depend on.
constexpr std::string_view kRight = "                                                     ";  // 53

// The 5 lies just outside the range 1 to 4: it beeps once and leaves the submenu standing, and M
// then leaves the feature.
TEST(NormalizersTest, SubmenuNamesTheGroupAndTheNormalSubgroupEntry) {
  support::Headless h;
  support::Student student(h.console);
  student.Line("2").Keys("5M");
  Normalizers(h.ctx);
  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_EQ(support::Rows(h.console.snapshots().front())[1],
            "              CHOOSE ONE OF THE ICOSAHEDRAL POINT GROUPS");
  // clang-format off
  EXPECT_EQ(Top(h.console.last(), 16),
            (Rows{
                "",
                "",
                "                   NORMALIZER SUBMENU",
                "",
                "   1) DETERMINE THE NORMALIZER OF A SINGLE ELEMENT OF 2/M3-5-",
                "",
                "   2) DETERMINE THE NORMALIZER OF AN ARBITRARY SUBSET OF",
                "                   ELEMENTS OF 2/M3-5-",
                "",
                "   3) DETERMINE THE NORMALIZER OF A SUBGROUP OF 2/M3-5-",
                "",
                "   4) DETERMINE THE NORMAL AND NON-NORMAL SUBGROUPS OF 2/M3-5-",
                "",
                "",
                "choose 1 - 4",
                "",
            }));
  // clang-format on
}

// The normalizer has ten elements here. Each name is followed by a blank; the first row of the
// list ends in column 79 and its blank fills column 80, so the next row starts with a name. The
// prompt follows the last element on the same row, with no line end before it.
TEST(NormalizersTest, MatchedElementNormalizerPromptsOnTheListLine) {
  support::RecordingHeadless h;
  support::Student student(h.console);
  // Group 2, submenu entry 1, element 13, output to the screen, a blank for the wait after the
  // report, and M at the closing menu.
  student.Line("2").Keys("1").Line("13").Keys("1").Keys(" ").Keys("M");
  Normalizers(h.ctx);
  EXPECT_TRUE(
      support::ShowsText(h.console.snapshots()[FindSnapshot(h.console, "WHOSE NORMALIZER")],
                         " CHOOSE THE ELEMENT OF THE POINT GROUP 2/M3-5- WHOSE NORMALIZER"));
  // This notice stands on the screen only during the calculation, so it is looked up among the
  // presented screens and not in the final one.
  EXPECT_EQ(h.console.presented.front()[0],
            "calculating normalizer of the element 5(1-12) of the point group 2/M3-5-");
  // clang-format off
  EXPECT_EQ(
      Slice(ReportScreen(h.console), 0, 8),
      (Rows{
          "",
          " THE NORMALIZER OF THE ELEMENT 5(1-12) IN THE POINT GROUP 2/M3-5-",
          " IS THE SUBGROUP 5-(1-12)",
          "",
          "",
          " THE ELEMENTS OF THE NORMALIZER ARE: 1 5(1-12) 5(2)(1-12) 5(3)(1-12) 5(4)(1-12)",
          "1- 5-(1-12) 5-(7)(1-12) 5-(3)(1-12) 5-(9)(1-12) press any key to continue",
          "",
      }));
  // clang-format on
  EXPECT_EQ(Top(h.console.last(), 11), kClosingMenu);
}

// Element 61 is the inversion, which commutes with every element, so its normalizer is the whole
// group and the heading says POINT GROUP instead of SUBGROUP. Some rows of the list begin with a
// blank: when a name ends in column 80, the blank after it moves to the next row. The first row
// shows this, as 3(2)(1 4 3) fills it to the edge. Unlike the shorter list above, this one has an
// empty row before its prompt.
TEST(NormalizersTest, WholeGroupElementNormalizerListsAllOfIh) {
  support::Headless h;
  support::Student student(h.console);
  student.Line("2").Keys("1").Line("61").Keys("1").Keys(" ").Keys("M");
  Normalizers(h.ctx);
  EXPECT_EQ(
      Slice(ReportScreen(h.console), 0, 24),
      (Rows{"",
            " THE NORMALIZER OF THE ELEMENT 1- IN THE POINT GROUP 2/M3-5-",
            " IS THE POINT GROUP 2/M3-5-",
            "",
            "",
            " THE ELEMENTS OF THE NORMALIZER ARE: 1 2(4 5) 2(3 8) 2(1 2) 3(1 4 3) 3(2)(1 4 3)",
            " 3(2 3 7) 3(2)(2 3 7) 3(1 6 5) 3(2)(1 6 5) 3(4 9 8) 3(2)(4 9 8) 5(1-12)",
            "5(3)(4-11) 2(5 10) 3(2)(1 2 6) 2(1 3) 5(4)(3-10) 5(2)(2-9) 3(4 5 9) 2(1 5)",
            "5(4)(5-7) 3(3 4 8) 5(2)(6-8) 5(2)(1-12) 3(2)(3 4 8) 2(2 7) 5(4)(6-8) 3(2)(1 3 2)",
            " 5(5-7) 2(2 6) 5(2)(4-11) 3(2)(1 5 4) 5(2-9) 5(2)(3-10) 2(5 6) 5(3)(1-12)",
            "3(2)(3 8 7) 2(4 9) 5(3-10) 5(4)(2-9) 3(1 5 4) 5(3)(6-8) 2(3 4) 5(4)(4-11)",
            "3(1 2 6) 2(2 3) 5(3)(5-7) 5(4)(1-12) 5(2)(5-7) 2(4 8) 3(1 3 2) 5(4-11) 2(1 4)",
            "3(3 8 7) 5(3)(3-10) 5(6-8) 2(1 6) 5(3)(2-9) 3(2)(4 5 9) 1- M(4 5) M(3 8) M(1 2)",
            "3-(1 4 3) 3-(5)(1 4 3) 3-(2 3 7) 3-(5)(2 3 7) 3-(1 6 5) 3-(5)(1 6 5) 3-(4 9 8)",
            "3-(5)(4 9 8) 5-(1-12) 5-(3)(4-11) M(5 10) 3-(5)(1 2 6) M(1 3) 5-(9)(3-10)",
            "5-(7)(2-9) 3-(4 5 9) M(1 5) 5-(9)(5-7) 3-(3 4 8) 5-(7)(6-8) 5-(7)(1-12)",
            "3-(5)(3 4 8) M(2 7) 5-(9)(6-8) 3-(5)(1 3 2) 5-(5-7) M(2 6) 5-(7)(4-11)",
            "3-(5)(1 5 4) 5-(2-9) 5-(7)(3-10) M(5 6) 5-(3)(1-12) 3-(5)(3 8 7) M(4 9) 5-(3-10)",
            " 5-(9)(2-9) 3-(1 5 4) 5-(3)(6-8) M(3 4) 5-(9)(4-11) 3-(1 2 6) M(2 3) 5-(3)(5-7)",
            "5-(9)(1-12) 5-(7)(5-7) M(4 8) 3-(1 3 2) 5-(4-11) M(1 4) 3-(3 8 7) 5-(3)(3-10)",
            "5-(6-8) M(1 6) 5-(3)(2-9) 3-(5)(4 5 9)",
            "",
            "press any key to continue",
            ""}));
}

TEST(NormalizersTest, SubgroupNormalizerEndsWithFiveLineEnds) {
  support::RecordingHeadless h;
  support::Student student(h.console);
  // The whole group's 120 elements once scrolled the heading away; the report now pages before
  // a row would go unread: heading and list on the first page, the five line ends and the
  // prompt on the next.
  student.Line("2").Keys("3").Line("163").Keys("1").Keys(" ").Keys("M");
  Normalizers(h.ctx);
  EXPECT_EQ(h.console.presented.front()[0], "calculating normalizer of 235 in 2/M3-5-");
  EXPECT_TRUE(
      support::ShowsText(h.console.snapshots()[FindSnapshot(h.console, "WHOSE NORMALIZER YOU")],
                         " CHOOSE THE SUBGROUP OF 2/M3-5- WHOSE NORMALIZER YOU"));
  // Counts rows that scrolled off before the user had a chance to read them; paging has to keep
  // this at zero even with 120 elements.
  EXPECT_EQ(h.console.screen().unseen_rows_lost(), 0);
  const std::size_t report = FindSnapshot(h.console, " THE ELEMENTS OF THE NORMALIZER ARE: ");
  // The page after the report is read further down, so it has to exist.
  ASSERT_LT(report + 1, h.console.snapshots().size());
  const Rows first = support::Rows(h.console.snapshots()[report]);
  EXPECT_EQ(Slice(first, 0, 3),
            (Rows{"", " THE NORMALIZER OF THE SUBGROUP 235 IN THE POINT GROUP 2/M3-5-",
                  " IS THE POINT GROUP 2/M3-5-"}));
  // clang-format off
  EXPECT_EQ(Slice(first, 19, 4),
            (Rows{
                "5-(9)(1-12) 5-(7)(5-7) M(4 8) 3-(1 3 2) 5-(4-11) M(1 4) 3-(3 8 7) 5-(3)(3-10)",
                "5-(6-8) M(1 6) 5-(3)(2-9) 3-(5)(4 5 9)",
                "press any key to continue",
                "",
            }));
  // clang-format on
  EXPECT_EQ(Top(h.console.snapshots()[report + 1], 7),
            (Rows{"", "", "", "", "", "press any key to continue", ""}));
  // Both waits have been answered by now, and the dialogue stands at its closing menu.
  EXPECT_EQ(Top(h.console.last(), 11), kClosingMenu);
}

// The same subset is sent once to the screen and once to the printer, because the two layouts
// differ: the screen gives the heading two rows, while the paper joins both parts in one line.
TEST(NormalizersTest, SubsetNormalizerOnScreenAndOnThePrinter) {
  // The two blanks before IN are intended: each element of the subset brings its own trailing
  // blank, and the words that follow start with another.
  const Rows heading{
      " THE NORMALIZER OF THE ARBITRARY SUBSET 2(4 5) 2(3 8)  IN THE POINT GROUP 235",
      " IS THE SUBGROUP 2(4 5)2(3 8)2(1 2)"};
  {
    support::RecordingHeadless h;
    support::Student student(h.console);
    // After each element the dialogue asks whether there is another: Y leads to element 3, and N
    // closes the subset of two.
    student.Line("1").Keys("2").Line("2").Keys("Y").Line("3").Keys("N").Keys("1").Keys(" ").Keys(
        "M");
    Normalizers(h.ctx);
    EXPECT_EQ(h.console.presented.front()[0], "calculating normalizer of arbitrary subset of 235");
    // clang-format off
    EXPECT_EQ(Slice(ReportScreen(h.console), 0, 9),
              (Rows{
                  "",
                  heading[0],
                  heading[1],
                  "",
                  "",
                  " THE ELEMENTS OF THE NORMALIZER ARE: 1 2(4 5) 2(3 8) 2(1 2)",
                  "",
                  "press any key to continue",
                  "",
              }));
    // clang-format on
  }
  {
    support::RecordingHeadless h;
    support::Student student(h.console);
    // No blank stands between the 2 for the printer and the M, because the printed subset goes
    // straight to the closing menu. A wait there would take the M for itself.
    student.Line("1").Keys("2").Line("2").Keys("Y").Line("3").Keys("N").Keys("2").Keys("M");
    Normalizers(h.ctx);
    // One printed heading line, three line ends before the form feed, no wait afterwards.
    EXPECT_EQ(h.port.text(),
              "\x1b"
              "CB\r\n\x1bN\n\r\n\x1b\x0f\r\n"
              "\r\n\r\n" +
                  heading[0] + heading[1] +
                  "\r\n"
                  "\r\n\r\n"
                  " THE ELEMENTS OF THE NORMALIZER ARE: 1 2(4 5) 2(3 8) 2(1 2) \r\n\r\n\r\n"
                  "\x0c\r\n");
    // The printing notice is the last screen presented, after the one for the calculation.
    EXPECT_EQ(h.console.presented.back()[0], "printing normalizer, please wait");
    EXPECT_EQ(Top(h.console.last(), 11), kClosingMenu);
  }
}

// A single element differs from a subset on paper: the heading takes two lines, the form feed
// follows the last element directly, and a wait comes after the printing, which the blank in the
// script answers.
TEST(NormalizersTest, PrintedElementNormalizerWaitsAfterPrinting) {
  support::Headless h;
  support::Student student(h.console);
  student.Line("1").Keys("1").Line("2").Keys("2").Keys(" ").Keys("M");
  Normalizers(h.ctx);
  EXPECT_EQ(h.port.text(),
            "\x1b"
            "CB\r\n\x1bN\n\r\n\x1b\x0f\r\n"
            "\r\n\r\n"
            " THE NORMALIZER OF THE ELEMENT 2(4 5) IN THE POINT GROUP 235\r\n"
            " IS THE SUBGROUP 2(4 5)2(3 8)2(1 2)\r\n"
            "\r\n\r\n"
            " THE ELEMENTS OF THE NORMALIZER ARE: 1 2(4 5) 2(3 8) 2(1 2) \x0c\r\n");
  // The snapshot right after the choice of device is the wait, as nothing else asks for a key in
  // between.
  const std::size_t after = FindSnapshot(h.console, "2) PRINT TO PRINTER") + 1;
  ASSERT_LT(after, h.console.snapshots().size());
  EXPECT_EQ(Top(h.console.snapshots()[after], 7),
            (Rows{"", "", "", "", "", "press any key to continue", ""}));
}

// The 58 entries fall into pages of 14, 21, 21 and 2. The first page holds fewer because the title
// and column headings take up its top rows. All the names shown here fit in one row each, so the
// entries can be counted by rows.
TEST(NormalSubgroupsListTest, SchoenfliesPagesOfIHold14And21And21AndTwo) {
  support::Headless h;
  // The notation has to be set before the run, as both the title and the names of the subgroups
  // follow it.
  h.ctx.notation = tables::Notation::kSchoenflies;
  support::Student student(h.console);
  student.Line("1").Keys("4").Keys("1").Keys(" ").Keys("M");
  Normalizers(h.ctx);
  // Four prompts appear but the script holds a single blank: the student helper turns the three
  // full pages, which leaves the blank for the last prompt.
  EXPECT_EQ(student.pages_turned(), 3);

  const auto& t = support::TestTables();
  // Builds the expected row of a non-normal subgroup: the name as the test tables give it, set in
  // the right-hand column.
  auto right = [&](int entry) {
    return std::string(kRight) + std::string(t.SubgroupName(tables::Notation::kSchoenflies, entry));
  };
  const std::size_t first =
      FindSnapshot(h.console, "NORMAL AND NON-NORMAL SUBGROUPS OF THE POINT GROUP");
  // Pages up to first + 3 are compared below, so all four have to be there.
  ASSERT_LT(first + 3, h.console.snapshots().size());
  // The device is asked before anything is computed.
  EXPECT_TRUE(support::ShowsText(h.console.snapshots()[first - 1], "2) PRINT TO PRINTER"));

  Rows page_one{"",
                "NORMAL AND NON-NORMAL SUBGROUPS OF THE POINT GROUP I",
                "",
                "",
                "",
                "     NORMAL SUBGROUPS                         NON-NORMAL SUBGROUPS",
                "-----------------------------------------------------------------------",
                "",
                "         C1"};
  // Entry 1 is the trivial subgroup C1, which is normal and stands in the left-hand column, so the
  // right-hand rows begin with entry 2.
  for (int entry = 2; entry <= 14; ++entry) page_one.push_back(right(entry));
  page_one.insert(page_one.end(), {"press any key to continue", "", ""});
  EXPECT_EQ(support::Rows(h.console.snapshots()[first]), page_one);

  // Each pair holds the page's distance from the first one and its first entry: 15 to 35, then 36
  // to 56. These pages have an empty top row and no repeated headings.
  for (const auto& [page, first_entry] : {std::pair{1, 15}, std::pair{2, 36}}) {
    SCOPED_TRACE(page);
    Rows expected{""};
    for (int entry = first_entry; entry < first_entry + 21; ++entry)
      expected.push_back(right(entry));
    expected.insert(expected.end(), {"press any key to continue", "", ""});
    EXPECT_EQ(support::Rows(h.console.snapshots()[first + static_cast<std::size_t>(page)]),
              expected);
  }
  EXPECT_EQ(Top(h.console.snapshots()[first + 3], 5),
            (Rows{"", right(57), right(58), "press any key to continue", ""}));
  EXPECT_EQ(Top(h.console.last(), 11), kClosingMenu);
}

// A name that fills column 80 moves the cursor to the next row by itself, and the line end after
// the name then leaves that row empty. Five such names take ten rows here, while the short 235
// that follows takes one.
TEST(NormalSubgroupsListTest, LongestNameEndsInColumn80AndLeavesAnEmptyRow) {
  support::Headless h;
  support::Student student(h.console);
  student.Line("2").Keys("4").Keys("1").Keys(" ").Keys("M");
  Normalizers(h.ctx);
  const std::size_t last_page = FindSnapshot(h.console, "M3(4 9 8/1 6 5/2 3 7/1 4 3)");
  ASSERT_LT(last_page, h.console.snapshots().size());
  const std::string name_158 = std::string(kRight) + "M3(4 9 8/1 6 5/2 3 7/1 4 3)";
  // Pins the length that the test rests on: 53 blanks and 27 characters.
  ASSERT_EQ(name_158.size(), 80u);
  // clang-format off
  EXPECT_EQ(Top(h.console.snapshots()[last_page], 14),
            (Rows{
                "",
                name_158,
                "",
                std::string(kRight) + "M3(2 3 7/1 2 6/3 4 8/1 5 4)",
                "",
                std::string(kRight) + "M3(1 4 3/1 2 6/3 8 7/4 5 9)",
                "",
                std::string(kRight) + "M3(4 9 8/1 3 2/3 8 7/1 5 4)",
                "",
                std::string(kRight) + "M3(1 6 5/1 3 2/3 4 8/4 5 9)",
                "",
                "         235",
                "press any key to continue",
                "",
            }));
  // clang-format on
}

// In I the five names of 27 characters end in column 80; two of them push the cursor of the
// third page to row 24, where the prompt's line end scrolls the page's empty top row away.
TEST(NormalSubgroupsListTest, PromptOnTheLastRowStillEndsItsLineAndScrolls) {
  // The international names are longer than the Schoenflies ones, so the third page holds only
  // entries 36 to 55 and leaves three for the fourth, against two in the other notation.
  support::Headless h;
  support::Student student(h.console);
  student.Line("1").Keys("4").Keys("1").Keys(" ").Keys("M");
  Normalizers(h.ctx);
  EXPECT_EQ(student.pages_turned(), 3);

  const auto& t = support::TestTables();
  auto right = [&](int entry) {
    return std::string(kRight) +
           std::string(t.SubgroupName(tables::Notation::kInternational, entry));
  };
  // Entry 54 is the first of the five long names, and it is the one that starts the extra rows on
  // the third page.
  ASSERT_EQ(right(54).size(), 80u);
  // The headings stand on the first page alone, so this page is found by its first entry.
  const std::size_t third = FindSnapshot(h.console, right(36));
  ASSERT_LT(third + 1, h.console.snapshots().size());
  // The list starts directly with entry 36. An empty first row would mean that the prompt's line
  // end had not scrolled the page.
  Rows scrolled;
  for (int entry = 36; entry <= 54; ++entry) scrolled.push_back(right(entry));
  scrolled.insert(scrolled.end(), {"", right(55), "", "press any key to continue", "", ""});
  EXPECT_EQ(support::Rows(h.console.snapshots()[third]), scrolled);
  // Scrolling moves the text up but leaves the cursor on the same row, counted from 1.
  EXPECT_EQ(h.console.snapshots()[third].cursor_row, 24);
  EXPECT_EQ(
      Top(h.console.snapshots()[third + 1], 9),
      (Rows{"", right(56), "", right(57), "", right(58), "", "press any key to continue", ""}));
}

// On paper the 58 entries run on without prompts, and a name of 27 characters takes a single line,
// as the empty rows come from the width of the screen. The script therefore needs no blanks at
// all.
TEST(NormalSubgroupsListTest, PrintedListHasNoPageBreaksAndEndsWithAFormFeed) {
  support::Headless h;
  support::Student student(h.console);
  student.Line("1").Keys("4").Keys("2").Keys("2").Keys("4").Keys("2").Keys("M");
  Normalizers(h.ctx);
  const auto& t = support::TestTables();
  std::string list;
  list += "NORMAL AND NON-NORMAL SUBGROUPS OF THE POINT GROUP 235\r\n\r\n\r\n\r\n";
  list += "     NORMAL SUBGROUPS                         NON-NORMAL SUBGROUPS\r\n";
  list += "-----------------------------------------------------------------------\r\n\r\n";
  // The trivial subgroup, the only entry here in the left-hand column.
  list += "         1\r\n";
  for (int entry = 2; entry <= 58; ++entry) {
    list += std::string(kRight) +
            std::string(t.SubgroupName(tables::Notation::kInternational, entry)) + "\r\n";
  }
  // One form feed ends the whole list; none stands between the entries.
  list += "\x0c\r\n";
  // In this set-up the \n right after \x1bN is part of that command, in the place where the
  // multiplication tables send \x05; the line end is the \r\n that follows. The whole set-up is
  // sent again before every printout, not once per run.
  const std::string setup =
      "\x1b"
      "CB\r\n\x1bN\n\r\n\x1b\x0f\r\n";
  // "2" at the closing menu and "4" again give the same printout a second time.
  EXPECT_EQ(h.port.text(), setup + list + setup + list);
  EXPECT_EQ(Top(h.console.last(), 11), kClosingMenu);
}

}  // namespace
}  // namespace ico::features::normalizers
