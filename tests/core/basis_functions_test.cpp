#include "core/basis_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/operations.h"
#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

using support::Ops;

using Real3 = std::array<double, 3>;
using Real33 = std::array<Real3, 3>;

// Coefficient m belongs to monomial m of Monomials(degree), so the two sequences must keep the
// same order. A zero exponent contributes a factor of 1, even where the coordinate is 0.
double Evaluate(const Polynomial& p, const Real3& r) {
  const std::vector<Exponents> monomials = Monomials(p.degree);
  double sum = 0;
  for (std::size_t m = 0; m < monomials.size(); ++m) {
    sum += p.coefficients[m].ToDouble() * std::pow(r[0], monomials[m][0]) *
           std::pow(r[1], monomials[m][1]) * std::pow(r[2], monomials[m][2]);
  }
  return sum;
}

// The axes as unit rows, in floating point.
Real33 UnitAxes(const ExactMatrix& axes) {
  Real33 unit{};
  for (std::size_t i = 0; i < 3; ++i) {
    // The exact rows need not have length 1: (0, 0, 2) becomes (0, 0, 1). A zero row would divide
    // by zero.
    double length = 0;
    for (std::size_t j = 0; j < 3; ++j) length += axes[i][j].ToDouble() * axes[i][j].ToDouble();
    for (std::size_t j = 0; j < 3; ++j) unit[i][j] = axes[i][j].ToDouble() / std::sqrt(length);
  }
  return unit;
}

// Solves the least-squares problem A c = b by the normal equations; returns c and the largest
// residual.
std::pair<std::vector<double>, double> LeastSquares(const std::vector<std::vector<double>>& a,
                                                    const std::vector<double>& b) {
  // Rows of a are sample points and columns are functions, so a must have at least one row.
  const std::size_t k = a.front().size();
  // Augmented matrix: the first k columns collect AᵀA and the last one Aᵀb, all starting from
  // zero.
  std::vector<std::vector<double>> n(k, std::vector<double>(k + 1));
  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t j = 0; j < k; ++j) {
      for (std::size_t s = 0; s < a.size(); ++s) n[i][j] += a[s][i] * a[s][j];
    }
    for (std::size_t s = 0; s < a.size(); ++s) n[i][k] += a[s][i] * b[s];
  }
  // Gauss-Jordan elimination with the largest remaining entry as pivot. Each column is cleared
  // above and below the diagonal, so no back substitution is needed. The columns of a must be
  // linearly independent, otherwise a pivot is zero or mere rounding noise.
  for (std::size_t c = 0; c < k; ++c) {
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < k; ++r) {
      if (std::abs(n[r][c]) > std::abs(n[pivot][c])) pivot = r;
    }
    std::swap(n[c], n[pivot]);
    for (std::size_t r = 0; r < k; ++r) {
      if (r == c) continue;
      const double factor = n[r][c] / n[c][c];
      // Starting at column c is enough, because the pivot row is already zero to the left of it.
      // The factor was computed beforehand, since the first step of this loop overwrites n[r][c].
      for (std::size_t j = c; j <= k; ++j) n[r][j] -= factor * n[c][j];
    }
  }
  std::vector<double> x(k);
  for (std::size_t i = 0; i < k; ++i) x[i] = n[i][k] / n[i][i];
  // The largest deviation, not the mean, so a misfit at a single sample point is enough to show
  // that b is outside the span.
  double residual = 0;
  for (std::size_t s = 0; s < a.size(); ++s) {
    double fitted = 0;
    for (std::size_t i = 0; i < k; ++i) fitted += a[s][i] * x[i];
    residual = std::max(residual, std::abs(fitted - b[s]));
  }
  return {x, residual};
}

