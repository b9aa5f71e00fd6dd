#include "core/cosets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

using tables::Element;

std::vector<std::pair<int, int>> FirstEntriesAndMarks(const CosetDecomposition& d) {
  std::vector<std::pair<int, int>> rows;
  for (int i = 1; i <= d.n(); ++i) rows.emplace_back(d.Row(i)[0], static_cast<int>(d.Mark(i)));
  return rows;
}

TEST(DecomposeIntoCosetsTest, TrivialSubgroupOfIPairsEachElementWithItsInverse) {
  const CosetDecomposition d = DecomposeIntoCosets(support::TestTables(), Group::kI, 1);
  ASSERT_EQ(d.m(), 1);
  // Asserted rather than expected, because the comparisons below step 20 rows from the front and 3
  // from the back.
  ASSERT_EQ(d.n(), 60);
  const std::vector<std::pair<int, int>> rows = FirstEntriesAndMarks(d);
  // With H = {1} a double coset is a single element. Mark 2 says the next row is the inverse: 13
  // is followed by 49, and only then does the list return to 14, the smallest element left.
  // Elements that are their own inverse, such as 2, have mark 1 and no partner row.
  const std::vector<std::pair<int, int>> head = {
      {1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 2},  {6, 1},  {7, 2},  {8, 1},  {9, 2},  {10, 1},
      {11, 2}, {12, 1}, {13, 2}, {49, 1}, {14, 2}, {32, 1}, {15, 1}, {16, 2}, {46, 1}, {17, 1}};
  const std::vector<std::pair<int, int>> tail = {{51, 1}, {54, 1}, {58, 1}};
  EXPECT_EQ(std::vector(rows.begin(), rows.begin() + 20), head);
  EXPECT_EQ(std::vector(rows.end() - 3, rows.end()), tail);
}

TEST(DecomposeIntoCosetsTest, RotationGroupSplitsIhIntoItselfAndTheInversionCoset) {
  const auto& t = support::TestTables();
  const CosetDecomposition d = DecomposeIntoCosets(t, Group::kIh, 163);
  ASSERT_EQ(d.n(), 2);
  ASSERT_EQ(d.m(), 60);
  const auto h = t.SubgroupElements(163);
  for (int j = 0; j < 60; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(d.Row(1)[j], h[j]);
    EXPECT_EQ(d.Row(2)[j], t.Product(tables::kInversion, h[j]));
  }
  // The first element of H is the identity, so the second row starts with the inversion itself,
  // which is also the smallest number outside 1..60.
  EXPECT_EQ(d.Row(2)[0], 61);
  EXPECT_EQ(d.Mark(1), CosetMark::kDoubleCosetEnds);
  EXPECT_EQ(d.Mark(2), CosetMark::kDoubleCosetEnds);
}

// Products straight from the table, independent of the decomposition.
std::set<int> DoubleCoset(const tables::GroupTables& t, std::span<const Element> h, int g) {
  // The set absorbs repeats: the m * m products a.g.b can hit one element several times, and only
  // membership matters to the callers.
  std::set<int> result;
  for (Element a : h) {
    for (Element b : h) result.insert(t.Product(t.Product(a, g), b));
  }
  return result;
}

std::set<int> Inverted(const tables::GroupTables& t, const std::set<int>& elements) {
  std::set<int> result;
  for (int e : elements) result.insert(t.Inverse(e));
  return result;
}

