#include "core/reduction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/atom_sets.h"
#include "core/correlation.h"
#include "core/spherical_harmonics.h"
#include "support/operations.h"
#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

using support::Ops;

using support::Written;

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

// The steps of every reduction come to the multiplicity Reduce gives: the class terms add up to
// the sum, and the sum over the divisor is the multiplicity; the divisor is the order, twice it
// for a real E joined from a complex pair (C5, C3 and others among the subgroups), which the
// multiplicity then tells apart.
void ExpectStepsGiveTheMultiplicities(const CharacterTable& table, const Character& character) {
  const Decomposition d = Reduce(table, character);
  const std::vector<ReductionStep> steps = ReductionSteps(table, character);
  ASSERT_EQ(steps.size(), table.irreps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Irrep& irrep = table.irreps[i];
    SCOPED_TRACE(irrep.name);
    ASSERT_EQ(steps[i].terms.size(), table.classes.size());
    QuadraticNumber sum;
    for (const QuadraticNumber& term : steps[i].terms) sum = sum + term;
    EXPECT_EQ(steps[i].sum, sum);
    EXPECT_EQ(steps[i].sum,
              QuadraticNumber(table.order) * InnerProduct(table, character, irrep.values));
    if (irrep.label.letter == 'E' && steps[i].divisor != table.order)
      EXPECT_EQ(steps[i].divisor, 2 * table.order);
    else
      EXPECT_EQ(steps[i].divisor, table.order);
    EXPECT_EQ(steps[i].multiplicity, QuadraticNumber(d[i]));
  }
}

TEST(ReductionTest, StepsOfEveryReductionComeToItsMultiplicities) {
  const tables::GroupTables& tables = support::TestTables();
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    for (const AtomSet set : kAtomSets) {
      SCOPED_TRACE(AtomSetName(set));
      ExpectStepsGiveTheMultiplicities(table, PermutationCharacter(Ops(), table, set));
    }
    // Typed characters: each irrep's own, and every irrep once with the regular representation.
    Character all(table.classes.size());
    for (const Irrep& irrep : table.irreps) {
      SCOPED_TRACE(irrep.name);
      ExpectStepsGiveTheMultiplicities(table, irrep.values);
      for (std::size_t c = 0; c < all.size(); ++c) all[c] = all[c] + irrep.values[c];
    }
    all.front() = all.front() + QuadraticNumber(table.order);
    ExpectStepsGiveTheMultiplicities(table, all);
    for (int entry = 1; entry <= tables.SubgroupCount(group); ++entry) {
      SCOPED_TRACE(entry);
      const CharacterTable sub = SubgroupCharacterTable(Ops(), entry);
      ExpectStepsGiveTheMultiplicities(
          sub, Restrict(table, sub, PermutationCharacter(Ops(), table, AtomSet::kVertices)));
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

Character Times(std::int64_t factor, Character character) {
  for (QuadraticNumber& x : character) x = QuadraticNumber(factor) * x;
  return character;
}

// A representation taken many times over decomposes into as many copies of each part, in
// counts and dimensions beyond 32 bits.
TEST(ReductionTest, LargeMultiplesReduceExactly) {
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    // The regular representation holds each irreducible one as often as its dimension.
    Character regular(table.classes.size(), 0);
    regular.front() = table.order;
    for (const std::int64_t factor : {36'000'000LL, 1'000'000'000'000'000LL}) {
      SCOPED_TRACE(factor);
      const Decomposition d = Reduce(table, Times(factor, regular));
      for (std::size_t i = 0; i < table.irreps.size(); ++i) {
        EXPECT_EQ(d[i], factor * table.irreps[i].dimension) << table.irreps[i].name;
      }
      EXPECT_EQ(DimensionOf(table, d), factor * table.order);
      const Character c60 = PermutationCharacter(Ops(), table, AtomSet::kC60);
      Decomposition expected = Reduce(table, c60);
      for (std::int64_t& n : expected) n *= factor;
      EXPECT_EQ(Reduce(table, Times(factor, c60)), expected);
    }
  }
}

TEST(ReductionTest, ACharacterTooLargeForExactArithmeticIsRefused) {
  const CharacterTable i = GroupCharacterTable(Ops(), Group::kI);
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Its multiplicities fit, but not the sum of their dimensions.
  EXPECT_THROW(DimensionOf(i, Decomposition(i.irreps.size(), kMax / 2)), ExactOverflow);
  // Shares of classes over two primes above 2^32 need their product as a denominator.
  const Character apart = {Rational(1, 4'294'967'291), Rational(1, 4'294'967'279), 0, 0, 0};
  EXPECT_THROW(Reduce(i, apart), ExactOverflow);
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
