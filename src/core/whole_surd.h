#pragma once

#include <cstdint>

#include "core/quadratic_number.h"
#include "core/rational.h"

namespace ico::core {

/// A whole number a + b√5, a and b whole, for the inner loops of the projections, which stay
/// in whole numbers by taking each number times a common denominator. Each operation throws
/// ExactOverflow where a part does not fit in 64 bits.
struct WholeSurd {
  std::int64_t a = 0;
  std::int64_t b = 0;

  /// The Galois conjugate a - b√5.
  WholeSurd Conjugate() const { return {a, -b}; }
  QuadraticNumber Exact() const { return {Rational(a), Rational(b)}; }
  double ToDouble() const;

  friend WholeSurd operator+(const WholeSurd& x, const WholeSurd& y) {
    return {CheckedSum(x.a, y.a), CheckedSum(x.b, y.b)};
  }
  friend WholeSurd operator-(const WholeSurd& x, const WholeSurd& y) {
    return {CheckedSum(x.a, -y.a), CheckedSum(x.b, -y.b)};
  }
  friend WholeSurd operator*(const WholeSurd& x, const WholeSurd& y) {
    return {CheckedSum(CheckedProduct(x.a, y.a), CheckedProduct(5, CheckedProduct(x.b, y.b))),
            CheckedSum(CheckedProduct(x.a, y.b), CheckedProduct(x.b, y.a))};
  }
  friend bool operator==(const WholeSurd&, const WholeSurd&) = default;
};

/// x times `factor`, which must make both parts whole; throws std::logic_error otherwise.
WholeSurd WholeTimes(const QuadraticNumber& x, std::int64_t factor);

}  // namespace ico::core
