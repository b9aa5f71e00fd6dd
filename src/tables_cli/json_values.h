#pragma once

#include <vector>

#include "core/basis_functions.h"
#include "core/character_table.h"
#include "core/quadratic_number.h"
#include "core/reduction.h"
#include "text/json.h"

namespace ico::tables_cli {

/// What every JSON answer says first: "major.minor" of the keys it carries, the minor growing
/// with keys or values added, the major when a key goes or changes its meaning.
inline constexpr const char* kJsonFormatVersion = "1.0";

/// {"a": "p/q", "b": "p/q", "text": "(1+√5)/2"}: a + b√5, and the value as the text format
/// writes it.
void JsonValue(text::JsonWriter& json, const core::QuadraticNumber& x);
void JsonCharacter(text::JsonWriter& json, const core::Character& character);
/// From representation name to multiplicity, the zeros left out.
void JsonDecomposition(text::JsonWriter& json, const core::CharacterTable& table,
                       const core::Decomposition& d);
void JsonClasses(text::JsonWriter& json, const std::vector<core::ConjugacyClass>& classes);
/// The members "classes" and "irreps" of a character table, in an open object; each irrep has
/// its "functions" when they are given (one per representation).
void JsonTableMembers(text::JsonWriter& json, const core::CharacterTable& table,
                      const std::vector<core::IrrepFunctions>& functions = {});
void JsonTable(text::JsonWriter& json, const core::CharacterTable& table,
               const std::vector<core::IrrepFunctions>& functions = {});

}  // namespace ico::tables_cli
