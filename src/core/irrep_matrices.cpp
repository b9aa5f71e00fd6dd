#include "core/irrep_matrices.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <stdexcept>

#include "tables/element_mask.h"

namespace ico::core {
namespace {

using tables::Element;

ExactSquare Zero(int n) {
  return ExactSquare(static_cast<std::size_t>(n),
                     std::vector<QuadraticNumber>(static_cast<std::size_t>(n)));
}

ExactSquare Scaled(const ExactSquare& m, int factor) {
  ExactSquare s = m;
  for (auto& row : s) {
    for (QuadraticNumber& x : row) x = x * factor;
  }
  return s;
}

// Whole numbers p + q√5 for the inner loops: the exact values there are such numbers over one
// denominator known in advance, so the loops add and multiply without reducing fractions.
struct Whole5 {
  std::int64_t p = 0, q = 0;
  friend Whole5 operator+(Whole5 x, Whole5 y) { return {x.p + y.p, x.q + y.q}; }
  friend Whole5 operator*(Whole5 x, Whole5 y) {
    return {x.p * y.p + 5 * x.q * y.q, x.p * y.q + x.q * y.p};
  }
  friend Whole5 operator*(std::int64_t k, Whole5 x) { return {k * x.p, k * x.q}; }
};

// x times `denominator`, which must make both of its parts whole.
Whole5 TimesDenominator(const QuadraticNumber& x, std::int64_t denominator) {
  const Rational p = x.a() * denominator, q = x.b() * denominator;
  if (!p.IsInteger() || !q.IsInteger()) throw std::logic_error("a value outside the denominator");
  return {p.numerator(), q.numerator()};
}

QuadraticNumber Over(Whole5 x, std::int64_t denominator) {
  return {Rational(x.p, denominator), Rational(x.q, denominator)};
}

ExactSquare VectorMatrix(const Operations& ops, int r) {
  ExactSquare m = Zero(3);
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) m[i][j] = ops.Of(r).matrix[i][j];
  }
  return m;
}

ExactSquare GaloisConjugate(const ExactSquare& m) {
  ExactSquare c = m;
  for (auto& row : c) {
    for (QuadraticNumber& x : row) x = x.Conjugate();
  }
  return c;
}

using Symmetric = std::array<std::array<std::int64_t, 3>, 3>;

// Twice the quadratic functions xy, yz, zx, x² - y², 2z² - x² - y², as the symmetric matrices
// S with f(r) = rᵀ S r, and their squared lengths under the trace inner product, which every
// rotation keeps; the five are orthogonal. A rotation R takes f to f∘R⁻¹, whose matrix is
// R S Rᵀ. (Doubling every function leaves the representation's matrices as they are.)
constexpr std::array<Symmetric, 5> kQuadraticBasis = {{
    {{{0, 1, 0}, {1, 0, 0}, {0, 0, 0}}},
    {{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
    {{{0, 0, 1}, {0, 0, 0}, {1, 0, 0}}},
    {{{2, 0, 0}, {0, -2, 0}, {0, 0, 0}}},
    {{{-2, 0, 0}, {0, -2, 0}, {0, 0, 4}}},
}};
constexpr std::array<std::int64_t, 5> kQuadraticNorms = {2, 2, 2, 8, 24};

// The program's matrix entries are quarters of whole numbers of Z[√5].
constexpr std::int64_t kEntryDenominator = 4;

ExactSquare QuadraticMatrix(const Operations& ops, int r) {
  std::array<std::array<Whole5, 3>, 3> rotation;
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j)
      rotation[i][j] = TimesDenominator(ops.Of(r).matrix[i][j], kEntryDenominator);
  }
  ExactSquare m = Zero(5);
  for (std::size_t k = 0; k < 5; ++k) {
    // 16 R S_k Rᵀ, then its trace product with each S_j.
    std::array<std::array<Whole5, 3>, 3> rs{}, image{};
    for (std::size_t a = 0; a < 3; ++a) {
      for (std::size_t c = 0; c < 3; ++c) {
        for (std::size_t b = 0; b < 3; ++b)
          rs[a][c] = rs[a][c] + kQuadraticBasis[k][b][c] * rotation[a][b];
      }
    }
    for (std::size_t a = 0; a < 3; ++a) {
      for (std::size_t d = 0; d < 3; ++d) {
        for (std::size_t c = 0; c < 3; ++c) image[a][d] = image[a][d] + rs[a][c] * rotation[d][c];
      }
    }
    for (std::size_t j = 0; j < 5; ++j) {
      Whole5 product;
      for (std::size_t a = 0; a < 3; ++a) {
        for (std::size_t d = 0; d < 3; ++d)
          product = product + kQuadraticBasis[j][a][d] * image[a][d];
      }
      m[j][k] = Over(product, kEntryDenominator * kEntryDenominator * kQuadraticNorms[j]);
    }
  }
  return m;
}

