// An irreducible representation as exact matrices, with its basis.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/irrep_matrices.h"
#include "tables_cli/cells.h"
#include "tables_cli/conventions.h"
#include "tables_cli/entry_names.h"
#include "tables_cli/json_values.h"
#include "tables_cli/labels.h"
#include "tables_cli/operands.h"
#include "tables_cli/report.h"

namespace ico::tables_cli {

// Prepares the matrices of one irreducible representation, for one group element or for the whole
// group, and returns two writers for them, one for a document and one for JSON. Operands are
// resolved and matrices computed before the return, so both writers show the same data and only
// format it. Both hold c by reference, so the context must outlive the returned answer.
Answer MatricesReport(const Context& c) {
  const core::Irrep& chosen =
      c.Table().irreps[static_cast<std::size_t>(IrrepOperand(c, c.request().operands[0]))];
  // Shared so that the two lambdas below, and any copies of them, use one set of matrices that
  // lives as long as they do.
  const auto irrep = std::make_shared<const core::IrrepMatrices>(
      core::IrreducibleMatrix(c.ops(), c.request().group, chosen.name));
  const std::string shown = IrrepLabelText(chosen.label);
  const std::string basis = BasisText(c.request().group, chosen.label);
  std::vector<int> elements;
  // The second operand is optional and picks a single element.
  if (c.request().operands.size() > 1) {
    elements.push_back(ElementOperand(c, c.request().operands[1]));
  } else {
    // Elements are numbered from 1, so the bound is inclusive.
    for (int e = 1; e <= c.Table().order; ++e) elements.push_back(e);
  }
  // An exact comparison without tolerance: a single norm other than 1 makes the basis not
  // orthonormal.
  const bool orthonormal =
      std::all_of(irrep->norms.begin(), irrep->norms.end(),
                  [](const core::QuadraticNumber& n) { return n == core::QuadraticNumber(1); });
  return {
      .document =
          [&c, irrep, elements, orthonormal, shown, basis](Document& document) {
            const std::string size = std::to_string(irrep->dimension);
            document.Heading(shown + " of " + c.GroupName() + " as " + size + " x " + size +
                             " matrices");
            document.Line("Basis: " + basis + (orthonormal ? " (orthonormal)." : "."));
            for (const int e : elements) {
              const core::ExactSquare& m = irrep->Of(e);
              std::vector<std::vector<Cell>> rows = {
                  {TextCell("Element " + std::to_string(e)),
                   TextCell(ElementSymbol(c.tables(), e, tables::Notation::kInternational)),
                   TextCell(ElementSymbol(c.tables(), e, tables::Notation::kSchoenflies))}};
              // The heading row has three cells and the matrix may be narrower or wider, so the
              // table takes the larger width. With dimension 5 the heading grows to five cells;
              // with dimension 2 it stays at three and each matrix row is padded to three below.
              rows.front().resize(std::max<std::size_t>(rows.front().size(), m.size()));
              for (const auto& matrix_row : m) {
                std::vector<Cell> row;
                for (const core::QuadraticNumber& x : matrix_row) {
                  row.push_back(ValueCell(x, c.request().decimal));
                }
                row.resize(rows.front().size());
                rows.push_back(std::move(row));
              }
              document.Table(std::move(rows));
            }
          },
      .json =
          [&c, irrep, elements, orthonormal, basis](text::JsonWriter& json) {
            json.Key("group").String(TypeName(c.Table().type));
            json.Key("irrep").String(irrep->name).Key("dimension").Number(irrep->dimension);
            json.Key("basis").String(basis).Key("orthonormal").Bool(orthonormal);
            json.Key("norms").BeginArray();
            // The request's decimal setting is not passed on here or for the matrix entries; it
            // affects only the document's cells.
            for (const core::QuadraticNumber& n : irrep->norms) JsonValue(json, n);
            json.EndArray().Key("matrices").BeginObject();
            for (const int e : elements) {
              // Keyed by element number, so a single requested element keeps its own number
              // instead of becoming the first entry of an array.
              json.Key(std::to_string(e)).BeginArray();
              for (const auto& matrix_row : irrep->Of(e)) {
                json.BeginArray();
                for (const core::QuadraticNumber& x : matrix_row) JsonValue(json, x);
                json.EndArray();
              }
              json.EndArray();
            }
            json.EndObject();
          },
  };
}

}  // namespace ico::tables_cli
