/*
 * Checks the coefficients that couple a product X ⊗ Y of two irreducible representations to each Z
 * it contains. CouplingBlocks gives one block per occurrence of Z, and small exact matrix helpers
 * turn the blocks and representation matrices into products that can be compared by equality. The
 * blocks are tested by their defining equations, against projectors built from the character
 * table, and against the rule that picks the first of two repeated blocks. The helpers share one
 * order of index pairs, and the tests take the representation matrices to be listed in the order
 * of the table's rows.
 */
#include "core/coupling.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/character_table.h"
#include "core/reduction.h"
#include "support/operations.h"
#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

using support::Ops;

using Matrix = std::vector<std::vector<QuadraticNumber>>;  // any shape, rows first

// Needs as many columns in a as rows in b, and at least one row in b, whose first row gives the
// width. Skipping zero entries of a saves work without changing the sum.
Matrix Product(const Matrix& a, const Matrix& b) {
  Matrix p(a.size(), std::vector<QuadraticNumber>(b.front().size()));
  for (std::size_t r = 0; r < a.size(); ++r) {
    for (std::size_t m = 0; m < b.size(); ++m) {
      if (a[r][m] == QuadraticNumber()) continue;
      for (std::size_t c = 0; c < b.front().size(); ++c) p[r][c] = p[r][c] + a[r][m] * b[m][c];
    }
  }
  return p;
}

Matrix Transposed(const Matrix& m) {
  Matrix t(m.front().size(), std::vector<QuadraticNumber>(m.size()));
  for (std::size_t r = 0; r < m.size(); ++r) {
    for (std::size_t c = 0; c < m.front().size(); ++c) t[c][r] = m[r][c];
  }
  return t;
}

Matrix Diagonal(const std::vector<QuadraticNumber>& d) {
  Matrix m(d.size(), std::vector<QuadraticNumber>(d.size()));
  for (std::size_t n = 0; n < d.size(); ++n) m[n][n] = d[n];
  return m;
}

// Both factors must be square. Row (i, j) goes to i * b.size() + j, the order AsMatrix and
// ProductNorms also use; with sizes 3 and 5 the pair (2, 1) is row 11. Changing the order in one
// of them alone would make the products below meaningless.
Matrix Kronecker(const Matrix& a, const Matrix& b) {
  Matrix k(a.size() * b.size(), std::vector<QuadraticNumber>(a.size() * b.size()));
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      for (std::size_t p = 0; p < a.size(); ++p) {
        for (std::size_t q = 0; q < b.size(); ++q)
          k[i * b.size() + j][p * b.size() + q] = a[i][p] * b[j][q];
      }
    }
  }
  return k;
}

// A block's coefficients as the matrix C, rows (i, j) at i dY + j.
Matrix AsMatrix(const CouplingBlock& block) {
  Matrix c;
  for (const auto& plane : block.coefficients) {
    for (const auto& row : plane) c.push_back(row);
  }
  return c;
}

Matrix Scaled(Matrix m, const QuadraticNumber& factor) {
  for (auto& row : m) {
    for (QuadraticNumber& x : row) x = x * factor;
  }
  return m;
}

Matrix Sum(Matrix a, const Matrix& b) {
  for (std::size_t r = 0; r < a.size(); ++r) {
    for (std::size_t c = 0; c < a[r].size(); ++c) a[r][c] = a[r][c] + b[r][c];
  }
  return a;
}

// Relies on a default QuadraticNumber being zero, as Diagonal and Kronecker do too.
Matrix Zero(std::size_t rows, std::size_t columns) {
  return Matrix(rows, std::vector<QuadraticNumber>(columns));
}

// The basis vectors are orthogonal but need not have length one. The squared norm of a product
// vector is the product of the two squared norms, listed with y running fastest.
std::vector<QuadraticNumber> ProductNorms(const IrrepMatrices& x, const IrrepMatrices& y) {
  std::vector<QuadraticNumber> norms;
  for (const QuadraticNumber& a : x.norms) {
    for (const QuadraticNumber& b : y.norms) norms.push_back(a * b);
  }
  return norms;
}