// Every element moves each function of a representation into the span of that
// representation's list, and the matrices it acts by there have the trace multiplicity × χ(g):
// the list spans the representation's whole part of its space and nothing else. Checked in
// floating point at sample points, with the elements' matrices turned into the table's axes.
void ExpectListsTransformAsTheirRepresentations(const CharacterTable& table,
                                                const std::string& what) {
  const std::vector<IrrepFunctions> functions = BasisFunctions(Ops(), table);
  ASSERT_EQ(functions.size(), table.irreps.size()) << what;
  const Real33 f = UnitAxes(FunctionAxes(Ops(), table));
  // The axes are orthonormal and right-handed.
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      const double dot = f[i][0] * f[j][0] + f[i][1] * f[j][1] + f[i][2] * f[j][2];
      EXPECT_NEAR(dot, i == j ? 1 : 0, 1e-12) << what;
    }
  }
  // The determinant, expanded along the first row, is +1 for right-handed axes and would be -1 for
  // left-handed ones.
  EXPECT_NEAR(f[0][0] * (f[1][1] * f[2][2] - f[1][2] * f[2][1]) -
                  f[0][1] * (f[1][0] * f[2][2] - f[1][2] * f[2][0]) +
                  f[0][2] * (f[1][0] * f[2][1] - f[1][1] * f[2][0]),
              1, 1e-12)
      << what;
  std::vector<Real3> samples;
  // Fixed formulas give the same points on every run. There are 24 of them against at most 10
  // independent functions in a list (the cubic monomials), so the fit is overdetermined and a
  // function outside the span leaves a residual.
  for (int s = 0; s < 24; ++s) {
    samples.push_back({std::sin(1.3 * s + 0.2), std::cos(0.7 * s + 1.1), std::sin(2.9 * s + 0.5)});
  }
  // List sizes summed over all representations. A space of degree d has (d + 1)(d + 2) / 2
  // monomials, which gives 3, 6 and 10 for degrees 1, 2 and 3; the rotations are three more.
  std::array<std::size_t, 4> counts{};
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    const Irrep& irrep = table.irreps[i];
    // The flag marks the rotations, which transform as an axial vector and take the determinant as
    // an extra sign.
    const std::array<std::pair<const std::vector<Polynomial>*, bool>, 4> lists = {{
        {&functions[i].linear, false},
        {&functions[i].rotations, true},
        {&functions[i].quadratic, false},
        {&functions[i].cubic, false},
    }};
    for (std::size_t l = 0; l < lists.size(); ++l) {
      const std::vector<Polynomial>& list = *lists[l].first;
      counts[l] += list.size();
      if (list.empty()) continue;
      // A list holds whole copies of its representation. The quadratic A1g list of D5d has two
      // functions of dimension 1, so its multiplicity is 2 and each trace must be twice the
      // character.
      ASSERT_EQ(list.size() % static_cast<std::size_t>(irrep.dimension), 0U)
          << what << " " << irrep.name << " list " << l;
      const double multiplicity = static_cast<double>(list.size()) / irrep.dimension;
      std::vector<std::vector<double>> at_samples;
      for (const Real3& r : samples) {
        std::vector<double> row;
        for (const Polynomial& p : list) row.push_back(Evaluate(p, r));
        at_samples.push_back(std::move(row));
      }
      for (std::size_t c = 0; c < table.classes.size(); ++c) {
        // Every element is tried, not one per class, so an element put in the wrong class can show
        // up as a wrong trace.
        for (const tables::Element e : table.classes[c].elements) {
          const Operation& op = Ops().Of(e);
          // For the inversion the matrix is -1 and the determinant -1, so rotations stay as they
          // are while linear functions change sign.
          const double sign = lists[l].second ? op.determinant : 1;
          // R = F M Fᵀ, the element in the table's axes.
          Real33 r{};
          // F holds the unit axes as rows. Its transpose serves as its inverse, which is valid
          // only because the axes are orthonormal, as checked above.
          for (std::size_t a = 0; a < 3; ++a) {
            for (std::size_t b = 0; b < 3; ++b) {
              for (std::size_t p = 0; p < 3; ++p) {
                for (std::size_t q = 0; q < 3; ++q)
                  r[a][b] += f[a][p] * op.matrix[p][q].ToDouble() * f[b][q] * sign;
              }
            }
          }
          double trace = 0;
          // Function j is moved by evaluating it at R s for each sample s. This is the action of
          // the inverse element, but its trace is the same because the characters are real.
          for (std::size_t j = 0; j < list.size(); ++j) {
            std::vector<double> moved;
            for (const Real3& s : samples) {
              const Real3 image = {r[0][0] * s[0] + r[0][1] * s[1] + r[0][2] * s[2],
                                   r[1][0] * s[0] + r[1][1] * s[1] + r[1][2] * s[2],
                                   r[2][0] * s[0] + r[2][1] * s[1] + r[2][2] * s[2]};
              moved.push_back(Evaluate(list[j], image));
            }
            const auto [coefficients, residual] = LeastSquares(at_samples, moved);
            EXPECT_LT(residual, 1e-8) << what << " " << irrep.name << " list " << l << " element "
                                      << e << " function " << j << " leaves the span";
            // Coefficient j of moved function j is a diagonal entry of the matrix the element acts
            // by.
            trace += coefficients[j];
          }
          EXPECT_NEAR(trace, multiplicity * irrep.values[c].ToDouble(), 1e-8)
              << what << " " << irrep.name << " list " << l << " element " << e;
        }
      }
    }
  }
  // Every monomial is accounted for: 3 linear, 3 rotations, 6 quadratic, 10 cubic.
  EXPECT_EQ(counts, (std::array<std::size_t, 4>{3, 3, 6, 10})) << what;
}

