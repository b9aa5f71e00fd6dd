#include "core/quadratic_number.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace ico::core {

double QuadraticNumber::ToDouble() const { return a_.ToDouble() + b_.ToDouble() * std::sqrt(5.0); }

QuadraticNumber operator/(const QuadraticNumber& x, const QuadraticNumber& y) {
  // A rational divisor divides each part: its square, the norm below, would overflow 64 bits
  // long before the quotient does.
  if (y.IsRational()) return {x.a() / y.a(), x.b() / y.a()};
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
  f.d = CheckedLcm(x.a().denominator(), x.b().denominator());
  // Whole numbers as Rationals, which keep them where negating them cannot overflow.
  f.p = (x.a() * f.d).numerator();
  f.q = (x.b() * f.d).numerator();
  // Without a denominator the signs stand as they are: -6-√5 has no minus to take out.
  if (f.d != 1 && f.p <= 0 && f.q <= 0) {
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
    // A negative q arrives only together with p > 0, since the other cases have had their signs
    // turned.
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
  // Without the parentheses the denominator would divide only the last term of a sum.
  if (f.d != 1) text = (sum ? "(" + text + ")" : text) + "/" + std::to_string(f.d);
  return (f.negative ? "-" : "") + text;
}

std::string LatexText(const QuadraticNumber& x) {
  const Fraction f = OverCommonDenominator(x);
  std::string text = Numerator(f, "\\sqrt{5}");
  if (f.d != 1) text = "\\frac{" + text + "}{" + std::to_string(f.d) + "}";
  return (f.negative ? "-" : "") + text;
}

namespace {

// Recursive descent over sum := product (± product)*, product := unary ((*|/) unary)*,
// unary := ± unary | atom, atom := whole or decimal number | √5 | φ | ( sum ). A sign and a
// parenthesis are the two ways it recurses; each is one level of nesting, and a text nested
// deeper than kDeepestNesting is refused before the stack can run out.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  QuadraticNumber Whole() {
    const QuadraticNumber value = Sum();
    Skip();
    // Anything left over is an error: "2 3" stops after the 2, since a digit does not start an
    // implied factor.
    if (position_ != text_.size()) Fail();
    return value;
  }

 private:
  // One level deeper for as long as it lives.
  class Nested {
   public:
    explicit Nested(int& depth) : depth_(depth) {
      if (depth_ == kDeepestNesting) throw NestedTooDeep();
      ++depth_;
    }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
    ~Nested() { --depth_; }

   private:
    int& depth_;
  };

  [[noreturn]] void Fail() const {
    throw std::invalid_argument("cannot read '" + std::string(text_) + "' as an exact number");
  }
  void Skip() {
    while (position_ < text_.size() && text_[position_] == ' ') ++position_;
  }
  bool Take(std::string_view word) {
    Skip();
    if (text_.substr(position_, word.size()) != word) return false;
    position_ += word.size();
    return true;
  }
  QuadraticNumber Sum() {
    QuadraticNumber value = Product();
    for (;;) {
      if (Take("+")) {
        value = value + Product();
      } else if (Take("-")) {
        value = value - Product();
      } else {
        return value;
      }
    }
  }
  QuadraticNumber Product() {
    QuadraticNumber value = Unary();
    for (;;) {
      if (Take("*")) {
        value = value * Unary();
      } else if (Take("/")) {
        const QuadraticNumber divisor = Unary();
        if (divisor == 0) Fail();
        value = value / divisor;
      } else {
        // "2√5", "3phi", "2(1+√5)": a root, φ or a parenthesis after a factor multiplies it.
        if (StartsFactor()) {
          value = value * Atom();
          continue;
        }
        return value;
      }
    }
  }
  bool StartsFactor() {
    Skip();
    const std::string_view rest = text_.substr(position_);
    for (const std::string_view word : {"(", "√5", "sqrt", "r5", "φ", "ϕ", "phi"}) {
      if (rest.starts_with(word)) return true;
    }
    return false;
  }
  QuadraticNumber Unary() {
    if (Take("-")) {
      const Nested nested(depth_);
      return -Unary();
    }
    if (Take("+")) {
      const Nested nested(depth_);
      return Unary();
    }
    return Atom();
  }
  QuadraticNumber Atom() {
    if (Take("(")) {
      const Nested nested(depth_);
      const QuadraticNumber value = Sum();
      if (!Take(")")) Fail();
      return value;
    }
    if (Take("√5") || Take("sqrt(5)") || Take("sqrt5") || Take("r5")) return {0, 1};
    if (Take("φ") || Take("ϕ") || Take("phi")) return GoldenRatio();
    Skip();
    const std::size_t start = position_;
    const std::int64_t whole = Digits();
    if (position_ == start) Fail();
    // A decimal fraction is exact too: 0.25 is 1/4.
    if (position_ < text_.size() && text_[position_] == '.') {
      ++position_;
      const std::size_t decimals = position_;
      const std::int64_t fraction = Digits();
      if (position_ == decimals) Fail();
      std::int64_t unit = 1;
      for (std::size_t i = decimals; i < position_; ++i) unit = CheckedProduct(unit, 10);
      return Rational(whole) + Rational(fraction, unit);
    }
    return whole;
  }
  // The whole number the digits from here spell, 0 for none.
  std::int64_t Digits() {
    std::int64_t value = 0;
    while (position_ < text_.size() && text_[position_] >= '0' && text_[position_] <= '9') {
      value = CheckedSum(CheckedProduct(value, 10), text_[position_] - '0');
      ++position_;
    }
    return value;
  }

  std::string_view text_;
  std::size_t position_ = 0;
  int depth_ = 0;
};

}  // namespace

NestedTooDeep::NestedTooDeep()
    : std::invalid_argument("nested more than " + std::to_string(kDeepestNesting) + " deep") {}

QuadraticNumber ParseQuadraticNumber(std::string_view text) { return Parser(text).Whole(); }

std::string DecimalText(const QuadraticNumber& x, int digits) {
  double value = x.ToDouble();
  // Half a unit of the last decimal: with 3 digits, -0.0004 is below 0.0005 and becomes 0.
  const double unit = std::pow(10.0, -digits) / 2;
  if (std::abs(value) < unit) value = 0;  // no "-0.000"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
  return buffer;
}

}  // namespace ico::core