// On every element C intertwines, the blocks are orthogonal, each with its squared norm, and
// Z occurs as often as the characters say, in each part of a square as often as its
// symmetric or antisymmetric square holds it.
TEST(CouplingTest, EveryBlockIntertwinesIsOrthogonalAndOccursAsTheCharactersSay) {
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    const std::vector<IrrepMatrices> irreps = IrreducibleMatrices(Ops(), group);
    for (std::size_t ix = 0; ix < irreps.size(); ++ix) {
      for (std::size_t iy = 0; iy < irreps.size(); ++iy) {
        const IrrepMatrices &x = irreps[ix], &y = irreps[iy];
        SCOPED_TRACE(x.name + " x " + y.name);
        const std::vector<CouplingBlock> blocks = CouplingBlocks(x, y, irreps);
        const Matrix norms = Diagonal(ProductNorms(x, y));
        std::map<std::string, std::int64_t> counts, symmetric, antisymmetric;
        std::vector<Matrix> matrices;
        for (const CouplingBlock& block : blocks) {
          SCOPED_TRACE(block.irrep + " " + std::to_string(block.occurrence));
          // The index comes from the character table but is used on the matrices, so both must
          // list the representations in the same order.
          const IrrepMatrices& z = irreps[static_cast<std::size_t>(table.IrrepIndex(block.irrep))];
          const Matrix c = AsMatrix(block);
          ++counts[block.irrep];
          EXPECT_EQ(block.occurrence, counts[block.irrep]);
          if (ix == iy) {
            ++(block.exchange > 0 ? symmetric : antisymmetric)[block.irrep];
            for (std::size_t i = 0; i < block.coefficients.size(); ++i) {
              for (std::size_t j = 0; j < block.coefficients.size(); ++j) {
                for (std::size_t k = 0; k < block.coefficients[i][j].size(); ++k) {
                  // Swapping the two factors multiplies a coefficient by the block's exchange
                  // sign. For an antisymmetric block this forces the coefficients with i = j to be
                  // zero.
                  ASSERT_EQ(block.coefficients[j][i][k],
                            block.exchange * block.coefficients[i][j][k]);
                }
              }
            }
          } else {
            EXPECT_EQ(block.exchange, 0);
          }
          for (int e = 1; e <= table.order; ++e) {
            ASSERT_EQ(Product(Kronecker(x.Of(e), y.Of(e)), c), Product(c, z.Of(e))) << e;
          }
          // The columns of C are orthogonal under the product's norms, and their squared lengths
          // are those of Z's basis times one common factor, the block's squared norm.
          EXPECT_EQ(Product(Product(Transposed(c), norms), c),
                    Scaled(Diagonal(z.norms), block.squared_norm));
          for (std::size_t before = 0; before < matrices.size(); ++before) {
            const Matrix& b = matrices[before];
            // Blocks of different widths belong to different Z and are passed over. Blocks of
            // equal width are compared even when Z differs, as with T1 and T2.
            if (b.front().size() != c.front().size()) continue;
            EXPECT_EQ(Product(Product(Transposed(b), norms), c),
                      Zero(b.front().size(), c.front().size()))
                << "block " << before;
          }
          matrices.push_back(c);
        }
        const auto expect_counts = [&](const Character& character,
                                       const std::map<std::string, std::int64_t>& found) {
          std::map<std::string, std::int64_t> expected;
          // Zero multiplicities are left out because the counted map has keys only for blocks that
          // were found. Equality then catches a missing Z as well as a surplus one.
          for (const auto& [name, n] : NonZero(table, Reduce(table, character))) expected[name] = n;
          EXPECT_EQ(found, expected);
        };
        const Character& cx = table.irreps[ix].values;
        const Character& cy = table.irreps[iy].values;
        expect_counts(DirectProduct(cx, cy), counts);
        if (ix == iy) {
          expect_counts(SymmetricSquare(Ops(), table, cx), symmetric);
          expect_counts(AntisymmetricSquare(Ops(), table, cx), antisymmetric);
        }
      }
    }
  }
}

