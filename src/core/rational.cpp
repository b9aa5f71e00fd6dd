#include "core/rational.h"

#include <limits>
#include <numeric>

namespace ico::core {
namespace {

// The one 64-bit value whose negative does not fit: keeping the parts off it lets negation and
// std::gcd take every part.
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();

std::int64_t InRange(std::int64_t part) {
  if (part == kLowest) throw ExactOverflow();
  return part;
}

}  // namespace

std::int64_t CheckedLcm(std::int64_t x, std::int64_t y) {
  return CheckedProduct(x / std::gcd(x, y), y);
}

Rational::Rational(std::int64_t integer) : numerator_(InRange(integer)) {}

Rational::Rational(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) throw std::domain_error("a fraction with denominator 0");
  InRange(numerator);
  InRange(denominator);
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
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
  const std::int64_t common = CheckedLcm(x.denominator_, y.denominator_);
  return Rational(CheckedSum(CheckedProduct(x.numerator_, common / x.denominator_),
                             CheckedProduct(y.numerator_, common / y.denominator_)),
                  common);
}

Rational operator-(const Rational& x, const Rational& y) { return x + (-y); }

Rational operator*(const Rational& x, const Rational& y) {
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
