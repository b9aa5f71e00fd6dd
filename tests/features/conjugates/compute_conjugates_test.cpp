/*
 * Checks ComputeConjugates by group theory instead of stored listings, mostly over the entries of
 * both groups. The result is read as three parallel tables: the conjugates, the elements that
 * produce each one, and an entry number naming it. Expected images are built here as g h g^-1 from
 * the product table. Vectors are compared where order matters and sets where only membership does.
 * Elements are numbered from 1, with 1 as the identity.
 */
#include "features/conjugates/compute_conjugates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "support/headless.h"

namespace ico::features::conjugates {
namespace {

using tables::Element;

const tables::GroupTables& T() { return ico::testing::TestTables(); }

// The inverse found by search in the product table, so the checks do not lean on InverseTable.
Element InverseBySearch(int g) {
  // Product(g, x) == 1 finds a right inverse, which in a group is the two-sided one. The range is
  // the whole of Ih even when g comes from the rotation group.
  for (int x = 1; x <= tables::kOrderIh; ++x) {
    if (T().Product(g, x) == 1) return static_cast<Element>(x);
  }
  ADD_FAILURE() << "no inverse of " << g;
  return 0;
}

// Image i is g h g^-1 for subgroup element i, so the result keeps the subgroup's order. The exact
// row comparison below relies on that.
std::vector<Element> ConjugateBy(int g, std::span<const Element> subgroup) {
  const Element g_inverse = InverseBySearch(g);
  std::vector<Element> image;
  for (Element h : subgroup) image.push_back(T().Product(T().Product(g, h), g_inverse));
  return image;
}

std::set<Element> AsSet(std::span<const Element> elements) {
  return {elements.begin(), elements.end()};
}

struct Choice {
  int group;
  int entry;
};

std::vector<Choice> EveryEntryOfBothGroups() {
  std::vector<Choice> runs;
  for (int group = 1; group <= 2; ++group) {
    for (int entry = 1; entry <= T().SubgroupCount(group); ++entry) runs.push_back({group, entry});
  }
  return runs;
}

TEST(ConjugatesTest, ConjugatingListsPartitionTheGroupInEqualParts) {
  for (const Choice& run : EveryEntryOfBothGroups()) {
    SCOPED_TRACE(::testing::Message() << "group " << run.group << " entry " << run.entry);
    const ConjugateWork work = ComputeConjugates(T(), run.group, run.entry);
    const int order = T().GroupOrder(run.group);
    const std::size_t n = work.conjugate_table.size();
    ASSERT_EQ(work.conjugator_table.size(), n);
    ASSERT_EQ(work.conjugate_names.size(), n);

    // The conjugators of one conjugate form a coset of the normalizer, so the rows share one
    // length m and n * m is the group order. Entry 49 of group 1 has 5 conjugates with 12
    // conjugators each, and 5 * 12 = 60.
    const std::size_t m = work.conjugator_table[0].size();
    std::vector<int> seen(static_cast<std::size_t>(order) + 1, 0);
    for (const auto& row : work.conjugator_table) {
      EXPECT_EQ(row.size(), m);
      EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
      for (Element g : row) {
        // The bounds are asserted before the element indexes seen, because a fatal failure leaves
        // the test before the write.
        ASSERT_GE(g, 1);
        ASSERT_LE(g, order);
        ++seen[static_cast<std::size_t>(g)];
      }
    }
    EXPECT_EQ(n * m, static_cast<std::size_t>(order));
    // One sighting each means that no element is missing and none sits under two conjugates. The
    // product check alone would pass with a duplicate hiding a gap.
    for (int g = 1; g <= order; ++g) EXPECT_EQ(seen[static_cast<std::size_t>(g)], 1) << g;
  }
}

TEST(ConjugatesTest, EveryConjugateIsTheClosedImageUnderEachOfItsConjugators) {
  for (const Choice& run : EveryEntryOfBothGroups()) {
    SCOPED_TRACE(::testing::Message() << "group " << run.group << " entry " << run.entry);
    const ConjugateWork work = ComputeConjugates(T(), run.group, run.entry);
    const auto subgroup = T().SubgroupElements(run.entry);
    std::set<std::set<Element>> distinct;
    for (std::size_t c = 0; c < work.conjugate_table.size(); ++c) {
      const auto& row = work.conjugate_table[c];
      const auto& conjugators = work.conjugator_table[c];
      // The row is written in H's order for its smallest conjugator.
      EXPECT_EQ(row, ConjugateBy(conjugators.front(), subgroup)) << "conjugate " << c + 1;
      const std::set<Element> members = AsSet(row);
      EXPECT_EQ(members.size(), subgroup.size());
      // Other conjugators may give the same elements in another order, so only the sets are
      // compared here.
      for (Element g : conjugators) EXPECT_EQ(AsSet(ConjugateBy(g, subgroup)), members) << g;
      for (Element a : row) {
        // A finite non-empty set closed under the product is a subgroup, so inverses need no check
        // of their own.
        for (Element b : row) EXPECT_TRUE(members.count(T().Product(a, b))) << a << " " << b;
      }
      // The name is an entry of this group holding exactly these elements.
      const int name = work.conjugate_names[c];
      ASSERT_GE(name, 1);
      ASSERT_LE(name, T().SubgroupCount(run.group));
      EXPECT_EQ(AsSet(T().SubgroupElements(name)), members);
      distinct.insert(members);
    }
    // Rows with the same elements in different orders collapse into one set, so a conjugate listed
    // twice makes this count fall short.
    EXPECT_EQ(distinct.size(), work.conjugate_table.size());
  }
}

TEST(ConjugatesTest, FirstConjugateIsTheSubgroupInStoredOrder) {
  for (const Choice& run : EveryEntryOfBothGroups()) {
    SCOPED_TRACE(::testing::Message() << "group " << run.group << " entry " << run.entry);
    const ConjugateWork work = ComputeConjugates(T(), run.group, run.entry);
    const auto subgroup = T().SubgroupElements(run.entry);
    EXPECT_EQ(work.conjugate_table[0], std::vector<Element>(subgroup.begin(), subgroup.end()));
    // The identity has the lowest element number and maps the subgroup to itself, which is why the
    // subgroup must come first and in its stored order.
    EXPECT_EQ(work.conjugator_table[0].front(), 1);
    EXPECT_EQ(work.conjugate_names[0], run.entry);
  }
}

TEST(ConjugatesTest, ConjugatesAppearInTheOrderOfTheirSmallestConjugators) {
  for (const Choice& run : EveryEntryOfBothGroups()) {
    SCOPED_TRACE(::testing::Message() << "group " << run.group << " entry " << run.entry);
    const ConjugateWork work = ComputeConjugates(T(), run.group, run.entry);
    for (std::size_t c = 1; c < work.conjugator_table.size(); ++c) {
      EXPECT_LT(work.conjugator_table[c - 1].front(), work.conjugator_table[c].front());
    }
  }
}

// An entry number of group 1 names the same subgroup in group 2. Element g + 60 is g times the
// inversion, which commutes with everything, so it conjugates just as g does.
TEST(ConjugatesTest, RotationSubgroupsInIhAddTheInvertedConjugators) {
  for (int entry = 1; entry <= T().SubgroupCount(1); ++entry) {
    SCOPED_TRACE(entry);
    const ConjugateWork in_i = ComputeConjugates(T(), 1, entry);
    const ConjugateWork in_ih = ComputeConjugates(T(), 2, entry);
    EXPECT_EQ(in_ih.conjugate_table, in_i.conjugate_table);
    EXPECT_EQ(in_ih.conjugate_names, in_i.conjugate_names);
    ASSERT_EQ(in_ih.conjugator_table.size(), in_i.conjugator_table.size());
    for (std::size_t c = 0; c < in_i.conjugator_table.size(); ++c) {
      std::vector<Element> expected = in_i.conjugator_table[c];
      // Conjugators in group 1 are at most 60, so appending the g + 60 values afterwards keeps the
      // expected row ascending.
      for (Element g : in_i.conjugator_table[c]) expected.push_back(static_cast<Element>(g + 60));
      EXPECT_EQ(in_ih.conjugator_table[c], expected) << "conjugate " << c + 1;
    }
  }
}

TEST(ConjugatesTest, NormalSubgroupsHaveOneConjugateWithEveryElementConjugating) {
  struct Case {
    int group;
    int entry;  // the trivial group, the centre {1, 61}, and I inside Ih
  };
  for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{2, 59}, Case{2, 163}}) {
    SCOPED_TRACE(::testing::Message() << "group " << c.group << " entry " << c.entry);
    const ConjugateWork work = ComputeConjugates(T(), c.group, c.entry);
    ASSERT_EQ(work.conjugate_table.size(), 1u);
    std::vector<Element> all(static_cast<std::size_t>(T().GroupOrder(c.group)));
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<Element>(i + 1);
    EXPECT_EQ(work.conjugator_table[0], all);
    EXPECT_EQ(work.conjugate_names[0], c.entry);
  }
}

TEST(ConjugatesTest, ConjugacyClassSizesOfTheSubgroupFamilies) {
  // Class sizes of the subgroups of I and Ih, known from the geometry of the icosahedron:
  // one class per family of axes, its size the number of such axes (or axis frames).
  struct Case {
    int group;
    int entry;
    std::size_t conjugates;
  };
  // A class size times the conjugators per conjugate is the group order: {1, 12, 6} leaves 60 / 6
  // = 10 of them, and {2, 60, 15} leaves 120 / 15 = 8.
  constexpr Case kCases[] = {
      {1, 2, 10},   {1, 12, 6},  {1, 18, 15},  {1, 33, 10},  {1, 43, 6},
      {1, 49, 5},   {1, 54, 5},  {2, 60, 15},  {2, 75, 15},  {2, 90, 15},
      {2, 105, 5},  {2, 110, 10}, {2, 130, 10}, {2, 152, 6}, {2, 158, 5},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "group " << c.group << " entry " << c.entry);
    EXPECT_EQ(ComputeConjugates(T(), c.group, c.entry).conjugate_table.size(), c.conjugates);
  }
}

}  // namespace
}  // namespace ico::features::conjugates
