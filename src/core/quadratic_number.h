#pragma once

#include <cstdint>
#include <stdexcept>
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
  /// Throws std::domain_error when y is 0. Every operation throws ExactOverflow where a part, or
  /// a step on the way to it, does not fit in 64 bits.
  friend QuadraticNumber operator/(const QuadraticNumber& x, const QuadraticNumber& y);
  friend bool operator==(const QuadraticNumber&, const QuadraticNumber&) = default;

 private:
  Rational a_;
  Rational b_;
};

/// The golden ratio φ = (1 + √5)/2.
QuadraticNumber GoldenRatio();

/// The value as one fraction over √5, for a reader: "0", "-1", "3/2", "√5", "(1+√5)/2",
/// "-(1+√5)/2", "(-1+√5)/4", "-6-√5". A leading minus is taken out of a fraction when both
/// parts are negative.
/// Throws ExactOverflow when the common denominator, or a numerator over it, does not fit in
/// 64 bits (1/p + √5/q for two primes p, q above 2^32).
std::string ExactText(const QuadraticNumber& x);

/// The same value for LaTeX: "-1", "\frac{3}{2}", "\sqrt{5}", "\frac{1+\sqrt{5}}{2}",
/// "-\frac{1+\sqrt{5}}{2}". Throws ExactOverflow as ExactText does.
std::string LatexText(const QuadraticNumber& x);

/// How deep a text may nest parentheses and signs, each "(" and each sign that stands before a
/// value being one level: far more than any value needs, and little enough stack.
inline constexpr int kDeepestNesting = 100;

/// A text nested deeper than kDeepestNesting.
class NestedTooDeep : public std::invalid_argument {
 public:
  NestedTooDeep();
};

/// The value a text writes: whole numbers, decimals and fractions, √5 (also "sqrt5",
/// "sqrt(5)", "r5"), φ (also "phi"), combined with + - * / and parentheses: "-1", "3/2",
/// "(1+√5)/2", "1-phi". Throws std::invalid_argument naming what it cannot read, NestedTooDeep
/// (an invalid_argument too) beyond kDeepestNesting, and ExactOverflow for a value, or a step
/// on the way to it, too large for exact 64-bit arithmetic.
QuadraticNumber ParseQuadraticNumber(std::string_view text);

/// The value with `digits` decimals, "-0.000" never shown: "1.618".
std::string DecimalText(const QuadraticNumber& x, int digits);

}  // namespace ico::core
