#pragma once

#include <functional>
#include <string>

#include "core/character_table.h"
#include "tables_cli/report.h"

namespace ico::tables_cli {

/// The members a request adds before "character" in its JSON object.
using JsonHead = std::function<void(text::JsonWriter&)>;

/// A character under the group's classes and its decomposition, as reduce, product and
/// splitting print them. Throws OperandError for a character no representation has.
Answer CharacterAnswer(const Context& c, std::string heading, core::Character character,
                       JsonHead json_head);

}  // namespace ico::tables_cli
