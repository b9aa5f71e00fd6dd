// The descent in symmetry to a subgroup entry: its own table and the correlation table.

#include <memory>
#include <utility>
#include <vector>

#include "core/basis_functions.h"
#include "core/correlation.h"
#include "tables_cli/cells.h"
#include "tables_cli/conventions.h"
#include "tables_cli/functions_text.h"
#include "tables_cli/json_values.h"
#include "tables_cli/labels.h"
#include "tables_cli/operands.h"
#include "tables_cli/report.h"

namespace ico::tables_cli {
namespace {

using tables::Notation;

// A correlation with the functions of the subgroup's representations in its own axes.
struct Correlated {
  core::Correlation correlation;
  std::vector<core::IrrepFunctions> functions;
};

void CorrelationDocument(const Context& c, const Correlated& correlated, Document& document) {
  const core::Correlation& correlation = correlated.correlation;
  const core::CharacterTable& sub = correlation.subgroup;
  const int entry = correlation.entry;
  document.Heading(c.GroupName() + ", entry " + std::to_string(entry) + ": " +
                   std::string(c.tables().SubgroupName(Notation::kInternational, entry)) + " / " +
                   std::string(c.tables().SubgroupName(Notation::kSchoenflies, entry)) + ", type " +
                   std::string(TypeName(sub.type)) + ", order " + std::to_string(sub.order));
  document.Line("Axes: " + AxesText(sub.type));
  std::string conjugates;
  for (const int other : correlation.conjugate_entries) conjugates += " " + std::to_string(other);
  document.Line("Conjugate entries in " + c.GroupName() + ":" + conjugates);
  CharacterTableBlock(document, sub, c.request().decimal, correlated.functions);
  document.Line(FunctionsNote());
  std::vector<std::vector<Cell>> classes = {{TextCell("Class"), TextCell("Elements")}};
  for (const core::ConjugacyClass& cls : sub.classes) {
    classes.push_back({ClassCell(cls), TextCell(c.ElementList(cls.elements))});
  }
  document.Table(std::move(classes));
  const core::CharacterTable& table = c.Table();
  std::vector<std::vector<Cell>> rows = {{TypeCell(table), TypeCell(sub)}};
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    rows.push_back(
        {IrrepCell(table.irreps[i].label), DecompositionCell(sub, correlation.restrictions[i])});
  }
  document.Table(std::move(rows));
  // The class of conjugate subgroups, each entry with its names.
  std::vector<std::vector<Cell>> named = {
      {TextCell("Conjugate"), TextCell("International"), TextCell("Schoenflies")}};
  for (const int other : correlation.conjugate_entries) {
    named.push_back(
        {TextCell(std::to_string(other)),
         TextCell(std::string(c.tables().SubgroupName(Notation::kInternational, other))),
         TextCell(std::string(c.tables().SubgroupName(Notation::kSchoenflies, other)))});
  }
  document.Table(std::move(named));
}

void CorrelationJson(const Context& c, const Correlated& correlated, text::JsonWriter& json) {
  const core::Correlation& correlation = correlated.correlation;
  const core::CharacterTable& table = c.Table();
  const core::CharacterTable& sub = correlation.subgroup;
  const int entry = correlation.entry;
  json.BeginObject().Key("group").String(TypeName(table.type)).Key("entry").Number(entry);
  json.Key("names").BeginObject();
  json.Key("international").String(c.tables().SubgroupName(Notation::kInternational, entry));
  json.Key("schoenflies").String(c.tables().SubgroupName(Notation::kSchoenflies, entry));
  json.EndObject().Key("type").String(TypeName(sub.type));
  json.Key("axes").String(AxesText(sub.type)).Key("table");
  JsonTable(json, sub, correlated.functions);
  json.Key("correlation").BeginObject();
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    json.Key(IrrepLabelText(table.irreps[i].label));
    JsonDecomposition(json, sub, correlation.restrictions[i]);
  }
  json.EndObject().Key("conjugate_entries").BeginArray();
  for (const int other : correlation.conjugate_entries) json.Number(other);
  json.EndArray().EndObject();
}

}  // namespace

Answer CorrelateReport(const Context& c) {
  const std::string& operand = c.request().operands[0];
  const int count = c.tables().SubgroupCount(c.request().group);
  std::vector<int> entries;
  if (operand == "all") {
    for (int entry = 1; entry <= count; ++entry) entries.push_back(entry);
  } else {
    const int entry = SmallWholeNumber(operand).value_or(0);
    if (entry < 1 || entry > count) {
      throw OperandError("no subgroup entry " + Quoted(operand) + " in " + c.GroupName() +
                         " (1 to " + std::to_string(count) + ", or all)");
    }
    entries.push_back(entry);
  }
  auto correlations = std::make_shared<std::vector<Correlated>>();
  for (const int entry : entries) {
    core::Correlation correlation = core::Correlate(c.ops(), c.request().group, c.Table(), entry);
    std::vector<core::IrrepFunctions> functions =
        core::BasisFunctions(c.ops(), correlation.subgroup);
    correlations->push_back({std::move(correlation), std::move(functions)});
  }
  const bool all = operand == "all";
  return {
      .document =
          [&c, correlations](Document& document) {
            for (const Correlated& correlated : *correlations) {
              CorrelationDocument(c, correlated, document);
            }
          },
      .json =
          [&c, correlations, all](text::JsonWriter& json) {
            if (all) json.BeginArray();
            for (const Correlated& correlated : *correlations) {
              CorrelationJson(c, correlated, json);
            }
            if (all) json.EndArray();
          },
  };
}

}  // namespace ico::tables_cli
