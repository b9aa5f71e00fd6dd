#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/operations.h"
#include "core/quadratic_number.h"

namespace ico::core {

/// The exponents of x, y and z in one monomial.
using Exponents = std::array<int, 3>;

/// The monomials of one degree, x before y before z: x², xy, xz, y², yz, z² for degree 2.
std::vector<Exponents> Monomials(int degree);

/// The place of a monomial among Monomials of its degree.
constexpr std::size_t MonomialIndex(const Exponents& e) {
  const int before_x = e[1] + e[2];  // the degree less the power of x
  return static_cast<std::size_t>(before_x * (before_x + 1) / 2 + e[2]);
}

/// A homogeneous polynomial in x, y, z with exact coefficients, one per monomial of its degree in
/// the order of Monomials.
struct Polynomial {
  int degree = 0;
  std::vector<QuadraticNumber> coefficients;

  bool operator==(const Polynomial&) const = default;
};

/// The coefficients of p(M r), p of `degree` given by its coefficients and M by its rows (each
/// the linear form in x, y, z that replaces one variable), in any number type with + and *.
template <typename Number, typename Rows>
std::vector<Number> SubstitutedCoefficients(int degree, const std::vector<Number>& p,
                                            const Rows& rows) {
  const std::vector<Exponents> monomials = Monomials(degree);
  std::vector<Number> result(monomials.size());
  for (std::size_t m = 0; m < monomials.size(); ++m) {
    if (p[m] == Number{}) continue;
    // The product of the forms, one factor at a time, kept as coefficients by exponents.
    std::vector<std::pair<Exponents, Number>> terms = {{Exponents{0, 0, 0}, p[m]}};
    for (std::size_t variable = 0; variable < 3; ++variable) {
      for (int k = 0; k < monomials[m][variable]; ++k) {
        std::vector<std::pair<Exponents, Number>> next;
        for (const auto& [exponents, c] : terms) {
          for (std::size_t v = 0; v < 3; ++v) {
            if (rows[variable][v] == Number{}) continue;
            Exponents raised = exponents;
            ++raised[v];
            next.emplace_back(raised, c * rows[variable][v]);
          }
        }
        terms = std::move(next);
      }
    }
    for (const auto& [exponents, c] : terms) {
      Number& sum = result[MonomialIndex(exponents)];
      sum = sum + c;
    }
  }
  return result;
}

/// The monomial with these exponents, coefficient 1.
Polynomial MonomialPolynomial(const Exponents& exponents);

/// p with x, y, z replaced by the linear forms rows[0], rows[1], rows[2] (each the coefficients
/// of x, y, z): p(M r) when the rows are those of the matrix M.
Polynomial Substitute(const Polynomial& p, const ExactMatrix& rows);

/// The reduced row echelon form of the polynomials' span, one degree: a basis with coefficient
/// 1 on each row's first monomial and 0 there in every other row. Empty for the zero space.
std::vector<Polynomial> EchelonBasis(std::vector<Polynomial> polynomials);

}  // namespace ico::core
