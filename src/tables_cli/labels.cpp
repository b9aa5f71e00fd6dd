/*
 * Builds the names of symmetry classes, representations and point groups as text or LaTeX. One
 * routine per kind of label fixes the order of the parts, and a LabelSpelling supplies the symbols
 * and the functions that set indices and powers, so both outputs share the same logic.
 * LatexEscaped is separate: it converts finished running text, not labels, and its result is not
 * meant for math mode.
 */
#include "tables_cli/labels.h"

#include <utility>

namespace ico::tables_cli {
namespace {

using core::ClassLabel;

// Translates digit by digit, so 12 becomes "¹²". The power must not be negative, as a minus sign
// has no place in kDigits.
std::string Superscript(int power) {
  static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text;
  for (const char digit : std::to_string(power)) text += kDigits[digit - '0'];
  return text;
}

// These three have the signatures of the function pointers in LabelSpelling. Inline leaves an
// index on the line, as in "C5".
std::string Inline(std::string_view text) { return std::string(text); }
std::string LatexSubscript(std::string_view text) { return "_{" + std::string(text) + "}"; }
std::string LatexSuperscript(int power) { return "^{" + std::to_string(power) + "}"; }

// Any count other than 0 and 1 gets the double prime. The view points into the spelling or a
// literal, so no text is copied.
std::string_view Primes(int primes, const LabelSpelling& spelling) {
  return primes == 0 ? "" : (primes == 1 ? spelling.prime : spelling.double_prime);
}

std::string_view DirectionText(ClassLabel::Direction direction) {
  switch (direction) {
    case ClassLabel::Direction::kNone: return "";
    case ClassLabel::Direction::kX: return "(x)";
    case ClassLabel::Direction::kY: return "(y)";
    case ClassLabel::Direction::kZ: return "(z)";
    case ClassLabel::Direction::kXY: return "(xy)";
    case ClassLabel::Direction::kXZ: return "(xz)";
    case ClassLabel::Direction::kYZ: return "(yz)";
  }
  return "";
}

std::string_view PlaneText(ClassLabel::Plane plane) {
  switch (plane) {
    case ClassLabel::Plane::kNone: return "";
    case ClassLabel::Plane::kHorizontal: return "h";
    case ClassLabel::Plane::kVertical: return "v";
    case ClassLabel::Plane::kDihedral: return "d";
  }
  return "";
}

}  // namespace

const LabelSpelling kTextSpelling = {.sigma = "σ",
                                     .subscript = Inline,
                                     .superscript = Superscript,
                                     .prime = "′",
                                     .double_prime = "″"};

const LabelSpelling kLatexSpelling = {.sigma = "\\sigma",
                                      .subscript = LatexSubscript,
                                      .superscript = LatexSuperscript,
                                      .prime = "'",
                                      .double_prime = "''"};

// The parts are appended in a fixed order: size, symbol with its index, power, plane, primes,
// direction. Size 12, n = 5 and power 2 give "12C5²" in text and "12C_{5}^{2}" in LaTeX.
std::string ClassLabelText(const core::ConjugacyClass& cls, const LabelSpelling& spelling) {
  const ClassLabel& label = cls.label;
  std::string text = cls.size > 1 ? std::to_string(cls.size) : "";
  switch (label.kind) {
    case ClassLabel::Kind::kIdentity: text += "E"; break;
    case ClassLabel::Kind::kInversion: text += "i"; break;
    case ClassLabel::Kind::kRotation:
      text += "C" + spelling.subscript(std::to_string(label.n));
      break;
    case ClassLabel::Kind::kRotoreflection:
      text += "S" + spelling.subscript(std::to_string(label.n));
      break;
    case ClassLabel::Kind::kReflection: text += spelling.sigma; break;
  }
  // A power of 1 is left unwritten, like a class size of 1.
  if (label.power > 1) text += spelling.superscript(label.power);
  if (label.plane != ClassLabel::Plane::kNone) text += spelling.subscript(PlaneText(label.plane));
  text += Primes(label.primes, spelling);
  return text + std::string(DirectionText(label.direction));
}

std::string IrrepLabelText(const core::IrrepLabel& label, const LabelSpelling& spelling) {
  // Index and parity are collected first and set by one call, so index 1 with gerade gives
  // "T_{1g}". Two calls would give "T_{1}_{g}", which LaTeX rejects as a double subscript.
  std::string subscript = label.index > 0 ? std::to_string(label.index) : "";
  if (label.parity != core::IrrepLabel::Parity::kNone)
    subscript += label.parity == core::IrrepLabel::Parity::kGerade ? "g" : "u";
  std::string text(1, label.letter);
  if (!subscript.empty()) text += spelling.subscript(subscript);
  return text + std::string(Primes(label.primes, spelling));
}

std::string LatexTypeName(core::PointGroupType type) {
  const std::string_view name = core::TypeName(type);
  // A one-letter name such as "T" has nothing to lower and would otherwise end in an empty
  // subscript.
  if (name.size() == 1) return std::string(name);
  return std::string(1, name[0]) + "_{" + std::string(name.substr(1)) + "}";
}

std::string LatexEscaped(std::string_view text) {
  // The few non-ASCII characters the reports write, as LaTeX without extra packages.
  static constexpr std::pair<std::string_view, std::string_view> kSymbols[] = {
      {"√5", "$\\sqrt{5}$"}, {"×", "$\\times$"},  {"Γ", "$\\Gamma$"}, {"σ", "$\\sigma$"},
      {"χ", "$\\chi$"},      {"φ", "$\\varphi$"}, {"′", "'"},         {"″", "''"},
      {"¹", "$^1$"},         {"²", "$^2$"},       {"³", "$^3$"},      {"⁴", "$^4$"},
      {"⁵", "$^5$"},         {"⁶", "$^6$"},       {"⁷", "$^7$"},      {"⁸", "$^8$"},
      {"⁹", "$^9$"},         {"⁰", "$^0$"}};
  std::string out;
  // Goes through the input once and appends to a separate string, so the backslashes and dollars
  // it inserts are not escaped again.
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool replaced = false;
    for (const auto& [symbol, latex] : kSymbols) {
      // Compares bytes, since a symbol takes several in UTF-8. Near the end substr returns a
      // shorter piece, which simply fails to match.
      if (text.substr(i, symbol.size()) == symbol) {
        out += latex;
        // The loop adds the last step itself: "√5" has four bytes, so i moves by three here.
        i += symbol.size() - 1;
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    const char c = text[i];
    switch (c) {
      // The empty braces end the command, so that a letter after it is not read as part of its
      // name.
      case '\\': out += "\\textbackslash{}"; break;
      case '&':
      case '%':
      case '$':
      case '#':
      case '_':
      case '{':
      case '}':
        out += '\\';
        out += c;
        break;
      // In LaTeX \^ and \~ are accents; the empty argument keeps them from landing on the next
      // character.
      case '^': out += "\\^{}"; break;
      case '~': out += "\\~{}"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace ico::tables_cli
