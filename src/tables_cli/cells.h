#pragma once

#include <string>
#include <vector>

#include "core/basis_functions.h"
#include "core/character_table.h"
#include "core/quadratic_number.h"
#include "core/reduction.h"
#include "tables_cli/document.h"

namespace ico::tables_cli {

/// An exact value, with its decimal beside it when `decimal` asks and the value is irrational.
Cell ValueCell(const core::QuadraticNumber& x, bool decimal);
/// A class's label.
Cell ClassCell(const core::ConjugacyClass& cls);
/// A representation's label.
Cell IrrepCell(const core::IrrepLabel& label);
/// The type of a table's group: "Ih", "C_{2v}" in LaTeX.
Cell TypeCell(const core::CharacterTable& table);
/// "Ag + T1u + 2Hg", or "0" for nothing; in LaTeX's spelling of the names when `latex`.
std::string DecompositionText(const core::CharacterTable& table, const core::Decomposition& d,
                              bool latex);
Cell DecompositionCell(const core::CharacterTable& table, const core::Decomposition& d);

/// The header row of a character table: its type, then the classes.
std::vector<Cell> ClassHeader(const core::CharacterTable& table);
/// A character table, one row per irreducible representation, with the representations'
/// functions in three more columns when they are given (one per representation).
void CharacterTableBlock(Document& document, const core::CharacterTable& table, bool decimal,
                         const std::vector<core::IrrepFunctions>& functions = {});
/// One character under the classes of `table`, its row called `label`.
void CharacterRow(Document& document, const core::CharacterTable& table, const std::string& label,
                  const core::Character& character, bool decimal);

}  // namespace ico::tables_cli
