/*
 * Exact fraction arithmetic in which products and sums of numerators go through Times and Plus, so
 * an overflow throws instead of giving a wrong value. The operators hand their raw parts to the
 * two-argument constructor, which restores lowest terms and a positive denominator. Subtraction
 * and division reuse addition and multiplication.
 */
#include "core/rational.h"

#include <numeric>
#include <stdexcept>

namespace ico::core {
namespace {

void ThrowOverflow() { throw std::overflow_error("exact arithmetic overflowed 64 bits"); }

std::int64_t Times(std::int64_t x, std::int64_t y) {
  std::int64_t result = 0;
  if (__builtin_mul_overflow(x, y, &result)) ThrowOverflow();
  return result;
}

std::int64_t Plus(std::int64_t x, std::int64_t y) {
  std::int64_t result = 0;
  if (__builtin_add_overflow(x, y, &result)) ThrowOverflow();
  return result;
}

}  // namespace

Rational::Rational(std::int64_t integer) : numerator_(integer) {}

Rational::Rational(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) throw std::domain_error("a fraction with denominator 0");
  if (denominator < 0) {
    numerator = Times(numerator, -1);
    denominator = Times(denominator, -1);
  }
  // The divisor is positive because the denominator is, so the sign stays on top: 4/-6 becomes
  // -4/6, then -2/3. gcd(0, q) is q, which stores every zero as 0/1 and lets the memberwise
  // equality work.
  const std::int64_t divisor = std::gcd(numerator, denominator);
  numerator_ = numerator / divisor;
  denominator_ = denominator / divisor;
}

std::string Rational::Text() const {
  std::string text = std::to_string(numerator_);
  if (denominator_ != 1) text += "/" + std::to_string(denominator_);
  return text;
}

Rational operator+(const Rational& x, const Rational& y) {
  // The least common denominator keeps the numerators small: 1/6 + 1/4 becomes (2 + 3)/12.
  const std::int64_t common = std::lcm(x.denominator_, y.denominator_);
  return Rational(Plus(Times(x.numerator_, common / x.denominator_),
                       Times(y.numerator_, common / y.denominator_)),
                  common);
}

Rational operator-(const Rational& x, const Rational& y) { return x + (-y); }

Rational operator*(const Rational& x, const Rational& y) {
  // Cross-cancelling first keeps the products as small as the result allows.
  const std::int64_t a = std::gcd(x.numerator_, y.denominator_);
  // For 2/3 * 9/4, a is 2 and b is 3, so the products are 3 and 2 rather than 18 and 12.
  const std::int64_t b = std::gcd(y.numerator_, x.denominator_);
  const std::int64_t da = a == 0 ? 1 : a;
  const std::int64_t db = b == 0 ? 1 : b;
  return Rational(Times(x.numerator_ / da, y.numerator_ / db),
                  Times(x.denominator_ / db, y.denominator_ / da));
}

Rational operator/(const Rational& x, const Rational& y) {
  if (y.numerator_ == 0) throw std::domain_error("division by 0");
  return x * Rational(y.denominator_, y.numerator_);
}

}  // namespace ico::core