TEST(BasisFunctionsTest, EveryListOfBothGroupsTransformsAsItsRepresentation) {
  for (const Group group : {Group::kI, Group::kIh}) {
    ExpectListsTransformAsTheirRepresentations(GroupCharacterTable(Ops(), group),
                                               group == Group::kI ? "I" : "Ih");
  }
}

// In the program's own axes the elements' matrices are exact, and so is the check: f(M r) for
// every element and every function lies in the span of its list, by exact elimination.
TEST(BasisFunctionsTest, EveryElementKeepsEachListOfBothGroupsExactly) {
  for (const Group group : {Group::kI, Group::kIh}) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    const std::vector<IrrepFunctions> functions = BasisFunctions(Ops(), table);
    for (std::size_t i = 0; i < table.irreps.size(); ++i) {
      for (const auto* list : {&functions[i].linear, &functions[i].rotations,
                               &functions[i].quadratic, &functions[i].cubic}) {
        // Recognized by address, because the rotations are linear polynomials just like the first
        // list.
        const bool rotations = list == &functions[i].rotations;
        for (int e = 1; e <= table.order; ++e) {
          ExactMatrix m = Ops().Of(e).matrix;
          // m is a copy, so changing its sign leaves the stored operation alone. Negating an
          // improper element's matrix gives the proper rotation by which axial vectors move.
          if (rotations && Ops().Of(e).determinant < 0) {
            for (auto& row : m) {
              for (QuadraticNumber& x : row) x = -x;
            }
          }
          std::vector<Polynomial> with = *list;
          for (const Polynomial& f : *list) with.push_back(Substitute(f, m));
          // If the list is independent and all its images lie in its span, the rank stays at the
          // list's size; three functions with their three images still give 3. A larger rank means
          // an image left the span, a smaller one that the list was dependent.
          EXPECT_EQ(EchelonBasis(with).size(), list->size())
              << table.irreps[i].name << " element " << e;
        }
      }
    }
  }
}

// Subgroups have their own axes, so this goes through the floating-point check, which turns each
// element's matrix into them.
TEST(BasisFunctionsTest, EveryListOfEverySubgroupEntryTransformsInItsOwnAxes) {
  for (int entry = 1; entry <= Ops().tables().SubgroupCount(Group::kIh); ++entry) {
    ExpectListsTransformAsTheirRepresentations(SubgroupCharacterTable(Ops(), entry),
                                               "entry " + std::to_string(entry));
  }
}

// Builds a polynomial from coefficient and exponent pairs: {1, {2, 0, 0}} and {-1, {0, 2, 0}} give
// x² - y². The first term sets the degree, so the list may not be empty and all terms must share
// that degree. A repeated monomial replaces the earlier coefficient instead of adding to it.
Polynomial Sum(std::initializer_list<std::pair<QuadraticNumber, Exponents>> terms) {
  Polynomial p = MonomialPolynomial(terms.begin()->second);
  p.coefficients.assign(p.coefficients.size(), QuadraticNumber());
  for (const auto& [c, e] : terms) p.coefficients[MonomialIndex(e)] = c;
  return p;
}

