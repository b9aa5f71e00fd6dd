#pragma once

#include <optional>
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

/// A whole number of at most three digits, or none.
std::optional<int> SmallWholeNumber(std::string_view operand);

/// An element of the request's group, by number or by symbol in either notation.
tables::Element ElementOperand(const Context& c, const std::string& operand);
/// The index of an irreducible representation of the group's table, by name in any case.
int IrrepOperand(const Context& c, const std::string& operand);
/// vertices, edges, faces or c60, in any case.
std::optional<core::AtomSet> AtomSetOperand(const std::string& operand);
/// A character typed as comma-separated exact values, one per class of the group's table.
core::Character CharacterOperand(const Context& c, const std::string& operand);

/// The character decomposed; one that is no representation's is the operand's fault.
core::Decomposition Reduced(const core::CharacterTable& table, const core::Character& character);

}  // namespace ico::tables_cli
