#include "core/basis_functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "core/whole_surd.h"

namespace ico::core {
namespace {

using T = PointGroupType;
using Vector = std::array<QuadraticNumber, 3>;

QuadraticNumber Dot(const Vector& u, const Vector& v) {
  return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
}

Vector Cross(const Vector& u, const Vector& v) {
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

// The axis of a proper rotation M ≠ E: M + Mᵀ - (tr M - 1) E is a positive multiple of n nᵀ
// for the unit axis n, so its column j over its diagonal entry j is n / n_j.
Vector AxisOf(const Operations& ops, tables::Element rotation) {
  const ExactMatrix& m = ops.Of(rotation).matrix;
  const QuadraticNumber shift = ops.Of(rotation).trace - QuadraticNumber(1);
  std::size_t column = 0;
  double largest = 0;
  for (std::size_t j = 0; j < 3; ++j) {
    const double diagonal = (m[j][j] + m[j][j] - shift).ToDouble();
    if (diagonal > largest) largest = diagonal, column = j;
  }
  const QuadraticNumber diagonal = m[column][column] + m[column][column] - shift;
  Vector axis;
  for (std::size_t i = 0; i < 3; ++i) {
    const QuadraticNumber entry =
        m[i][column] + m[column][i] - (i == column ? shift : QuadraticNumber());
    axis[i] = entry / diagonal;
  }
  return axis;
}

std::vector<tables::Element> ElementsOf(const CharacterTable& table) {
  std::vector<tables::Element> elements;
  for (const ConjugacyClass& cls : table.classes) {
    elements.insert(elements.end(), cls.elements.begin(), cls.elements.end());
  }
  std::sort(elements.begin(), elements.end());
  return elements;
}

// The lowest-numbered element among `elements` of `kind` (two-fold rotations or mirrors) whose
// rotation axis is perpendicular to z.
std::optional<Vector> FirstPerpendicular(const Operations& ops,
                                         const std::vector<tables::Element>& elements,
                                         OperationKind kind, const Vector& z) {
  for (const tables::Element e : elements) {
    const Operation& op = ops.Of(e);
    if (op.kind != kind || (kind == OperationKind::kRotation && op.n != 2)) continue;
    const Vector axis = AxisOf(ops, op.rotation);
    if (Dot(axis, z) == QuadraticNumber()) return axis;
  }
  return std::nullopt;
}

ExactMatrix ProgramAxes() {
  ExactMatrix axes{};
  for (std::size_t i = 0; i < 3; ++i) axes[i][i] = 1;
  return axes;
}

// The square root of a rational, when it is one.
std::optional<Rational> RationalRoot(const Rational& q) {
  const auto whole_root = [](std::int64_t n) -> std::optional<std::int64_t> {
    if (n < 0) return std::nullopt;
    auto r = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(n))));
    while (r > 0 && r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    if (r * r != n) return std::nullopt;
    return r;
  };
  const auto p = whole_root(q.numerator()), d = whole_root(q.denominator());
  if (!p || !d) return std::nullopt;
  return Rational(*p, *d);
}

// The positive square root of x > 0 within Q(√5), when there is one: (c + d√5)² = x needs
// c² + 5d² = a and 2cd = b, so c² is (a ± √(a² - 5b²)) / 2.
std::optional<QuadraticNumber> PositiveRoot(const QuadraticNumber& x) {
  std::optional<QuadraticNumber> root;
  if (x.IsRational()) {
    if (const auto r = RationalRoot(x.a())) root = QuadraticNumber(*r);
    if (const auto r = RationalRoot(x.a() / Rational(5))) root = QuadraticNumber(0, *r);
  } else if (const auto t = RationalRoot(x.a() * x.a() - Rational(5) * x.b() * x.b())) {
    for (const Rational& square : {(x.a() + *t) / Rational(2), (x.a() - *t) / Rational(2)}) {
      const auto c = RationalRoot(square);
      if (!c || *c == Rational(0)) continue;
      const QuadraticNumber candidate(*c, x.b() / (Rational(2) * *c));
      if (candidate * candidate == x) root = candidate;
    }
  }
  if (root && root->ToDouble() < 0) root = -*root;
  return root;
}

using WholeMatrix = std::array<std::array<WholeSurd, 3>, 3>;

// What every projection of a table reads, as whole numbers, found once: 4 M(g) and det(g) of
// the elements of each class, and twice each representation's character on each class.
struct WholeTable {
  std::vector<std::vector<std::pair<WholeMatrix, int>>> classes;
  std::vector<std::vector<WholeSurd>> doubled_characters;
};

WholeTable WholeTableOf(const Operations& ops, const CharacterTable& table) {
  WholeTable whole;
  for (const ConjugacyClass& cls : table.classes) {
    std::vector<std::pair<WholeMatrix, int>> elements;
    for (const tables::Element e : cls.elements) {
      const Operation& op = ops.Of(e);
      WholeMatrix rows;
      for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) rows[i][j] = WholeTimes(op.matrix[i][j], 4);
      }
      elements.emplace_back(rows, op.determinant);
    }
    whole.classes.push_back(std::move(elements));
  }
  for (const Irrep& irrep : table.irreps) {
    std::vector<WholeSurd> doubled;
    for (const QuadraticNumber& x : irrep.values) doubled.push_back(WholeTimes(x, 2));
    whole.doubled_characters.push_back(std::move(doubled));
  }
  return whole;
}

