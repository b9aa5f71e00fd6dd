#include "core/rational.h"

#include <numeric>

namespace ico::core {

void ThrowExactOverflow() { throw ExactOverflow(); }

std::int64_t CheckedLcm(std::int64_t x, std::int64_t y) {
  return CheckedProduct(x / std::gcd(x, y), y);
}

Rational::Rational(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) throw std::domain_error("a fraction with denominator 0");
  if (numerator == kLowest || denominator == kLowest) [[unlikely]]
    ThrowExactOverflow();
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  // Whole numbers and 0, most of the values characters and matrices hold, are in lowest terms
  // already: no gcd and no division.
  if (denominator == 1 || numerator == 0) {
    numerator_ = numerator;
    return;
  }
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
  // Over one denominator, whole numbers most often, the numerators add as they stand.
  if (x.denominator_ == y.denominator_) {
    return Rational(CheckedSum(x.numerator_, y.numerator_), x.denominator_);
  }
  const std::int64_t common = CheckedLcm(x.denominator_, y.denominator_);
  return Rational(CheckedSum(CheckedProduct(x.numerator_, common / x.denominator_),
                             CheckedProduct(y.numerator_, common / y.denominator_)),
                  common);
}

Rational operator-(const Rational& x, const Rational& y) { return x + (-y); }

Rational operator*(const Rational& x, const Rational& y) {
  if (x.denominator_ == 1 && y.denominator_ == 1) return CheckedProduct(x.numerator_, y.numerator_);
  // Cross-cancelling first keeps the products as small as the result allows; the gcds are never
  // 0, the denominators being at least 1.
  const std::int64_t a = std::gcd(x.numerator_, y.denominator_);
  const std::int64_t b = std::gcd(y.numerator_, x.denominator_);
  return Rational(CheckedProduct(x.numerator_ / a, y.numerator_ / b),
                  CheckedProduct(x.denominator_ / b, y.denominator_ / a));
}

Rational operator/(const Rational& x, const Rational& y) {
  if (y.numerator_ == 0) throw std::domain_error("division by 0");
  return x * Rational(y.denominator_, y.numerator_);
}

}  // namespace ico::core