// A second construction: the projector onto Z's part of X ⊗ Y from the character table,
// (dᶻ/|G|) Σ_g χᶻ(g) (Dˣ ⊗ Dʸ)(g), halved into (1 ± exchange)/2 when X = Y. The orthogonal
// projector of one block, C Nᶻ⁻¹ Cᵀ N / λ, is it where Z occurs once in a part, and where Z
// occurs twice the two blocks' projectors add up to it: they span Z's part.
TEST(CouplingTest, BlocksProjectOntoWhatTheCharactersProject) {
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    const std::vector<IrrepMatrices> irreps = IrreducibleMatrices(Ops(), group);
    for (std::size_t ix = 0; ix < irreps.size(); ++ix) {
      for (std::size_t iy = ix; iy < irreps.size(); ++iy) {
        const IrrepMatrices &x = irreps[ix], &y = irreps[iy];
        SCOPED_TRACE(x.name + " x " + y.name);
        const std::size_t size = static_cast<std::size_t>(x.dimension * y.dimension);
        const Matrix norms = Diagonal(ProductNorms(x, y));
        std::map<std::pair<std::string, int>, Matrix> projectors;  // by Z and exchange
        for (const CouplingBlock& block : CouplingBlocks(x, y, irreps)) {
          const IrrepMatrices& z = irreps[static_cast<std::size_t>(table.IrrepIndex(block.irrep))];
          std::vector<QuadraticNumber> inverse;
          // Folds the division by λ into the inverse norms of Z, so that one diagonal matrix
          // serves for both.
          for (const QuadraticNumber& n : z.norms)
            inverse.push_back(QuadraticNumber(1) / (n * block.squared_norm));
          const Matrix c = AsMatrix(block);
          // The first block of a key starts from a zero matrix; a second one with the same Z and
          // exchange gets the stored sum back and adds to it.
          Matrix& sum =
              projectors.try_emplace({block.irrep, block.exchange}, Zero(size, size)).first->second;
          sum = Sum(sum, Product(Product(Product(c, Diagonal(inverse)), Transposed(c)), norms));
        }
        for (const Irrep& z : table.irreps) {
          Matrix expected = Zero(size, size);
          for (int e = 1; e <= table.order; ++e) {
            const QuadraticNumber chi = z.values[static_cast<std::size_t>(table.ClassOf(e))];
            if (chi != QuadraticNumber())
              expected = Sum(expected, Scaled(Kronecker(x.Of(e), y.Of(e)), chi));
          }
          expected = Scaled(expected, QuadraticNumber(Rational(z.dimension, table.order)));
          for (const int exchange : ix == iy ? std::vector<int>{1, -1} : std::vector<int>{0}) {
            SCOPED_TRACE(z.name + " " + std::to_string(exchange));
            Matrix part = expected;
            if (exchange != 0) {
              const std::size_t d = static_cast<std::size_t>(x.dimension);
              for (std::size_t r = 0; r < size; ++r) {
                for (std::size_t c = 0; c < size; ++c) {
                  // Column c stands for the pair (c / d, c % d), and this is the column of the
                  // reversed pair. With d = 3, column 5 is (1, 2) and its partner (2, 1) is 2 * 3
                  // + 1 = 7.
                  const std::size_t swapped = (c % d) * d + c / d;
                  part[r][c] = (expected[r][c] + exchange * expected[r][swapped]) *
                               QuadraticNumber(Rational(1, 2));
                }
              }
            }
            const auto found = projectors.find({z.name, exchange});
            // Where no block was found the projector from the characters must vanish, so an
            // occurrence that CouplingBlocks left out fails here.
            EXPECT_EQ(found == projectors.end() ? Zero(size, size) : found->second, part);
          }
        }
      }
    }
  }
}

std::size_t NonzeroCount(const Matrix& m) {
  std::size_t count = 0;
  for (const auto& row : m) {
    for (const QuadraticNumber& v : row) count += v == QuadraticNumber() ? 0 : 1;
  }
  return count;
}