// Checks one decomposition against facts about cosets and double cosets: the rows are the
// left cosets x.H written x.h_1..x.h_m and partition G, row 1 is H, and the rows between two
// separators are one double coset H.g.H, listed as g.H then (h_i.g).H for increasing i.
void CheckDecomposition(const tables::GroupTables& t, Group group, int entry) {
  SCOPED_TRACE(::testing::Message() << "group " << group << " entry " << entry);
  const CosetDecomposition d = DecomposeIntoCosets(t, group, entry);
  const auto h = t.SubgroupElements(entry);
  const int order = t.GroupOrder(group);
  const int m = static_cast<int>(h.size());
  ASSERT_EQ(d.m(), m);
  ASSERT_EQ(d.n() * m, order);

  // Indexed by element number, so slot 0 stays unused. The range assertions come before the
  // increment to keep the index inside the vector.
  std::vector<int> seen(static_cast<std::size_t>(order) + 1, 0);
  for (int i = 1; i <= d.n(); ++i) {
    const auto row = d.Row(i);
    for (int j = 0; j < m; ++j) {
      ASSERT_EQ(row[j], t.Product(row[0], h[j])) << "row " << i << " entry " << j;
      ASSERT_GE(row[j], 1);
      ASSERT_LE(row[j], order);
      ++seen[static_cast<std::size_t>(row[j])];
    }
  }
  for (int e = 1; e <= order; ++e) ASSERT_EQ(seen[static_cast<std::size_t>(e)], 1) << e;

  EXPECT_TRUE(std::equal(h.begin(), h.end(), d.Row(1).begin()));
  EXPECT_EQ(d.Mark(1), CosetMark::kDoubleCosetEnds);
  EXPECT_EQ(d.Mark(d.n()), CosetMark::kDoubleCosetEnds);
  // Finds the first number not in H. For H = {1} that is 2, which must open row 2.
  int smallest_outside = 1;
  while (std::find(h.begin(), h.end(), smallest_outside) != h.end()) ++smallest_outside;
  EXPECT_EQ(d.Row(2)[0], smallest_outside);

  // Row 1 is H and has been checked already, so its elements count as listed and the walk starts
  // at row 2.
  std::set<int> listed(h.begin(), h.end());
  std::set<int> previous_block;
  bool inverse_expected = false;
  int i = 2;
  while (i <= d.n()) {
    const int g = d.Row(i)[0];
    const std::set<int> expected = DoubleCoset(t, h, g);
    // A promised inverse block need not start at the smallest unlisted element, so it is compared
    // as a set with the inverses of the block before it.
    if (inverse_expected) {
      EXPECT_EQ(expected, Inverted(t, previous_block)) << "block at row " << i;
    } else {
      int smallest = 1;
      while (listed.count(smallest) != 0) ++smallest;
      EXPECT_EQ(g, smallest) << "block at row " << i;
    }

    // The representatives the block must show, in order.
    std::vector<int> representatives = {g};
    // A product a.g whose coset is already covered adds no row. Otherwise it becomes a
    // representative and its whole coset is covered, which also keeps the representatives
    // distinct.
    std::set<int> covered = listed;
    for (Element x : h) covered.insert(t.Product(g, x));
    for (Element a : h) {
      const int p = t.Product(a, g);
      if (covered.count(p) != 0) continue;
      representatives.push_back(p);
      for (Element x : h) covered.insert(t.Product(p, x));
    }

    std::set<int> rows_of_block;
    const int first = i;
    for (int rep : representatives) {
      ASSERT_LE(i, d.n());
      EXPECT_EQ(d.Row(i)[0], rep) << "row " << i;
      rows_of_block.insert(d.Row(i).begin(), d.Row(i).end());
      const CosetMark mark = d.Mark(i);
      // Comparing by value finds the last row because no representative occurs twice.
      const bool last = rep == representatives.back();
      EXPECT_EQ(mark != CosetMark::kSameDoubleCoset, last) << "row " << i;
      ++i;
    }
    EXPECT_EQ(rows_of_block, expected) << "block at row " << first;

    // An inverse double coset follows only a searched block whose inverse differs.
    const bool inverse_differs = Inverted(t, expected) != expected;
    const bool marked_inverse = d.Mark(i - 1) == CosetMark::kInverseFollows;
    EXPECT_EQ(marked_inverse, !inverse_expected && inverse_differs) << "row " << i - 1;
    // Carried into the next pass, where it selects the inverse check or the smallest-element
    // check.
    inverse_expected = marked_inverse;
    previous_block = expected;
    listed.insert(expected.begin(), expected.end());
  }
}

TEST(DecomposeIntoCosetsTest, EverySubgroupGivesLeftCosetsGroupedIntoDoubleCosets) {
  const auto& t = support::TestTables();
  for (const Group group : tables::kGroups) {
    for (int j = 1; j <= t.SubgroupCount(group); ++j) {
      CheckDecomposition(t, group, t.GroupSubgroup(group, j));
    }
  }
}

}  // namespace
}  // namespace ico::core