// Whether a row (in floating point) adds to the rank of the rows kept in echelon form before.
class RankTracker {
 public:
  bool Add(std::vector<double> row) {
    for (const auto& [pivot, kept] : rows_) {
      const double factor = row[pivot] / kept[pivot];
      for (std::size_t k = 0; k < row.size(); ++k) row[k] -= factor * kept[k];
    }
    std::size_t pivot = 0;
    for (std::size_t k = 1; k < row.size(); ++k) {
      if (std::abs(row[k]) > std::abs(row[pivot])) pivot = k;
    }
    // The exact rows are whole numbers of a few digits; a remainder this small is rounding.
    if (std::abs(row[pivot]) < 1e-6) return false;
    rows_.emplace_back(pivot, std::move(row));
    return true;
  }

 private:
  std::vector<std::pair<std::size_t, std::vector<double>>> rows_;
};

// A polynomial of degree 3 at most as whole coefficients, in the order of Monomials.
using WholePolynomial = std::array<WholeSurd, 10>;

// p (of `degree`) times the linear form `form`.
WholePolynomial TimesForm(const WholePolynomial& p, int degree,
                          const std::array<WholeSurd, 3>& form) {
  static const std::array<std::vector<Exponents>, 3> monomials = {Monomials(0), Monomials(1),
                                                                  Monomials(2)};
  WholePolynomial product{};
  const std::vector<Exponents>& terms = monomials[static_cast<std::size_t>(degree)];
  for (std::size_t m = 0; m < terms.size(); ++m) {
    if (p[m] == WholeSurd{}) continue;
    for (std::size_t v = 0; v < 3; ++v) {
      Exponents raised = terms[m];
      ++raised[v];
      WholeSurd& c = product[MonomialIndex(raised)];
      c = c + p[m] * form[v];
    }
  }
  return product;
}

// The monomials of degree 1, 2 and 3 moved by the matrix with these rows, m(M r) for each,
// at [degree - 1]: each monomial is the one of a degree less times the row of its first
// variable.
std::array<std::vector<WholePolynomial>, 3> MovedMonomials(const WholeMatrix& rows) {
  std::array<std::vector<WholePolynomial>, 3> moved;
  std::vector<WholePolynomial> lower = {WholePolynomial{WholeSurd{1, 0}}};
  for (int d = 1; d <= 3; ++d) {
    std::vector<WholePolynomial>& these = moved[static_cast<std::size_t>(d - 1)];
    for (const Exponents& e : Monomials(d)) {
      const std::size_t first = e[0] > 0 ? 0 : (e[1] > 0 ? 1 : 2);
      Exponents reduced = e;
      --reduced[first];
      these.push_back(TimesForm(lower[MonomialIndex(reduced)], d - 1, rows[first]));
    }
    lower = these;
  }
  return moved;
}

