#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/character_table.h"
#include "core/reduction.h"
#include "tables_cli/report.h"

namespace ico::tables_cli {

/// The members a request adds before "character" in its JSON object.
using JsonHead = std::function<void(text::JsonWriter&)>;

/// The reductions of a character worked out, one for each irrep in the table's order.
using Steps = std::vector<core::ReductionStep>;

/// "n(A) = (1·12·1 + ...) / 60 = 60/60 = 1": each step with the factors of its terms.
void StepLines(Document& document, const core::CharacterTable& table,
               const core::Character& character, const Steps& steps);

/// The steps as a JSON array: each irrep's terms, sum, divisor and multiplicity.
void JsonSteps(text::JsonWriter& json, const core::CharacterTable& table, const Steps& steps);

/// A character under the group's classes and its decomposition, as reduce, product and
/// splitting print them. Throws OperandError for a character no representation has.
Answer CharacterAnswer(const Context& c, std::string heading, core::Character character,
                       JsonHead json_head);

}  // namespace ico::tables_cli
