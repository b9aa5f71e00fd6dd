/*
 * Runs the whole centralizer dialogue from scripted keys and compares the screens, progress texts
 * and printer bytes it leaves. A script must be queued before Centralizers is called, since the
 * call runs until M leaves the feature. A full script answers in turn the point group, the
 * submenu, the element, subset or subgroup, the output device, sometimes a wait for a key, and the
 * closing menu. The tests then look up snapshots by a piece of their text or by position from the
 * end.
 */
#include "features/centralizers/centralizers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless.h"
#include "support/student.h"

namespace ico::features::centralizers {
namespace {

using Rows = std::vector<std::string>;
using support::FindSnapshot;
using support::Top;

// The report screen of this feature.
Rows ReportScreen(const platform::ScriptedConsole& console) {
  // The search text fits both kinds of heading, THE CENTRALIZER OF and THE CENTRALIZER (CENTER)
  // OF, so one helper serves all reports.
  return support::ReportScreen(console, " THE CENTRALIZER ");
}

// Works on its own copy. resize cuts a longer screen and fills a shorter one with empty rows, so a
// missing row shows up as a mismatch rather than a read past the end.
Rows FirstRows(Rows rows, std::size_t count) {
  rows.resize(count);
  return rows;
}

// The top eleven rows of the menu that follows a report, shared by the tests that end there.
const Rows kClosingMenu{"",
                        "",
                        "       1) CHOOSE A DIFFERENT POINT GROUP",
                        "",
                        "       2) GOTO CENTRALIZER SUBMENU",
                        "",
                        "       M) GOTO MAIN MENU",
                        "",
                        "",
                        " choose 1, 2, or M",
                        ""};

TEST(CentralizersTest, SubmenuBeepsOnOtherKeysAndReturnsOnM) {
  support::Headless h;
  support::Student student(h.console);
  // The line picks point group 235. In the submenu 5, Return and 0 are refused with one beep each,
  // which makes the three beeps, and a lower-case m leaves.
  student.Line("1").Keys("5\r0m");
  Centralizers(h.ctx);
  EXPECT_EQ(h.console.beeps(), 3);
  // clang-format off
  EXPECT_EQ(Top(h.console.last(), 16),
            (Rows{
                "",
                "",
                "                   CENTRALIZER SUBMENU",
                "",
                "   1) DETERMINE THE CENTRALIZER OF A SINGLE ELEMENT OF 235",
                "",
                "   2) DETERMINE THE CENTRALIZER OF AN ARBITRARY SUBSET OF",
                "                   ELEMENTS OF 235",
                "",
                "   3) DETERMINE THE CENTRALIZER OF A SUBGROUP OF 235",
                "",
                "   4) DETERMINE THE CENTRALIZER (CENTER) OF 235",
                "",
                "",
                "choose 1 - 4",
                "",
            }));
  // clang-format on
  EXPECT_EQ(support::Rows(h.console.snapshots().front())[1],
            "              CHOOSE ONE OF ICOSAHEDRAL POINT GROUPS");
}

TEST(CentralizersTest, ElementCentralizerIsNamedAndListedInTableOrder) {
  support::RecordingHeadless h;
  support::Student student(h.console);
  // Point group 2, option 1, element 13, output to the screen, a blank to leave the report, M to
  // finish. Element 13 is a fivefold rotation with 12 conjugates among 120 elements, so 120 / 12 =
  // 10 elements commute with it: its five powers and their products with the inversion.
  student.Line("2").Keys("1").Line("13").Keys("1").Keys(" ").Keys("M");
  Centralizers(h.ctx);

  // The result is used as an index, so it is first checked against the number of snapshots; a text
  // that was not found must stop the test here.
  const std::size_t question = FindSnapshot(h.console, "WHOSE CENTRALIZER");
  ASSERT_LT(question, h.console.snapshots().size());
  // clang-format off
  EXPECT_EQ(Top(h.console.snapshots()[question], 6),
            (Rows{
                "",
                " CHOOSE THE ELEMENT OF THE POINT GROUP 2/M3-5- WHOSE CENTRALIZER",
                "                   YOU WANT TO CALCULATE",
                "",
                "",
                " 1 ) 1         2 ) 2(4 5)    3 ) 2(3 8)    4 ) 2(1 2)    5 ) 3(1 4 3)",
            }));
  // clang-format on
  ASSERT_FALSE(h.console.presented.empty());
  // The recording console also keeps the progress text, which is presented before the report
  // replaces it.
  EXPECT_EQ(h.console.presented.front()[0],
            "calculating centralizer of the element 5(1-12) of the point group 2/M3-5-");
  // The fifth symbol ends in column 80, so its blank opens the next row.
  // clang-format off
  EXPECT_EQ(
      FirstRows(ReportScreen(h.console), 10),
      (Rows{
          "",
          " THE CENTRALIZER OF THE ELEMENT 5(1-12) IN THE POINT GROUP 2/M3-5-",
          " IS THE SUBGROUP 5-(1-12)",
          "",
          "",
          " THE ELEMENTS OF THE CENTRALIZER ARE: 1 5(1-12) 5(2)(1-12) 5(3)(1-12) 5(4)(1-12)",
          " 1- 5-(1-12) 5-(7)(1-12) 5-(3)(1-12) 5-(9)(1-12)",
          "",
          "press any key to continue",
          "",
      }));
  // clang-format on
  EXPECT_EQ(Top(h.console.last(), 11), kClosingMenu);
  // A report sent to the screen must leave the printer port untouched.
  EXPECT_TRUE(h.port.bytes().empty());
}

TEST(CentralizersTest, WholeGroupResultsListEveryElementWithTheirOwnLineEnds) {
  struct Case {
    const char* what;
    char option;
    std::string choice;
    Rows heading;
    std::size_t prompt_row;  // five line ends after the list for an element, two for a subgroup
  };
  // Element 1 and subgroup 1 both commute with everything, so both cases list all 60 elements. The
  // heading differs by one word, and the prompt sits lower for the element.
  const Case cases[] = {
      {"element 1",
       '1',
       "1",
       {" THE CENTRALIZER OF THE ELEMENT 1 IN THE POINT GROUP 235", " IS THE POINT GROUP 235"},
       18},
      {"subgroup 1",
       '3',
       "1",
       {" THE CENTRALIZER OF THE SUBGROUP 1 IN THE POINT GROUP 235", " IS THE POINT GROUP 235"},
       15},
  };
  // The elements run in table order. A row is broken between symbols, where the next one would not
  // fit in 80 columns.
  const Rows list{" THE ELEMENTS OF THE CENTRALIZER ARE: 1 2(4 5) 2(3 8) 2(1 2) 3(1 4 3)",
                  "3(2)(1 4 3) 3(2 3 7) 3(2)(2 3 7) 3(1 6 5) 3(2)(1 6 5) 3(4 9 8) 3(2)(4 9 8)",
                  "5(1-12) 5(3)(4-11) 2(5 10) 3(2)(1 2 6) 2(1 3) 5(4)(3-10) 5(2)(2-9) 3(4 5 9)",
                  "2(1 5) 5(4)(5-7) 3(3 4 8) 5(2)(6-8) 5(2)(1-12) 3(2)(3 4 8) 2(2 7) 5(4)(6-8)",
                  "3(2)(1 3 2) 5(5-7) 2(2 6) 5(2)(4-11) 3(2)(1 5 4) 5(2-9) 5(2)(3-10) 2(5 6)",
                  "5(3)(1-12) 3(2)(3 8 7) 2(4 9) 5(3-10) 5(4)(2-9) 3(1 5 4) 5(3)(6-8) 2(3 4)",
                  "5(4)(4-11) 3(1 2 6) 2(2 3) 5(3)(5-7) 5(4)(1-12) 5(2)(5-7) 2(4 8) 3(1 3 2)",
                  "5(4-11) 2(1 4) 3(3 8 7) 5(3)(3-10) 5(6-8) 2(1 6) 5(3)(2-9) 3(2)(4 5 9)"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::Headless h;
    support::Student student(h.console);
    // The option is a single char, and std::string(1, c.option) turns it into the one-key text
    // that Keys takes.
    student.Line("1").Keys(std::string(1, c.option)).Line(c.choice).Keys("1").Keys(" ").Keys("M");
    Centralizers(h.ctx);
    // One empty row, two heading rows, two empty rows and eight list rows make 13. The loop pads
    // to prompt_row - 1, so the element case adds 4 rows and puts the prompt on row 18, and the
    // subgroup case adds 1 and puts it on row 15.
    Rows expected{""};
    expected.insert(expected.end(), c.heading.begin(), c.heading.end());
    expected.insert(expected.end(), {"", ""});
    expected.insert(expected.end(), list.begin(), list.end());
    while (expected.size() < c.prompt_row - 1) expected.push_back("");
    expected.push_back("press any key to continue");
    expected.push_back("");
    EXPECT_EQ(FirstRows(ReportScreen(h.console), c.prompt_row + 1), expected);
  }
}

TEST(CentralizersTest, SubsetReportNamesTheSubsetInTheOrderOfEntry) {
  support::RecordingHeadless h;
  support::Student student(h.console);
  // Y after an element asks for another and N closes the subset. 25 is entered before 13, so the
  // heading must name 5(2)(1-12) first, against table order. 25 is the square of 13, so the subset
  // has the same centralizer as 13 alone: five rotations, since 235 holds no inversion.
  student.Line("1").Keys("2").Line("25").Keys("Y").Line("13").Keys("N").Keys("1").Keys(" ").Keys(
      "M");
  Centralizers(h.ctx);
  // front() on an empty vector is undefined, so the test has to stop here if nothing was
  // presented.
  ASSERT_FALSE(h.console.presented.empty());
  EXPECT_EQ(h.console.presented.front()[0], "calculating centralizer of arbitrary subset of 235");
  // The list's last symbol ends in column 80: the first of the five line ends follows its
  // blank on the next row.
  // clang-format off
  EXPECT_EQ(
      FirstRows(ReportScreen(h.console), 13),
      (Rows{
          "",
          " THE CENTRALIZER OF THE ARBITRARY SUBSET 5(2)(1-12) 5(1-12)  IN THE POINT GROUP",
          "235 IS THE SUBGROUP 5(1-12)",
          "",
          "",
          " THE ELEMENTS OF THE CENTRALIZER ARE: 1 5(1-12) 5(2)(1-12) 5(3)(1-12) 5(4)(1-12)",
          "",
          "",
          "",
          "",
          "",
          "press any key to continue",
          "",
      }));
  // clang-format on
}

TEST(CentralizersTest, SubgroupCentralizerMatchedEndsTheListWithOneLineEnd) {
  support::RecordingHeadless h;
  support::Student student(h.console);
  // Entry 43 combines a fivefold axis with twofold rotations that reverse it. Besides the
  // identity, only the inversion commutes with all of them, so the list is 1 1- and the prompt
  // stands on the very next row.
  student.Line("2").Keys("3").Line("43").Keys("1").Keys(" ").Keys("M");
  Centralizers(h.ctx);
  // YOU is part of the search text because the subgroup question has it on the same row, while the
  // element question breaks the line before it.
  const std::size_t question = FindSnapshot(h.console, "WHOSE CENTRALIZER YOU");
  ASSERT_LT(question, h.console.snapshots().size());
  // clang-format off
  EXPECT_EQ(Top(h.console.snapshots()[question], 4),
            (Rows{
                " CHOOSE THE SUBGROUP OF 2/M3-5- WHOSE CENTRALIZER YOU",
                "                          WANT TO DETERMINE",
                "",
                " 1 )  1        2 )  3(1 4 3)               3 )  3(2 3 7)",
            }));
  // clang-format on
  EXPECT_EQ(h.console.presented.front()[0], "calculating centralizer of 5(1-12)2 in 2/M3-5-");
  // clang-format off
  EXPECT_EQ(FirstRows(ReportScreen(h.console), 8),
            (Rows{
                "",
                " THE CENTRALIZER OF THE SUBGROUP 5(1-12)2 IN THE POINT GROUP 2/M3-5-",
                " IS THE SUBGROUP 1-",
                "",
                "",
                " THE ELEMENTS OF THE CENTRALIZER ARE: 1 1-",
                "press any key to continue",
                "",
            }));
  // clang-format on
}

TEST(CentralizersTest, CentreOnTheScreenHasTwoHeadingLines) {
  support::Headless h;
  // The notation is read from the context, so it has to be set before the call. It changes the
  // names on the screen, such as Ih for 2/M3-5-, but not the elements found.
  h.ctx.notation = tables::Notation::kSchoenflies;
  support::Student student(h.console);
  student.Line("2").Keys("4").Keys("1").Keys(" ").Keys("2").Keys("m");
  Centralizers(h.ctx);
  // clang-format off
  EXPECT_EQ(FirstRows(ReportScreen(h.console), 9),
            (Rows{
                "",
                " THE CENTRALIZER (CENTER) OF THE POINT GROUP Ih",
                " IS THE SUBGROUP I",
                "",
                "",
                " THE ELEMENTS OF THE CENTRALIZER (CENTER) ARE: C1 I",
                "",
                "press any key to continue",
                "",
            }));
  // clang-format on
  // "2" at the closing menu goes back to the submenu of the same group.
  EXPECT_EQ(support::Rows(h.console.last())[4],
            "   1) DETERMINE THE CENTRALIZER OF A SINGLE ELEMENT OF Ih");
}

TEST(CentralizersTest, PrintedCentreHasOneHeadingLineAndWaitsAfterPrinting) {
  support::RecordingHeadless h;
  support::Student student(h.console);
  // The second 2 chooses the printer and the blank answers the wait after printing. The 1 then
  // goes back to the choice of point group, so a new group has to be entered before M can leave
  // from the submenu.
  student.Line("2").Keys("4").Keys("2").Keys(" ").Keys("1").Line("1").Keys("M");
  Centralizers(h.ctx);
  // The escape byte stands in a literal of its own because a hex escape takes in every hex digit
  // after it: joined to CB it would be read as one number. N is no hex digit, so the next escape
  // needs no break.
  const std::string expected =
      "\x1b"
      "CB\r\n"
      "\x1bN\n\r\n"
      "\x1b\x0f\r\n"
      "\r\n\r\n"
      " THE CENTRALIZER (CENTER) OF THE POINT GROUP 2/M3-5- IS THE SUBGROUP 1-\r\n"
      "\r\n\r\n"
      " THE ELEMENTS OF THE CENTRALIZER (CENTER) ARE: 1 1- \x0c\r\n";
  // The whole byte stream is compared, from the set-up codes to the form feed that ends the page,
  // so an extra or missing line end fails too.
  EXPECT_EQ(h.port.text(), expected);
  EXPECT_EQ(h.console.presented.back()[0], "printing center, please wait");
  // After printing: a cleared screen, two line ends and the prompt.
  const std::size_t after = FindSnapshot(h.console, "press any key to continue");
  // after is the screen that waits for a key. The blank and then the 1 each lead one screen
  // further, so the choice of point group is expected at after + 2.
  ASSERT_LT(after, h.console.snapshots().size());
  EXPECT_EQ(Top(h.console.snapshots()[after], 4), (Rows{"", "", "press any key to continue", ""}));
  // "1" at the closing menu goes back to the choice of point group.
  EXPECT_EQ(support::Rows(h.console.snapshots()[after + 2])[1],
            "              CHOOSE ONE OF ICOSAHEDRAL POINT GROUPS");
}

TEST(CentralizersTest, PrintedSubgroupCentralizerGoesToTheClosingMenuAtOnce) {
  support::Headless h;
  support::Student student(h.console);
  // No blank follows the printer choice here: the next key, M, already belongs to the closing
  // menu.
  student.Line("1").Keys("3").Line("12").Keys("2").Keys("M");
  Centralizers(h.ctx);
  // A rotation in 235 that commutes with a fivefold rotation must share its axis, so entry 12 is
  // its own centralizer. Unlike the printed centre, this heading takes two lines, and three line
  // ends come between the list and the form feed.
  const std::string expected =
      "\x1b"
      "CB\r\n\x1bN\n\r\n\x1b\x0f\r\n"
      "\r\n\r\n"
      " THE CENTRALIZER OF THE SUBGROUP 5(1-12) IN THE POINT GROUP 235\r\n"
      " IS THE SUBGROUP 5(1-12)\r\n"
      "\r\n\r\n"
      " THE ELEMENTS OF THE CENTRALIZER ARE: 1 5(1-12) 5(2)(1-12) 5(3)(1-12) 5(4)(1-12) "
      "\r\n\r\n\r\n\x0c\r\n";
  EXPECT_EQ(h.port.text(), expected);
  EXPECT_EQ(Top(h.console.last(), 11), kClosingMenu);
  // No wait between the printout and the closing menu: the menu is the next screen after the
  // output device choice.
  const std::size_t device = FindSnapshot(h.console, "2) PRINT TO PRINTER");
  // The check covers device + 1, the index read next, and not just the device screen itself.
  ASSERT_LT(device + 1, h.console.snapshots().size());
  EXPECT_EQ(Top(h.console.snapshots()[device + 1], 11), kClosingMenu);
}

}  // namespace
}  // namespace ico::features::centralizers
