#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace ico::core {

/// Thrown where an exact value, or a sum or product on the way to one, does not fit in 64 bits:
/// the value is too large for exact arithmetic, and is refused rather than wrapped round.
class ExactOverflow : public std::overflow_error {
 public:
  ExactOverflow() : std::overflow_error("too large for exact 64-bit arithmetic") {}
};

/// Throws ExactOverflow. Out of line, so the checks below stay a test and a jump where they are
/// inlined into the arithmetic.
[[noreturn]] void ThrowExactOverflow();

/// x + y, x y and the least common multiple of x, y > 0, each throwing ExactOverflow when the
/// result does not fit in 64 bits.
inline std::int64_t CheckedSum(std::int64_t x, std::int64_t y) {
  std::int64_t result = 0;
  if (__builtin_add_overflow(x, y, &result)) [[unlikely]]
    ThrowExactOverflow();
  return result;
}
inline std::int64_t CheckedProduct(std::int64_t x, std::int64_t y) {
  std::int64_t result = 0;
  if (__builtin_mul_overflow(x, y, &result)) [[unlikely]]
    ThrowExactOverflow();
  return result;
}
std::int64_t CheckedLcm(std::int64_t x, std::int64_t y);

/// An exact fraction p/q in lowest terms with q > 0. Both parts lie within ±(2^63 - 1), so
/// negating never overflows; a part beyond that throws ExactOverflow.
class Rational {
 public:
  constexpr Rational() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): 2 reads as 2/1
  Rational(std::int64_t integer) : numerator_(integer) {
    if (integer == kLowest) [[unlikely]]
      ThrowExactOverflow();
  }
  /// p/q reduced; throws std::domain_error when q is 0.
  Rational(std::int64_t numerator, std::int64_t denominator);

  std::int64_t numerator() const { return numerator_; }
  std::int64_t denominator() const { return denominator_; }
  bool IsInteger() const { return denominator_ == 1; }
  int Sign() const { return numerator_ > 0 ? 1 : (numerator_ < 0 ? -1 : 0); }
  double ToDouble() const {
    return static_cast<double>(numerator_) / static_cast<double>(denominator_);
  }
  /// "p" or "p/q".
  std::string Text() const;

  friend Rational operator+(const Rational& x, const Rational& y);
  friend Rational operator-(const Rational& x, const Rational& y);
  friend Rational operator*(const Rational& x, const Rational& y);
  /// Throws std::domain_error when y is 0.
  friend Rational operator/(const Rational& x, const Rational& y);
  friend Rational operator-(const Rational& x) { return Rational(-x.numerator_, x.denominator_); }
  friend bool operator==(const Rational&, const Rational&) = default;

 private:
  // The one 64-bit value whose negative does not fit: keeping the parts off it lets negation and
  // std::gcd take every part.
  static constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();

  std::int64_t numerator_ = 0;
  std::int64_t denominator_ = 1;
};

}  // namespace ico::core
