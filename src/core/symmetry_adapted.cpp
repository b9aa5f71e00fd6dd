#include "core/symmetry_adapted.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace ico::core {
namespace {

// A character value a + b√5 as whole numbers 2a and 2b: every character of I and Ih has
// halves at most, and sums of them stay whole, which keeps the projections fast and exact.
struct Doubled {
  std::int64_t a = 0, b = 0;
};

Doubled DoubledValue(const QuadraticNumber& x) {
  const Rational a = x.a() * 2, b = x.b() * 2;
  if (!a.IsInteger() || !b.IsInteger())
    throw std::invalid_argument("a character value beyond halves");
  return {a.numerator(), b.numerator()};
}

// Whether a set of rows (as doubles) gains rank with `row`; keeps them in echelon form.
class RankTracker {
 public:
  bool Add(std::vector<double> row) {
    for (const auto& [pivot, basis] : rows_) {
      const double factor = row[pivot] / basis[pivot];
      if (factor == 0) continue;
      for (std::size_t k = 0; k < row.size(); ++k) row[k] -= factor * basis[k];
    }
    std::size_t pivot = 0;
    for (std::size_t k = 1; k < row.size(); ++k) {
      if (std::abs(row[k]) > std::abs(row[pivot])) pivot = k;
    }
    // The exact rows have small halves and golden ratios as entries; a remainder this small is
    // rounding, not rank.
    if (std::abs(row[pivot]) < 1e-9) return false;
    rows_.push_back({pivot, std::move(row)});
    return true;
  }

 private:
  std::vector<std::pair<std::size_t, std::vector<double>>> rows_;
};

}  // namespace

std::vector<SymmetryAdaptedPart> SymmetryAdaptedCombinations(const Operations& ops,
                                                             const CharacterTable& table,
                                                             const AtomSetSum& set) {
  const int points = PointCount(set);
  const int order = table.order;
  std::vector<tables::Element> elements;
  for (const ConjugacyClass& c : table.classes) {
    for (const tables::Element e : c.elements) elements.push_back(e);
  }
  std::vector<std::vector<int>> images(elements.size());
  for (std::size_t g = 0; g < elements.size(); ++g) {
    for (int p = 1; p <= points; ++p) images[g].push_back(PointImage(ops, set, elements[g], p));
  }
  std::vector<SymmetryAdaptedPart> parts;
  for (const Irrep& irrep : table.irreps) {
    std::vector<Doubled> chi;
    for (const tables::Element e : elements)
      chi.push_back(DoubledValue(irrep.values[static_cast<std::size_t>(table.ClassOf(e))]));
    // Σ χ(g) g applied to point p, as doubled whole numbers per point.
    const auto project = [&](int p) {
      std::vector<Doubled> sums(static_cast<std::size_t>(points));
      for (std::size_t g = 0; g < elements.size(); ++g) {
        Doubled& s = sums[static_cast<std::size_t>(images[g][static_cast<std::size_t>(p - 1)] - 1)];
        s.a += chi[g].a, s.b += chi[g].b;
      }
      return sums;
    };
    // The trace of P, d/|G| Σ χ(g) (fixed points of g), is the dimension of the part.
    std::int64_t doubled_trace = 0;
    std::vector<std::vector<Doubled>> projected(static_cast<std::size_t>(points));
    for (int p = 1; p <= points; ++p) {
      projected[static_cast<std::size_t>(p - 1)] = project(p);
      const Doubled& own =
          projected[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(p - 1)];
      if (own.b != 0) throw std::logic_error("a projection with an irrational diagonal");
      doubled_trace += own.a;
    }
    const Rational dimension_of_part = Rational(doubled_trace * irrep.dimension, 2 * order);
    if (!dimension_of_part.IsInteger() || dimension_of_part.numerator() % irrep.dimension != 0) {
      throw std::logic_error("the projection's trace is no multiple of the dimension");
    }
    const auto wanted = static_cast<std::size_t>(dimension_of_part.numerator());
    if (wanted == 0) continue;
    SymmetryAdaptedPart part{.irrep = irrep.name,
                             .dimension = irrep.dimension,
                             .multiplicity = static_cast<int>(wanted) / irrep.dimension};
    RankTracker rank;
    for (int p = 1; p <= points && part.combinations.size() < wanted; ++p) {
      const std::vector<Doubled>& sums = projected[static_cast<std::size_t>(p - 1)];
      std::vector<double> row;
      for (const Doubled& s : sums)
        row.push_back(static_cast<double>(s.a) + static_cast<double>(s.b) * std::sqrt(5.0));
      if (!rank.Add(std::move(row))) continue;
      // Scaled to 1 on p: the diagonal entry is rational, so each coefficient is (a + b√5)/own.
      const std::int64_t own = sums[static_cast<std::size_t>(p - 1)].a;
      Combination combination{.from = p};
      for (const Doubled& s : sums)
        combination.coefficients.push_back(QuadraticNumber(Rational(s.a, own), Rational(s.b, own)));
      part.combinations.push_back(std::move(combination));
    }
    if (part.combinations.size() != wanted)
      throw std::logic_error("too few independent projections");
    parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace ico::core