// An orthonormal basis, over Q(√5), of the vectors of five coordinates that sum to 0: the
// columns 2 to 5 of the reflection that swaps the first unit vector with u = (1,1,1,1,1)/√5.
// It exists because 1/√5 lies in the field; the reflection is I - 2 v vᵀ / vᵀv, v = e1 - u.
// The coordinates are whole numbers over `denominator`.
struct SumZeroBasis {
  std::array<std::array<Whole5, 4>, 5> columns;  // 5 coordinates x 4 basis vectors
  std::int64_t denominator = 1;
};

SumZeroBasis BuildSumZeroBasis() {
  const QuadraticNumber u = QuadraticNumber(Rational(0), Rational(1, 5));  // 1/√5
  std::array<QuadraticNumber, 5> v;
  v.fill(-u);
  v[0] = QuadraticNumber(1) - u;
  QuadraticNumber norm;
  for (const QuadraticNumber& x : v) norm = norm + x * x;
  std::array<std::array<QuadraticNumber, 4>, 5> exact;
  SumZeroBasis basis;
  for (std::size_t i = 0; i < 5; ++i) {
    for (std::size_t k = 1; k < 5; ++k) {
      exact[i][k - 1] = QuadraticNumber(i == k ? 1 : 0) - QuadraticNumber(2) * v[i] * v[k] / norm;
      basis.denominator = std::lcm(basis.denominator, std::lcm(exact[i][k - 1].a().denominator(),
                                                               exact[i][k - 1].b().denominator()));
    }
  }
  for (std::size_t i = 0; i < 5; ++i) {
    for (std::size_t k = 0; k < 4; ++k)
      basis.columns[i][k] = TimesDenominator(exact[i][k], basis.denominator);
  }
  return basis;
}

constexpr int kFirstTetrahedralEntry = 54, kTetrahedralEntries = 5;

// Which of the five tetrahedral subgroups r T r⁻¹ is, for each of them.
std::array<std::size_t, kTetrahedralEntries> TetrahedronPermutation(
    const tables::GroupTables& tables, int r) {
  std::array<std::size_t, kTetrahedralEntries> image{};
  for (int i = 0; i < kTetrahedralEntries; ++i) {
    tables::ElementMask conjugate;
    for (const Element t : tables.SubgroupElements(kFirstTetrahedralEntry + i)) {
      conjugate.Add(tables.Product(tables.Product(r, t), tables.Inverse(r)));
    }
    for (int j = 0; j < kTetrahedralEntries; ++j) {
      if (tables.SubgroupMask(kFirstTetrahedralEntry + j) == conjugate)
        image[static_cast<std::size_t>(i)] = static_cast<std::size_t>(j);
    }
  }
  return image;
}

ExactSquare TetrahedronMatrix(const tables::GroupTables& tables, int r) {
  static const SumZeroBasis basis = BuildSumZeroBasis();
  const auto image = TetrahedronPermutation(tables, r);
  // The permutation takes coordinate i to image[i]; entry (j, k) is the j-th basis vector's
  // part of the permuted k-th one.
  ExactSquare m = Zero(4);
  for (std::size_t j = 0; j < 4; ++j) {
    for (std::size_t k = 0; k < 4; ++k) {
      Whole5 sum;
      for (std::size_t i = 0; i < 5; ++i)
        sum = sum + basis.columns[image[i]][j] * basis.columns[i][k];
      m[j][k] = Over(sum, basis.denominator * basis.denominator);
    }
  }
  return m;
}

