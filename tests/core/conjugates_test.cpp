#include "core/conjugates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

using tables::Element;

const tables::GroupTables& T() { return ico::support::TestTables(); }

// The inverse found by search in the product table, so the checks do not lean on InverseTable.
Element InverseBySearch(int g) {
  // Searching all of Ih serves both groups, because an inverse is unique and that of a rotation is
  // again a rotation.
  for (int x = 1; x <= tables::kOrderIh; ++x) {
    if (T().Product(g, x) == 1) return static_cast<Element>(x);
  }
  // A fatal assertion is not allowed in a function that returns a value, so the failure is
  // recorded and 0, which is no element number, is returned.
  ADD_FAILURE() << "no inverse of " << g;
  return 0;
}

// Forms g h g^-1 with g on the left. The image keeps the order of the subgroup, position by
// position, which the comparison with a stored conjugate row depends on.
std::vector<Element> ConjugateBy(int g, std::span<const Element> subgroup) {
  const Element g_inverse = InverseBySearch(g);
  std::vector<Element> image;
  for (Element h : subgroup) image.push_back(T().Product(T().Product(g, h), g_inverse));
  return image;
}

// For comparisons where order does not matter. Repeated elements collapse, so callers compare the
// size as well.
std::set<Element> AsSet(std::span<const Element> elements) {
  return {elements.begin(), elements.end()};
}

std::vector<Element> ToVector(std::span<const Element> elements) {
  return {elements.begin(), elements.end()};
}

// The conjugate rows, conjugator rows and names of a computation as whole tables.
std::vector<std::vector<Element>> ConjugateRows(const ConjugateWork& work) {
  std::vector<std::vector<Element>> rows;
  // Conjugates are counted from 1, so conjugate c ends up at index c - 1 of the returned vector.
  for (int c = 1; c <= work.n(); ++c) rows.push_back(ToVector(work.ConjugateRow(c)));
  return rows;
}
std::vector<std::vector<Element>> ConjugatorRows(const ConjugateWork& work) {
  std::vector<std::vector<Element>> rows;
  for (int c = 1; c <= work.n(); ++c) rows.push_back(ToVector(work.ConjugatorRow(c)));
  return rows;
}
std::vector<int> Names(const ConjugateWork& work) {
  std::vector<int> names;
  for (int c = 1; c <= work.n(); ++c) names.push_back(work.ConjugateName(c));
  return names;
}

struct Choice {
  Group group;
  int entry;
};

std::vector<Choice> EveryEntryOfBothGroups() {
  std::vector<Choice> runs;
  for (const Group group : tables::kGroups) {
    for (int entry = 1; entry <= T().SubgroupCount(group); ++entry) runs.push_back({group, entry});
  }
  return runs;
}

TEST(ConjugatesTest, ConjugatingListsPartitionTheGroupInEqualParts) {
  for (const Choice& run : EveryEntryOfBothGroups()) {
    SCOPED_TRACE(::testing::Message() << "group " << run.group << " entry " << run.entry);
    const ConjugateWork work = ComputeConjugates(T(), run.group, run.entry);
    const int order = T().GroupOrder(run.group);
    const auto n = static_cast<std::size_t>(work.n());
    ASSERT_GE(n, 1u);

    const std::size_t m = work.ConjugatorRow(1).size();
    // Indexed by element number, with slot 0 unused. The range assertions below must come before
    // the increment to keep the index inside the vector.
    std::vector<int> seen(static_cast<std::size_t>(order) + 1, 0);
    for (const auto& row : ConjugatorRows(work)) {
      EXPECT_EQ(row.size(), m);
      EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
      for (Element g : row) {
        ASSERT_GE(g, 1);
        ASSERT_LE(g, order);
        ++seen[static_cast<std::size_t>(g)];
      }
    }
    EXPECT_EQ(n * m, static_cast<std::size_t>(order));
    // A count of 0 means an element was left out, and 2 or more that it was listed repeatedly.
    for (int g = 1; g <= order; ++g) EXPECT_EQ(seen[static_cast<std::size_t>(g)], 1) << g;
  }
}

TEST(ConjugatesTest, EveryConjugateIsTheClosedImageUnderEachOfItsConjugators) {
  for (const Choice& run : EveryEntryOfBothGroups()) {
    SCOPED_TRACE(::testing::Message() << "group " << run.group << " entry " << run.entry);
    const ConjugateWork work = ComputeConjugates(T(), run.group, run.entry);
    const auto subgroup = T().SubgroupElements(run.entry);
    std::set<std::set<Element>> distinct;
    for (int c = 1; c <= work.n(); ++c) {
      const std::vector<Element> row = ToVector(work.ConjugateRow(c));
      const auto conjugators = work.ConjugatorRow(c);
      // The row is written in H's order for its smallest conjugator.
      EXPECT_EQ(row, ConjugateBy(conjugators.front(), subgroup)) << "conjugate " << c;
      const std::set<Element> members = AsSet(row);
      // Conjugation is one-to-one, so a smaller set would mean a repeated element in the row.
      EXPECT_EQ(members.size(), subgroup.size());
      // Other conjugators may produce the same elements in another order, so only the sets are
      // compared here.
      for (Element g : conjugators) EXPECT_EQ(AsSet(ConjugateBy(g, subgroup)), members) << g;
      for (Element a : row) {
        for (Element b : row) EXPECT_TRUE(members.count(T().Product(a, b))) << a << " " << b;
      }
      // The name is an entry of this group holding exactly these elements.
      const int name = work.ConjugateName(c);
      // The name must be in range before it is used to look up the stored elements.
      ASSERT_GE(name, 1);
      ASSERT_LE(name, T().SubgroupCount(run.group));
      EXPECT_EQ(AsSet(T().SubgroupElements(name)), members);
      distinct.insert(members);
    }
    // Two conjugates with the same elements would collapse into one, making this smaller than n().
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(work.n()));
  }
}

