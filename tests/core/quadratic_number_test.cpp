/*
 * Tests exact numbers of the form a + b√5 with rational a and b: their arithmetic, their text,
 * LaTeX and decimal forms, and the parser that reads expressions back. Results are compared
 * exactly except where a double is asked for. The rule running through the tests is that a value
 * which cannot be held in 64-bit fractions raises an exception and is never rounded or wrapped.
 * Parser tests reuse the written forms, so the writer and the parser have to agree.
 */
#include "core/quadratic_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace ico::core {
namespace {

const QuadraticNumber kPhi = GoldenRatio();
// The parts are the rational one and the coefficient of √5, so this is 0 + 1·√5.
const QuadraticNumber kRoot5 = {0, 1};

TEST(QuadraticNumberTest, FieldArithmeticHoldsItsIdentities) {
  EXPECT_EQ(kPhi * kPhi, kPhi + 1);                // φ² = φ + 1
  EXPECT_EQ(kRoot5 * kRoot5, QuadraticNumber(5));  // √5² = 5
  EXPECT_EQ(QuadraticNumber(1) / kPhi, kPhi - 1);  // 1/φ = φ - 1
  // (1 + √5)/2 times (1 - √5)/2 is (1 - 5)/4 = -1.
  EXPECT_EQ(kPhi * kPhi.Conjugate(), QuadraticNumber(-1));
  EXPECT_EQ(kPhi + kPhi.Conjugate(), QuadraticNumber(1));
  const QuadraticNumber x = {Rational(3, 7), Rational(-2, 9)};
  EXPECT_EQ(x / x, QuadraticNumber(1));
  EXPECT_EQ((x * kPhi) / kPhi, x);
  EXPECT_NEAR(x.ToDouble(), 3.0 / 7 - 2.0 / 9 * std::sqrt(5.0), 1e-15);
  EXPECT_NEAR(kPhi.ToDouble(), 1.6180339887498949, 1e-15);
}

TEST(QuadraticNumberTest, ZeroDenominatorsAndOverflowThrow) {
  EXPECT_THROW(Rational(1, 0), std::domain_error);
  EXPECT_THROW(QuadraticNumber(1) / QuadraticNumber(0), std::domain_error);
  const Rational big(std::numeric_limits<std::int64_t>::max() / 2);
  EXPECT_THROW(big * Rational(3), ExactOverflow);
  // Twice big is one less than the largest value and still fits; the third term overflows.
  EXPECT_THROW(big + big + big, ExactOverflow);
}

// Two primes above 2^32: a sum over both denominators needs their product, beyond 64 bits.
constexpr std::int64_t kP = 4'294'967'291;
constexpr std::int64_t kQ = 4'294'967'279;

TEST(QuadraticNumberTest, WhatDoesNotFitIn64BitsIsRefusedNeverWrapped) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // The range is symmetric: the lowest 64-bit integer is refused, so negating a stored value
  // cannot overflow.
  EXPECT_EQ(-Rational(kMax), Rational(-kMax));
  EXPECT_THROW(Rational(-kMax) - Rational(1), ExactOverflow);  // its negative would not fit
  EXPECT_THROW(Rational(-(kMax / 2 + 1)) * Rational(2), ExactOverflow);  // the same as a product
  EXPECT_THROW(Rational(1, kP) + Rational(1, kQ), ExactOverflow);
  // Equal denominators must be added without multiplying them, or this sum would overflow as well.
  EXPECT_EQ(Rational(1, kP) + Rational(1, kP), Rational(2, kP));
  // A rational divisor divides each part, so only an irrational one squares its size.
  EXPECT_EQ(QuadraticNumber(kRoot5) / QuadraticNumber(4'000'000'000),
            QuadraticNumber(0, Rational(1, 4'000'000'000)));
  // Dividing by a + b√5 goes through a² - 5b², here about 1.6 · 10^19, while 64 bits end near 9.2
  // · 10^18.
  EXPECT_THROW(QuadraticNumber(1) / QuadraticNumber(4'000'000'000, 1), ExactOverflow);
  // One fraction over √5 needs both parts over their common denominator.
  const QuadraticNumber apart = {Rational(1, kP), Rational(1, kQ)};
  EXPECT_THROW(ExactText(apart), ExactOverflow);
  EXPECT_THROW(LatexText(apart), ExactOverflow);
  // With one shared denominator no product is needed, so the same large number can be written.
  EXPECT_EQ(ExactText({Rational(-1, kP), Rational(1, kP)}), "(-1+√5)/" + std::to_string(kP));
}

TEST(QuadraticNumberTest, FractionsAreKeptInLowestTerms) {
  // The sign is carried by the numerator and the denominator stays positive, so equal values have
  // a single form.
  EXPECT_EQ(Rational(6, -8), Rational(-3, 4));
  EXPECT_EQ(Rational(6, -8).denominator(), 4);
  EXPECT_EQ(Rational(0, -5), Rational(0));
  EXPECT_EQ(Rational(1, 6) + Rational(1, 3), Rational(1, 2));
  // A sum over one denominator is reduced as well.
  EXPECT_EQ(Rational(1, 4) + Rational(1, 4), Rational(1, 2));
  EXPECT_EQ(Rational(1, 2) + Rational(-1, 2), Rational(0));
  EXPECT_EQ(Rational(-3, 4).Text(), "-3/4");
  EXPECT_EQ(Rational(8, 4).Text(), "2");
}

TEST(QuadraticNumberTest, TextFormsWriteOneFractionOverRootFive) {
  struct Case {
    QuadraticNumber value;
    const char* text;
    const char* latex;
  };
  // Both parts go over one denominator. When both are negative over a denominator, the minus moves
  // out front, as in -(1+√5)/2; without a denominator each part keeps its sign, as in -6-√5. A
  // negative rational part alone stays inside the parentheses.
  const Case cases[] = {
      {0, "0", "0"},
      {-1, "-1", "-1"},
      {Rational(3, 2), "3/2", "\\frac{3}{2}"},
      {kRoot5, "√5", "\\sqrt{5}"},
      {-kRoot5, "-√5", "-\\sqrt{5}"},
      {{0, Rational(3, 2)}, "3√5/2", "\\frac{3\\sqrt{5}}{2}"},
      {kPhi, "(1+√5)/2", "\\frac{1+\\sqrt{5}}{2}"},
      {-kPhi, "-(1+√5)/2", "-\\frac{1+\\sqrt{5}}{2}"},
      {kPhi.Conjugate(), "(1-√5)/2", "\\frac{1-\\sqrt{5}}{2}"},
      {kPhi - 1, "(-1+√5)/2", "\\frac{-1+\\sqrt{5}}{2}"},
      {{Rational(1, 4), Rational(1, 4)}, "(1+√5)/4", "\\frac{1+\\sqrt{5}}{4}"},
      {{2, -3}, "2-3√5", "2-3\\sqrt{5}"},
      {{-6, -1}, "-6-√5", "-6-\\sqrt{5}"},
      {{Rational(-1, 3), 0}, "-1/3", "-\\frac{1}{3}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ExactText(c.value), c.text);
    EXPECT_EQ(LatexText(c.value), c.latex);
  }
  EXPECT_EQ(DecimalText(kPhi, 3), "1.618");
  EXPECT_EQ(DecimalText(-kPhi.Conjugate() - kPhi + 1, 3), "0.000");
  // A negative value that rounds to zero loses its minus sign.
  EXPECT_EQ(DecimalText({Rational(-1, 10000)}, 3), "0.000");
}

TEST(QuadraticNumberTest, ParsingReadsTheTextFormsBack) {
  struct Case {
    const char* text;
    QuadraticNumber value;
  };
  // Covers the spellings of √5 and φ, free spacing, and decimals read as exact fractions. A factor
  // written directly after a number multiplies it, so 1/2√5 is half of √5 and not 1 over 2√5.
  const Case cases[] = {
      {"0", 0},
      {"-1", -1},
      {" 3/2 ", Rational(3, 2)},
      {"(1+√5)/2", kPhi},
      {"(1+sqrt5)/2", kPhi},
      {"(1 + sqrt(5)) / 2", kPhi},
      {"phi", kPhi},
      {"φ", kPhi},
      {"1-phi", 1 - kPhi},
      {"-(1+√5)/2", -kPhi},
      {"3√5/2", {0, Rational(3, 2)}},
      {"2*r5-1", {-1, 2}},
      {"(-1+√5)/4", {Rational(-1, 4), Rational(1, 4)}},
      {"0.25+0.5sqrt5", {Rational(1, 4), Rational(1, 2)}},
      {"1/2+1/2√5", {Rational(1, 2), Rational(1, 2)}},
      {"-(10+ sqrt(5))+  4", {-6, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseQuadraticNumber(c.text), c.value);
    // Whatever the input's spelling, the written form must read back as the same value.
    EXPECT_EQ(ParseQuadraticNumber(ExactText(c.value)), c.value);
  }
  // Zero divisors count as invalid input here, also when they only appear on evaluation as in
  // phi-phi, unlike the std::domain_error of the arithmetic itself.
  for (const char* bad :
       {"", "x", "1/0", "(1+", "1 2", "√6", "1,5", "--", "1/(phi-phi)", "1.", "1.2.3"}) {
    EXPECT_THROW(ParseQuadraticNumber(bad), std::invalid_argument) << bad;
  }
}

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST(QuadraticNumberTest, ParsingReadsEveryNumberThatFitsAndRefusesLarger) {
  EXPECT_EQ(ParseQuadraticNumber("9223372036854775807"),
            QuadraticNumber(std::numeric_limits<std::int64_t>::max()));
  EXPECT_EQ(ParseQuadraticNumber("0.0000000000001"),
            QuadraticNumber(Rational(1, 10'000'000'000'000)));
  // Eighteen decimals need the denominator 10^18, which still fits.
  EXPECT_EQ(ParseQuadraticNumber("1.000000000000000001"),
            QuadraticNumber(Rational(1'000'000'000'000'000'001, 1'000'000'000'000'000'000)));
  EXPECT_EQ(ParseQuadraticNumber("√5/4000000000"), QuadraticNumber(0, Rational(1, 4'000'000'000)));
  // φ^n = (L(n) + F(n)√5)/2 with the Lucas and Fibonacci numbers, as far as the products fit.
  std::int64_t fibonacci[2] = {0, 1};  // F(n - 1), F(n)
  std::int64_t lucas[2] = {2, 1};
  for (int n = 1; n <= 80; ++n) {
    // Names written side by side multiply, so n copies of phi are φ^n.
    EXPECT_EQ(ParseQuadraticNumber(Repeated("phi", n)),
              QuadraticNumber(Rational(lucas[1], 2), Rational(fibonacci[1], 2)))
        << n;
    // exchange stores F(n) in the first slot and returns the old F(n - 1), so the sum is F(n + 1):
    // {0, 1} becomes {1, 1}, then {1, 2}. The Lucas pair advances the same way, from {2, 1} to {1,
    // 3}.
    fibonacci[1] = std::exchange(fibonacci[0], fibonacci[1]) + fibonacci[1];
    lucas[1] = std::exchange(lucas[0], lucas[1]) + lucas[1];
  }
  // The first is one past the largest value. In the last the parts are small enough, but the
  // division needs a² - 5b², which is not.
  for (const std::string& large :
       {std::string("9223372036854775808"), std::string("99999999999999999999"),
        std::string("0.0000000000000000001"), Repeated("phi", 100), Repeated("φ*", 99) + "φ",
        std::string("1/(4000000000+√5)")}) {
    EXPECT_THROW(ParseQuadraticNumber(large), ExactOverflow) << large;
  }
}

TEST(QuadraticNumberTest, NestingDeeperThanTheLimitIsRefusedBeforeTheStackRunsOut) {
  const int deepest = kDeepestNesting;
  struct Case {
    std::string text;
    QuadraticNumber value;
  };
  // Each parenthesis and each sign takes one level, so -( takes two. The expected values rely on
  // kDeepestNesting and its half being even, so that the minus signs cancel.
  const Case fits[] = {
      {Repeated("(", deepest) + "1" + Repeated(")", deepest), 1},
      {Repeated("-", deepest) + "1", 1},
      {Repeated("-(", deepest / 2) + "φ" + Repeated(")", deepest / 2), GoldenRatio()},
      {"2" + Repeated("(", deepest) + "3" + Repeated(")", deepest), 6},
      // A level ends with its parenthesis or its value: side by side they never add up.
      {"0" + Repeated("+(1)", 1000), 1000},
      {"0" + Repeated("--1", 1000), 1000},
  };
  for (const Case& c : fits) {
    SCOPED_TRACE(c.text.substr(0, 24));
    EXPECT_EQ(ParseQuadraticNumber(c.text), c.value);
  }
  // The first four go one level past the limit. In the mixed one, +-( takes three levels and the
  // extra plus signs fill the remainder of the division by 3 and add one, whatever the limit is.
  const std::string too_deep[] = {
      Repeated("(", deepest + 1) + "1" + Repeated(")", deepest + 1),
      Repeated("-", deepest + 1) + "1",
      Repeated("+-(", deepest / 3) + Repeated("+", deepest - 3 * (deepest / 3) + 1) + "1" +
          Repeated(")", deepest / 3),
      "2" + Repeated("(", deepest + 1) + "3" + Repeated(")", deepest + 1),
      Repeated("(", 30'000) + "1" + Repeated(")", 30'000),
      "0+" + Repeated("-", 130'000) + "1",
  };
  for (const std::string& text : too_deep) {
    SCOPED_TRACE(text.substr(0, 24));
    // EXPECT_THROW would check only the type; catching the exception here also checks that the
    // message names the limit.
    try {
      ParseQuadraticNumber(text);
      ADD_FAILURE() << "read";
    } catch (const NestedTooDeep& e) {
      EXPECT_EQ(std::string(e.what()), "nested more than " + std::to_string(deepest) + " deep");
    }
  }
}

}  // namespace
}  // namespace ico::core
