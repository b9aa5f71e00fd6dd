// Coupling coefficients: the product basis of X ⊗ Y in the bases of the irreps it holds.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/coupling.h"
#include "core/irrep_matrices.h"
#include "tables_cli/cells.h"
#include "tables_cli/conventions.h"
#include "tables_cli/json_values.h"
#include "tables_cli/labels.h"
#include "tables_cli/operands.h"
#include "tables_cli/report.h"

namespace ico::tables_cli {
namespace {

using core::QuadraticNumber;

// Looks an irrep up by the name that a coupling block carries. The label is returned by reference
// into the table's irreps, so it must not be kept longer than the table.
const core::IrrepLabel& LabelOf(const Context& c, const std::string& key) {
  return c.Table().irreps[static_cast<std::size_t>(c.Table().IrrepIndex(key))].label;
}

// Any value that is not positive reads as antisymmetric, 0 included, so callers keep 0 away:
// BlockTitle tests for it first, and the JSON writer asks only when both operands are the same
// irrep.
std::string ExchangeText(int exchange) { return exchange > 0 ? "symmetric" : "antisymmetric"; }

// "Hg, the second, symmetric under exchange: squared norm 15/2, normalised by 1/√(15/2)".
std::pair<std::string, std::string> BlockTitle(const Context& c, const core::CouplingBlock& b,
                                               bool repeated) {
  // The number tells apart several copies of one irrep in the product. With `repeated` true and
  // occurrence 2 the title begins "Hg (2)"; an irrep that comes once gets no number.
  const std::string count = repeated ? " (" + std::to_string(b.occurrence) + ")" : "";
  // An exchange of 0 means there is no symmetry to state, and the phrase is left out with its
  // comma.
  const std::string exchange =
      b.exchange == 0 ? "" : ", " + ExchangeText(b.exchange) + " under exchange";
  const std::string norm = "squared norm ";
  const bool unit = b.squared_norm == QuadraticNumber(1);
  const std::string text = IrrepLabelText(LabelOf(c, b.irrep)) + count + exchange + ": " + norm +
                           core::ExactText(b.squared_norm) +
                           (unit ? ", normalised as it stands"
                                 : ", normalised by 1/√(" + core::ExactText(b.squared_norm) + ")");
  // The label and the numbers stand in math mode here while the words between them are the same
  // plain strings as in `text`, so a change of wording there reaches both spellings.
  const std::string latex =
      "$" + IrrepLabelText(LabelOf(c, b.irrep), kLatexSpelling) + "$" + count + exchange + ": " +
      norm + "$" + core::LatexText(b.squared_norm) + "$" +
      (unit ? ", normalised as it stands"
            : ", normalised by $1/\\sqrt{" + core::LatexText(b.squared_norm) + "}$");
  return {text, latex};
}

}  // namespace

// Works out the coupling blocks once, then returns two closures that write them, one to a document
// and one as JSON. The request must hold at least two operands, since both are read by index
// without a test of the count.
Answer CouplingReport(const Context& c) {
  const core::CharacterTable& table = c.Table();
  const std::vector<std::string>& operands = c.request().operands;
  const core::Irrep& x = table.irreps[static_cast<std::size_t>(IrrepOperand(c, operands[0]))];
  const core::Irrep& y = table.irreps[static_cast<std::size_t>(IrrepOperand(c, operands[1]))];
  const std::vector<core::IrrepMatrices> irreps =
      core::IrreducibleMatrices(c.ops(), c.request().group);
  // Finds an irrep's matrices by its name. The result of the search is dereferenced directly, so
  // `irreps` must hold an entry for the name of either operand.
  const auto matrices = [&](const std::string& name) -> const core::IrrepMatrices& {
    return *std::find_if(irreps.begin(), irreps.end(),
                         [&](const core::IrrepMatrices& m) { return m.name == name; });
  };
  // The blocks are computed before the return because `irreps` is local to this call. Shared
  // ownership lets both closures read the same constant blocks, and copying a closure copies a
  // pointer instead of the coefficients.
  const auto blocks = std::make_shared<const std::vector<core::CouplingBlock>>(
      core::CouplingBlocks(matrices(x.name), matrices(y.name), irreps));
  const std::string x_text = IrrepLabelText(x.label), y_text = IrrepLabelText(y.label);
  const std::string x_basis = BasisText(c.request().group, x.label);
  const std::string y_basis = BasisText(c.request().group, y.label);
  // Decides whether the second basis line and the JSON exchange key appear.
  const bool square = x.name == y.name;
  return {
      .document =
          [&x, &y, &c, blocks, x_text, y_text, x_basis, y_basis, square](Document& document) {
            // This closure holds `x`, `y` and `c` by reference, so the context and its table must
            // still exist when it runs; the texts are its own copies.
            document.Heading("Coupling coefficients of " + x_text + " × " + y_text + " in " +
                             c.GroupName());
            document.Line(x_text + ": " + x_basis + ".",
                          "$" + IrrepLabelText(x.label, kLatexSpelling) +
                              "$: " + LatexEscaped(x_basis) + ".");
            // For a product of an irrep with itself the second line would repeat the first.
            if (!square) {
              document.Line(y_text + ": " + y_basis + ".",
                            "$" + IrrepLabelText(y.label, kLatexSpelling) +
                                "$: " + LatexEscaped(y_basis) + ".");
            }
            const std::string xl = IrrepLabelText(x.label, kLatexSpelling);
            const std::string yl = IrrepLabelText(y.label, kLatexSpelling);
            // This tail holds no mathematics, so the same string ends both spellings of the line
            // below.
            const std::string rest =
                ", in the bases that matrices gives. The blocks are orthogonal; C times the "
                "factor keeps the lengths that matrices states. Rows that are all 0 are left out.";
            document.Line(
                "Row i j is basis vector i of " + x_text + " times basis vector j of " + y_text +
                    ", column k basis vector k of the block's representation "
                    "Z: for every element g, (D_" +
                    x_text + "(g) ⊗ D_" + y_text + "(g)) C = C D_Z(g)" + rest,
                "Row $i\\,j$ is basis vector $i$ of $" + xl + "$ times basis vector $j$ of $" + yl +
                    "$, column $k$ basis vector $k$ of the block's representation $Z$: "
                    "for every element $g$, $(D_{" +
                    xl + "}(g) \\otimes D_{" + yl + "}(g))\\,C = C\\,D_Z(g)$" + rest);
            for (const core::CouplingBlock& block : *blocks) {
              // The count includes the block itself, hence more than 1: two blocks of one irrep
              // are both numbered.
              const bool repeated = std::count_if(blocks->begin(), blocks->end(),
                                                  [&](const core::CouplingBlock& other) {
                                                    return other.irrep == block.irrep;
                                                  }) > 1;
              const auto [text, latex] = BlockTitle(c, block, repeated);
              document.Line(text, latex);
              // Coefficients are indexed by i, j and then k, so the length of the innermost list
              // is the dimension of the block's representation. It is read from the first row,
              // which must exist.
              const std::size_t dz = block.coefficients.front().front().size();
              // The first row is the table's header: "i j", then the column numbers from 1 to dz.
              std::vector<std::vector<Cell>> rows = {{TextCell("i j")}};
              for (std::size_t k = 1; k <= dz; ++k)
                rows.front().push_back(TextCell(std::to_string(k)));
              for (std::size_t i = 0; i < block.coefficients.size(); ++i) {
                for (std::size_t j = 0; j < block.coefficients[i].size(); ++j) {
                  const auto& values = block.coefficients[i][j];
                  // A row is dropped only when every coefficient in it is exactly zero, an exact
                  // comparison without a tolerance. The rows kept still carry their own i and j,
                  // so gaps in the numbering show what was dropped.
                  if (std::all_of(values.begin(), values.end(),
                                  [](const QuadraticNumber& v) { return v == QuadraticNumber(); }))
                    continue;
                  // Indexes count from 1 for the reader: i = 0 and j = 1 give the row name "1 2".
                  std::vector<Cell> row = {
                      TextCell(std::to_string(i + 1) + " " + std::to_string(j + 1))};
                  for (const QuadraticNumber& v : values)
                    row.push_back(ValueCell(v, c.request().decimal));
                  rows.push_back(std::move(row));
                }
              }
              document.Table(std::move(rows));
            }
          },
      .json =
          [&c, blocks, x_text, y_text, square](text::JsonWriter& json) {
            // The JSON closure reads the same blocks but repeats neither the bases nor the
            // explanation of rows and columns.
            json.Key("group").String(TypeName(c.Table().type));
            json.Key("x").String(x_text).Key("y").String(y_text).Key("blocks").BeginArray();
            for (const core::CouplingBlock& block : *blocks) {
              json.BeginObject().Key("irrep").String(IrrepLabelText(LabelOf(c, block.irrep)));
              json.Key("occurrence").Number(block.occurrence);
              // The key is absent for two different irreps, where ExchangeText would turn an
              // exchange of 0 into "antisymmetric".
              if (square) json.Key("exchange").String(ExchangeText(block.exchange));
              json.Key("squared_norm");
              JsonValue(json, block.squared_norm);
              json.Key("coefficients").BeginArray();
              // Three nested arrays follow i, j and k. Rows of zeros are kept here, unlike in the
              // document, because a coefficient's indexes are given by its position alone. The
              // values are written as they stand, with the squared norm beside them and no factor
              // applied.
              for (const auto& plane : block.coefficients) {
                json.BeginArray();
                for (const auto& values : plane) {
                  json.BeginArray();
                  for (const QuadraticNumber& v : values) JsonValue(json, v);
                  json.EndArray();
                }
                json.EndArray();
              }
              json.EndArray().EndObject();
            }
            json.EndArray();
          },
  };
}

}  // namespace ico::tables_cli