// Where Z occurs twice in one part, the first block is an average Σ_g (Dˣ ⊗ Dʸ)(g) E Dᶻ(g)⁻¹
// of a unit E (row (i, j), column 0; for a square its symmetric or antisymmetric part) with
// the fewest nonzero coefficients of them all, the earliest on a tie.
TEST(CouplingTest, TheFirstOfTwoBlocksIsTheSparsestAverage) {
  const CharacterTable table = GroupCharacterTable(Ops(), Group::kI);
  const std::vector<IrrepMatrices> irreps = IrreducibleMatrices(Ops(), Group::kI);
  int repeats = 0;
  for (std::size_t ix = 0; ix < irreps.size(); ++ix) {
    for (std::size_t iy = ix; iy < irreps.size(); ++iy) {
      const IrrepMatrices &x = irreps[ix], &y = irreps[iy];
      const std::vector<CouplingBlock> blocks = CouplingBlocks(x, y, irreps);
      for (std::size_t b = 1; b < blocks.size(); ++b) {
        // Only neighbours are compared, so repeats must stand side by side. The two G of H ⊗ H
        // differ in exchange and do not count as a repeat.
        if (blocks[b].irrep != blocks[b - 1].irrep || blocks[b].exchange != blocks[b - 1].exchange)
          continue;
        SCOPED_TRACE(x.name + " x " + y.name + " " + blocks[b].irrep);
        ++repeats;
        const IrrepMatrices& z =
            irreps[static_cast<std::size_t>(table.IrrepIndex(blocks[b].irrep))];
        const std::size_t size = static_cast<std::size_t>(x.dimension * y.dimension);
        const std::size_t dz = static_cast<std::size_t>(z.dimension);
        std::vector<Matrix> averages;
        for (std::size_t a = 0; a < size; ++a) {
          Matrix unit = Zero(size, dz);
          unit[a][0] = 1;
          Matrix sum = Zero(size, dz);
          for (int e = 1; e <= table.order; ++e) {
            // Dᶻ(g)⁻¹ = Nᶻ⁻¹ Dᶻ(g)ᵀ Nᶻ.
            std::vector<QuadraticNumber> inverse_norms;
            for (const QuadraticNumber& n : z.norms)
              inverse_norms.push_back(QuadraticNumber(1) / n);
            // The formula holds because the matrices preserve the norms, Dᵀ N D = N, so no general
            // matrix inversion is needed.
            const Matrix inverse =
                Product(Product(Diagonal(inverse_norms), Transposed(z.Of(e))), Diagonal(z.norms));
            sum = Sum(sum, Product(Product(Kronecker(x.Of(e), y.Of(e)), unit), inverse));
          }
          if (ix == iy) {
            Matrix part = sum;
            const std::size_t d = static_cast<std::size_t>(x.dimension);
            for (std::size_t r = 0; r < size; ++r) {
              // Adds the row of the reversed pair with the exchange sign. The factor 1/2 can be
              // left out, as can the division by the group order, since the result is rescaled
              // before the comparison.
              for (std::size_t k = 0; k < dz; ++k)
                part[r][k] = sum[r][k] + blocks[b].exchange * sum[(r % d) * d + r / d][k];
            }
            sum = part;
          }
          // A unit may average to zero. Such a matrix has to be dropped, or its count of 0 would
          // win as the sparsest.
          if (NonzeroCount(sum) > 0) averages.push_back(sum);
        }
        ASSERT_FALSE(averages.empty());
        const Matrix* sparsest = &averages.front();
        for (const Matrix& a : averages) {
          // The strict comparison keeps the earliest average on a tie.
          if (NonzeroCount(a) < NonzeroCount(*sparsest)) sparsest = &a;
        }
        // The block is the sparsest average scaled to 1 at its first nonzero coefficient.
        QuadraticNumber lead;
        for (const auto& row : *sparsest) {
          for (const QuadraticNumber& v : row) {
            if (lead == QuadraticNumber()) lead = v;
          }
        }
        EXPECT_EQ(AsMatrix(blocks[b - 1]), Scaled(*sparsest, QuadraticNumber(1) / lead));
      }
    }
  }
  // Without this the test would pass with nothing compared if no repeated block turned up.
  EXPECT_GT(repeats, 0);
}

// The two H of H ⊗ H lie in its symmetric square, as do A and G once; T1, T2 and the other G
// are antisymmetric.
TEST(CouplingTest, HTimesHHoldsTwoSymmetricH) {
  // Each string is the name, the occurrence and the exchange sign, so T11- is the first T1,
  // antisymmetric. Occurrences run on across both parts, which makes the antisymmetric G number 2.
  // The dimensions agree: 1 + 4 + 5 + 5 = 15 symmetric and 3 + 3 + 4 = 10 antisymmetric, 25 in
  // all.
  const std::vector<IrrepMatrices> irreps = IrreducibleMatrices(Ops(), Group::kI);
  const IrrepMatrices& h = irreps.back();
  std::vector<std::string> seen;
  for (const CouplingBlock& b : CouplingBlocks(h, h, irreps))
    seen.push_back(b.irrep + std::to_string(b.occurrence) + (b.exchange > 0 ? "+" : "-"));
  EXPECT_EQ(seen, (std::vector<std::string>{"A1+", "T11-", "T21-", "G1+", "G2-", "H1+", "H2+"}));
}

}  // namespace
}  // namespace ico::core
