/*
 * Checks the stored list of 163 subgroups: that each entry is a group, that orders, names and
 * numbering follow the expected layout, and that no entry repeats another. The tests walk the
 * entries by number and use the product and inverse tables to judge the element lists, so a wrong
 * product can also show up here as a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "support/tables.h"

namespace ico::tables {
namespace {

using support::TestTables;

// The set drops repeats and stored order. Its size therefore reveals an element listed twice, and
// two subgroups with the same elements compare equal however they are listed.
std::set<int> ElementSet(const GroupTables& t, int s) {
  const auto elements = t.SubgroupElements(s);
  return {elements.begin(), elements.end()};
}

TEST(SubgroupTableTest, EveryListIsASubgroupStartingWithTheIdentity) {
  const GroupTables& t = TestTables();
  for (int s = 1; s <= kSubgroupCount; ++s) {
    SCOPED_TRACE(s);
    const auto elements = t.SubgroupElements(s);
    const std::set<int> members = ElementSet(t, s);
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements[0], 1);
    EXPECT_EQ(members.size(), elements.size()) << "an element is listed twice";
    // Closure under inverses and products, with the identity present, makes the list a group;
    // associativity comes from the whole table.
    for (const int a : elements) {
      EXPECT_EQ(members.count(t.Inverse(a)), 1u) << "inverse of " << a;
      for (const int b : elements) {
        EXPECT_EQ(members.count(t.Product(a, b)), 1u) << a << " times " << b;
      }
    }
  }
}

TEST(SubgroupTableTest, OrdersFollowTheFamilies) {
  const GroupTables& t = TestTables();
  struct Family {
    int first, last, order;
  };
  constexpr Family kFamilies[] = {
      {1, 1, 1},      {2, 11, 3},     {12, 17, 5},    {18, 32, 2},    {33, 42, 6},
      {43, 48, 10},   {49, 53, 4},    {54, 58, 12},   {59, 59, 2},    {60, 74, 2},
      {75, 89, 4},    {90, 104, 4},   {105, 109, 8},  {110, 119, 6},  {120, 129, 6},
      {130, 139, 12}, {140, 145, 10}, {146, 151, 10}, {152, 157, 20}, {158, 162, 24},
      {163, 163, 60},
  };
  // The next entry not yet covered by a family. After {2, 11, 3} it is 12, which the following
  // family must start with, so the ranges can neither overlap nor leave a gap. It ends at 164, one
  // past the last entry.
  int next = 1;
  for (const Family& f : kFamilies) {
    ASSERT_EQ(f.first, next);
    for (int s = f.first; s <= f.last; ++s) {
      EXPECT_EQ(t.SubgroupOrder(s), f.order) << s;
      EXPECT_EQ(t.SubgroupElements(s).size(), static_cast<std::size_t>(f.order)) << s;
    }
    next = f.last + 1;
  }
  EXPECT_EQ(next, kSubgroupCount + 1);
}

TEST(SubgroupTableTest, RotationSubgroupsComeFirstAndLast) {
  const GroupTables& t = TestTables();
  for (int s = 1; s <= kSubgroupCount; ++s) {
    const auto elements = t.SubgroupElements(s);
    const bool rotations_only =
        std::all_of(elements.begin(), elements.end(), [](int e) { return e <= kOrderI; });
    EXPECT_EQ(rotations_only, s <= 58 || s == 163) << s;
  }
  // Begin and end come from two calls, so both calls must return views of the same storage.
  std::vector<int> all(t.SubgroupElements(163).begin(), t.SubgroupElements(163).end());
  std::vector<int> one_to_sixty(kOrderI);
  for (int k = 1; k <= kOrderI; ++k) one_to_sixty[k - 1] = k;
  EXPECT_EQ(all, one_to_sixty);
}

TEST(SubgroupTableTest, SubgroupsArePairwiseDistinct) {
  const GroupTables& t = TestTables();
  std::set<std::set<int>> seen;
  for (int s = 1; s <= kSubgroupCount; ++s) {
    EXPECT_TRUE(seen.insert(ElementSet(t, s)).second) << "subgroup " << s << " repeats another";
  }
}

// The cyclic subgroups list the powers of their second element in turn, and are named by it.
TEST(SubgroupTableTest, CyclicSubgroupsListPowersOfTheirGenerator) {
  const GroupTables& t = TestTables();
  std::vector<int> cyclic;
  for (int s = 2; s <= 32; ++s) cyclic.push_back(s);
  for (int s = 59; s <= 74; ++s) cyclic.push_back(s);
  for (const int s : cyclic) {
    SCOPED_TRACE(s);
    const auto elements = t.SubgroupElements(s);
    const int generator = elements[1];
    // For entry 59, with elements 1 and 61, power runs 1, 61 and then 61 times 61, which is 1.
    // Ending on 1 shows that the list stops exactly at the generator's order.
    int power = 1;
    for (const int e : elements) {
      EXPECT_EQ(e, power);
      power = t.Product(power, generator);
    }
    EXPECT_EQ(power, 1);
    EXPECT_EQ(t.SubgroupName(Notation::kInternational, s),
              t.Symbol(Notation::kInternational, generator));
  }
}

TEST(SubgroupTableTest, StoredOrderNamesAndCounts) {
  const GroupTables& t = TestTables();
  // The stored order is part of the contract here: the vector comparison fails if the same six
  // elements come in another sequence.
  const auto d3 = t.SubgroupElements(37);
  EXPECT_EQ(std::vector<int>(d3.begin(), d3.end()), (std::vector<int>{1, 20, 60, 3, 17, 58}));
  EXPECT_EQ(std::vector<int>(t.SubgroupElements(59).begin(), t.SubgroupElements(59).end()),
            (std::vector<int>{1, 61}));
  EXPECT_EQ(t.SubgroupName(Notation::kInternational, 1), "1");
  EXPECT_EQ(t.SubgroupName(Notation::kInternational, 59), "1-");
  EXPECT_EQ(t.SubgroupName(Notation::kSchoenflies, 59), "I");
  EXPECT_EQ(t.SubgroupName(Notation::kInternational, 163), "235");
  EXPECT_EQ(t.SubgroupName(Notation::kSchoenflies, 163), "I");
  EXPECT_EQ(t.SubgroupName(Notation::kInternational, 12), "5(1-12)");
  EXPECT_EQ(t.SubgroupName(Notation::kSchoenflies, 12), "C5(1 12)");
  EXPECT_EQ(t.SubgroupName(Notation::kInternational, 37), "3(4 5 9)2");
  EXPECT_EQ(t.SubgroupName(Notation::kSchoenflies, 37), "D3(4 5 9)");
  EXPECT_EQ(t.SubgroupName(Notation::kSchoenflies, 162), "Th(1 6 5/1 3 2/3 4 8/4 5 9)");
  EXPECT_EQ(t.SubgroupCount(Group::kI), 58);
  EXPECT_EQ(t.SubgroupCount(Group::kIh), 163);
  for (const Group g : kGroups) {
    for (int j = 1; j <= t.SubgroupCount(g); ++j) EXPECT_EQ(t.GroupSubgroup(g, j), j);
  }
  for (const Notation n : kNotations) {
    for (int s = 1; s <= kSubgroupCount; ++s) {
      EXPECT_FALSE(t.SubgroupName(n, s).empty()) << static_cast<int>(n) << " " << s;
      EXPECT_LE(t.SubgroupName(n, s).size(), 27u) << t.SubgroupName(n, s);
    }
  }
}

}  // namespace
}  // namespace ico::tables
