#include "tables_cli/cells.h"

#include <utility>

#include "tables_cli/names.h"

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

Cell NameCell(const std::string& name) { return MathCell(TextName(name), LatexName(name)); }

Cell TypeCell(const core::CharacterTable& table) {
  const std::string type(TypeName(table.type));
  return MathCell(type, LatexTypeName(type));
}

std::string DecompositionText(const core::CharacterTable& table, const core::Decomposition& d,
                              bool latex) {
  std::string text;
  for (const auto& [name, n] : core::NonZero(table, d)) {
    text += (text.empty() ? "" : " + ") + (n > 1 ? std::to_string(n) : "") +
            (latex ? LatexName(name) : TextName(name));
  }
  return text.empty() ? "0" : text;
}

Cell DecompositionCell(const core::CharacterTable& table, const core::Decomposition& d) {
  return MathCell(DecompositionText(table, d, false), DecompositionText(table, d, true));
}

std::vector<Cell> ClassHeader(const core::CharacterTable& table) {
  std::vector<Cell> header = {TypeCell(table)};
  for (const core::ConjugacyClass& cls : table.classes) header.push_back(NameCell(cls.name));
  return header;
}

void CharacterTableBlock(Document& document, const core::CharacterTable& table, bool decimal) {
  std::vector<std::vector<Cell>> rows = {ClassHeader(table)};
  for (const core::Irrep& irrep : table.irreps) {
    std::vector<Cell> row = {NameCell(irrep.name)};
    for (const core::QuadraticNumber& x : irrep.values) row.push_back(ValueCell(x, decimal));
    rows.push_back(std::move(row));
  }
  document.Table(std::move(rows));
}

void CharacterRow(Document& document, const core::CharacterTable& table, const std::string& label,
                  const core::Character& character, bool decimal) {
  std::vector<Cell> row = {MathCell(label, label == "χ" ? "\\chi" : LatexEscaped(label))};
  for (const core::QuadraticNumber& x : character) row.push_back(ValueCell(x, decimal));
  document.Table({ClassHeader(table), std::move(row)});
}

}  // namespace ico::tables_cli
