#include "core/reduction.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/atom_sets.h"
#include "core/correlation.h"
#include "core/spherical_harmonics.h"
#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

const Operations& Ops() {
  static const Operations ops = BuildOperations(support::TestTables());
  return ops;
}

std::string Written(const CharacterTable& table, const Decomposition& d) {
  std::string text;
  for (const auto& [name, n] : NonZero(table, d)) {
    text += (text.empty() ? "" : "+") + (n > 1 ? std::to_string(n) : "") + name;
  }
  return text;
}

const Character& Of(const CharacterTable& table, const char* name) {
  return table.irreps[static_cast<std::size_t>(table.IrrepIndex(name))].values;
}

// Whole, non-negative multiplicities whose dimensions add up, for every point set, in both
// groups and restricted to every subgroup entry, and for the spherical harmonics.
TEST(ReductionTest, PermutationAndHarmonicCharactersReduceToWholeMultiplicities) {
  const tables::GroupTables& tables = support::TestTables();
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    for (const AtomSet set : kAtomSets) {
      SCOPED_TRACE(AtomSetName(set));
      const Character character = PermutationCharacter(Ops(), table, set);
      EXPECT_EQ(DimensionOf(table, Reduce(table, character)), PointCount(set));
      for (int entry = 1; entry <= tables.SubgroupCount(group); ++entry) {
        const CharacterTable sub = SubgroupCharacterTable(Ops(), entry);
        const Decomposition d = Reduce(sub, Restrict(table, sub, character));
        EXPECT_EQ(DimensionOf(sub, d), PointCount(set)) << entry;
        EXPECT_EQ(Compose(sub, d), Restrict(table, sub, character)) << entry;
      }
    }
    for (int l = 0; l <= 12; ++l) {
      EXPECT_EQ(DimensionOf(table, Reduce(table, HarmonicCharacter(Ops(), table, l))), 2 * l + 1);
    }
  }
}

TEST(ReductionTest, ProductsAndSquaresOfTheVectorRepresentation) {
  const CharacterTable ih = GroupCharacterTable(Ops(), Group::kIh);
  const Character& t1u = Of(ih, "T1u");
  // x, y, z times x, y, z: the quadratic forms Ag + Hg and the rotations T1g.
  EXPECT_EQ(Written(ih, Reduce(ih, DirectProduct(t1u, t1u))), "Ag+T1g+Hg");
  EXPECT_EQ(Written(ih, Reduce(ih, SymmetricSquare(Ops(), ih, t1u))), "Ag+Hg");
  EXPECT_EQ(Written(ih, Reduce(ih, AntisymmetricSquare(Ops(), ih, t1u))), "T1g");
  EXPECT_EQ(Written(ih, Reduce(ih, DirectProduct(Of(ih, "T1u"), Of(ih, "T2u")))), "Gg+Hg");
  EXPECT_EQ(Written(ih, Reduce(ih, DirectProduct(Of(ih, "Hg"), Of(ih, "Hg")))),
            "Ag+T1g+T2g+2Gg+2Hg");
  EXPECT_EQ(Written(ih, Reduce(ih, DirectProduct(Of(ih, "Gu"), Of(ih, "Hg")))), "T1u+T2u+Gu+2Hu");
  // Every product of two irreducible representations of both groups has the product of their
  // dimensions.
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    for (const Irrep& x : table.irreps) {
      for (const Irrep& y : table.irreps) {
        EXPECT_EQ(DimensionOf(table, Reduce(table, DirectProduct(x.values, y.values))),
                  x.dimension * y.dimension);
      }
      EXPECT_EQ(DimensionOf(table, Reduce(table, SymmetricSquare(Ops(), table, x.values))),
                x.dimension * (x.dimension + 1) / 2);
    }
  }
}

TEST(ReductionTest, NoRepresentationHasThisCharacter) {
  const CharacterTable i = GroupCharacterTable(Ops(), Group::kI);
  EXPECT_THROW(Reduce(i, {1, 1, 1}), std::invalid_argument);             // too few values
  EXPECT_THROW(Reduce(i, {2, 0, 0, 0, 0}), std::invalid_argument);       // 1/30 of A
  EXPECT_THROW(Reduce(i, {1, 1, 1, 1, -1}), std::invalid_argument);      // A half of A
  EXPECT_THROW(Reduce(i, {-1, -1, -1, -1, -1}), std::invalid_argument);  // minus A
  EXPECT_EQ(Reduce(i, {0, 0, 0, 0, 0}), Decomposition(5, 0));
}

}  // namespace
}  // namespace ico::core
