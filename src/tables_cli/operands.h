#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/atom_sets.h"
#include "core/character_table.h"
#include "core/reduction.h"
#include "tables_cli/report.h"

namespace ico::tables_cli {

/// An operand that names nothing the group has; the message is the one line reported.
class OperandError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// A name typed in any case, in lower case.
std::string Lower(std::string_view text);

/// An argument as a refusal echoes it: in quotes, escaped, a long one cut.
std::string Quoted(std::string_view text);

/// "; did you mean 'characters'?" when one of `choices` is a slip of a letter or two away
/// from `typed`, else nothing.
std::string NearestNameNote(std::string_view typed, std::span<const std::string> choices);
/// "a, b or c".
std::string ChoiceList(std::span<const std::string> choices);

/// The one line that refuses a name: "unknown WHAT 'typed'", the nearest of `choices` when a
/// slip of a letter or two away ("did you mean 'characters'?"), and every choice.
std::string UnknownName(std::string_view what, std::string_view typed,
                        std::span<const std::string> choices);

/// A whole number of at most three digits, or none.
std::optional<int> SmallWholeNumber(std::string_view operand);

/// An element of the request's group, by number or by symbol in either notation.
tables::Element ElementOperand(const Context& c, const std::string& operand);
/// The index of an irreducible representation of the group's table, by name in any case.
int IrrepOperand(const Context& c, const std::string& operand);
/// Atoms by set, in any case: vertices, edges, faces, c60, bonds66, bonds56, general, the orbits
/// by their size (orbit12 ... orbit120), and sums and multiples of them (vertices+vertices,
/// 2*faces). None when the operand is a character instead (its values have commas).
std::optional<core::AtomSetSum> AtomSetOperand(const Context& c, const std::string& operand);
/// The one line naming the sets, for a report's usage.
std::string AtomSetChoices();
/// A character typed as comma-separated exact values, one per class of the group's table.
core::Character CharacterOperand(const Context& c, const std::string& operand);

/// The character decomposed; one that is no representation's is the operand's fault.
core::Decomposition Reduced(const core::CharacterTable& table, const core::Character& character);

}  // namespace ico::tables_cli
