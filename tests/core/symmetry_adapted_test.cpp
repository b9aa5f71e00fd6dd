/*
 * Tests, in exact arithmetic over Q(√5) and so without tolerances, the combinations of atom-set
 * points that belong to single irreducible representations. PointImage is first shown to be a true
 * action of the group, because Project and the partner test both move coefficients with it. The
 * combinations are then held against three independent sources: the multiplicities from Reduce,
 * the character projector, and the irreducible matrices. Counts, ranks and pairwise orthogonality
 * together show that they form a basis of the whole point space.
 */
#include "core/symmetry_adapted.h"

#include <gtest/gtest.h>

#include <set>

#include "core/irrep_matrices.h"
#include "core/reduction.h"
#include "support/operations.h"
#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

using support::Ops;

using Vector = std::vector<QuadraticNumber>;

// The rank of exact vectors, by elimination over Q(√5).
std::size_t Rank(std::vector<Vector> rows) {
  std::size_t rank = 0;
  // An empty list has no front row to measure, so it counts as zero columns and rank 0.
  const std::size_t columns = rows.empty() ? 0 : rows.front().size();
  for (std::size_t c = 0; c < columns && rank < rows.size(); ++c) {
    std::size_t pivot = rank;
    while (pivot < rows.size() && rows[pivot][c] == QuadraticNumber()) ++pivot;
    // With no pivot in this column the rank stays put and the same row is tried on the next
    // column.
    if (pivot == rows.size()) continue;
    std::swap(rows[rank], rows[pivot]);
    for (std::size_t r = rank + 1; r < rows.size(); ++r) {
      if (rows[r][c] == QuadraticNumber()) continue;
      const QuadraticNumber factor = rows[r][c] / rows[rank][c];
      // Both rows are already zero left of column c, so the subtraction can start there. For rows
      // (1, 2) and (2, 4) the factor is 2, the second becomes (0, 0), and the rank is 1.
      for (std::size_t k = c; k < columns; ++k) rows[r][k] = rows[r][k] - factor * rows[rank][k];
    }
    ++rank;
  }
  return rank;
}

QuadraticNumber Dot(const Vector& x, const Vector& y) {
  QuadraticNumber sum;
  for (std::size_t k = 0; k < x.size(); ++k) sum = sum + x[k] * y[k];
  return sum;
}

// P v = (d/|G|) Σ χ(g) g v, where g moves the coefficient of point p to point g(p).
Vector Project(const CharacterTable& table, const Irrep& irrep, AtomSet set, const Vector& v) {
  Vector result(v.size());
  for (const ConjugacyClass& c : table.classes) {
    // A character is constant on a conjugacy class, so one lookup by the first element serves the
    // whole class.
    const QuadraticNumber chi =
        irrep.values[static_cast<std::size_t>(table.ClassOf(c.elements.front()))];
    for (const tables::Element g : c.elements) {
      for (std::size_t p = 0; p < v.size(); ++p) {
        const auto image =
            static_cast<std::size_t>(PointImage(Ops(), set, g, static_cast<int>(p) + 1) - 1);
        // Adds rather than assigns, since many elements can carry different points, or the same
        // one, to this image. PointImage counts points from 1, the vector from 0.
        result[image] = result[image] + chi * v[p];
      }
    }
  }
  // For Ag of Ih on the twelve vertices, 10 of the 120 elements take a given vertex to each other
  // one, so a unit vector becomes 10/120 = 1/12 everywhere.
  const QuadraticNumber scale = QuadraticNumber(Rational(irrep.dimension, table.order));
  for (QuadraticNumber& x : result) x = x * scale;
  return result;
}

TEST(PointImageTest, EveryElementPermutesEachSetAsTheProductTableSays) {
  const tables::GroupTables& t = ico::support::TestTables();
  for (const AtomSet set : kAtomSets) {
    SCOPED_TRACE(AtomSetName(set));
    const int points = PointCount(set);
    for (int a = 1; a <= tables::kOrderIh; ++a) {
      std::set<int> images;
      int fixed = 0;
      for (int p = 1; p <= points; ++p) {
        images.insert(PointImage(Ops(), set, a, p));
        fixed += PointImage(Ops(), set, a, p) == p ? 1 : 0;
      }
      // As many distinct images as points, with smallest 1 and largest the point count, leave only
      // the full range 1 to points: a is a permutation.
      EXPECT_EQ(images.size(), static_cast<std::size_t>(points)) << a;
      EXPECT_EQ(*images.begin(), 1);
      EXPECT_EQ(*images.rbegin(), points);
      EXPECT_EQ(fixed, FixedPoints(Ops(), set, a)) << a;
      // Steps of 7 take b through 1, 8, ... 120, which is 18 elements paired with every a. The
      // product a b must act as b first, then a.
      for (int b = 1; b <= tables::kOrderIh; b += 7) {
        for (int p = 1; p <= points; ++p) {
          EXPECT_EQ(PointImage(Ops(), set, t.Product(a, b), p),
                    PointImage(Ops(), set, a, PointImage(Ops(), set, b, p)));
        }
      }
    }
  }
}