struct Form {
  const char* name;
  int dimension;
  std::vector<QuadraticNumber> norms;
};

// A, T1 (the program's matrices), T2 (their Galois conjugates), G (the five tetrahedral
// subgroups permuted, less their sum) and H (the quadratic functions xy, yz, zx, x²-y²,
// 2z²-x²-y², orthogonal but not orthonormal: normalising them needs √2 and √6).
const std::array<Form, 5>& Forms() {
  static const std::array<Form, 5> forms = {{
      {"A", 1, {1}},
      {"T1", 3, {1, 1, 1}},
      {"T2", 3, {1, 1, 1}},
      {"G", 4, {1, 1, 1, 1}},
      {"H", 5, {Rational(1, 2), Rational(1, 2), Rational(1, 2), 2, 6}},
  }};
  return forms;
}

std::vector<ExactSquare> RotationMatrices(const Operations& ops, std::size_t form) {
  std::vector<ExactSquare> matrices;
  for (int r = 1; r <= tables::kOrderI; ++r) {
    switch (form) {
      case 0: matrices.push_back({{QuadraticNumber(1)}}); break;
      case 1: matrices.push_back(VectorMatrix(ops, r)); break;
      case 2: matrices.push_back(GaloisConjugate(VectorMatrix(ops, r))); break;
      case 3: matrices.push_back(TetrahedronMatrix(ops.tables(), r)); break;
      default: matrices.push_back(QuadraticMatrix(ops, r)); break;
    }
  }
  return matrices;
}

}  // namespace

ExactSquare Multiply(const ExactSquare& a, const ExactSquare& b) {
  if (a.size() != b.size()) throw std::invalid_argument("matrices of different sizes");
  ExactSquare p = Zero(static_cast<int>(a.size()));
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t k = 0; k < a.size(); ++k) {
      if (a[i][k] == QuadraticNumber()) continue;
      for (std::size_t j = 0; j < a.size(); ++j) p[i][j] = p[i][j] + a[i][k] * b[k][j];
    }
  }
  return p;
}

QuadraticNumber Trace(const ExactSquare& m) {
  QuadraticNumber sum;
  for (std::size_t i = 0; i < m.size(); ++i) sum = sum + m[i][i];
  return sum;
}

std::vector<std::string> IrrepNames(tables::Group group) {
  std::vector<std::string> names;
  if (group == tables::Group::kI) {
    for (const Form& form : Forms()) names.push_back(form.name);
    return names;
  }
  // Gerade forms first, then ungerade, as the character tables list them.
  for (const char* parity : {"g", "u"}) {
    for (const Form& form : Forms()) names.push_back(std::string(form.name) + parity);
  }
  return names;
}

IrrepMatrices IrreducibleMatrix(const Operations& ops, tables::Group group, std::string_view name) {
  for (std::size_t f = 0; f < Forms().size(); ++f) {
    const Form& form = Forms()[f];
    const std::string base = form.name;
    if (group == tables::Group::kI) {
      if (name != base) continue;
      return {.name = base,
              .dimension = form.dimension,
              .norms = form.norms,
              .matrices = RotationMatrices(ops, f)};
    }
    if (name != base + "g" && name != base + "u") continue;
    const bool ungerade = name.back() == 'u';
    IrrepMatrices irrep{
        .name = std::string(name), .dimension = form.dimension, .norms = form.norms};
    const std::vector<ExactSquare> rotations = RotationMatrices(ops, f);
    for (int e = 1; e <= tables::kOrderIh; ++e) {
      const Operation& op = ops.Of(e);
      const ExactSquare& m = rotations[static_cast<std::size_t>(op.rotation - 1)];
      irrep.matrices.push_back(ungerade && op.determinant < 0 ? Scaled(m, -1) : m);
    }
    return irrep;
  }
  throw std::invalid_argument("no irreducible representation " + std::string(name));
}

std::vector<IrrepMatrices> IrreducibleMatrices(const Operations& ops, tables::Group group) {
  std::vector<IrrepMatrices> irreps;
  for (const std::string& name : IrrepNames(group))
    irreps.push_back(IrreducibleMatrix(ops, group, name));
  return irreps;
}

}  // namespace ico::core
