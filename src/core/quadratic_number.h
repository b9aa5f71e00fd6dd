#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/rational.h"

namespace ico::core {

/// An exact number a + b√5 of the field Q(√5), a and b rational: every character value of the
/// icosahedral groups and their subgroups is one (cos 72° = (√5 - 1)/4).
class QuadraticNumber {
 public:
  constexpr QuadraticNumber() = default;
  QuadraticNumber(std::int64_t integer) : a_(integer) {}         // NOLINT: 2 reads as 2 + 0√5
  QuadraticNumber(Rational a, Rational b = 0) : a_(a), b_(b) {}  // NOLINT: 2 reads as 2 + 0√5

  /// The rational part a.
  const Rational& a() const { return a_; }
  /// The coefficient b of √5.
  const Rational& b() const { return b_; }
  bool IsRational() const { return b_ == Rational(0); }
  bool IsInteger() const { return IsRational() && a_.IsInteger(); }
  /// The Galois conjugate a - b√5.
  QuadraticNumber Conjugate() const { return {a_, -b_}; }
  double ToDouble() const;

  friend QuadraticNumber operator+(const QuadraticNumber& x, const QuadraticNumber& y) {
    return {x.a_ + y.a_, x.b_ + y.b_};
  }
  friend QuadraticNumber operator-(const QuadraticNumber& x, const QuadraticNumber& y) {
    return {x.a_ - y.a_, x.b_ - y.b_};
  }
  friend QuadraticNumber operator-(const QuadraticNumber& x) { return {-x.a_, -x.b_}; }
  friend QuadraticNumber operator*(const QuadraticNumber& x, const QuadraticNumber& y) {
    return {x.a_ * y.a_ + Rational(5) * x.b_ * y.b_, x.a_ * y.b_ + x.b_ * y.a_};
  }
  /// Throws std::domain_error when y is 0.
  friend QuadraticNumber operator/(const QuadraticNumber& x, const QuadraticNumber& y);
  friend bool operator==(const QuadraticNumber&, const QuadraticNumber&) = default;

 private:
  Rational a_;
  Rational b_;
};

/// The golden ratio φ = (1 + √5)/2.
QuadraticNumber GoldenRatio();

/// The value as one fraction over √5, for a reader: "0", "-1", "3/2", "√5", "(1+√5)/2",
/// "-(1+√5)/2", "(-1+√5)/4". A leading minus is taken out when both parts are negative.
std::string ExactText(const QuadraticNumber& x);

/// The same value for LaTeX: "-1", "\frac{3}{2}", "\sqrt{5}", "\frac{1+\sqrt{5}}{2}",
/// "-\frac{1+\sqrt{5}}{2}".
std::string LatexText(const QuadraticNumber& x);

/// The value a text writes: whole numbers, decimals and fractions, √5 (also "sqrt5",
/// "sqrt(5)", "r5"), φ (also "phi"), combined with + - * / and parentheses: "-1", "3/2",
/// "(1+√5)/2", "1-phi". Throws std::invalid_argument naming what it cannot read.
QuadraticNumber ParseQuadraticNumber(std::string_view text);

/// The value with `digits` decimals, "-0.000" never shown: "1.618".
std::string DecimalText(const QuadraticNumber& x, int digits);

}  // namespace ico::core
