#include "core/jahn_teller.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/correlation.h"
#include "core/irrep_matrices.h"
#include "support/operations.h"
#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

using support::Ops;

using support::Written;

std::vector<tables::Element> EntryElements(Group group, int entry) {
  const tables::GroupTables& tables = support::TestTables();
  if (entry != 0) {
    const auto elements = tables.SubgroupElements(entry);
    return {elements.begin(), elements.end()};
  }
  std::vector<tables::Element> all;
  for (int e = 1; e <= tables.GroupOrder(group); ++e)
    all.push_back(static_cast<tables::Element>(e));
  return all;
}

std::set<tables::Element> ElementSet(Group group, int entry) {
  const std::vector<tables::Element> elements = EntryElements(group, entry);
  return {elements.begin(), elements.end()};
}

bool Inside(const std::set<tables::Element>& small, const std::set<tables::Element>& large) {
  for (const tables::Element e : small) {
    if (!large.contains(e)) return false;
  }
  return true;
}

// The coupling schemes chemists know: T ⊗ h, G ⊗ (g + h), H ⊗ (g + 2h), and none for a
// term of dimension 1.
TEST(JahnTellerTest, ActiveVibrationsOfEveryTerm) {
  const std::map<std::string, std::string> expected[] = {
      {{"A", ""}, {"T1", "H"}, {"T2", "H"}, {"G", "G+H"}, {"H", "G+2H"}},
      {{"Ag", ""},
       {"T1g", "Hg"},
       {"T2g", "Hg"},
       {"Gg", "Gg+Hg"},
       {"Hg", "Gg+2Hg"},
       {"Au", ""},
       {"T1u", "Hg"},
       {"T2u", "Hg"},
       {"Gu", "Gg+Hg"},
       {"Hu", "Gg+2Hg"}},
  };
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    const auto& terms = expected[group == Group::kI ? 0 : 1];
    ASSERT_EQ(terms.size(), table.irreps.size());
    for (const auto& [term, active] : terms) {
      SCOPED_TRACE(term);
      EXPECT_EQ(Written(table, JahnTellerActive(Ops(), table, table.IrrepIndex(term))), active);
    }
  }
}

// The subgroups of the chemists' tables: a T or H distortion in Ih keeps D5d, D3d or D2h, a G
// distortion Th or D3d; in I the rotations alone, D5, D3, D2 and T, D3. A vector (T1u) is kept
// by C5v, C3v and C2v; Au is the identity on the rotations.
TEST(JahnTellerTest, EpikernelsAndKernelsOfTheKnownCases) {
  struct Case {
    Group group;
    const char* irrep;
    const char* kernel;
    std::vector<std::string> epikernels;
  };
  const Case cases[] = {
      {Group::kIh, "Hg", "Ci", {"D5d", "D3d", "D2h"}},
      {Group::kIh, "Gg", "Ci", {"Th", "D3d"}},
      {Group::kI, "H", "C1", {"D5", "D3", "D2"}},
      {Group::kI, "G", "C1", {"T", "D3"}},
      {Group::kIh, "T1u", "C1", {"C5v", "C3v", "C2v"}},
      {Group::kIh, "Au", "I", {"I"}},
      {Group::kIh, "Ag", "Ih", {"Ih"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.irrep);
    const CharacterTable table = GroupCharacterTable(Ops(), c.group);
    const DistortionSubgroups subgroups =
        DistortionSubgroupsOf(support::TestTables(), c.group, table, table.IrrepIndex(c.irrep));
    EXPECT_EQ(TypeName(subgroups.kernel.type), c.kernel);
    std::vector<std::string> types;
    for (const EntryClass& cls : subgroups.epikernels) types.emplace_back(TypeName(cls.type));
    EXPECT_EQ(types, c.epikernels);
  }
}

// For every representation of both groups, by other routes: the kernel holds exactly the
// elements whose matrix is the identity, and the epikernels are the entries whose correlation
// holds the totally symmetric representation with no larger such entry, each class complete
// with every conjugate entry the correlation names.
TEST(JahnTellerTest, KernelsFromTheMatricesAndEpikernelsFromTheCorrelations) {
  const tables::GroupTables& tables = support::TestTables();
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    const int count = tables.SubgroupCount(group);
    std::vector<Correlation> correlations;
    std::vector<std::set<tables::Element>> sets;
    for (int entry = 0; entry <= count; ++entry) {
      correlations.push_back(Correlate(Ops(), group, table, entry));
      sets.push_back(ElementSet(group, entry));
    }
    for (const IrrepMatrices& irrep : IrreducibleMatrices(Ops(), group)) {
      SCOPED_TRACE(irrep.name);
      const int index = table.IrrepIndex(irrep.name);
      const DistortionSubgroups subgroups = DistortionSubgroupsOf(tables, group, table, index);

      std::set<tables::Element> identity;
      for (int e = 1; e <= tables.GroupOrder(group); ++e) {
        const ExactSquare& m = irrep.Of(e);
        bool is_identity = true;
        for (std::size_t r = 0; r < m.size(); ++r) {
          for (std::size_t k = 0; k < m.size(); ++k)
            is_identity = is_identity && m[r][k] == QuadraticNumber(r == k ? 1 : 0);
        }
        if (is_identity) identity.insert(static_cast<tables::Element>(e));
      }
      ASSERT_EQ(subgroups.kernel.entries.size(), 1u);
      EXPECT_EQ(sets[static_cast<std::size_t>(subgroups.kernel.entries[0])], identity);

      std::vector<bool> fixing;
      for (const Correlation& c : correlations)
        fixing.push_back(c.restrictions[static_cast<std::size_t>(index)][0] > 0);
      std::set<int> expected;
      for (std::size_t h = 0; h < sets.size(); ++h) {
        bool largest = fixing[h];
        for (std::size_t k = 0; k < sets.size() && largest; ++k) {
          largest = !fixing[k] || sets[k].size() <= sets[h].size() || !Inside(sets[h], sets[k]);
        }
        if (largest) expected.insert(static_cast<int>(h));
      }
      std::set<int> found;
      for (const EntryClass& cls : subgroups.epikernels) {
        const auto first = static_cast<std::size_t>(cls.entries[0]);
        EXPECT_EQ(cls.entries, correlations[first].conjugate_entries);
        EXPECT_EQ(static_cast<std::size_t>(cls.order), sets[first].size());
        found.insert(cls.entries.begin(), cls.entries.end());
      }
      EXPECT_EQ(found, expected);
    }
  }
}

}  // namespace
}  // namespace ico::core
