/*
 * Builds monomials and polynomials over a fixed monomial order, then substitutes into them or
 * row-reduces them as coefficient vectors. Construction and substitution need the order of
 * Monomials to agree with MonomialIndex; reduction needs rows of equal length.
 */
#include "core/polynomial.h"

#include <utility>

namespace ico::core {

std::vector<Exponents> Monomials(int degree) {
  std::vector<Exponents> monomials;
  // MonomialIndex inverts this order, so the two must change together: for degree 2, xz is {1, 0,
  // 1}, listed third, and 1 * 2 / 2 + 1 = 2.
  for (int a = degree; a >= 0; --a) {
    for (int b = degree - a; b >= 0; --b) monomials.push_back({a, b, degree - a - b});
  }
  return monomials;
}

Polynomial MonomialPolynomial(const Exponents& exponents) {
  Polynomial p{.degree = exponents[0] + exponents[1] + exponents[2]};
  p.coefficients.resize(Monomials(p.degree).size());
  p.coefficients[MonomialIndex(exponents)] = 1;
  return p;
}

Polynomial Substitute(const Polynomial& p, const ExactMatrix& rows) {
  return {.degree = p.degree,
          .coefficients = SubstitutedCoefficients(p.degree, p.coefficients, rows)};
}

std::vector<Polynomial> EchelonBasis(std::vector<Polynomial> rows) {
  if (rows.empty()) return rows;
  const std::size_t columns = rows.front().coefficients.size();
  std::size_t next = 0;  // the rows before it are the echelon basis so far
  for (std::size_t column = 0; column < columns && next < rows.size(); ++column) {
    std::size_t pivot = next;
    while (pivot < rows.size() && rows[pivot].coefficients[column] == QuadraticNumber()) ++pivot;
    if (pivot == rows.size()) continue;
    std::swap(rows[next], rows[pivot]);
    // A copy, because the division below overwrites the entry it came from.
    const QuadraticNumber lead = rows[next].coefficients[column];
    for (QuadraticNumber& c : rows[next].coefficients) c = c / lead;
    // Rows above the pivot are cleared too, which makes the form reduced.
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const QuadraticNumber factor = rows[r].coefficients[column];
      if (r == next || factor == QuadraticNumber()) continue;
      for (std::size_t k = 0; k < columns; ++k)
        rows[r].coefficients[k] = rows[r].coefficients[k] - factor * rows[next].coefficients[k];
    }
    ++next;
  }
  // The rows from next on are zero in every column, so dropping them leaves independent ones.
  rows.resize(next);
  return rows;
}

}  // namespace ico::core
