#include "core/correlation.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/operations.h"
#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

using support::Ops;

using support::Written;

// Every entry of both groups: each irreducible representation restricts to a representation
// of the same dimension whose decomposition gives back the restricted character exactly, and
// conjugate entries give the same table and the same correlation.
TEST(CorrelationTest, EveryEntryRestrictsEveryRepresentationExactly) {
  const tables::GroupTables& tables = support::TestTables();
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    std::map<int, Correlation> all;
    for (int entry = 1; entry <= tables.SubgroupCount(group); ++entry) {
      SCOPED_TRACE(testing::Message() << "group " << group << ", entry " << entry);
      const Correlation c = Correlate(Ops(), group, table, entry);
      ASSERT_EQ(c.restrictions.size(), table.irreps.size());
      for (std::size_t i = 0; i < table.irreps.size(); ++i) {
        EXPECT_EQ(DimensionOf(c.subgroup, c.restrictions[i]), table.irreps[i].dimension);
        // Compose adds up the subgroup's characters with these multiplicities, so a wrong one
        // shows here even where the dimensions agree, as when one one-dimensional representation
        // stands in place of another.
        EXPECT_EQ(Compose(c.subgroup, c.restrictions[i]),
                  Restrict(table, c.subgroup, table.irreps[i].values));
        for (const std::int64_t m : c.restrictions[i]) EXPECT_GE(m, 0);
      }
      EXPECT_EQ(c.subgroup.order, tables.SubgroupOrder(entry));
      all.emplace(entry, c);
    }
    std::set<int> seen;
    for (const auto& [entry, c] : all) {
      SCOPED_TRACE(entry);
      ASSERT_TRUE(std::count(c.conjugate_entries.begin(), c.conjugate_entries.end(), entry));
      // |G : N(H)| conjugates, so their number divides the group order.
      EXPECT_EQ(table.order % static_cast<int>(c.conjugate_entries.size()), 0);
      for (const int other : c.conjugate_entries) {
        ASSERT_TRUE(all.contains(other));
        const Correlation& d = all.at(other);
        EXPECT_EQ(d.conjugate_entries, c.conjugate_entries);
        EXPECT_EQ(d.subgroup.type, c.subgroup.type);
        // Multiplicities are compared by position, which means the same for both entries only if
        // their representations stand in the same order; the label and value checks below
        // establish that.
        EXPECT_EQ(d.restrictions, c.restrictions) << "conjugate " << other;
        ASSERT_EQ(d.subgroup.irreps.size(), c.subgroup.irreps.size());
        for (std::size_t i = 0; i < c.subgroup.irreps.size(); ++i) {
          EXPECT_EQ(d.subgroup.irreps[i].label, c.subgroup.irreps[i].label);
          EXPECT_EQ(d.subgroup.irreps[i].values, c.subgroup.irreps[i].values);
        }
        for (std::size_t k = 0; k < c.subgroup.classes.size(); ++k) {
          EXPECT_EQ(d.subgroup.classes[k].label, c.subgroup.classes[k].label);
          EXPECT_EQ(d.subgroup.classes[k].size, c.subgroup.classes[k].size);
        }
      }
      seen.insert(c.conjugate_entries.begin(), c.conjugate_entries.end());
    }
    // Each entry is in its own list and the lookup above rejected numbers outside the range, so
    // the lists together cover exactly the entries 1 to the count.
    EXPECT_EQ(static_cast<int>(seen.size()), tables.SubgroupCount(group));
  }
}

// Published correlation tables (descent in symmetry from Ih and I).
TEST(CorrelationTest, WellKnownDescentsInSymmetry) {
  struct Case {
    Group group;
    int entry;
    // From a representation of the full group to its decomposition as Written gives it, with a
    // count above one before the name. Dimensions must add up: Hg to A1g+2Eg in D3d is 1 + 2 * 2 =
    // 5.
    std::map<std::string, std::string> rows;
  };
  const Case cases[] = {
      {Group::kIh,
       152,  // D5d
       {{"Ag", "A1g"},
        {"T1g", "A2g+E1g"},
        {"T2g", "A2g+E2g"},
        {"Gg", "E1g+E2g"},
        {"Hg", "A1g+E1g+E2g"},
        {"T1u", "A2u+E1u"},
        {"Hu", "A1u+E1u+E2u"}}},
      {Group::kIh,
       158,  // Th
       {{"T1g", "Tg"}, {"Gg", "Ag+Tg"}, {"Hg", "Eg+Tg"}, {"Gu", "Au+Tu"}, {"Hu", "Eu+Tu"}}},
      {Group::kIh,
       130,  // D3d
       {{"T1g", "A2g+Eg"}, {"Gg", "A1g+A2g+Eg"}, {"Hg", "A1g+2Eg"}, {"T1u", "A2u+Eu"}}},
      {Group::kIh,
       90,  // C2v
       {{"T1u", "A1+B1+B2"}, {"T1g", "A2+B1+B2"}, {"Hg", "2A1+A2+B1+B2"}, {"Au", "A2"}}},
      {Group::kIh,
       105,  // D2h
       {{"T1u", "B1u+B2u+B3u"}, {"Hg", "2Ag+B1g+B2g+B3g"}}},
      {Group::kIh,
       60,  // Cs
       {{"T1u", "2A'+A''"}, {"Au", "A''"}}},
      {Group::kI,
       54,  // T
       {{"T1", "T"}, {"G", "A+T"}, {"H", "E+T"}}},
      {Group::kI,
       43,  // D5
       {{"T1", "A2+E1"}, {"G", "E1+E2"}, {"H", "A1+E1+E2"}}},
      {Group::kI,
       12,  // C5
       {{"T1", "A+E1"}, {"T2", "A+E2"}, {"H", "A+E1+E2"}}},
      {Group::kI,
       33,  // D3
       {{"T1", "A2+E"}, {"G", "A1+A2+E"}, {"H", "A1+2E"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const CharacterTable table = GroupCharacterTable(Ops(), c.group);
    const Correlation correlation = Correlate(Ops(), c.group, table, c.entry);
    for (const auto& [irrep, expected] : c.rows) {
      const int i = table.IrrepIndex(irrep);
      // A negative index must stop the test here, because the cast to std::size_t below would turn
      // it into a huge one.
      ASSERT_GE(i, 0) << irrep;
      EXPECT_EQ(
          Written(correlation.subgroup, correlation.restrictions[static_cast<std::size_t>(i)]),
          expected)
          << irrep;
    }
  }
}

TEST(CorrelationTest, ConjugateEntriesFollowTheGroup) {
  const CharacterTable i = GroupCharacterTable(Ops(), Group::kI);
  const CharacterTable ih = GroupCharacterTable(Ops(), Group::kIh);
  EXPECT_EQ(Correlate(Ops(), Group::kI, i, 2).conjugate_entries,
            (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(Correlate(Ops(), Group::kIh, ih, 163).conjugate_entries, (std::vector<int>{163}));
  EXPECT_EQ(Correlate(Ops(), Group::kIh, ih, 59).conjugate_entries, (std::vector<int>{59}));
  EXPECT_EQ(Correlate(Ops(), Group::kIh, ih, 54).conjugate_entries,
            (std::vector<int>{54, 55, 56, 57, 58}));
}

}  // namespace
}  // namespace ico::core
