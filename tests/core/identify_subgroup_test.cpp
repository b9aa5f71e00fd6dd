/*
 * Checks the way back from a set of elements to its number in the subgroup table. IdentifySubgroup
 * must not depend on the order of the elements, must tell a proper subgroup from the whole group,
 * and must search only the subgroups of the group it is asked about.
 */
#include "core/identify_subgroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

// Both ends are included, so Range(1, 60) holds 60 elements.
std::vector<tables::Element> Range(int first, int last) {
  std::vector<tables::Element> elements(static_cast<std::size_t>(last - first + 1));
  std::iota(elements.begin(), elements.end(), static_cast<tables::Element>(first));
  return elements;
}

TEST(IdentifySubgroupTest, EveryEntryIsFoundFromItsElementsInAnyOrder) {
  const auto& t = support::TestTables();
  // The fixed seed repeats the same shuffles on each run, so a failure can be reproduced.
  std::mt19937 shuffle_source(20240611);
  for (const Group group : tables::kGroups) {
    for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
      SCOPED_TRACE(::testing::Message() << "group " << group << " entry " << entry);
      const auto stored = t.SubgroupElements(entry);
      // The elements are copied because the shuffle reorders them in place, and the table's own
      // list must keep its order.
      std::vector<tables::Element> shuffled(stored.begin(), stored.end());
      std::shuffle(shuffled.begin(), shuffled.end(), shuffle_source);
      const Identification found = IdentifySubgroup(t, group, shuffled);
      EXPECT_FALSE(found.whole_group);
      EXPECT_EQ(found.entry, entry);
    }
  }
}

TEST(IdentifySubgroupTest, NamedSetsAndWholeGroups) {
  const auto& t = support::TestTables();
  struct Case {
    const char* what;
    int group;
    std::vector<tables::Element> set;
    bool whole_group;
    int entry;
  };
  // The same set can have different answers: elements 1 to 60 are all of I, but entry 163 when
  // looked up in Ih.
  const Case cases[] = {
      {"identity alone in I", 1, {1}, false, 1},
      {"identity alone in Ih", 2, {1}, false, 1},
      {"inversion group, given backwards", 2, {61, 1}, false, 59},
      {"all of I looked up in I", 1, Range(1, 60), true, 0},
      {"all of I looked up in Ih", 2, Range(1, 60), false, 163},
      {"all of Ih", 2, Range(1, 120), true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Identification found = IdentifySubgroup(t, tables::GroupOfNumber(c.group), c.set);
    EXPECT_EQ(found.whole_group, c.whole_group);
    // The entry is compared only for a proper subgroup, so the 0 in the whole-group cases is not
    // tested.
    if (!c.whole_group) {
      EXPECT_EQ(found.entry, c.entry);
    }
  }
}

TEST(IdentifySubgroupTest, SubgroupsOfIhAreNotSoughtInI) {
  // Entry 59 holds the inversion, which only point group 2 offers.
  const auto& t = support::TestTables();
  const std::vector<tables::Element> inversion_group{1, 61};
  EXPECT_TRUE(IdentifySubgroup(t, Group::kI, inversion_group).whole_group);
}

}  // namespace
}  // namespace ico::core
