/*
 * Exercises exact numbers of the form a + b√5 with rational a and b: arithmetic, reduction of
 * fractions, failure on zero denominators and overflow, and conversion to and from text. The
 * golden ratio serves as the main sample, since its identities give known exact answers, and the
 * parser is also run on the formatter's own output.
 */
#include "core/quadratic_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace ico::core {
namespace {

const QuadraticNumber kPhi = GoldenRatio();
const QuadraticNumber kRoot5 = {0, 1};

TEST(QuadraticNumberTest, FieldArithmeticHoldsItsIdentities) {
  EXPECT_EQ(kPhi * kPhi, kPhi + 1);                // φ² = φ + 1
  EXPECT_EQ(kRoot5 * kRoot5, QuadraticNumber(5));  // √5² = 5
  EXPECT_EQ(QuadraticNumber(1) / kPhi, kPhi - 1);  // 1/φ = φ - 1
  // The conjugate flips the sign of √5, so the product is (1 - 5)/4 = -1 and the sum below is 1.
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
  // Half the maximum, rounded down: two of them still fit in 64 bits, but a third or a factor of 3
  // does not.
  const Rational big(std::numeric_limits<std::int64_t>::max() / 2);
  EXPECT_THROW(big * Rational(3), std::overflow_error);
  EXPECT_THROW(big + big + big, std::overflow_error);
}

TEST(QuadraticNumberTest, FractionsAreKeptInLowestTerms) {
  // The common factor 2 is cancelled and the sign moves to the numerator, so the denominator stays
  // positive.
  EXPECT_EQ(Rational(6, -8), Rational(-3, 4));
  EXPECT_EQ(Rational(6, -8).denominator(), 4);
  EXPECT_EQ(Rational(0, -5), Rational(0));
  EXPECT_EQ(Rational(1, 6) + Rational(1, 3), Rational(1, 2));
  EXPECT_EQ(Rational(-3, 4).Text(), "-3/4");
  EXPECT_EQ(Rational(8, 4).Text(), "2");
}

TEST(QuadraticNumberTest, TextFormsWriteOneFractionOverRootFive) {
  struct Case {
    QuadraticNumber value;
    const char* text;
    const char* latex;
  };
  // A minus sign goes in front of the brackets when both parts are negative, as in -φ; with mixed
  // signs it stays inside, as in φ - 1. Brackets are dropped when the denominator is 1.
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ExactText(c.value), c.text);
    EXPECT_EQ(LatexText(c.value), c.latex);
  }
  EXPECT_EQ(DecimalText(kPhi, 3), "1.618");
  // φ and its conjugate sum to 1, so this value is exactly zero.
  EXPECT_EQ(DecimalText(-kPhi.Conjugate() - kPhi + 1, 3), "0.000");
  // A small negative value that rounds to zero is written without a minus sign.
  EXPECT_EQ(DecimalText({Rational(-1, 10000)}, 3), "0.000");
}

TEST(QuadraticNumberTest, ParsingReadsTheTextFormsBack) {
  struct Case {
    const char* text;
    QuadraticNumber value;
  };
  // A fraction directly before the root multiplies it: 1/2√5 means half of √5, not 1 over 2√5.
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseQuadraticNumber(c.text), c.value);
    // Whatever spelling was read, the formatted text must parse back to the same value.
    EXPECT_EQ(ParseQuadraticNumber(ExactText(c.value)), c.value);
  }
  // A zero divisor inside text, as in 1/0 or 1/(phi-phi), is reported as an invalid argument,
  // unlike the domain error that direct arithmetic throws.
  for (const char* bad :
       {"", "x", "1/0", "(1+", "1 2", "√6", "1,5", "--", "1/(phi-phi)", "1.", "1.2.3"}) {
    EXPECT_THROW(ParseQuadraticNumber(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace ico::core
