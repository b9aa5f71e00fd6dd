#include "core/quadratic_number.h"

#include <cmath>
#include <cstdio>
#include <numeric>
#include <stdexcept>

namespace ico::core {

double QuadraticNumber::ToDouble() const { return a_.ToDouble() + b_.ToDouble() * std::sqrt(5.0); }

QuadraticNumber operator/(const QuadraticNumber& x, const QuadraticNumber& y) {
  // x / y = x y' / (y y'), and y y' = a² - 5b² is rational, 0 only for y = 0 since √5 is
  // irrational.
  const QuadraticNumber norm = y * y.Conjugate();
  if (norm.a() == Rational(0)) throw std::domain_error("division by 0");
  const QuadraticNumber top = x * y.Conjugate();
  return {top.a() / norm.a(), top.b() / norm.a()};
}

QuadraticNumber GoldenRatio() { return {Rational(1, 2), Rational(1, 2)}; }

namespace {

// The value as (p + q√5)/d with whole p, q and d > 0, and whether the minus was taken out.
struct Fraction {
  bool negative = false;
  std::int64_t p = 0;
  std::int64_t q = 0;
  std::int64_t d = 1;
};

Fraction OverCommonDenominator(const QuadraticNumber& x) {
  Fraction f;
  f.d = std::lcm(x.a().denominator(), x.b().denominator());
  f.p = x.a().numerator() * (f.d / x.a().denominator());
  f.q = x.b().numerator() * (f.d / x.b().denominator());
  if (f.p <= 0 && f.q <= 0 && (f.p != 0 || f.q != 0)) {
    f.negative = true;
    f.p = -f.p;
    f.q = -f.q;
  }
  return f;
}

// "p+q√5" with `root` standing for √5; a coefficient of ±1 is left out.
std::string Numerator(const Fraction& f, const std::string& root) {
  std::string text;
  if (f.p != 0) text = std::to_string(f.p);
  if (f.q != 0) {
    if (f.q < 0) {
      text += "-";
    } else if (f.p != 0) {
      text += "+";
    }
    const std::int64_t magnitude = f.q < 0 ? -f.q : f.q;
    if (magnitude != 1) text += std::to_string(magnitude);
    text += root;
  }
  if (text.empty()) text = "0";
  return text;
}

}  // namespace

std::string ExactText(const QuadraticNumber& x) {
  const Fraction f = OverCommonDenominator(x);
  std::string text = Numerator(f, "√5");
  const bool sum = f.p != 0 && f.q != 0;
  if (f.d != 1) text = (sum ? "(" + text + ")" : text) + "/" + std::to_string(f.d);
  return (f.negative ? "-" : "") + text;
}

std::string LatexText(const QuadraticNumber& x) {
  const Fraction f = OverCommonDenominator(x);
  std::string text = Numerator(f, "\\sqrt{5}");
  if (f.d != 1) text = "\\frac{" + text + "}{" + std::to_string(f.d) + "}";
  return (f.negative ? "-" : "") + text;
}

std::string DecimalText(const QuadraticNumber& x, int digits) {
  double value = x.ToDouble();
  const double unit = std::pow(10.0, -digits) / 2;
  if (std::abs(value) < unit) value = 0;  // no "-0.000"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
  return buffer;
}

}  // namespace ico::core
