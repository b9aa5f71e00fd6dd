#include "tables_cli/character_answer.h"

#include "tables_cli/cells.h"
#include "tables_cli/json_values.h"
#include "tables_cli/operands.h"

namespace ico::tables_cli {

Answer CharacterAnswer(const Context& c, std::string heading, core::Character character,
                       JsonHead json_head) {
  const core::CharacterTable& table = c.Table();
  const core::Decomposition d = Reduced(table, character);
  // Summed here, so that a dimension beyond 64 bits is refused before anything is written.
  const std::string dimension = std::to_string(core::DimensionOf(table, d));
  return {
      .document =
          [&c, &table, heading, character, d, dimension](Document& document) {
            document.Heading(heading);
            CharacterRow(document, table, "χ", character, c.request().decimal);
            document.Line(
                "Γ = " + DecompositionText(table, d, false) + "  (dimension " + dimension + ")",
                "$\\Gamma = " + DecompositionText(table, d, true) + "$ (dimension " + dimension +
                    ")");
          },
      .json =
          [&table, json_head, character, d](text::JsonWriter& json) {
            json.Key("group").String(TypeName(table.type));
            json_head(json);
            json.Key("character");
            JsonCharacter(json, character);
            json.Key("decomposition");
            JsonDecomposition(json, table, d);
          },
  };
}

}  // namespace ico::tables_cli
