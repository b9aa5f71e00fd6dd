/*
 * Builds the table cells and tables that the reports print, each cell pairing a plain-text
 * spelling with a LaTeX one. The single-cell functions feed the row builders: ClassHeader gives
 * the first row both to the full character table and to a lone character's row. Value columns
 * follow the order of `table.classes`, so the values passed in must be in that class order too.
 * Finished rows are handed to the document's Table.
 */
#include "tables_cli/cells.h"

#include <utility>

#include "tables_cli/functions_text.h"
#include "tables_cli/labels.h"

namespace ico::tables_cli {

Cell ValueCell(const core::QuadraticNumber& x, bool decimal) {
  std::string text = core::ExactText(x);
  std::string latex = core::LatexText(x);
  if (decimal && !x.IsRational()) {
    text += " (" + core::DecimalText(x, 3) + ")";
    latex += "\\ (" + core::DecimalText(x, 3) + ")";
  }
  return MathCell(text, latex);
}

Cell ClassCell(const core::ConjugacyClass& cls) {
  return MathCell(ClassLabelText(cls), ClassLabelText(cls, kLatexSpelling));
}

Cell IrrepCell(const core::IrrepLabel& label) {
  return MathCell(IrrepLabelText(label), IrrepLabelText(label, kLatexSpelling));
}

Cell TypeCell(const core::CharacterTable& table) {
  return MathCell(std::string(TypeName(table.type)), LatexTypeName(table.type));
}

std::string DecompositionText(const core::CharacterTable& table, const core::Decomposition& d,
                              bool latex) {
  std::string text;
  for (std::size_t i = 0; i < d.size(); ++i) {
    // A representation that does not occur is dropped and a multiplicity of 1 is left unwritten:
    // 1, 0, 2 gives the first label, " + ", then "2" and the third label. If all are 0 the text
    // stays empty, which the return turns into "0".
    if (d[i] == 0) continue;
    text += (text.empty() ? "" : " + ") + (d[i] > 1 ? std::to_string(d[i]) : "") +
            IrrepLabelText(table.irreps[i].label, latex ? kLatexSpelling : kTextSpelling);
  }
  return text.empty() ? "0" : text;
}

Cell DecompositionCell(const core::CharacterTable& table, const core::Decomposition& d) {
  return MathCell(DecompositionText(table, d, false), DecompositionText(table, d, true));
}

std::vector<Cell> ClassHeader(const core::CharacterTable& table) {
  std::vector<Cell> header = {TypeCell(table)};
  for (const core::ConjugacyClass& cls : table.classes) header.push_back(ClassCell(cls));
  return header;
}

void CharacterTableBlock(Document& document, const core::CharacterTable& table, bool decimal,
                         const std::vector<core::IrrepFunctions>& functions) {
  std::vector<std::vector<Cell>> rows = {ClassHeader(table)};
  if (!functions.empty()) {
    for (Cell& header : FunctionHeaders()) rows.front().push_back(std::move(header));
  }
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    const core::Irrep& irrep = table.irreps[i];
    std::vector<Cell> row = {IrrepCell(irrep.label)};
    for (const core::QuadraticNumber& x : irrep.values) row.push_back(ValueCell(x, decimal));
    // The same test guards the header cells above, so header and rows keep equal widths.
    // `functions[i]` is matched to `table.irreps[i]` by position alone.
    if (!functions.empty()) {
      for (Cell& cell : FunctionCells(functions[i], irrep.dimension))
        row.push_back(std::move(cell));
    }
    rows.push_back(std::move(row));
  }
  document.Table(std::move(rows));
}

void CharacterRow(Document& document, const core::CharacterTable& table, const std::string& label,
                  const core::Character& character, bool decimal) {
  // χ needs its LaTeX command; another label is taken as literal text and escaped.
  std::vector<Cell> row = {MathCell(label, label == "χ" ? "\\chi" : LatexEscaped(label))};
  for (const core::QuadraticNumber& x : character) row.push_back(ValueCell(x, decimal));
  document.Table({ClassHeader(table), std::move(row)});
}

}  // namespace ico::tables_cli