const Polynomial kX = Sum({{1, {1, 0, 0}}}), kY = Sum({{1, {0, 1, 0}}}), kZ = Sum({{1, {0, 0, 1}}});

// The lists the published tables print, where the echelon rule gives them as printed.
TEST(BasisFunctionsTest, PublishedFunctionsOfIhAndOfD5d) {
  const CharacterTable ih = GroupCharacterTable(Ops(), Group::kIh);
  const std::vector<IrrepFunctions> f = BasisFunctions(Ops(), ih);
  // Returns a reference into the vector passed in, which must outlive its use.
  const auto of = [&](const CharacterTable& table, const std::vector<IrrepFunctions>& functions,
                      const char* name) -> const IrrepFunctions& {
    return functions[static_cast<std::size_t>(table.IrrepIndex(name))];
  };
  EXPECT_EQ(of(ih, f, "T1u").linear, (std::vector<Polynomial>{kX, kY, kZ}));
  EXPECT_EQ(of(ih, f, "T1g").rotations, (std::vector<Polynomial>{kX, kY, kZ}));
  EXPECT_EQ(of(ih, f, "Ag").quadratic,
            (std::vector<Polynomial>{Sum({{1, {2, 0, 0}}, {1, {0, 2, 0}}, {1, {0, 0, 2}}})}));
  EXPECT_EQ(
      of(ih, f, "Hg").quadratic,
      (std::vector<Polynomial>{
          Sum({{1, {2, 0, 0}}, {-1, {0, 2, 0}}}), Sum({{1, {1, 1, 0}}}), Sum({{1, {1, 0, 1}}}),
          Sum({{-1, {2, 0, 0}}, {-1, {0, 2, 0}}, {2, {0, 0, 2}}}), Sum({{1, {0, 1, 1}}})}));

  const CharacterTable d5d = SubgroupCharacterTable(Ops(), 152);
  // The entry number is fixed, so a renumbered table stops the test here instead of comparing the
  // functions of another group.
  ASSERT_EQ(d5d.type, PointGroupType::kD5d);
  const std::vector<IrrepFunctions> g = BasisFunctions(Ops(), d5d);
  EXPECT_EQ(of(d5d, g, "A2u").linear, (std::vector<Polynomial>{kZ}));
  EXPECT_EQ(of(d5d, g, "E1u").linear, (std::vector<Polynomial>{kX, kY}));
  EXPECT_EQ(of(d5d, g, "A2g").rotations, (std::vector<Polynomial>{kZ}));
  EXPECT_EQ(of(d5d, g, "E1g").rotations, (std::vector<Polynomial>{kX, kY}));
  // D5d does not mix z with x and y, so x² + y² and z² are separate invariants here, where Ih
  // allows only their sum.
  EXPECT_EQ(
      of(d5d, g, "A1g").quadratic,
      (std::vector<Polynomial>{Sum({{1, {2, 0, 0}}, {1, {0, 2, 0}}}), Sum({{1, {0, 0, 2}}})}));
  EXPECT_EQ(
      of(d5d, g, "E2g").quadratic,
      (std::vector<Polynomial>{Sum({{1, {2, 0, 0}}, {-1, {0, 2, 0}}}), Sum({{1, {1, 1, 0}}})}));
  // The principal axis is z: the entry's five-fold rotation keeps it.
  const ExactMatrix axes = FunctionAxes(Ops(), d5d);
  const ExactMatrix& c5 = Ops().Of(d5d.classes[1].elements.front()).matrix;
  for (std::size_t i = 0; i < 3; ++i) {
    // Component i of the rotation applied to the third axis. The comparison is exact and needs no
    // unit length, but an axis turned into its opposite would fail.
    EXPECT_EQ(c5[i][0] * axes[2][0] + c5[i][1] * axes[2][1] + c5[i][2] * axes[2][2], axes[2][i]);
  }
}

}  // namespace
}  // namespace ico::core
