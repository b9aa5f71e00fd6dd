/*
 * Turns the plain spellings of classes, representations and point-group types into readable
 * Unicode or LaTeX. Each converter scans its input once from left to right, tests longer tokens
 * before their prefixes and copies what it does not recognise. The names come out for LaTeX math
 * mode, but LatexEscaped writes running text and brings its own dollar signs, so its result must
 * not be put inside math.
 */
#include "tables_cli/names.h"

#include <cctype>
#include <utility>

namespace ico::tables_cli {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Indexes the array without a check, so callers test IsDigit first. The result is a string because
// a superscript takes several bytes in UTF-8.
std::string Superscript(char digit) {
  static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  return kDigits[digit - '0'];
}

// A Mulliken label: one capital letter, then digits and g or u as its subscript, then primes.
bool IsIrrepName(std::string_view name) {
  // C and S are left out, so class names such as "C5" or "S10" go to the other branch of
  // LatexName.
  if (name.empty() || std::string_view("ABETGH").find(name[0]) == std::string_view::npos) {
    return false;
  }
  for (const char c : name.substr(1)) {
    if (!IsDigit(c) && c != 'g' && c != 'u' && c != '\'') return false;
  }
  return true;
}

}  // namespace

std::string TextProse(std::string_view prose) {
  std::string text;
  for (std::size_t i = 0; i < prose.size(); ++i) {
    // Tested before plain "sigma" so that the underscore goes too: "sigma_v" becomes "σv". The
    // index moves by one less than the token, as the loop adds the last step.
    if (prose.substr(i, 6) == "sigma_") {
      text += "σ";
      i += 5;
    } else if (prose.substr(i, 5) == "sigma") {
      text += "σ";
      i += 4;
    } else if (prose.substr(i, 5) == "sqrt5") {
      text += "√5";
      i += 4;
    } else if (prose[i] == '^' && i + 1 < prose.size() && IsDigit(prose[i + 1])) {
      while (i + 1 < prose.size() && IsDigit(prose[i + 1])) text += Superscript(prose[++i]);
    } else if (prose.substr(i, 2) == "'(") {
      // Only a quote right before a parenthesis is a prime, as in "sigma_v'(yz)"; other quotes in
      // a sentence stay apostrophes. The parenthesis is copied on the next turn.
      text += "′";
    } else {
      text += prose[i];
    }
  }
  return text;
}

std::string TextName(std::string_view name) {
  std::string text;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name.substr(i, 5) == "sigma") {
      text += "σ";
      i += 4;
    } else if (name[i] == '^') {
      while (i + 1 < name.size() && IsDigit(name[i + 1])) text += Superscript(name[++i]);
    } else if (name[i] == '_') {
      // subscripts are written in line
    } else if (name.substr(i, 2) == "''") {
      // The pair is matched before the single quote, or "A''" would end in two single primes.
      text += "″";
      ++i;
    } else if (name[i] == '\'') {
      text += "′";
    } else {
      text += name[i];
    }
  }
  return text;
}

std::string LatexName(std::string_view name) {
  if (IsIrrepName(name)) {
    std::size_t end = 1;
    while (end < name.size() && name[end] != '\'') ++end;
    const std::string_view subscript = name.substr(1, end - 1);
    std::string text(1, name[0]);
    if (!subscript.empty()) text += "_{" + std::string(subscript) + "}";
    return text + std::string(name.substr(end));
  }
  // Class names are built piece by piece: "12C5^2" gives "12", then "C_{5}", then "^{2}".
  std::string text;
  std::size_t i = 0;
  while (i < name.size() && IsDigit(name[i])) text += name[i++];  // the class size
  while (i < name.size()) {
    if (name.substr(i, 5) == "sigma") {
      text += "\\sigma";
      i += 5;
    } else if ((name[i] == 'C' || name[i] == 'S') && i + 1 < name.size() && IsDigit(name[i + 1])) {
      text += name[i++];
      text += "_{";
      while (i < name.size() && IsDigit(name[i])) text += name[i++];
      text += "}";
    } else if (name[i] == '^' || name[i] == '_') {
      text += name[i++];
      text += "{";
      // Stops at a prime or parenthesis, which keeps them outside the braces: "_v'(yz)" becomes
      // "_{v}'(yz)". The cast is needed because isalnum is undefined for negative char values.
      while (i < name.size() && (std::isalnum(static_cast<unsigned char>(name[i])) != 0)) {
        text += name[i++];
      }
      text += "}";
    } else {
      text += name[i++];
    }
  }
  return text;
}

// The type must not be empty, since its first character is read unchecked.
std::string LatexTypeName(std::string_view type) {
  if (type.size() == 1) return std::string(type);
  return std::string(1, type[0]) + "_{" + std::string(type.substr(1)) + "}";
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
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool replaced = false;
    // Symbols are matched as whole UTF-8 sequences before the switch looks at single bytes.
    for (const auto& [symbol, latex] : kSymbols) {
      if (text.substr(i, symbol.size()) == symbol) {
        out += latex;
        i += symbol.size() - 1;
        replaced = true;
        break;
      }
    }
    // The break above leaves only the inner loop; without this the symbol's last byte would be
    // copied as well.
    if (replaced) continue;
    const char c = text[i];
    switch (c) {
      // The empty braces end the command, so that a following letter does not join its name.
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
      case '^': out += "\\^{}"; break;
      case '~': out += "\\~{}"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace ico::tables_cli
