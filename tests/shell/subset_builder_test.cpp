#include "shell/set_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/headless.h"
#include "support/student.h"

namespace ico::shell {
namespace {

using Rows = std::vector<std::string>;
using support::FindSnapshot;
using support::ShowsText;
using support::Top;

TEST(SubsetBuilderTest, AnsweringNoAtOnceGivesTheOneElement) {
  support::Headless h;
  support::Student student(h.console);
  student.Line("0").Line("2.5").Line("-1").Line("61").Line("13").Keys("xn");
  const auto subset = BuildArbitrarySubset(h.ctx, tables::Group::kI);
  EXPECT_EQ(subset, (std::vector<tables::Element>{13}));
  // At the first element 0 is only out of range, like the other three numbers; the wrong key
  // at the question beeps as well.
  EXPECT_EQ(h.console.beeps(), 5);
  // clang-format off
  EXPECT_EQ(Top(h.console.snapshots().front(), 5),
            (Rows{
                "",
                "           CHOOSE AN ELEMENT OF THE POINT GROUP 235",
                "",
                "",
                " 1 ) 1         2 ) 2(4 5)    3 ) 2(3 8)    4 ) 2(1 2)    5 ) 3(1 4 3)",
            }));
  // clang-format on
  // clang-format off
  EXPECT_EQ(Top(h.console.last(), 7),
            (Rows{
                "",
                "THE ARBITRARY SUBSET CONTAINS THE ELEMENT 5(1-12)",
                "",
                "DO YOU WISH TO ADD ADDITIONAL ELEMENTS TO THIS ARBITRARY SUBSET?",
                "",
                " press Y for yes or N for no",
                "",
            }));
  // clang-format on
}

TEST(SubsetBuilderTest, DuplicateIsRefusedAndTheScreenRedrawn) {
  support::RecordingHeadless h;
  h.ctx.notation = tables::Notation::kSchoenflies;
  support::Student student(h.console);
  student.Line("13").Keys("Y").Line("13").Line("121").Line("25").Keys("N");
  const auto subset = BuildArbitrarySubset(h.ctx, tables::Group::kIh);
  EXPECT_EQ(subset, (std::vector<tables::Element>{13, 25}));
  EXPECT_EQ(h.console.beeps(), 1);  // 121

  const std::size_t additional = FindSnapshot(h.console, "CHOOSE AN ADDITIONAL ELEMENT");
  ASSERT_LT(additional, h.console.snapshots().size());
  const Rows step_three{"",
                        "THE ARBITRARY SUBSET CONTAINS THE ELEMENT C5(1-12)",
                        "",
                        "       CHOOSE AN ADDITIONAL ELEMENT OF THE POINT GROUP Ih",
                        "",
                        "",
                        " 1 ) C1        2 ) C2(4 5)   3 ) C2(3 8)   4 ) C2(1 2)   5 ) C3(1 4 3)"};
  EXPECT_EQ(Top(h.console.snapshots()[additional], 7), step_three);
  // The chosen element is left out of the list, on every page of it.
  for (std::size_t i = additional; !ShowsText(h.console.snapshots()[i], "redefine"); ++i) {
    EXPECT_FALSE(ShowsText(h.console.snapshots()[i], " 13 ) ")) << i;
  }
  EXPECT_EQ(support::Rows(h.console.snapshots()[additional])[9],
            " 12 ) C3(2)(4 9 8)           14 ) C5(3)(4-11)            15 ) C2(5 10)");

  // The message stands on the row below the typed number while the program pauses.
  ASSERT_EQ(h.console.paused_on.size(), 1u);
  const Rows& paused = h.console.paused_on.front();
  const auto message =
      std::find(paused.begin(), paused.end(), " this element is already in the arbitrary subset");
  ASSERT_NE(message, paused.end());
  EXPECT_EQ(*(message - 1), "? 13");
  // Then the step is redrawn with the subset unchanged.
  const std::size_t redrawn =
      FindSnapshot(h.console, "CHOOSE AN ADDITIONAL ELEMENT", additional + 1);
  ASSERT_LT(redrawn, h.console.snapshots().size());
  EXPECT_EQ(Top(h.console.snapshots()[redrawn], 7), step_three);

  // clang-format off
  EXPECT_EQ(Top(h.console.last(), 8),
            (Rows{
                "",
                " THE ARBITRARY SUBSET CONTAINS THE ELEMENTS C5(1-12) C5(2)(1-12)",
                "",
                "",
                "DO YOU WISH TO ADD ADDITIONAL ELEMENTS TO THIS ARBITRARY SUBSET?",
                "",
                " press Y for yes or N for no",
                "",
            }));
  // clang-format on
}

// Only a typed 0 starts over: an empty RETURN or a slip onto the letters beeps and asks again,
// keeping the elements chosen so far, where once it read as 0 and threw them away.
TEST(SubsetBuilderTest, OnlyATypedZeroAtAnAdditionalElementStartsOver) {
  {
    support::Headless h;
    support::Student student(h.console);
    student.Line("13").Keys("Y").Line("25").Keys("Y").Line("").Line("abc").Line("+").Line("7");
    student.Keys("N");
    EXPECT_EQ(BuildArbitrarySubset(h.ctx, tables::Group::kI),
              (std::vector<tables::Element>{13, 25, 7}));
    EXPECT_EQ(h.console.beeps(), 3);
  }
  for (const std::string zero : {"0", " 0.0", "-0", "0 and more"}) {
    SCOPED_TRACE(zero);
    support::Headless h;
    support::Student student(h.console);
    student.Line("13").Keys("Y").Line("25").Keys("Y").Line(zero).Line("7").Keys("N");
    EXPECT_EQ(BuildArbitrarySubset(h.ctx, tables::Group::kI), (std::vector<tables::Element>{7}));
    EXPECT_EQ(h.console.beeps(), 0);
    const std::size_t two =
        FindSnapshot(h.console, " THE ARBITRARY SUBSET CONTAINS THE ELEMENTS 5(1-12) 5(2)(1-12)");
    EXPECT_LT(FindSnapshot(h.console, "CHOOSE AN ELEMENT OF THE POINT GROUP 235", two),
              h.console.snapshots().size());
  }
}

// The answers refused at an additional element follow the number prompts' burst rule.
TEST(SubsetBuilderTest, APasteOfRefusedAdditionalElementsBeepsOnce) {
  support::Headless h;
  support::Student student(h.console);
  student.Line("13").Keys("Y").Paste("\rabc\r\r61\r1.5\r").Line("7").Keys("N");
  EXPECT_EQ(BuildArbitrarySubset(h.ctx, tables::Group::kI), (std::vector<tables::Element>{13, 7}));
  EXPECT_EQ(h.console.beeps(), 1);
}

TEST(SubsetBuilderTest, FullSubsetListsNothingAndRefusesEveryNumber) {
  support::Headless h;
  support::Student student(h.console);
  for (int k = 60; k >= 1; --k) student.Line(std::to_string(k)).Keys("Y");
  student.Line("1").Line("60").Line("0").Line("42").Keys("N");
  EXPECT_EQ(BuildArbitrarySubset(h.ctx, tables::Group::kI), (std::vector<tables::Element>{42}));
  EXPECT_EQ(h.console.pauses(), 2);

  // The step after the sixtieth element: its heading, the two blank lines, the line end of
  // the empty list, then the instructions.
  const Rows heading_and_rest{
      "       CHOOSE AN ADDITIONAL ELEMENT OF THE POINT GROUP 235",
      "",
      "",
      "",
      "choose the number of the element to be added to the arbitrary subset",
      "                        and press return",
      "",
      "or 0 to redefine arbitrary subset",
      "",
      "?"};
  Rows rows;
  for (const platform::Snapshot& snapshot : h.console.snapshots()) {
    const Rows candidate = support::Rows(snapshot);
    const auto heading = std::search(candidate.begin(), candidate.end(), heading_and_rest.begin(),
                                     heading_and_rest.end());
    if (heading != candidate.end()) {
      rows = candidate;
      break;
    }
  }
  ASSERT_FALSE(rows.empty()) << "no step lists nothing";
  // The subset line lists the elements in the order of entry, 60 first.
  EXPECT_TRUE(rows[1].starts_with(" THE ARBITRARY SUBSET CONTAINS THE ELEMENTS 3(2)(4 5 9) "));
}

// The six closing lines and the "? " no longer push the list's last page up: the list ends
// its page before them when they would not fit. Once, with {1, ..., 11} in Ih the row holding
// elements 58 to 65 (the inversion 61 among them) was never shown, and in I with 19 to 24
// elements chosen the first row of the subset line scrolled away.
TEST(SubsetBuilderTest, ClosingLinesBelowTheListScrollNothingAwayUnread) {
  struct Case {
    tables::Group group;
    int size;
    std::string shown;  // on a screen of the last additional element, at a key wait
  };
  const std::string subset_line = " THE ARBITRARY SUBSET CONTAINS THE ELEMENTS 1 2(4 5) 2(3 8)";
  std::vector<Case> cases = {{tables::Group::kIh, 11, " 61 ) 1- "}};
  for (int size = 19; size <= 24; ++size) cases.push_back({tables::Group::kI, size, subset_line});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    support::Headless h;
    {
      support::Student student(h.console);
      for (int k = 1; k <= c.size; ++k) student.Line(std::to_string(k)).Keys("Y");
      EXPECT_THROW(BuildArbitrarySubset(h.ctx, c.group), platform::ScriptExhausted);
    }
    EXPECT_EQ(h.console.screen().unseen_rows_lost(), 0);
    std::size_t last_question = 0;
    for (std::size_t i = 0; i < h.console.snapshots().size(); ++i) {
      if (ShowsText(h.console.snapshots()[i], "DO YOU WISH")) last_question = i;
    }
    EXPECT_LT(FindSnapshot(h.console, c.shown, last_question + 1), h.console.snapshots().size());
    EXPECT_EQ(h.console.last().Trimmed(h.console.last().cursor_row), "?");
  }
}

}  // namespace
}  // namespace ico::shell