// The identity is element 1, the smallest possible conjugator, and it maps the subgroup to itself.
// The subgroup therefore comes first, unchanged and under its own entry number.
TEST(ConjugatesTest, FirstConjugateIsTheSubgroupInStoredOrder) {
  for (const Choice& run : EveryEntryOfBothGroups()) {
    SCOPED_TRACE(::testing::Message() << "group " << run.group << " entry " << run.entry);
    const ConjugateWork work = ComputeConjugates(T(), run.group, run.entry);
    const auto subgroup = T().SubgroupElements(run.entry);
    EXPECT_EQ(ToVector(work.ConjugateRow(1)), ToVector(subgroup));
    EXPECT_EQ(work.ConjugatorRow(1).front(), 1);
    EXPECT_EQ(work.ConjugateName(1), run.entry);
  }
}

TEST(ConjugatesTest, ConjugatesAppearInTheOrderOfTheirSmallestConjugators) {
  for (const Choice& run : EveryEntryOfBothGroups()) {
    SCOPED_TRACE(::testing::Message() << "group " << run.group << " entry " << run.entry);
    const ConjugateWork work = ComputeConjugates(T(), run.group, run.entry);
    for (int c = 2; c <= work.n(); ++c) {
      // The comparison is strict because no element conjugates to two different subgroups. With a
      // single conjugate the loop does not run.
      EXPECT_LT(work.ConjugatorRow(c - 1).front(), work.ConjugatorRow(c).front());
    }
  }
}

TEST(ConjugatesTest, RotationSubgroupsInIhAddTheInvertedConjugators) {
  for (int entry = 1; entry <= T().SubgroupCount(Group::kI); ++entry) {
    SCOPED_TRACE(entry);
    const ConjugateWork in_i = ComputeConjugates(T(), Group::kI, entry);
    const ConjugateWork in_ih = ComputeConjugates(T(), Group::kIh, entry);
    EXPECT_EQ(ConjugateRows(in_ih), ConjugateRows(in_i));
    EXPECT_EQ(Names(in_ih), Names(in_i));
    ASSERT_EQ(in_ih.n(), in_i.n());
    for (int c = 1; c <= in_i.n(); ++c) {
      std::vector<Element> expected = ToVector(in_i.ConjugatorRow(c));
      // The inversion commutes with everything, so g and the inversion times g, numbered g + 60,
      // give the same conjugate: 1 brings 61 with it. Appending them after all the rotations keeps
      // the list ascending.
      for (Element g : in_i.ConjugatorRow(c)) expected.push_back(static_cast<Element>(g + 60));
      EXPECT_EQ(ToVector(in_ih.ConjugatorRow(c)), expected) << "conjugate " << c;
    }
  }
}

// A normal subgroup is mapped to itself by every g, so the single conjugator list must be the
// whole group in ascending order.
TEST(ConjugatesTest, NormalSubgroupsHaveOneConjugateWithEveryElementConjugating) {
  struct Case {
    int group;
    int entry;  // the trivial group, the centre {1, 61}, and I inside Ih
  };
  for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{2, 59}, Case{2, 163}}) {
    SCOPED_TRACE(::testing::Message() << "group " << c.group << " entry " << c.entry);
    const ConjugateWork work = ComputeConjugates(T(), tables::GroupOfNumber(c.group), c.entry);
    ASSERT_EQ(work.n(), 1);
    std::vector<Element> all(
        static_cast<std::size_t>(T().GroupOrder(tables::GroupOfNumber(c.group))));
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<Element>(i + 1);
    EXPECT_EQ(ToVector(work.ConjugatorRow(1)), all);
    EXPECT_EQ(work.ConjugateName(1), c.entry);
  }
}

TEST(ConjugatesTest, ConjugacyClassSizesOfTheSubgroupFamilies) {
  // Class sizes of the subgroups of I and Ih, known from the geometry of the icosahedron:
  // one class per family of axes, its size the number of such axes (or axis frames).
  struct Case {
    int group;
    int entry;
    int conjugates;
  };
  // The counts follow from the axes. For entry 12, a C5, the six five-fold axes give 6 conjugates;
  // for entry 49, a D2, the 15 two-fold axes fall into perpendicular triples, 15 / 3 = 5.
  constexpr Case kCases[] = {
      {1, 2, 10},  {1, 12, 6},   {1, 18, 15},  {1, 33, 10}, {1, 43, 6},
      {1, 49, 5},  {1, 54, 5},   {2, 60, 15},  {2, 75, 15}, {2, 90, 15},
      {2, 105, 5}, {2, 110, 10}, {2, 130, 10}, {2, 152, 6}, {2, 158, 5},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "group " << c.group << " entry " << c.entry);
    EXPECT_EQ(ComputeConjugates(T(), tables::GroupOfNumber(c.group), c.entry).n(), c.conjugates);
  }
}

}  // namespace
}  // namespace ico::core
