/*
 * Prepares the answer shared by the requests that end in a character: its values under the
 * classes, its decomposition and, on request, the arithmetic of each multiplicity. CharacterAnswer
 * does the exact arithmetic first and returns two closures, one writing the document and one the
 * JSON, which work from the same stored results. StepLines and JsonSteps spell out the reduction
 * steps for the two forms. Both rely on the steps being in the order of the table's
 * representations.
 */
#include "tables_cli/character_answer.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/quadratic_number.h"
#include "core/reduction.h"
#include "tables_cli/cells.h"
#include "tables_cli/json_values.h"
#include "tables_cli/labels.h"
#include "tables_cli/operands.h"

namespace ico::tables_cli {
namespace {

// A factor of a product: in parentheses unless it is a whole number of at least 0, so that
// 12·2·((1+√5)/2) and 12·(-1)·3 read as products (in LaTeX a fraction groups itself).
std::string Factor(const core::QuadraticNumber& x, bool latex) {
  // In plain text 2 stays bare, while -1 and 1/2 get parentheses.
  const bool plain = x.IsInteger() && x.a().Sign() >= 0;
  if (latex) {
    const std::string text = core::LatexText(x);
    return text.front() == '-' ? "\\left(" + text + "\\right)" : text;
  }
  return plain ? core::ExactText(x) : "(" + core::ExactText(x) + ")";
}

}  // namespace

void StepLines(Document& document, const core::CharacterTable& table,
               const core::Character& character, const Steps& steps) {
  // The sentence below names one divisor, the group's order. If some step divides by another
  // number, the remark in parentheses is added so that the sentence still agrees with the lines
  // under it.
  const bool joined = std::any_of(steps.begin(), steps.end(), [&table](const auto& step) {
    return step.divisor != table.order;
  });
  const std::string order = std::to_string(table.order) +
                            (joined ? " (twice that for a real E joined from a complex pair)" : "");
  document.Line(
      "Each multiplicity is the sum over the classes C of |C| · χ(C) · χΓ(C), divided by the "
      "order " +
          order + ":",
      "Each multiplicity is the sum over the classes $C$ of $|C| \\cdot \\chi(C) \\cdot "
      "\\chi_\\Gamma(C)$, divided by the order " +
          order + ":");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const core::ReductionStep& step = steps[i];
    const core::Irrep& irrep = table.irreps[i];
    std::string text = "n(" + IrrepLabelText(irrep.label) + ") = (";
    std::string latex = "$n(" + IrrepLabelText(irrep.label, kLatexSpelling) + ") = \\bigl(";
    // The factors are taken afresh from the class size, the character and the representation's
    // value; `step.terms`, which holds finished products, gives just the number of classes to run
    // over.
    for (std::size_t c = 0; c < step.terms.size(); ++c) {
      const std::string size = std::to_string(table.classes[c].size);
      text += (c == 0 ? "" : " + ") + size + "·" + Factor(character[c], false) + "·" +
              Factor(irrep.values[c], false);
      latex += (c == 0 ? "" : " + ") + size + " \\cdot " + Factor(character[c], true) + " \\cdot " +
               Factor(irrep.values[c], true);
    }
    const std::string divisor = std::to_string(step.divisor);
    // Shows the sum before and after the division, so a sum of 120 over 60 reads 120/60 = 2.
    text += ") / " + divisor + " = " + core::ExactText(step.sum) + "/" + divisor + " = " +
            core::ExactText(step.multiplicity);
    // Closes the `$` opened with n(...): the whole equation is one formula.
    latex += "\\bigr) / " + divisor + " = " + core::LatexText(step.sum) + " / " + divisor + " = " +
             core::LatexText(step.multiplicity) + "$";
    document.Line(std::move(text), std::move(latex));
  }
}

void JsonSteps(text::JsonWriter& json, const core::CharacterTable& table, const Steps& steps) {
  json.BeginArray();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    json.BeginObject()
        .Key("irrep")
        .String(IrrepLabelText(table.irreps[i].label))
        .Key("terms")
        .BeginArray();
    // The JSON gives each term as its finished product, not as the factors that the document
    // shows.
    for (const core::QuadraticNumber& term : steps[i].terms) JsonValue(json, term);
    json.EndArray().Key("sum");
    JsonValue(json, steps[i].sum);
    // Reduce has checked that each multiplicity is a whole number.
    json.Key("divisor").Number(steps[i].divisor);
    // A whole number has no √5 part and denominator 1, so the numerator of the rational part is
    // the entire value and can go out as a plain JSON number.
    json.Key("multiplicity").Number(steps[i].multiplicity.a().numerator()).EndObject();
  }
  json.EndArray();
}

Answer CharacterAnswer(const Context& c, std::string heading, core::Character character,
                       JsonHead json_head) {
  const core::CharacterTable& table = c.Table();
  // The decomposition comes first because the dimension is summed from it.
  const core::Decomposition d = Reduced(table, character);
  // Summed here, so that a dimension beyond 64 bits is refused before anything is written.
  const std::string dimension = std::to_string(core::DimensionOf(table, d));
  // Worked out here too, so that a term beyond 64 bits is refused before anything is written.
  auto steps = std::make_shared<const Steps>(
      c.request().steps ? core::ReductionSteps(table, character) : Steps{});
  // The closures hold `c` and `table` by reference, so both must outlive the Answer; the other
  // captures are copies, and the steps are shared through the pointer.
  return {
      .document =
          [&c, &table, heading, character, d, dimension, steps](Document& document) {
            document.Heading(heading);
            CharacterRow(document, table, "χ", character, c.request().decimal);
            document.Line(
                "Γ = " + DecompositionText(table, d, false) + "  (dimension " + dimension + ")",
                "$\\Gamma = " + DecompositionText(table, d, true) + "$ (dimension " + dimension +
                    ")");
            // An empty list means that steps were not requested, and the JSON side then leaves out
            // its "steps" member by the same test.
            if (!steps->empty()) StepLines(document, table, character, *steps);
          },
      .json =
          [&table, json_head, character, d, steps](text::JsonWriter& json) {
            json.Key("group").String(TypeName(table.type));
            // `json_head` runs between two members of an open object, so it has to write complete
            // key and value pairs.
            json_head(json);
            json.Key("character");
            JsonCharacter(json, character);
            json.Key("decomposition");
            JsonDecomposition(json, table, d);
            if (!steps->empty()) {
              json.Key("steps");
              JsonSteps(json, table, *steps);
            }
          },
  };
}

}  // namespace ico::tables_cli
