#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conjugates.h"
#include "features/conjugates/conjugate_listing.h"
#include "features/conjugates/subgroup_choice.h"
#include "support/headless.h"

namespace ico::features::conjugates {
namespace {

using ico::support::Headless;
using ico::support::Rows;

void ExpectScreen(const platform::Snapshot& snapshot, const std::vector<std::string>& expected) {
  const std::vector<std::string> rows = Rows(snapshot);
  ASSERT_EQ(expected.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i + 1;
}

// The tetrahedral subgroup of I has five conjugates: the third one reaches row 20 and ends the
// first page; on the second page a symbol ending in column 80 pushes its blank to the next row.
TEST(ConjugateScreenTest, ListingPagesWhenAConjugateEndsOnRow20) {
  Headless h;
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
  ExpectScreen(h.console.snapshots()[2], {
                                             "", "", "", "", "press any key to continue",
                                             "", "", "", "", "",
                                             "", "", "", "", "",
                                             "", "", "", "", "",
                                             "", "", "", "", "",
                                         });
  EXPECT_EQ(h.console.keys_left(), 0u);
  EXPECT_EQ(h.ctx.screen().RowText(5), std::string(80, ' '));
}

// The trivial subgroup is normal: one conjugate, and every element of the group conjugates it.
TEST(ConjugateScreenTest, TrivialSubgroupInSchoenfliesNotationHasOneConjugate) {
  Headless h;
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

// The pause prompt stands on row 24 and its line end scrolls the page up by one row before the
// key is read, so each page shows from its second row on.
TEST(ConjugateScreenTest, SubgroupListOfIhPausesAtRow23AndScrollsAtThePrompt) {
  Headless h;
  h.console.Keys("  ").Line("163");
  EXPECT_EQ(ChooseSubgroupToConjugate(h.ctx, tables::Group::kIh), 163);

  const auto& shots = h.console.snapshots();
  ASSERT_GE(shots.size(), 3u);
  ExpectScreen(shots[0],
               {
                   " CHOOSE THE SUBGROUP OF 2/M3-5- WHOSE CONJUGATE SUBGROUPS YOU",
                   "                          WANT TO DETERMINE",
                   "",
                   " 1 )  1        2 )  3(1 4 3)               3 )  3(2 3 7)",
                   " 4 )  3(1 6 5)               5 )  3(4 9 8)               6 )  3(4 5 9)",
                   " 7 )  3(3 4 8)               8 )  3(1 5 4)               9 )  3(1 2 6)",
                   " 10 )  3(1 3 2)              11 )  3(3 8 7)              12 )  5(1-12)",
                   " 13 )  5(2-9)  14 )  5(3-10)               15 )  5(4-11)",
                   " 16 )  5(5-7)  17 )  5(6-8)  18 )  2(4 5)  19 )  2(3 8)  20 )  2(1 2)",
                   " 21 )  2(5 10)               22 )  2(1 3)  23 )  2(1 5)  24 )  2(2 7)",
                   " 25 )  2(2 6)  26 )  2(5 6)  27 )  2(4 9)  28 )  2(3 4)  29 )  2(2 3)",
                   " 30 )  2(4 8)  31 )  2(1 4)  32 )  2(1 6)  33 )  3(1 4 3)2",
                   " 34 )  3(2 3 7)2             35 )  3(1 6 5)2             36 )  3(4 9 8)2",
                   " 37 )  3(4 5 9)2             38 )  3(3 4 8)2             39 )  3(1 5 4)2",
                   " 40 )  3(1 2 6)2             41 )  3(1 3 2)2             42 )  3(3 8 7)2",
                   " 43 )  5(1-12)2              44 )  5(2-9)2               45 )  5(3-10)2",
                   " 46 )  5(4-11)2              47 )  5(5-7)2               48 )  5(6-8)2",
                   " 49 )  2(4 5)2(3 8)2(1 2)    50 )  2(1 3)2(5 6)2(4 9)",
                   " 51 )  2(1 5)2(2 3)2(4 8)    52 )  2(2 7)2(3 4)2(1 6)",
                   " 53 )  2(5 10)2(2 6)2(1 4)   54 )  23(4 9 8/1 6 5/2 3 7/1 4 3)",
                   " 55 )  23(2 3 7/1 2 6/3 4 8/1 5 4)         56 )  23(1 4 3/1 2 6/3 8 7/4 5 9)",
                   "",
                   "press any key to continue",
                   "",
                   "",
               });
  ExpectScreen(shots[1],
               {
                   " 59 )  1-      60 )  M(4 5)  61 )  M(3 8)  62 )  M(1 2)  63 )  M(5 10)",
                   " 64 )  M(1 3)  65 )  M(1 5)  66 )  M(2 7)  67 )  M(2 6)  68 )  M(5 6)",
                   " 69 )  M(4 9)  70 )  M(3 4)  71 )  M(2 3)  72 )  M(4 8)  73 )  M(1 4)",
                   " 74 )  M(1 6)  75 )  2(4 5)/M              76 )  2(3 8)/M",
                   " 77 )  2(1 2)/M              78 )  2(5 10)/M             79 )  2(1 3)/M",
                   " 80 )  2(1 5)/M              81 )  2(2 7)/M              82 )  2(2 6)/M",
                   " 83 )  2(5 6)/M              84 )  2(4 9)/M              85 )  2(3 4)/M",
                   " 86 )  2(2 3)/M              87 )  2(4 8)/M              88 )  2(1 4)/M",
                   " 89 )  2(1 6)/M              90 )  M(3 8)M(1 2)2(4 5)",
                   " 91 )  M(4 5)M(3 8)2(1 2)    92 )  M(1 2)M(4 5)2(3 8)",
                   " 93 )  M(1 3)M(5 6)2(4 9)    94 )  M(1 3)M(4 9)2(5 6)",
                   " 95 )  M(4 9)M(5 6)2(1 3)    96 )  M(1 5)M(2 3)2(4 8)",
                   " 97 )  M(1 5)M(4 8)2(2 3)    98 )  M(4 8)M(2 3)2(1 5)",
                   " 99 )  M(2 7)M(3 4)2(1 6)    100 )  M(2 7)M(1 6)2(3 4)",
                   " 101 )  M(1 6)M(3 4)2(2 7)   102 )  M(5 10)M(2 6)2(1 4)",
                   " 103 )  M(5 10)M(1 4)2(2 6)  104 )  M(1 4)M(2 6)2(5 10)",
                   " 105 )  M(4 5)M(3 8)M(1 2)   106 )  M(1 3)M(5 6)M(4 9)",
                   " 107 )  M(1 5)M(2 3)M(4 8)   108 )  M(2 7)M(3 4)M(1 6)",
                   " 109 )  M(5 10)M(2 6)M(1 4)  110 )  3-(1 4 3)            111 )  3-(2 3 7)",
                   " 112 )  3-(1 6 5)            113 )  3-(4 9 8)            114 )  3-(4 5 9)",
                   " 115 )  3-(3 4 8)            116 )  3-(1 5 4)            117 )  3-(1 2 6)",
                   "",
                   "press any key to continue",
                   "",
                   "",
               });
  const std::vector<std::string> last = Rows(shots[2]);
  EXPECT_EQ(last[0], " 118 )  3-(1 3 2)            119 )  3-(3 8 7)            120 )  3(1 4 3)M");
  EXPECT_EQ(last[16], " 163 )  235");
  EXPECT_EQ(last[17], "choose a number 1 -  163  and press return");
  EXPECT_EQ(last[18], "?");
  EXPECT_EQ(h.console.beeps(), 0);
}

TEST(ConjugateScreenTest, SubgroupChoiceRefusesNumbersOutsideTheList) {
  Headless h;
  h.console.Keys(" ").Line("59").Line("0").Line("2.5").Line("58");
  EXPECT_EQ(ChooseSubgroupToConjugate(h.ctx, tables::Group::kI), 58);
  EXPECT_EQ(h.console.beeps(), 3);
  const std::vector<std::string> rows = Rows(h.console.last());
  EXPECT_EQ(rows[0],
            " 57 )  23(4 9 8/1 3 2/3 8 7/1 5 4)         58 )  23(1 6 5/1 3 2/3 4 8/4 5 9)");
  EXPECT_EQ(rows[2], "choose a number 1 -  58  and press return");
  EXPECT_EQ(rows[3], "? 59");
  EXPECT_EQ(rows[4], "? 0");
  EXPECT_EQ(rows[5], "? 2.5");
}

}  // namespace
}  // namespace ico::features::conjugates
