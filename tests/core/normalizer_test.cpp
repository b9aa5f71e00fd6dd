/*
 * Checks normalizers against brute-force results taken from the shared product and inverse tables.
 * Each test recomputes the expected answer with plain loops over element numbers, which start at
 * 1, and compares it with the elements, identification or normality flags that the program
 * returns. Conjugates are built as ordered sets, so two subgroups compare equal whatever order
 * their elements are stored in.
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

using Elements = std::vector<tables::Element>;

Elements WholeGroup(Group group) {
  Elements all;
  for (int e = 1; e <= support::TestTables().GroupOrder(group); ++e) {
    all.push_back(static_cast<tables::Element>(e));
  }
  return all;
}

Elements ElementsOf(const ComputedSet& n) { return {n.Elements().begin(), n.Elements().end()}; }

// g H g^-1 as a sorted set, from the product and inverse tables.
std::set<int> Conjugate(int g, std::span<const tables::Element> h) {
  const auto& t = support::TestTables();
  std::set<int> conjugate;
  // The set sorts the products g s g^-1, so a subgroup that g maps onto itself compares equal even
  // when g permutes its elements.
  for (const tables::Element s : h) conjugate.insert(t.Product(g, t.Product(s, t.Inverse(g))));
  return conjugate;
}

TEST(ComputeNormalizerTest, SingleElementNormalizerIsItsCentralizer) {
  const auto& t = support::TestTables();
  for (const Group group : tables::kGroups) {
    for (int a = 1; a <= t.GroupOrder(group); ++a) {
      SCOPED_TRACE(::testing::Message() << "group " << group << " element " << a);
      Elements commuting;
      for (int x = 1; x <= t.GroupOrder(group); ++x) {
        // For a one-element set, g a g^-1 = a is the same condition as g a = a g. Since x runs
        // upward, the list is ascending, and the vector comparison below also requires ascending
        // order from ComputeNormalizer.
        if (t.Product(x, a) == t.Product(a, x))
          commuting.push_back(static_cast<tables::Element>(x));
      }
      const Elements one{static_cast<tables::Element>(a)};
      EXPECT_EQ(ElementsOf(ComputeNormalizer(t, group, one)), commuting);
    }
  }
}

TEST(ComputeNormalizerTest, IdentityInversionAndIAreNormalizedByTheWholeGroup) {
  const auto& t = support::TestTables();
  struct Case {
    const char* what;
    int group;
    Elements set;
  };
  const auto stored_i = t.SubgroupElements(163);
  const Case cases[] = {
      {"identity in I", 1, {1}},
      {"identity in Ih", 2, {1}},
      {"inversion in Ih", 2, {61}},
      {"I in Ih", 2, Elements(stored_i.begin(), stored_i.end())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ComputedSet n = ComputeNormalizer(t, tables::GroupOfNumber(c.group), c.set);
    EXPECT_EQ(ElementsOf(n), WholeGroup(tables::GroupOfNumber(c.group)));
    EXPECT_TRUE(n.identification().whole_group);
  }
}

TEST(ComputeNormalizerTest, IndexOfTheNormalizerCountsTheConjugateSubgroups) {
  const auto& t = support::TestTables();
  for (const Group group : tables::kGroups) {
    for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
      SCOPED_TRACE(::testing::Message() << "group " << group << " entry " << entry);
      const auto h = t.SubgroupElements(entry);
      // A set of sets merges equal conjugates, so its size is the number of distinct ones although
      // the loop runs over every g.
      std::set<std::set<int>> conjugates;
      for (int g = 1; g <= t.GroupOrder(group); ++g) conjugates.insert(Conjugate(g, h));
      const ComputedSet computed = ComputeNormalizer(t, group, h);
      const auto n = computed.Elements();
      // Orbit-stabilizer rule: two elements give the same conjugate exactly when they lie in the
      // same coset of the normalizer. In the group of 60, a subgroup with 6 conjugates must have a
      // normalizer of 10 elements.
      EXPECT_EQ(n.size() * conjugates.size(), static_cast<std::size_t>(t.GroupOrder(group)));
      for (const tables::Element e : h) {
        EXPECT_TRUE(std::binary_search(n.begin(), n.end(), e)) << e;
      }
      if (group == Group::kIh) {
        // The inversion, 61, commutes with every element and so normalizes every subgroup.
        EXPECT_TRUE(std::binary_search(n.begin(), n.end(), 61));
      }
    }
  }
}

TEST(ComputeNormalizerTest, SubsetThatIsNoSubgroupStillHasASubgroupNormalizer) {
  const auto& t = support::TestTables();
  const Elements two_rotations{2, 3};
  const ComputedSet n = ComputeNormalizer(t, Group::kI, two_rotations);
  // The entry number is looked up as a subgroup below, so the whole group has to be ruled out
  // first.
  ASSERT_FALSE(n.identification().whole_group);
  const auto named = t.SubgroupElements(n.identification().entry);
  EXPECT_EQ(std::set<int>(named.begin(), named.end()),
            std::set<int>(n.Elements().begin(), n.Elements().end()));
  for (const int g : n.Elements()) {
    // A member may fix 2 and 3 or swap them; both give the set {2, 3}.
    EXPECT_EQ(Conjugate(g, two_rotations), (std::set<int>{2, 3})) << g;
  }
}

TEST(NormalSubgroupsTest, OnlyTheTrivialGroupInversionGroupAndIAreNormal) {
  const auto& t = support::TestTables();
  const std::vector<bool> flags_i = NormalityFlags(t, Group::kI);
  ASSERT_EQ(flags_i.size(), 58u);
  // Entries count from 1 and the flags from 0, hence entry - 1.
  for (int entry = 1; entry <= 58; ++entry) EXPECT_EQ(flags_i[entry - 1], entry == 1) << entry;

  const std::vector<bool> flags_ih = NormalityFlags(t, Group::kIh);
  ASSERT_EQ(flags_ih.size(), 163u);
  for (int entry = 1; entry <= 163; ++entry) {
    EXPECT_EQ(flags_ih[entry - 1], entry == 1 || entry == 59 || entry == 163) << entry;
    // Normal exactly when no element conjugates it elsewhere.
    const auto h = t.SubgroupElements(entry);
    bool fixed_by_all = true;
    for (int g = 1; g <= 120; ++g) {
      // The && stops further conjugations once one g has moved the subgroup.
      fixed_by_all = fixed_by_all && Conjugate(g, h) == std::set<int>(h.begin(), h.end());
    }
    EXPECT_EQ(IsNormalSubgroup(t, Group::kIh, entry), fixed_by_all) << entry;
  }
}

}  // namespace
}  // namespace ico::core
