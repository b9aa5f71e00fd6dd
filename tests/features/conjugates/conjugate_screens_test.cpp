/*
 * Tests what the student sees on the conjugate listing and on the subgroup list that leads to it.
 * Keys are queued before the call, since the scripted console answers each wait from that queue,
 * and the tests then read the snapshots taken at the waits. Some tests compare whole screens;
 * others check that no row is lost unread, that every entry is shown, or that bad numbers are
 * refused. Snapshot rows are indexed from 0 here, while RowText counts from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/conjugates.h"
#include "features/conjugates/conjugate_listing.h"
#include "features/conjugates/subgroup_choice.h"
#include "support/headless.h"
#include "support/student.h"
#include "support/tables.h"

namespace ico::features::conjugates {
namespace {

using ico::support::Headless;
using ico::support::Rows;

// Compares all rows, so the expected list must spell out the blank ones too. A size mismatch ends
// this helper before the loop indexes both lists, but the calling test goes on.
void ExpectScreen(const platform::Snapshot& snapshot, const std::vector<std::string>& expected) {
  const std::vector<std::string> rows = Rows(snapshot);
  ASSERT_EQ(expected.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i + 1;
}

// The tetrahedral subgroup of I has five conjugates: the third one reaches row 20 and ends the
// first page; on the second page a symbol ending in column 80 pushes its blank to the next row.
TEST(ConjugateScreenTest, ListingPagesWhenAConjugateEndsOnRow20) {
  Headless h;
  // One blank for each of the three waits: the prompt on row 20 after two conjugates, the prompt
  // after the other three, and the final wait on a page of its own.
  h.console.Keys("   ");
  ShowConjugates(h.ctx, tables::Group::kI, 54,
                 core::ComputeConjugates(h.ctx.tables, tables::Group::kI, 54));

  ASSERT_EQ(h.console.snapshots().size(), 3u);
  ExpectScreen(h.console.snapshots()[0],
               {
                   "",
                   "",
                   "                  POINT GROUP = 235",
                   "",
                   "                     SUBGROUP = 23(4 9 8/1 6 5/2 3 7/1 4 3)",
                   "------------------------------------------------------------------------",
                   "",
                   "          SUBGROUP: 23(4 9 8/1 6 5/2 3 7/1 4 3)",
                   "          ELEMENTS OF SUBGROUP: 1 2(4 5) 2(3 8) 2(1 2) 3(1 4 3) 3(2)(1 4 3)",
                   "3(2 3 7) 3(2)(2 3 7) 3(1 6 5) 3(2)(1 6 5) 3(4 9 8) 3(2)(4 9 8)",
                   "CONJUGATING ELEMENTS: 1 2(4 5) 2(3 8) 2(1 2) 3(1 4 3) 3(2)(1 4 3) 3(2 3 7)",
                   "3(2)(2 3 7) 3(1 6 5) 3(2)(1 6 5) 3(4 9 8) 3(2)(4 9 8)",
                   "",
                   "",
                   "CONJUGATE SUBGROUP: 23(4 9 8/1 3 2/3 8 7/1 5 4)",
                   "ELEMENTS OF CONJUGATE SUBGROUP: 1 2(3 4) 2(2 7) 2(1 6) 3(1 3 2) 3(2)(1 3 2)",
                   "3(2)(4 9 8) 3(4 9 8) 3(1 5 4) 3(2)(1 5 4) 3(3 8 7) 3(2)(3 8 7)",
                   "CONJUGATING ELEMENTS: 5(1-12) 5(3)(4-11) 2(5 10) 3(2)(1 2 6) 2(1 3) 5(4)(3-10)",
                   "5(2)(2-9) 3(4 5 9) 2(1 5) 5(4)(5-7) 3(3 4 8) 5(2)(6-8)",
                   "press any key to continue",
                   "",
                   "",
                   "",
                   "",
                   "",
               });
  // The wrapped blank is in the first conjugate of this page. Its label takes 22 columns, and the
  // symbols up to 5(5-7) end exactly in column 80, so the blank that follows opens the next row
  // before 2(2 6).
  ExpectScreen(
      h.console.snapshots()[1],
      {
          "",
          "",
          "CONJUGATE SUBGROUP: 23(1 4 3/1 2 6/3 8 7/4 5 9)",
          "ELEMENTS OF CONJUGATE SUBGROUP: 1 2(2 3) 2(4 8) 2(1 5) 3(1 2 6) 3(2)(1 2 6)",
          "3(2)(3 8 7) 3(3 8 7) 3(1 4 3) 3(2)(1 4 3) 3(2)(4 5 9) 3(4 5 9)",
          "CONJUGATING ELEMENTS: 5(2)(1-12) 3(2)(3 4 8) 2(2 7) 5(4)(6-8) 3(2)(1 3 2) 5(5-7)",
          " 2(2 6) 5(2)(4-11) 3(2)(1 5 4) 5(2-9) 5(2)(3-10) 2(5 6)",
          "",
          "",
          "CONJUGATE SUBGROUP: 23(1 6 5/1 3 2/3 4 8/4 5 9)",
          "ELEMENTS OF CONJUGATE SUBGROUP: 1 2(2 6) 2(5 10) 2(1 4) 3(1 6 5) 3(2)(1 6 5)",
          "3(4 5 9) 3(2)(4 5 9) 3(1 3 2) 3(2)(1 3 2) 3(2)(3 4 8) 3(3 4 8)",
          "CONJUGATING ELEMENTS: 5(3)(1-12) 3(2)(3 8 7) 2(4 9) 5(3-10) 5(4)(2-9) 3(1 5 4)",
          "5(3)(6-8) 2(3 4) 5(4)(4-11) 3(1 2 6) 2(2 3) 5(3)(5-7)",
          "",
          "",
          "CONJUGATE SUBGROUP: 23(2 3 7/1 2 6/3 4 8/1 5 4)",
          "ELEMENTS OF CONJUGATE SUBGROUP: 1 2(5 6) 2(4 9) 2(1 3) 3(1 5 4) 3(2)(1 5 4)",
          "3(3 4 8) 3(2)(3 4 8) 3(1 2 6) 3(2)(1 2 6) 3(2)(2 3 7) 3(2 3 7)",
          "CONJUGATING ELEMENTS: 5(4)(1-12) 5(2)(5-7) 2(4 8) 3(1 3 2) 5(4-11) 2(1 4)",
          "3(3 8 7) 5(3)(3-10) 5(6-8) 2(1 6) 5(3)(2-9) 3(2)(4 5 9)",
          "press any key to continue",
          "",
          "",
          "",
      });
  // clang-format off
  ExpectScreen(h.console.snapshots()[2], {
      "",
      "",
      "",
      "",
      "press any key to continue",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
  });
  // clang-format on
  EXPECT_EQ(h.console.keys_left(), 0u);
  // Row 5 held the last prompt, so this shows that the prompt is wiped once its key is taken.
  EXPECT_EQ(h.ctx.screen().RowText(5), std::string(80, ' '));
}

// The trivial subgroup is normal: one conjugate, and every element of the group conjugates it.
TEST(ConjugateScreenTest, TrivialSubgroupInSchoenfliesNotationHasOneConjugate) {
  Headless h;
  // The notation must be set before the call, because it decides the group name, the subgroup name
  // and the element symbols: 235 becomes I, and 2(4 5) becomes C2(4 5). All 60 symbols still fit
  // on one page, so a single key is enough.
  h.ctx.notation = tables::Notation::kSchoenflies;
  h.console.Keys(" ");
  ShowConjugates(h.ctx, tables::Group::kI, 1,
                 core::ComputeConjugates(h.ctx.tables, tables::Group::kI, 1));

  ASSERT_EQ(h.console.snapshots().size(), 1u);
  ExpectScreen(
      h.console.last(),
      {
          "",
          "",
          "                  POINT GROUP = I",
          "",
          "                     SUBGROUP = C1",
          "------------------------------------------------------------------------",
          "",
          "          SUBGROUP: C1",
          "          ELEMENTS OF SUBGROUP: C1",
          "CONJUGATING ELEMENTS: C1 C2(4 5) C2(3 8) C2(1 2) C3(1 4 3) C3(2)(1 4 3)",
          "C3(2 3 7) C3(2)(2 3 7) C3(1 6 5) C3(2)(1 6 5) C3(4 9 8) C3(2)(4 9 8) C5(1-12)",
          "C5(3)(4-11) C2(5 10) C3(2)(1 2 6) C2(1 3) C5(4)(3-10) C5(2)(2-9) C3(4 5 9)",
          "C2(1 5) C5(4)(5-7) C3(3 4 8) C5(2)(6-8) C5(2)(1-12) C3(2)(3 4 8) C2(2 7)",
          "C5(4)(6-8) C3(2)(1 3 2) C5(5-7) C2(2 6) C5(2)(4-11) C3(2)(1 5 4) C5(2-9)",
          "C5(2)(3-10) C2(5 6) C5(3)(1-12) C3(2)(3 8 7) C2(4 9) C5(3-10) C5(4)(2-9)",
          "C3(1 5 4) C5(3)(6-8) C2(3 4) C5(4)(4-11) C3(1 2 6) C2(2 3) C5(3)(5-7)",
          "C5(4)(1-12) C5(2)(5-7) C2(4 8) C3(1 3 2) C5(4-11) C2(1 4) C3(3 8 7) C5(3)(3-10)",
          "C5(6-8) C2(1 6) C5(3)(2-9) C3(2)(4 5 9)",
          "",
          "",
          "",
          "",
          "press any key to continue",
          "",
          "",
      });
}

// A page of the subgroup list ends at row 21, so its prompt and line end stay on the screen:
// every entry stands on some page at a key wait. Paging at row 23 let the prompt's line end
// scroll each page's first row away, entries 57 and 58 (55 and 56 in Schoenflies) among them.
TEST(ConjugateScreenTest, SubgroupListOfIhShowsEveryEntryBeforeItsPagePrompt) {
  // Both notations are run because the names differ in width, which changes how the entries fall
  // on the pages.
  for (const int notation : {1, 2}) {
    SCOPED_TRACE(notation);
    Headless h;
    h.ctx.notation = support::NotationOf(notation);
    // The blanks answer the page prompts, and the typed line then picks 163, the highest entry of
    // the list.
    h.console.Keys("        ").Line("163");
    EXPECT_EQ(ChooseSubgroupToConjugate(h.ctx, tables::Group::kIh), 163);

    EXPECT_EQ(h.console.screen().unseen_rows_lost(), 0);
    const auto& shots = h.console.snapshots();
    ASSERT_GE(shots.size(), 3u);
    const std::vector<std::string> first = Rows(shots[0]);
    EXPECT_EQ(first[0], "");
    // Index 21 is row 22, directly below the last row a page may use.
    EXPECT_EQ(first[21], "press any key to continue");
    for (int entry = 1; entry <= 163; ++entry) {
      // The leading blank keeps a number from matching the tail of a longer one: \" 3 )  \" is not
      // found in \" 13 )  \", where a 1 stands before the 3.
      const std::string item = " " + std::to_string(entry) + " )  ";
      EXPECT_TRUE(std::any_of(
          shots.begin(), shots.end(),
          [&](const platform::Snapshot& shot) { return support::ShowsText(shot, item); }))
          << "entry " << entry << " never shown";
    }
  }
}

TEST(ConjugateScreenTest, SubgroupChoiceRefusesNumbersOutsideTheList) {
  Headless h;
  // The first blank turns the list page. Then come one number just past the end, one just below
  // the start and one that is not whole, each costing a beep, before the upper bound 58 is
  // accepted. Entry 59 exists in Ih, so the limit has to follow the chosen group.
  h.console.Keys(" ").Line("59").Line("0").Line("2.5").Line("58");
  EXPECT_EQ(ChooseSubgroupToConjugate(h.ctx, tables::Group::kI), 58);
  EXPECT_EQ(h.console.beeps(), 3);
  // The last snapshot is the wait at which 58 is typed, so the three refused answers are still
  // visible, each on a row of its own below the one request line.
  const std::vector<std::string> rows = Rows(h.console.last());
  EXPECT_EQ(rows[0],
            " 54 )  23(4 9 8/1 6 5/2 3 7/1 4 3)         55 )  23(2 3 7/1 2 6/3 4 8/1 5 4)");
  EXPECT_EQ(rows[2], " 58 )  23(1 6 5/1 3 2/3 4 8/4 5 9)");
  EXPECT_EQ(rows[3], "choose a number 1 -  58  and press return");
  EXPECT_EQ(rows[4], "? 59");
  EXPECT_EQ(rows[5], "? 0");
  EXPECT_EQ(rows[6], "? 2.5");
}

// A long conjugate pages inside itself before a row would scroll away unread. The normal
// subgroup 235 of Ih keeps the listing's heading on the first page, and the third conjugate of
// the tetrahedral subgroup opens the second page with its name and elements, which the page
// test after each conjugate alone let scroll away, leaving its conjugating elements orphaned.
TEST(ConjugateScreenTest, ALongConjugatePagesInsideItselfBeforeARowScrollsAway) {
  // The page is a zero-based snapshot index, and top holds the rows expected at the head of that
  // page. Only that many rows are compared: three for entry 163 and two for entry 54.
  struct Case {
    int entry;
    std::size_t page;
    std::vector<std::string> top;
  };
  const Case cases[] = {
      {163,
       0,
       {"                  POINT GROUP = 2/M3-5-", "", "                     SUBGROUP = 235"}},
      {54,
       1,
       {"CONJUGATE SUBGROUP: 23(1 4 3/1 2 6/3 8 7/4 5 9)",
        "ELEMENTS OF CONJUGATE SUBGROUP: 1 2(2 3) 2(4 8) 2(1 5) 3(1 2 6) 3(2)(1 2 6)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Headless h;
    h.console.Keys("   ");
    ShowConjugates(h.ctx, tables::Group::kIh, c.entry,
                   core::ComputeConjugates(h.ctx.tables, tables::Group::kIh, c.entry));
    EXPECT_EQ(h.console.screen().unseen_rows_lost(), 0);
    // The page index is used just below, so the snapshot count must be strictly greater than it;
    // page 1 needs at least two snapshots.
    ASSERT_GT(h.console.snapshots().size(), c.page);
    EXPECT_EQ(support::Top(h.console.snapshots()[c.page], c.top.size()), c.top);
  }
}

}  // namespace
}  // namespace ico::features::conjugates