// The spaces the functions come from, in the order of ClassSums: x, y, z; Rx, Ry, Rz; the
// quadratic and the cubic monomials.
constexpr std::array<int, 4> kSpaceDegrees = {1, 1, 2, 3};

// For each class and space, the class sum of each moved monomial: Σ over g in the class of
// m(4 M(g) r), and for the rotations m(4 det(g) M(g) r).
std::vector<std::array<std::vector<WholePolynomial>, 4>> ClassSums(const WholeTable& table) {
  std::vector<std::array<std::vector<WholePolynomial>, 4>> sums;
  for (const auto& elements : table.classes) {
    std::array<std::vector<WholePolynomial>, 4> these;
    for (std::size_t s = 0; s < 4; ++s) these[s].resize(Monomials(kSpaceDegrees[s]).size());
    for (const auto& [matrix, determinant] : elements) {
      const std::array<std::vector<WholePolynomial>, 3> moved = MovedMonomials(matrix);
      for (std::size_t s = 0; s < 4; ++s) {
        const std::vector<WholePolynomial>& images =
            moved[static_cast<std::size_t>(kSpaceDegrees[s] - 1)];
        const std::int64_t sign = s == 1 ? determinant : 1;
        for (std::size_t m = 0; m < images.size(); ++m) {
          for (std::size_t k = 0; k < images.size(); ++k) {
            these[s][m][k] =
                these[s][m][k] + WholeSurd{sign * images[m][k].a, sign * images[m][k].b};
          }
        }
      }
    }
    sums.push_back(std::move(these));
  }
  return sums;
}

// The basis of one representation's part of space s, in the program's coordinates: the sum
// of the class sums with its doubled character; only the projections that add to the rank go
// on to the exact echelon form.
std::vector<Polynomial> ProjectedBasis(
    const std::vector<std::array<std::vector<WholePolynomial>, 4>>& class_sums,
    const std::vector<WholeSurd>& chi, std::size_t s) {
  const int degree = kSpaceDegrees[s];
  const std::size_t count = Monomials(degree).size();
  std::vector<Polynomial> images;
  RankTracker rank;
  for (std::size_t m = 0; m < count; ++m) {
    WholePolynomial image{};
    for (std::size_t c = 0; c < class_sums.size(); ++c) {
      for (std::size_t k = 0; k < count; ++k) image[k] = image[k] + chi[c] * class_sums[c][s][m][k];
    }
    std::vector<double> approximate;
    for (std::size_t k = 0; k < count; ++k) {
      approximate.push_back(static_cast<double>(image[k].a) +
                            static_cast<double>(image[k].b) * std::sqrt(5.0));
    }
    if (!rank.Add(std::move(approximate))) continue;
    Polynomial p{.degree = degree};
    for (std::size_t k = 0; k < count; ++k)
      p.coefficients.emplace_back(Rational(image[k].a), Rational(image[k].b));
    images.push_back(std::move(p));
  }
  return EchelonBasis(std::move(images));
}

