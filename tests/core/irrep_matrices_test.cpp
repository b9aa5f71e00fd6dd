/*
 * Checks the representation matrices of both groups in exact arithmetic, against the group's own
 * multiplication table and character table. Each test asks IrreducibleMatrices for a fresh set and
 * walks the elements by number from 1, the numbering that the matrices, the products and the
 * classes have in common. The tests go from the matrices themselves, through the inner product
 * they keep, to their traces. Equality is exact throughout, with no tolerance.
 */
#include "core/irrep_matrices.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/character_table.h"
#include "support/operations.h"
#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

using support::Ops;

// Only the diagonal is set; the other entries keep the default value of QuadraticNumber, which has
// to be zero here.
ExactSquare Identity(int n) {
  ExactSquare m(static_cast<std::size_t>(n),
                std::vector<QuadraticNumber>(static_cast<std::size_t>(n)));
  for (std::size_t i = 0; i < m.size(); ++i) m[i][i] = 1;
  return m;
}

// The copy only supplies the size, as each entry is then overwritten. Both loops run to the number
// of rows, so the matrix must be square.
ExactSquare Transposed(const ExactSquare& m) {
  ExactSquare t = m;
  for (std::size_t r = 0; r < m.size(); ++r) {
    for (std::size_t c = 0; c < m.size(); ++c) t[c][r] = m[r][c];
  }
  return t;
}

TEST(IrrepMatricesTest, EveryRepresentationIsAHomomorphismOnEveryPair) {
  const tables::GroupTables& t = ico::support::TestTables();
  for (const Group group : tables::kGroups) {
    const int order = t.GroupOrder(group);
    for (const IrrepMatrices& irrep : IrreducibleMatrices(Ops(), group)) {
      SCOPED_TRACE(irrep.name);
      ASSERT_EQ(irrep.matrices.size(), static_cast<std::size_t>(order));
      EXPECT_EQ(irrep.Of(1), Identity(irrep.dimension));
      // Stops after five failures for a representation, since one wrong matrix can spoil hundreds
      // of the 120 * 120 pairs in Ih.
      int failures = 0;
      for (int a = 1; a <= order && failures < 5; ++a) {
        for (int b = 1; b <= order && failures < 5; ++b) {
          if (Multiply(irrep.Of(a), irrep.Of(b)) == irrep.Of(t.Product(a, b))) continue;
          ADD_FAILURE() << "M(" << a << ") M(" << b << ") is not M(" << t.Product(a, b) << ")";
          ++failures;
        }
      }
    }
  }
}

// Conjugation sends √5 to -√5, for example (1+√5)/2 to (1-√5)/2. It respects sums and products, so
// it turns one representation into another of the same dimension.
TEST(IrrepMatricesTest, T1uIsTheProgramsMatricesAndT2TheirGaloisConjugates) {
  const std::vector<IrrepMatrices> ih = IrreducibleMatrices(Ops(), Group::kIh);
  // Returns a copy. A missing name throws, which ends the test as a failure before anything is
  // compared.
  const auto find = [&](const std::string& name) {
    for (const IrrepMatrices& irrep : ih) {
      if (irrep.name == name) return irrep;
    }
    throw std::out_of_range(name);
  };
  const IrrepMatrices t1u = find("T1u"), t2u = find("T2u");
  for (int e = 1; e <= tables::kOrderIh; ++e) {
    for (std::size_t r = 0; r < 3; ++r) {
      for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(t1u.Of(e)[r][c], Ops().Of(e).matrix[r][c]) << e;
        EXPECT_EQ(t2u.Of(e)[r][c], Ops().Of(e).matrix[r][c].Conjugate()) << e;
      }
    }
  }
}

// The names are compared in order as well. The squared dimensions must add up to the group's
// order: 1 + 9 + 9 + 16 + 25 = 60 for I, and twice that for Ih.
TEST(IrrepMatricesTest, NamesDimensionsAndOrthogonalityAreAsStated) {
  const std::vector<std::string> i_names = {"A", "T1", "T2", "G", "H"};
  const std::vector<std::string> ih_names = {"Ag", "T1g", "T2g", "Gg", "Hg",
                                             "Au", "T1u", "T2u", "Gu", "Hu"};
  for (const Group group : tables::kGroups) {
    const std::vector<IrrepMatrices> irreps = IrreducibleMatrices(Ops(), group);
    std::vector<std::string> names;
    int squares = 0;
    for (const IrrepMatrices& irrep : irreps) {
      names.push_back(irrep.name);
      squares += irrep.dimension * irrep.dimension;
      // The group keeps the inner product in which the basis has the stated squared norms.
      ASSERT_EQ(irrep.norms.size(), static_cast<std::size_t>(irrep.dimension));
      ExactSquare gram = Identity(irrep.dimension);
      for (std::size_t i = 0; i < gram.size(); ++i) gram[i][i] = irrep.norms[i];
      for (int e = 1; e <= ico::support::TestTables().GroupOrder(group); ++e) {
        EXPECT_EQ(Multiply(Transposed(irrep.Of(e)), Multiply(gram, irrep.Of(e))), gram)
            << irrep.name << " element " << e;
      }
    }
    EXPECT_EQ(names, group == Group::kI ? i_names : ih_names);
    EXPECT_EQ(squares, ico::support::TestTables().GroupOrder(group));
  }
}

TEST(IrrepMatricesTest, TracesAreTheCharacterTablesValuesOnEveryElement) {
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    const std::vector<IrrepMatrices> irreps = IrreducibleMatrices(Ops(), group);
    ASSERT_EQ(irreps.size(), table.irreps.size());
    for (const IrrepMatrices& irrep : irreps) {
      const int index = table.IrrepIndex(irrep.name);
      // The lookup is checked before the index is cast to an unsigned type and used.
      ASSERT_GE(index, 0) << irrep.name;
      const Irrep& row = table.irreps[static_cast<std::size_t>(index)];
      EXPECT_EQ(row.dimension, irrep.dimension);
      // Goes through every element and not one per class, so a wrong class assignment shows up
      // too.
      for (int e = 1; e <= table.order; ++e) {
        EXPECT_EQ(Trace(irrep.Of(e)), row.values[static_cast<std::size_t>(table.ClassOf(e))])
            << irrep.name << " element " << e;
      }
    }
  }
}

// Schur: an irreducible representation's characters have norm 1, and two of them are
// orthogonal; computed from the traces alone.
TEST(IrrepMatricesTest, TracesAreOrthonormalCharacters) {
  for (const Group group : tables::kGroups) {
    const std::vector<IrrepMatrices> irreps = IrreducibleMatrices(Ops(), group);
    const int order = ico::support::TestTables().GroupOrder(group);
    for (const IrrepMatrices& a : irreps) {
      for (const IrrepMatrices& b : irreps) {
        QuadraticNumber sum;
        for (int e = 1; e <= order; ++e)
          sum = sum + Trace(a.Of(e)) * Trace(b.Of(ico::support::TestTables().Inverse(e)));
        EXPECT_EQ(sum, QuadraticNumber(a.name == b.name ? order : 0)) << a.name << " " << b.name;
      }
    }
  }
}

}  // namespace
}  // namespace ico::core
