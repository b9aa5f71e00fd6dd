/*
 * Turns a whole a + b√5 into a double, and an exact one into whole parts.
 */
#include "core/whole_surd.h"

#include <cmath>
#include <stdexcept>

namespace ico::core {

double WholeSurd::ToDouble() const {
  return static_cast<double>(a) + static_cast<double>(b) * std::sqrt(5.0);
}

WholeSurd WholeTimes(const QuadraticNumber& x, std::int64_t factor) {
  const Rational a = x.a() * Rational(factor), b = x.b() * Rational(factor);
  // (1 + √5)/2 with factor 2 gives {1, 1}; factor 1 throws.
  if (!a.IsInteger() || !b.IsInteger()) throw std::logic_error("no whole multiple");
  return {a.numerator(), b.numerator()};
}

}  // namespace ico::core