TEST(SymmetryAdaptedTest, EachPartIsFixedByItsProjectorIndependentAndAsLargeAsTheReductionSays) {
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    for (const AtomSet set : kAtomSets) {
      SCOPED_TRACE(::testing::Message() << "group " << group << " " << AtomSetName(set));
      const Decomposition multiplicities = Reduce(table, PermutationCharacter(Ops(), table, set));
      const std::vector<SymmetryAdaptedPart> parts = SymmetryAdaptedCombinations(Ops(), table, set);
      std::size_t next = 0, total = 0;
      for (std::size_t i = 0; i < table.irreps.size(); ++i) {
        const Irrep& irrep = table.irreps[i];
        // A representation that does not occur has no part, so next advances only for those that
        // do; this also pins the parts to the order of the table.
        if (multiplicities[i] == 0) continue;
        ASSERT_LT(next, parts.size());
        const SymmetryAdaptedPart& part = parts[next++];
        ASSERT_EQ(part.irrep, irrep.name);
        EXPECT_EQ(part.multiplicity, multiplicities[i]);
        EXPECT_EQ(part.dimension, irrep.dimension);
        ASSERT_EQ(part.combinations.size(),
                  static_cast<std::size_t>(multiplicities[i] * irrep.dimension));
        std::vector<Vector> rows;
        for (const Combination& c : part.combinations) {
          ASSERT_EQ(c.coefficients.size(), static_cast<std::size_t>(PointCount(set)));
          // The projector leaves a vector unchanged exactly when it lies wholly in the space of
          // this representation, so equality proves membership.
          EXPECT_EQ(Project(table, irrep, set, c.coefficients), c.coefficients)
              << irrep.name << " from " << c.from;
          rows.push_back(c.coefficients);
        }
        EXPECT_EQ(Rank(rows), rows.size()) << irrep.name;
        total += rows.size();
      }
      EXPECT_EQ(next, parts.size());
      // Independent sets from different representations cannot overlap, so reaching the point
      // count means they span everything. For the vertices in Ih, Ag + Hg + T1u + T2u gives 1 + 5
      // + 3 + 3 = 12.
      EXPECT_EQ(total, static_cast<std::size_t>(PointCount(set)));
    }
  }
}

// Partner j of each occurrence goes under every element g to Σᵢ D(g)ᵢⱼ partner i, D the
// matrices the matrices subcommand prints; every combination of a set is orthogonal to every
// other, and its squared norm is its own dot product.
TEST(SymmetryAdaptedTest, PartnersTransformAsTheMatrixColumnsAndAllAreOrthogonal) {
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    for (const AtomSet set : kAtomSets) {
      SCOPED_TRACE(::testing::Message() << "group " << group << " " << AtomSetName(set));
      const auto points = static_cast<std::size_t>(PointCount(set));
      const std::vector<SymmetryAdaptedPart> parts = SymmetryAdaptedCombinations(Ops(), table, set);
      // Holds pointers into parts, which must stay alive and unchanged until the orthogonality
      // loop is done.
      std::vector<const Combination*> all;
      for (const SymmetryAdaptedPart& part : parts) {
        const IrrepMatrices matrices = IrreducibleMatrix(Ops(), group, part.irrep);
        const auto d = static_cast<std::size_t>(part.dimension);
        ASSERT_EQ(part.combinations.size() % d, 0u);
        // Each run of d consecutive combinations is one occurrence, with partner j at first + j.
        // The divisibility check above keeps the last run within bounds.
        for (std::size_t first = 0; first < part.combinations.size(); first += d) {
          for (int g = 1; g <= table.order; ++g) {
            const ExactSquare& m = matrices.Of(g);
            for (std::size_t j = 0; j < d; ++j) {
              Vector moved(points);
              const Vector& partner = part.combinations[first + j].coefficients;
              for (std::size_t p = 0; p < points; ++p) {
                const auto image =
                    static_cast<std::size_t>(PointImage(Ops(), set, g, static_cast<int>(p) + 1));
                // Plain assignment is enough here: one element permutes the points, so each entry
                // of moved is written once.
                moved[image - 1] = partner[p];
              }
              Vector expected(points);
              for (std::size_t i = 0; i < d; ++i) {
                for (std::size_t p = 0; p < points; ++p) {
                  // The column j stays fixed while the row i runs over the partners; exchanging
                  // the indices would test the transposed matrix instead.
                  expected[p] =
                      expected[p] + m[i][j] * part.combinations[first + i].coefficients[p];
                }
              }
              ASSERT_EQ(moved, expected) << part.irrep << " element " << g << " partner " << j;
            }
          }
        }
        for (const Combination& c : part.combinations) all.push_back(&c);
      }
      ASSERT_EQ(all.size(), points);
      for (std::size_t x = 0; x < all.size(); ++x) {
        EXPECT_EQ(Dot(all[x]->coefficients, all[x]->coefficients), all[x]->squared_norm);
        // A zero vector would pass every orthogonality check, so it has to be ruled out
        // separately.
        EXPECT_NE(all[x]->squared_norm, QuadraticNumber());
        for (std::size_t y = 0; y < x; ++y) {
          EXPECT_EQ(Dot(all[x]->coefficients, all[y]->coefficients), QuadraticNumber())
              << x << " " << y;
        }
      }
    }
  }
}

TEST(SymmetryAdaptedTest, TheTotallySymmetricVertexCombinationIsTheirSum) {
  const std::vector<SymmetryAdaptedPart> parts = SymmetryAdaptedCombinations(
      Ops(), GroupCharacterTable(Ops(), Group::kIh), AtomSet::kVertices);
  ASSERT_FALSE(parts.empty());
  EXPECT_EQ(parts.front().irrep, "Ag");
  ASSERT_EQ(parts.front().combinations.size(), 1u);
  // The coefficients are plain ones, not scaled to unit length, so the squared norm of this
  // combination is 12.
  EXPECT_EQ(parts.front().combinations[0].coefficients, Vector(12, QuadraticNumber(1)));
}

}  // namespace
}  // namespace ico::core
