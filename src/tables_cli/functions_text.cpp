/*
 * Spells polynomials with exact coefficients for a reader, for LaTeX and for JSON, and gathers an
 * irrep's functions into table cells or JSON lists. PolynomialText is the centre: it joins a sign,
 * a coefficient and a monomial for each term that is not zero. FunctionCells reaches it through
 * ListTexts, which makes the text and LaTeX spellings side by side, while JsonFunctions calls it
 * directly.
 */
#include "tables_cli/functions_text.h"

namespace ico::tables_cli {
namespace {

using core::QuadraticNumber;

// In the text spelling any power other than 1 and 2 reads as a cube, so exponents must not exceed
// 3 there.
std::string Power(int power, PolynomialSpelling spelling) {
  if (power == 1) return "";
  if (spelling == PolynomialSpelling::kText) return power == 2 ? "²" : "³";
  return "^" + std::to_string(power);
}

// Exponents 1, 2, 0 give "xy²" as text, "xy^2" in LaTeX and "x*y^2" in JSON; with `rotation` set
// the text reads "RxRy²".
std::string MonomialText(const core::Exponents& e, PolynomialSpelling spelling, bool rotation) {
  static constexpr const char* kVariables[] = {"x", "y", "z"};
  std::string text;
  for (std::size_t v = 0; v < 3; ++v) {
    if (e[v] == 0) continue;
    if (spelling == PolynomialSpelling::kJson && !text.empty()) text += "*";
    const std::string variable = kVariables[v];
    text += rotation ? (spelling == PolynomialSpelling::kLatex ? "R_" + variable : "R" + variable)
                     : variable;
    text += Power(e[v], spelling);
  }
  return text;
}

// A coefficient > 0 before its monomial: a sum such as -3+3√5 in parentheses, and for a reader
// juxtaposed where that is unambiguous ("2z²", "(-3+3√5)xy²", "(1+√5)/2·x²").
std::string CoefficientText(const QuadraticNumber& size, PolynomialSpelling spelling) {
  if (size == QuadraticNumber(1)) return "";
  // True when both the rational part and the √5 part are nonzero integers. A sum over a
  // denominator is not counted, as its spelling already groups the numerator.
  const bool sum = size.a() != core::Rational(0) && !size.IsRational() && size.a().IsInteger() &&
                   size.b().IsInteger();
  if (spelling == PolynomialSpelling::kLatex) {
    const std::string latex = core::LatexText(size);
    return sum ? "(" + latex + ")" : latex;
  }
  std::string exact = core::ExactText(size);
  if (sum) exact = "(" + exact + ")";
  if (spelling == PolynomialSpelling::kJson) return exact + "*";
  // The dot keeps a fraction apart from the variable: 2 gives "2z²", but 1/2 gives "1/2·z²".
  return size.IsInteger() || sum ? exact : exact + "·";
}

// A list of functions for a reader and for LaTeX, in parentheses when they are partners of a
// degenerate representation. Each function is a formula of its own in LaTeX, so that a long
// list can break after a comma.
std::pair<std::string, std::string> ListTexts(const std::vector<core::Polynomial>& list,
                                              int dimension, bool rotation = false) {
  std::string text, latex;
  for (const core::Polynomial& p : list) {
    text += (text.empty() ? "" : ", ") + PolynomialText(p, PolynomialSpelling::kText, rotation);
    latex += (latex.empty() ? "$" : ", $") +
             PolynomialText(p, PolynomialSpelling::kLatex, rotation) + "$";
  }
  if (dimension > 1 && !list.empty()) {
    text = "(" + text + ")";
    latex = "(" + latex + ")";
  }
  return {text, latex};
}

// The texts as one cell, empty when there are none.
Cell ListCell(const std::pair<std::string, std::string>& texts) {
  // The LaTeX text already has its dollar signs around each function, so the cell is built
  // directly, without escaping.
  return texts.first.empty() ? TextCell("") : Cell{.text = texts.first, .latex = texts.second};
}

}  // namespace

// Goes over the monomials twice, positive terms first, so that a formula opens with a minus only
// when it has no positive term. Coefficients -1, -1 and 2 for x², y² and z² give "2z²-x²-y²". The
// coefficients must stand in the order of core::Monomials for that degree, and a polynomial of
// zeros gives an empty string.
std::string PolynomialText(const core::Polynomial& p, PolynomialSpelling spelling, bool rotation) {
  const std::vector<core::Exponents> monomials = core::Monomials(p.degree);
  std::string text;
  for (const bool positive : {true, false}) {
    for (std::size_t m = 0; m < monomials.size(); ++m) {
      const QuadraticNumber& c = p.coefficients[m];
      if (c == QuadraticNumber() || (c.ToDouble() > 0) != positive) continue;
      const std::string sign = positive ? (text.empty() ? "" : "+") : "-";
      // A negative coefficient is negated because its sign is already written and CoefficientText
      // expects a size above 0.
      text += sign + CoefficientText(positive ? c : -c, spelling) +
              MonomialText(monomials[m], spelling, rotation);
    }
  }
  return text;
}

std::vector<Cell> FunctionCells(const core::IrrepFunctions& functions, int dimension) {
  auto linear = ListTexts(functions.linear, dimension);
  const auto rotations = ListTexts(functions.rotations, dimension, true);
  // Linear functions and rotations share a cell, parted by a semicolon when both exist, as in "(x,
  // y, z); (Rx, Ry, Rz)". With one of them empty the other stands alone.
  if (linear.first.empty()) {
    linear = rotations;
  } else if (!rotations.first.empty()) {
    linear = {linear.first + "; " + rotations.first, linear.second + "; " + rotations.second};
  }
  return {ListCell(linear), ListCell(ListTexts(functions.quadratic, dimension)),
          ListCell(ListTexts(functions.cubic, dimension))};
}

std::string FunctionsNote() {
  return "Functions: each representation's projection operator applied to the monomials of"
         " degree 1, 2 and 3 in x, y, z and to the components Rx, Ry, Rz of a rotation (an"
         " axial vector, which an improper element also turns over), in these axes; each list"
         " is the reduced row echelon basis of its image in the order x, y, z, save that"
         " x²-y² and 2z²-x²-y² stand for the two members led by x² and y² where both lie in"
         " the image and neither member is x² or y² alone, and each member is cleared of"
         " fractions.";
}

// The order and number of these headers must match the cells from FunctionCells.
std::vector<Cell> FunctionHeaders() {
  return {TextCell("Linear, rotations"), TextCell("Quadratic"), TextCell("Cubic")};
}

// Rotations keep a list of their own here, and a list without functions is written as an empty
// array, so the four keys are present for every irrep.
void JsonFunctions(text::JsonWriter& json, const core::IrrepFunctions& functions) {
  const auto list = [&](const char* key, const std::vector<core::Polynomial>& polynomials,
                        bool rotation) {
    json.Key(key).BeginArray();
    for (const core::Polynomial& p : polynomials)
      json.String(PolynomialText(p, PolynomialSpelling::kJson, rotation));
    json.EndArray();
  };
  json.Key("functions").BeginObject();
  list("linear", functions.linear, false);
  list("rotations", functions.rotations, true);
  list("quadratic", functions.quadratic, false);
  list("cubic", functions.cubic, false);
  json.EndObject();
}

}  // namespace ico::tables_cli