// A basis in the program's coordinates rewritten in the axes u (rows, orthogonal, squared
// lengths n): with X_i = u_i · r the program's r is Σ X_i u_i / n_i, and the table's unit
// coordinate x_i is X_i / √n_i, so the coefficient of a monomial of exponents e gains the factor
// Π √n_i^e_i. Each row is scaled to 1 on its leading monomial, so only ratios of those factors
// between monomials of one row appear, and they must lie in Q(√5).
std::vector<Polynomial> InAxes(const std::vector<Polynomial>& basis, const ExactMatrix& u) {
  if (u == ProgramAxes()) return basis;
  std::array<QuadraticNumber, 3> n;
  for (std::size_t i = 0; i < 3; ++i) n[i] = Dot(u[i], u[i]);
  ExactMatrix rows;
  for (std::size_t j = 0; j < 3; ++j) {
    for (std::size_t i = 0; i < 3; ++i) rows[j][i] = u[i][j] / n[i];
  }
  std::vector<Polynomial> moved;
  for (const Polynomial& p : basis) moved.push_back(Substitute(p, rows));
  std::vector<Polynomial> echelon = EchelonBasis(std::move(moved));
  for (Polynomial& p : echelon) {
    const std::vector<Exponents> monomials = Monomials(p.degree);
    const auto lead = static_cast<std::size_t>(
        std::find_if(p.coefficients.begin(), p.coefficients.end(),
                     [](const QuadraticNumber& c) { return c != QuadraticNumber(); }) -
        p.coefficients.begin());
    for (std::size_t m = lead + 1; m < monomials.size(); ++m) {
      if (p.coefficients[m] == QuadraticNumber()) continue;
      QuadraticNumber ratio = 1;  // Π n_i^(e_i - lead_i)
      for (std::size_t i = 0; i < 3; ++i) {
        for (int k = monomials[m][i]; k < monomials[lead][i]; ++k) ratio = ratio / n[i];
        for (int k = monomials[lead][i]; k < monomials[m][i]; ++k) ratio = ratio * n[i];
      }
      const auto factor = PositiveRoot(ratio);
      if (!factor) throw std::logic_error("a function whose coefficients leave Q(√5)");
      p.coefficients[m] = p.coefficients[m] * *factor;
    }
  }
  return echelon;
}

// Whether p lies in the span of an echelon basis.
bool InSpan(const std::vector<Polynomial>& basis, Polynomial p) {
  for (const Polynomial& row : basis) {
    const auto lead = static_cast<std::size_t>(
        std::find_if(row.coefficients.begin(), row.coefficients.end(),
                     [](const QuadraticNumber& c) { return c != QuadraticNumber(); }) -
        row.coefficients.begin());
    const QuadraticNumber factor = p.coefficients[lead];
    for (std::size_t k = 0; k < p.coefficients.size(); ++k)
      p.coefficients[k] = p.coefficients[k] - factor * row.coefficients[k];
  }
  return std::all_of(p.coefficients.begin(), p.coefficients.end(),
                     [](const QuadraticNumber& c) { return c == QuadraticNumber(); });
}

// The d set's own pair, x² - y² and 2z² - x² - y², in place of the rows led by x² and y².
void PreferDPair(std::vector<Polynomial>& basis) {
  const auto led_by = [&](const Exponents& e) {
    return std::find_if(basis.begin(), basis.end(), [&](const Polynomial& p) {
      return p.coefficients[MonomialIndex(e)] == QuadraticNumber(1) &&
             std::all_of(p.coefficients.begin(),
                         p.coefficients.begin() + static_cast<std::ptrdiff_t>(MonomialIndex(e)),
                         [](const QuadraticNumber& c) { return c == QuadraticNumber(); });
    });
  };
  const auto x2 = led_by({2, 0, 0}), y2 = led_by({0, 2, 0});
  if (x2 == basis.end() || y2 == basis.end()) return;
  // Where x² or y² is a member on its own, as in C1 or D2h, the monomials read best.
  const Polynomial x_squared = MonomialPolynomial({2, 0, 0}),
                   y_squared = MonomialPolynomial({0, 2, 0});
  if (*x2 == x_squared || *y2 == y_squared) return;
  Polynomial difference{.degree = 2, .coefficients = std::vector<QuadraticNumber>(6)};
  difference.coefficients[MonomialIndex({2, 0, 0})] = 1;
  difference.coefficients[MonomialIndex({0, 2, 0})] = -1;
  Polynomial axial{.degree = 2, .coefficients = std::vector<QuadraticNumber>(6)};
  axial.coefficients[MonomialIndex({2, 0, 0})] = -1;
  axial.coefficients[MonomialIndex({0, 2, 0})] = -1;
  axial.coefficients[MonomialIndex({0, 0, 2})] = 2;
  if (!InSpan(basis, difference) || !InSpan(basis, axial)) return;
  *x2 = difference;
  *y2 = axial;
}

