#include "tables_cli/operands.h"

#include <algorithm>
#include <cctype>

#include "core/quadratic_number.h"
#include "core/rational.h"
#include "tables_cli/labels.h"
#include "text/escaped.h"

namespace ico::tables_cli {
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return lower;
}

std::string Quoted(std::string_view text) { return "'" + text::EscapedEcho(text) + "'"; }

std::optional<int> SmallWholeNumber(std::string_view operand) {
  if (operand.empty() || operand.size() > 3 ||
      !std::all_of(operand.begin(), operand.end(),
                   [](unsigned char ch) { return std::isdigit(ch); })) {
    return std::nullopt;
  }
  return std::stoi(std::string(operand));
}

tables::Element ElementOperand(const Context& c, const std::string& operand) {
  const int order = c.tables().GroupOrder(c.request().group);
  if (!operand.empty() && std::all_of(operand.begin(), operand.end(),
                                      [](unsigned char ch) { return std::isdigit(ch); })) {
    const int e = SmallWholeNumber(operand).value_or(0);
    if (e >= 1 && e <= order) return static_cast<tables::Element>(e);
    throw OperandError("no element " + Quoted(operand) + " in " + c.GroupName() + " (1 to " +
                       std::to_string(order) + ")");
  }
  for (const tables::Notation notation : tables::kNotations) {
    for (int e = 1; e <= order; ++e) {
      if (c.tables().Symbol(notation, e) == operand) return static_cast<tables::Element>(e);
    }
  }
  throw OperandError("no element of " + c.GroupName() + " is written " + Quoted(operand));
}

int IrrepOperand(const Context& c, const std::string& operand) {
  const std::vector<core::Irrep>& irreps = c.Table().irreps;
  for (std::size_t i = 0; i < irreps.size(); ++i) {
    if (irreps[i].name == operand || IrrepLabelText(irreps[i].label) == operand) {
      return static_cast<int>(i);
    }
  }
  for (std::size_t i = 0; i < irreps.size(); ++i) {
    if (Lower(irreps[i].name) == Lower(operand)) return static_cast<int>(i);
  }
  std::string names;
  for (const core::Irrep& irrep : irreps) names += (names.empty() ? "" : ", ") + irrep.name;
  throw OperandError("no irreducible representation " + Quoted(operand) + " in " + c.GroupName() +
                     " (" + names + ")");
}

std::optional<core::AtomSet> AtomSetOperand(const std::string& operand) {
  const std::string lower = Lower(operand);
  for (const core::AtomSet set : core::kAtomSets) {
    if (core::AtomSetName(set) == lower) return set;
  }
  return std::nullopt;
}

core::Character CharacterOperand(const Context& c, const std::string& operand) {
  core::Character character;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = operand.find(',', start);
    const std::string item =
        operand.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    try {
      character.push_back(core::ParseQuadraticNumber(item));
    } catch (const core::ExactOverflow& e) {
      throw OperandError("the value " + Quoted(item) + " is " + e.what());
    } catch (const core::NestedTooDeep& e) {
      throw OperandError("cannot read " + Quoted(item) + " as an exact value: " + e.what());
    } catch (const std::invalid_argument&) {
      throw OperandError("cannot read " + Quoted(item) +
                         " as an exact value (such as 3, -1, 1/2, (1+√5)/2)");
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  const std::size_t classes = c.Table().classes.size();
  if (character.size() != classes) {
    throw OperandError("a character of " + c.GroupName() + " has " + std::to_string(classes) +
                       " values, one per class, not " + std::to_string(character.size()));
  }
  return character;
}

core::Decomposition Reduced(const core::CharacterTable& table, const core::Character& character) {
  try {
    return core::Reduce(table, character);
  } catch (const std::invalid_argument& e) {
    throw OperandError(e.what());
  }
}

}  // namespace ico::tables_cli
