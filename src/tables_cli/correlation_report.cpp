// The descent in symmetry to a subgroup entry: its own table and the correlation table.

#include <memory>
#include <utility>
#include <vector>

#include "core/correlation.h"
#include "core/subgroup_lattice.h"
#include "tables_cli/cells.h"
#include "tables_cli/conventions.h"
#include "tables_cli/json_values.h"
#include "tables_cli/labels.h"
#include "tables_cli/operands.h"
#include "tables_cli/report.h"

namespace ico::tables_cli {
namespace {

using tables::Notation;

// An entry's symbol; entry 0 is the whole group.
std::string EntryName(const Context& c, int entry, Notation notation) {
  return std::string(entry == 0 ? c.tables().GroupName(c.request().group, notation)
                                : c.tables().SubgroupName(notation, entry));
}

void CorrelationDocument(const Context& c, const core::Correlation& correlation,
                         Document& document) {
  const core::CharacterTable& sub = correlation.subgroup;
  const int entry = correlation.entry;
  document.Heading(c.GroupName() + ", entry " + std::to_string(entry) + ": " +
                   EntryName(c, entry, Notation::kInternational) + " / " +
                   EntryName(c, entry, Notation::kSchoenflies) + ", type " +
                   std::string(TypeName(sub.type)) + ", order " + std::to_string(sub.order));
  document.Line("Axes: " + AxesText(sub.type));
  std::string conjugates;
  for (const int other : correlation.conjugate_entries) conjugates += " " + std::to_string(other);
  document.Line("Conjugate entries in " + c.GroupName() + ":" + conjugates);
  CharacterTableBlock(document, sub, c.request().decimal);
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
    named.push_back({TextCell(std::to_string(other)),
                     TextCell(EntryName(c, other, Notation::kInternational)),
                     TextCell(EntryName(c, other, Notation::kSchoenflies))});
  }
  document.Table(std::move(named));
}

// The members of a correlation's object.
void CorrelationJson(const Context& c, const core::Correlation& correlation,
                     text::JsonWriter& json) {
  const core::CharacterTable& table = c.Table();
  const core::CharacterTable& sub = correlation.subgroup;
  const int entry = correlation.entry;
  json.Key("group").String(TypeName(table.type)).Key("entry").Number(entry);
  json.Key("names").BeginObject();
  json.Key("international").String(EntryName(c, entry, Notation::kInternational));
  json.Key("schoenflies").String(EntryName(c, entry, Notation::kSchoenflies));
  json.EndObject().Key("type").String(TypeName(sub.type));
  json.Key("axes").String(AxesText(sub.type)).Key("table");
  JsonTable(json, sub);
  json.Key("correlation").BeginObject();
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    json.Key(IrrepLabelText(table.irreps[i].label));
    JsonDecomposition(json, sub, correlation.restrictions[i]);
  }
  json.EndObject().Key("conjugate_entries").BeginArray();
  for (const int other : correlation.conjugate_entries) json.Number(other);
  json.EndArray();
}

}  // namespace

Answer CorrelateReport(const Context& c) {
  const std::string& operand = c.request().operands[0];
  const int count = c.tables().SubgroupCount(c.request().group);
  std::vector<int> entries;
  if (operand == "all" && c.request().classes) {
    // The lowest-numbered entry of each class, the classes in the lattice's order.
    const core::SubgroupLattice lattice = core::BuildSubgroupLattice(c.tables(), c.request().group);
    for (const core::SubgroupClass& cls : core::BuildClassLattice(c.tables(), lattice).classes) {
      entries.push_back(cls.entries.front());
    }
  } else if (c.request().classes) {
    throw OperandError("--classes takes correlate all, not one entry");
  } else if (operand == "all") {
    for (int entry = 1; entry <= count; ++entry) entries.push_back(entry);
  } else {
    const int entry = SmallWholeNumber(operand).value_or(0);
    if (entry < 1 || entry > count) {
      throw OperandError("no subgroup entry " + Quoted(operand) + " in " + c.GroupName() +
                         " (1 to " + std::to_string(count) + ", or all)");
    }
    entries.push_back(entry);
  }
  auto correlations = std::make_shared<std::vector<core::Correlation>>();
  for (const int entry : entries) {
    correlations->push_back(core::Correlate(c.ops(), c.request().group, c.Table(), entry));
  }
  const bool all = operand == "all";
  return {
      .document =
          [&c, correlations](Document& document) {
            for (const core::Correlation& correlation : *correlations) {
              CorrelationDocument(c, correlation, document);
            }
          },
      .json =
          [&c, correlations, all](text::JsonWriter& json) {
            if (!all) return CorrelationJson(c, correlations->front(), json);
            json.Key("group").String(TypeName(c.Table().type)).Key("correlations").BeginArray();
            for (const core::Correlation& correlation : *correlations) {
              json.BeginObject();
              CorrelationJson(c, correlation, json);
              json.EndObject();
            }
            json.EndArray();
          },
  };
}

}  // namespace ico::tables_cli