// The row times the least common multiple of its coefficients' denominators, so that
// x²y - y³/3 reads 3x²y - y³.
void ClearDenominators(Polynomial& p) {
  std::int64_t multiple = 1;
  for (const QuadraticNumber& c : p.coefficients) {
    multiple = CheckedLcm(multiple, CheckedLcm(c.a().denominator(), c.b().denominator()));
  }
  for (QuadraticNumber& c : p.coefficients) c = c * QuadraticNumber(multiple);
}

}  // namespace

ExactMatrix FunctionAxes(const Operations& ops, const CharacterTable& table) {
  switch (table.type) {
    case T::kC1:
    case T::kCi:
    case T::kI:
    case T::kIh: return ProgramAxes();
    case T::kD2:
    case T::kC2v:
    case T::kD2h:
    case T::kT:
    case T::kTh: {
      ExactMatrix axes;
      for (std::size_t i = 0; i < 3; ++i) axes[i] = AxisOf(ops, table.named_axes[i]);
      if (Dot(Cross(axes[0], axes[1]), axes[2]).ToDouble() < 0) {
        for (QuadraticNumber& c : axes[2]) c = -c;
      }
      return axes;
    }
    default: break;
  }
  const std::vector<tables::Element> elements = ElementsOf(table);
  tables::Element principal = 1;
  for (const tables::Element e : elements) {
    if (ops.Of(ops.Of(e).rotation).order > ops.Of(principal).order) principal = ops.Of(e).rotation;
  }
  const Vector z = AxisOf(ops, principal);
  std::vector<tables::Element> whole_group(tables::kOrderIh);
  for (int e = 1; e <= tables::kOrderIh; ++e)
    whole_group[static_cast<std::size_t>(e - 1)] = static_cast<tables::Element>(e);
  std::optional<Vector> x;
  switch (table.type) {
    case T::kD3:
    case T::kD5:
    case T::kD3d:
    case T::kD5d: x = FirstPerpendicular(ops, elements, OperationKind::kRotation, z); break;
    case T::kC3v:
    case T::kC5v:
      if (const auto y = FirstPerpendicular(ops, elements, OperationKind::kReflection, z))
        x = Cross(*y, z);
      break;
    default: x = FirstPerpendicular(ops, whole_group, OperationKind::kRotation, z); break;
  }
  if (!x) throw std::logic_error("no axis perpendicular to the principal one");
  return {*x, Cross(z, *x), z};
}

std::vector<IrrepFunctions> BasisFunctions(const Operations& ops, const CharacterTable& table) {
  const ExactMatrix axes = FunctionAxes(ops, table);
  const WholeTable whole = WholeTableOf(ops, table);
  const auto class_sums = ClassSums(whole);
  std::vector<IrrepFunctions> functions(table.irreps.size());
  const std::array<std::vector<Polynomial> IrrepFunctions::*, 4> lists = {
      &IrrepFunctions::linear, &IrrepFunctions::rotations, &IrrepFunctions::quadratic,
      &IrrepFunctions::cubic};
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    for (std::size_t s = 0; s < lists.size(); ++s) {
      std::vector<Polynomial>& list = functions[i].*lists[s];
      list = InAxes(ProjectedBasis(class_sums, whole.doubled_characters[i], s), axes);
      if (kSpaceDegrees[s] == 2) PreferDPair(list);
      for (Polynomial& p : list) ClearDenominators(p);
    }
  }
  return functions;
}

}  // namespace ico::core
