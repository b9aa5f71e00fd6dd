/*
 * Runs ScreenListing on a scripted console and compares the snapshots, taken while it waits for a
 * key, with whole screens of expected rows. The tests cover a listing with one element to a row,
 * one whose rows run over several lines and across a page break, and the return value that the
 * last key decides. A script holds one key for each page pause and one for the final wait, so the
 * number of keys, the number of snapshots and keys_left() have to agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/cosets/listings.h"
#include "support/headless.h"

namespace ico::features::cosets {
namespace {

using support::Headless;
using support::Rows;

// The expected screen: the given rows, then empty rows down to row 25.
std::vector<std::string> Screen(std::vector<std::string> rows) {
  // Resizing appends empty strings, so a test lists rows only down to the last one with text, and
  // anything left on the screen below them fails the comparison.
  rows.resize(platform::Screen::kRows);
  return rows;
}

const std::string kHyphens(72, '-');
const std::string kDots = ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .";

TEST(ScreenListingTest, TrivialSubgroupOfIShowsOneElementPerRowWithInversesDotted) {
  Headless h;
  // One key for each of the seven waits. The last one, g, is not M, hence kGoOn.
  h.console.Keys("abcdefg");
  EXPECT_EQ(ScreenListing(h.ctx, tables::Group::kI, 1), shell::ListingEnd::kGoOn);
  EXPECT_EQ(h.console.keys_left(), 0U);
  const auto& shots = h.console.snapshots();
  // The first page holds 8 of the 60 elements, the second 10 and the last 2, which leaves 40 for
  // the four pages between. The second page stops right after a dotted line, so a pause can
  // separate an element from its inverse.
  ASSERT_EQ(shots.size(), 7U);  // six page pauses and the final wait

  // The heading takes 5 rows and 8 elements with the line below each take 16, which puts the
  // prompt on row 22. An element such as 2(4 5) is its own inverse and stands alone between
  // hyphens, while 3(1 4 3) is followed by dots and its inverse 3(2)(1 4 3).
  EXPECT_EQ(Rows(shots[0]), Screen({
                                "POINT GROUP = 235",
                                "",
                                "SUBGROUP = 1",
                                "",
                                kHyphens,
                                "1",
                                kHyphens,
                                "2(4 5)",
                                kHyphens,
                                "2(3 8)",
                                kHyphens,
                                "2(1 2)",
                                kHyphens,
                                "3(1 4 3)",
                                kDots,
                                "3(2)(1 4 3)",
                                kHyphens,
                                "3(2 3 7)",
                                kDots,
                                "3(2)(2 3 7)",
                                kHyphens,
                                " press any key to continue",
                            }));
  // The next page continues at row 1 without the heading; 13 and its inverse 49 stand together.
  // clang-format off
  EXPECT_EQ(Rows(shots[1]), Screen({
      "3(1 6 5)",
      kDots,
      "3(2)(1 6 5)",
      kHyphens,
      "3(4 9 8)",
      kDots,
      "3(2)(4 9 8)",
      kHyphens,
      "5(1-12)",
      kDots,
      "5(4)(1-12)",
      kHyphens,
      "5(3)(4-11)",
      kDots,
      "5(2)(4-11)",
      kHyphens,
      "2(5 10)",
      kHyphens,
      "3(2)(1 2 6)",
      kDots,
      " press any key to continue",
  }));
  // clang-format on
  EXPECT_EQ(Rows(shots[6]), Screen({
                                "2(1 4)",
                                kHyphens,
                                "2(1 6)",
                                kHyphens,
                                "",
                                "press any key to continue",
                            }));
  // The final prompt is 25 characters long and starts in column 1, so the cursor rests in column
  // 26. It has an empty row above it and no leading blank, which tells it apart from the prompt of
  // a page pause.
  EXPECT_EQ(shots[6].cursor_row, 6);
  EXPECT_EQ(shots[6].cursor_column, 26);
}

// The subgroup splits the group into two rows of 60 elements. Five zones of 14 columns fit on a
// line, so the first row takes 12 lines. With 5 heading rows, the empty row, the rule and one line
// of the second row, 20 rows are used when the pause comes, after 5 elements of the second row.
TEST(ScreenListingTest, RotationGroupInIhPausesInsideTheSecondRow) {
  Headless h;
  h.console.Keys("xx");
  EXPECT_EQ(ScreenListing(h.ctx, tables::Group::kIh, 163), shell::ListingEnd::kGoOn);
  const auto& shots = h.console.snapshots();
  ASSERT_EQ(shots.size(), 2U);

  // The zone advance after the 60th element ends the line, and the row's line end leaves an
  // empty row before the rule.
  EXPECT_EQ(Rows(shots[0]),
            Screen({
                "POINT GROUP = 2/M3-5-",
                "",
                "SUBGROUP = 235",
                "",
                kHyphens,
                "1             2(4 5)        2(3 8)        2(1 2)        3(1 4 3)",
                "3(2)(1 4 3)   3(2 3 7)      3(2)(2 3 7)   3(1 6 5)      3(2)(1 6 5)",
                "3(4 9 8)      3(2)(4 9 8)   5(1-12)       5(3)(4-11)    2(5 10)",
                "3(2)(1 2 6)   2(1 3)        5(4)(3-10)    5(2)(2-9)     3(4 5 9)",
                "2(1 5)        5(4)(5-7)     3(3 4 8)      5(2)(6-8)     5(2)(1-12)",
                "3(2)(3 4 8)   2(2 7)        5(4)(6-8)     3(2)(1 3 2)   5(5-7)",
                "2(2 6)        5(2)(4-11)    3(2)(1 5 4)   5(2-9)        5(2)(3-10)",
                "2(5 6)        5(3)(1-12)    3(2)(3 8 7)   2(4 9)        5(3-10)",
                "5(4)(2-9)     3(1 5 4)      5(3)(6-8)     2(3 4)        5(4)(4-11)",
                "3(1 2 6)      2(2 3)        5(3)(5-7)     5(4)(1-12)    5(2)(5-7)",
                "2(4 8)        3(1 3 2)      5(4-11)       2(1 4)        3(3 8 7)",
                "5(3)(3-10)    5(6-8)        2(1 6)        5(3)(2-9)     3(2)(4 5 9)",
                "",
                kHyphens,
                "1-            M(4 5)        M(3 8)        M(1 2)        3-(1 4 3)",
                " press any key to continue",
            }));
  // The other 55 elements of the second row fill 11 lines. They start at the top of the page, with
  // neither the heading nor the rule repeated.
  EXPECT_EQ(Rows(shots[1]),
            Screen({
                "3-(5)(1 4 3)  3-(2 3 7)     3-(5)(2 3 7)  3-(1 6 5)     3-(5)(1 6 5)",
                "3-(4 9 8)     3-(5)(4 9 8)  5-(1-12)      5-(3)(4-11)   M(5 10)",
                "3-(5)(1 2 6)  M(1 3)        5-(9)(3-10)   5-(7)(2-9)    3-(4 5 9)",
                "M(1 5)        5-(9)(5-7)    3-(3 4 8)     5-(7)(6-8)    5-(7)(1-12)",
                "3-(5)(3 4 8)  M(2 7)        5-(9)(6-8)    3-(5)(1 3 2)  5-(5-7)",
                "M(2 6)        5-(7)(4-11)   3-(5)(1 5 4)  5-(2-9)       5-(7)(3-10)",
                "M(5 6)        5-(3)(1-12)   3-(5)(3 8 7)  M(4 9)        5-(3-10)",
                "5-(9)(2-9)    3-(1 5 4)     5-(3)(6-8)    M(3 4)        5-(9)(4-11)",
                "3-(1 2 6)     M(2 3)        5-(3)(5-7)    5-(9)(1-12)   5-(7)(5-7)",
                "M(4 8)        3-(1 3 2)     5-(4-11)      M(1 4)        3-(3 8 7)",
                "5-(3)(3-10)   5-(6-8)       M(1 6)        5-(3)(2-9)    3-(5)(4 5 9)",
                "",
                kHyphens,
                "",
                "press any key to continue",
            }));
}

TEST(ScreenListingTest, OnlyMAtTheFinalWaitLeadsToTheMainMenu) {
  struct Case {
    const char* final_key;
    shell::ListingEnd expected;
  };
  const Case cases[] = {
      {"M", shell::ListingEnd::kMainMenu},
      {"m", shell::ListingEnd::kMainMenu},
      {"1", shell::ListingEnd::kGoOn},
      {"n", shell::ListingEnd::kGoOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.final_key);
    // A new fixture for each case keeps the scripts apart, so keys_left() speaks for this case
    // alone.
    Headless h;
    // "M" at the page pause is only a key: the listing goes on.
    h.console.Keys("M").Keys(c.final_key);
    EXPECT_EQ(ScreenListing(h.ctx, tables::Group::kIh, 163), c.expected);
    EXPECT_EQ(h.console.keys_left(), 0U);
  }
}

}  // namespace
}  // namespace ico::features::cosets
