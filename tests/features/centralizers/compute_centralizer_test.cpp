/*
 * Checks ComputeCentralizer against facts of group theory, worked out here from the product and
 * inverse tables. WholeGroup supplies complete element lists, as input for the centres and as
 * expected results, and ConjugacyClass supplies class sizes for the counting test. Each result
 * pairs the elements in ascending order with an identification, either the whole group or an entry
 * of the subgroup table.
 */
#include "features/centralizers/compute_centralizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "support/headless.h"

namespace ico::features::centralizers {
namespace {

// Elements are numbered from 1 without gaps, so counting up to the group order gives all of them,
// already sorted.
std::vector<tables::Element> WholeGroup(int group) {
  std::vector<tables::Element> all;
  for (int e = 1; e <= testing::TestTables().GroupOrder(group); ++e) {
    all.push_back(static_cast<tables::Element>(e));
  }
  return all;
}

// The conjugacy class of a, straight from the product and inverse tables.
std::set<int> ConjugacyClass(int group, tables::Element a) {
  const auto& t = testing::TestTables();
  // Different g often give the same conjugate. The set keeps one of each, so its size is the class
  // size.
  std::set<int> conjugates;
  for (int g = 1; g <= t.GroupOrder(group); ++g) {
    conjugates.insert(t.Product(g, t.Product(a, t.Inverse(g))));
  }
  return conjugates;
}

TEST(ComputeCentralizerTest, CentresAreTheTrivialAndTheInversionGroups) {
  const auto& t = testing::TestTables();
  // The centre is the centralizer of the whole group, so every element is passed as the subset.
  const ComputedSet centre_i = ComputeCentralizer(t, 1, WholeGroup(1));
  EXPECT_EQ(centre_i.elements, (std::vector<tables::Element>{1}));
  EXPECT_FALSE(centre_i.identification.whole_group);
  EXPECT_EQ(centre_i.identification.entry, 1);

  const ComputedSet centre_ih = ComputeCentralizer(t, 2, WholeGroup(2));
  EXPECT_EQ(centre_ih.elements, (std::vector<tables::Element>{1, 61}));
  EXPECT_FALSE(centre_ih.identification.whole_group);
  // Entry 59 is the subgroup made of the identity, 1, and the inversion, 61.
  EXPECT_EQ(centre_ih.identification.entry, 59);
}

TEST(ComputeCentralizerTest, TheIdentityAndTheInversionCommuteWithEverything) {
  const auto& t = testing::TestTables();
  // 61 is paired with group 2 alone, because the numbers of group 1 stop at its 60 rotations.
  for (const auto& [group, element] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{2, 61}}) {
    SCOPED_TRACE(::testing::Message() << "group " << group << " element " << element);
    const std::vector<tables::Element> one{static_cast<tables::Element>(element)};
    const ComputedSet c = ComputeCentralizer(t, group, one);
    EXPECT_EQ(c.elements, WholeGroup(group));
    EXPECT_TRUE(c.identification.whole_group);
  }
}

TEST(ComputeCentralizerTest, OrderTimesClassSizeIsTheGroupOrderForEveryElement) {
  const auto& t = testing::TestTables();
  for (const int group : {1, 2}) {
    for (int a = 1; a <= t.GroupOrder(group); ++a) {
      SCOPED_TRACE(::testing::Message() << "group " << group << " element " << a);
      const std::vector<tables::Element> one{static_cast<tables::Element>(a)};
      const ComputedSet c = ComputeCentralizer(t, group, one);
      // Conjugates of a correspond to cosets of its centralizer. For element 13 in group 2 that is
      // 10 * 12 = 120, and in group 1 it is 5 * 12 = 60.
      EXPECT_EQ(c.elements.size() * ConjugacyClass(group, one[0]).size(),
                static_cast<std::size_t>(t.GroupOrder(group)));
      // The binary searches below need this order.
      EXPECT_TRUE(std::is_sorted(c.elements.begin(), c.elements.end()));
      for (const tables::Element x : c.elements) {
        for (const tables::Element y : c.elements) {
          // Closure under the product is enough to make a nonempty finite set a subgroup. ASSERT
          // stops at the first failing pair.
          ASSERT_TRUE(std::binary_search(c.elements.begin(), c.elements.end(), t.Product(x, y)))
              << "not closed: " << x << " * " << y;
        }
      }
      // The inversion commutes with every element, so each centralizer in group 2 contains it.
      if (group == 2) {
        EXPECT_TRUE(std::binary_search(c.elements.begin(), c.elements.end(), 61));
      }
    }
  }
}

TEST(ComputeCentralizerTest, SubsetResultIsTheIntersectionOfSingleElementResults) {
  const auto& t = testing::TestTables();
  // Two non-commuting five-fold rotations about different axes, entered either way round.
  for (const std::vector<tables::Element>& subset :
       {std::vector<tables::Element>{13, 14}, std::vector<tables::Element>{14, 13}}) {
    std::vector<tables::Element> expected;
    const auto c13 = ComputeCentralizer(t, 2, std::vector<tables::Element>{13}).elements;
    const auto c14 = ComputeCentralizer(t, 2, std::vector<tables::Element>{14}).elements;
    // Both inputs must be sorted, and the result comes out sorted, so it can be compared directly
    // with c.elements.
    std::set_intersection(c13.begin(), c13.end(), c14.begin(), c14.end(),
                          std::back_inserter(expected));
    const ComputedSet c = ComputeCentralizer(t, 2, subset);
    EXPECT_EQ(c.elements, expected);
    // Only the identity and the inversion commute with both rotations.
    EXPECT_EQ(c.identification.entry, 59);
  }
}

TEST(ComputeCentralizerTest, SubsetOfASubgroupsElementsMatchesTheSubgroupRequest) {
  const auto& t = testing::TestTables();
  for (int entry = 1; entry <= t.SubgroupCount(2); ++entry) {
    const auto stored = t.SubgroupElements(entry);
    // Reversing the stored list gives the same set in another order, so equal results show that
    // the order of entry does not matter.
    std::vector<tables::Element> reversed(stored.rbegin(), stored.rend());
    const ComputedSet from_table = ComputeCentralizer(t, 2, stored);
    const ComputedSet from_subset = ComputeCentralizer(t, 2, reversed);
    EXPECT_EQ(from_table.elements, from_subset.elements) << entry;
    EXPECT_EQ(from_table.identification.entry, from_subset.identification.entry) << entry;
  }
}

}  // namespace
}  // namespace ico::features::centralizers
