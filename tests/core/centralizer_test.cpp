/*
 * Checks ComputeCentralizer against facts of group theory that can be rebuilt from the product and
 * inverse tables. Each test passes a list of elements and reads back two things: the elements that
 * commute with all of them, and the identification of that set, which is either the whole group or
 * a subgroup entry. The expectations come from centres, conjugacy class sizes, intersections of
 * smaller results and the same request in another order. Elements are plain numbers from 1, the
 * identity, up to the group order.
 */
#include "core/set_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

// The numbers run without gaps, so the loop includes the group order itself. The list is
// ascending, and comparing a result with it therefore checks the order of the elements too.
std::vector<tables::Element> WholeGroup(Group group) {
  std::vector<tables::Element> all;
  for (int e = 1; e <= support::TestTables().GroupOrder(group); ++e) {
    all.push_back(static_cast<tables::Element>(e));
  }
  return all;
}

std::vector<tables::Element> ElementsOf(const ComputedSet& c) {
  return {c.Elements().begin(), c.Elements().end()};
}

// The conjugacy class of a, straight from the product and inverse tables.
std::set<int> ConjugacyClass(Group group, tables::Element a) {
  const auto& t = support::TestTables();
  std::set<int> conjugates;
  for (int g = 1; g <= t.GroupOrder(group); ++g) {
    // Computes g a g^-1. Different g often give the same conjugate and the set drops the repeats,
    // so its size is the class size: for a = 1 every g gives 1 and the size is 1.
    conjugates.insert(t.Product(g, t.Product(a, t.Inverse(g))));
  }
  return conjugates;
}

TEST(ComputeCentralizerTest, CentresAreTheTrivialAndTheInversionGroups) {
  const auto& t = support::TestTables();
  // The centralizer of all elements together is the centre of the group.
  const ComputedSet centre_i = ComputeCentralizer(t, Group::kI, WholeGroup(Group::kI));
  EXPECT_EQ(ElementsOf(centre_i), (std::vector<tables::Element>{1}));
  EXPECT_FALSE(centre_i.identification().whole_group);
  EXPECT_EQ(centre_i.identification().entry, 1);

  const ComputedSet centre_ih = ComputeCentralizer(t, Group::kIh, WholeGroup(Group::kIh));
  // The inversion 61 commutes with every element of Ih, so this centre has two elements and is
  // found as entry 59 instead of entry 1.
  EXPECT_EQ(ElementsOf(centre_ih), (std::vector<tables::Element>{1, 61}));
  EXPECT_FALSE(centre_ih.identification().whole_group);
  EXPECT_EQ(centre_ih.identification().entry, 59);
}

TEST(ComputeCentralizerTest, TheIdentityAndTheInversionCommuteWithEverything) {
  const auto& t = support::TestTables();
  for (const auto& [group, element] :
       {std::pair{Group::kI, 1}, std::pair{Group::kIh, 1}, std::pair{Group::kIh, 61}}) {
    SCOPED_TRACE(::testing::Message() << "group " << group << " element " << element);
    const std::vector<tables::Element> one{static_cast<tables::Element>(element)};
    const ComputedSet c = ComputeCentralizer(t, group, one);
    EXPECT_EQ(ElementsOf(c), WholeGroup(group));
    EXPECT_TRUE(c.identification().whole_group);
  }
}

TEST(ComputeCentralizerTest, OrderTimesClassSizeIsTheGroupOrderForEveryElement) {
  const auto& t = support::TestTables();
  for (const Group group : tables::kGroups) {
    for (int a = 1; a <= t.GroupOrder(group); ++a) {
      SCOPED_TRACE(::testing::Message() << "group " << group << " element " << a);
      const std::vector<tables::Element> one{static_cast<tables::Element>(a)};
      const ComputedSet computed = ComputeCentralizer(t, group, one);
      const auto c = computed.Elements();
      EXPECT_EQ(c.size() * ConjugacyClass(group, one[0]).size(),
                static_cast<std::size_t>(t.GroupOrder(group)));
      // The binary searches below rely on this order. The check does not stop the test, so an
      // unsorted result can also show up as a false "not closed" message.
      EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
      for (const tables::Element x : c) {
        for (const tables::Element y : c) {
          ASSERT_TRUE(std::binary_search(c.begin(), c.end(), t.Product(x, y)))
              << "not closed: " << x << " * " << y;
        }
      }
      if (group == Group::kIh) {
        EXPECT_TRUE(std::binary_search(c.begin(), c.end(), 61));
      }
    }
  }
}

TEST(ComputeCentralizerTest, SubsetResultIsTheIntersectionOfSingleElementResults) {
  const auto& t = support::TestTables();
  // Two non-commuting five-fold rotations about different axes, entered either way round.
  for (const std::vector<tables::Element>& subset :
       {std::vector<tables::Element>{13, 14}, std::vector<tables::Element>{14, 13}}) {
    std::vector<tables::Element> expected;
    const auto c13 =
        ElementsOf(ComputeCentralizer(t, Group::kIh, std::vector<tables::Element>{13}));
    const auto c14 =
        ElementsOf(ComputeCentralizer(t, Group::kIh, std::vector<tables::Element>{14}));
    // set_intersection needs both inputs ascending, which the test above checks for every single
    // element.
    std::set_intersection(c13.begin(), c13.end(), c14.begin(), c14.end(),
                          std::back_inserter(expected));
    const ComputedSet c = ComputeCentralizer(t, Group::kIh, subset);
    EXPECT_EQ(ElementsOf(c), expected);
    // Each of the two rotations has 120 / 12 = 10 commuting elements in Ih, but the two sets share
    // just the identity and the inversion, which is the centre again.
    EXPECT_EQ(c.identification().entry, 59);
  }
}

TEST(ComputeCentralizerTest, SubsetOfASubgroupsElementsMatchesTheSubgroupRequest) {
  const auto& t = support::TestTables();
  for (int entry = 1; entry <= t.SubgroupCount(Group::kIh); ++entry) {
    const auto stored = t.SubgroupElements(entry);
    // Holds the same elements back to front, so equal results show that the answer depends on the
    // set and not on the order of entry.
    std::vector<tables::Element> reversed(stored.rbegin(), stored.rend());
    const ComputedSet from_table = ComputeCentralizer(t, Group::kIh, stored);
    const ComputedSet from_subset = ComputeCentralizer(t, Group::kIh, reversed);
    EXPECT_EQ(ElementsOf(from_table), ElementsOf(from_subset)) << entry;
    EXPECT_EQ(from_table.identification().entry, from_subset.identification().entry) << entry;
  }
}

}  // namespace
}  // namespace ico::core
