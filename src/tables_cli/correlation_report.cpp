// The descent in symmetry to a subgroup entry: its own table and the correlation table.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/basis_functions.h"
#include "core/correlation.h"
#include "core/point_group_type.h"
#include "core/subgroup_lattice.h"
#include "tables_cli/cells.h"
#include "tables_cli/character_answer.h"
#include "tables_cli/conventions.h"
#include "tables_cli/entry_names.h"
#include "tables_cli/functions_text.h"
#include "tables_cli/json_values.h"
#include "tables_cli/labels.h"
#include "tables_cli/operands.h"
#include "tables_cli/report.h"

namespace ico::tables_cli {
namespace {

using tables::Notation;

// The report and the operand lookup both use this, so a symbol printed in the tables can be typed
// back as an operand.
std::string Name(const Context& c, Notation notation, int entry) {
  return EntryName(c.tables(), c.request().group, entry, notation);
}

// A correlation with the functions of the subgroup's representations in its own axes.
struct Correlated {
  core::Correlation correlation;
  std::vector<core::IrrepFunctions> functions;
};

// One irrep of the group restricted to the entry, and with --steps that character reduced.
struct Restricted {
  // An index into the irreps of the group's own table, not the subgroup's. The other two members
  // are filled when it is 0 or more.
  int irrep = -1;  // none asked for
  core::Character character;
  // Left empty without --steps; both kinds of output test for that instead of asking the request
  // again.
  Steps steps;
};

// Needs an irrep of 0 or more, as -1 cast to an unsigned index would be far out of range. The
// caller tests for it.
void RestrictionDocument(const Context& c, const Correlated& correlated,
                         const Restricted& restricted, Document& document) {
  const core::CharacterTable& sub = correlated.correlation.subgroup;
  const core::Irrep& irrep = c.Table().irreps[static_cast<std::size_t>(restricted.irrep)];
  const std::string name = IrrepLabelText(irrep.label);
  // The line is passed twice, in plain text and in LaTeX, and the two wordings must be kept in
  // step.
  document.Line("The character χ of " + name + " on the classes of " +
                    std::string(TypeName(sub.type)) + ", each class's value in " + c.GroupName() +
                    ":",
                "The character $\\chi$ of $" + IrrepLabelText(irrep.label, kLatexSpelling) +
                    "$ on the classes of $" + LatexTypeName(sub.type) +
                    "$, each class's value in " + LatexEscaped(c.GroupName()) + ":");
  CharacterRow(document, sub, "χ", restricted.character, c.request().decimal);
  // The decomposition was found with the correlation; the steps below show its working and do not
  // feed into it.
  const core::Decomposition& d =
      correlated.correlation.restrictions[static_cast<std::size_t>(restricted.irrep)];
  document.Line(name + " → " + DecompositionText(sub, d, false),
                "$" + IrrepLabelText(irrep.label, kLatexSpelling) + " \\to " +
                    DecompositionText(sub, d, true) + "$");
  if (!restricted.steps.empty()) StepLines(document, sub, restricted.character, restricted.steps);
}

// `by_type` says the entry was asked for by its type: it is the lowest-numbered of that type.
void CorrelationDocument(const Context& c, const Correlated& correlated, bool by_type,
                         Document& document) {
  // The blocks run from the entry itself to its surroundings: names and axes, its character table,
  // the elements in each class, the correlation with the whole group, and last its conjugates.
  const core::Correlation& correlation = correlated.correlation;
  const core::CharacterTable& sub = correlation.subgroup;
  const int entry = correlation.entry;
  document.Heading(c.GroupName() + ", entry " + std::to_string(entry) + ": " +
                   Name(c, Notation::kInternational, entry) + " / " +
                   Name(c, Notation::kSchoenflies, entry) + ", type " +
                   std::string(TypeName(sub.type)) + ", order " + std::to_string(sub.order));
  // Someone who asked for a type did not choose an entry, so the line says which one stands for
  // it.
  if (by_type) {
    document.Line("Entry " + std::to_string(entry) + " is the lowest-numbered of type " +
                  std::string(TypeName(sub.type)) +
                  "; every subgroup of that type is one of its conjugates.");
  }
  document.Line("Axes: " + AxesText(sub.type));
  std::string conjugates;
  // Each number brings its own leading blank, so the list follows the colon directly.
  for (const int other : correlation.conjugate_entries) conjugates += " " + std::to_string(other);
  document.Line("Conjugate entries in " + c.GroupName() + ":" + conjugates);
  CharacterTableBlock(document, sub, c.request().decimal, correlated.functions);
  document.Line(FunctionsNote());
  // The first row of each table built here holds the column headings.
  std::vector<std::vector<Cell>> classes = {{TextCell("Class"), TextCell("Elements")}};
  for (const core::ConjugacyClass& cls : sub.classes) {
    // Lists the program's element numbers behind each class name, so the labels can be traced to
    // actual elements.
    classes.push_back({ClassCell(cls), TextCell(c.ElementList(cls.elements))});
  }
  document.Table(std::move(classes));
  const core::CharacterTable& table = c.Table();
  std::vector<std::vector<Cell>> rows = {{TypeCell(table), TypeCell(sub)}};
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    // The restrictions run parallel to the group's irreps: restrictions[i] is irrep i taken down
    // to the subgroup.
    rows.push_back(
        {IrrepCell(table.irreps[i].label), DecompositionCell(sub, correlation.restrictions[i])});
  }
  document.Table(std::move(rows));
  // The class of conjugate subgroups, each entry with its names.
  std::vector<std::vector<Cell>> named = {
      {TextCell("Conjugate"), TextCell("International"), TextCell("Schoenflies")}};
  for (const int other : correlation.conjugate_entries) {
    named.push_back({TextCell(std::to_string(other)),
                     TextCell(Name(c, Notation::kInternational, other)),
                     TextCell(Name(c, Notation::kSchoenflies, other))});
  }
  document.Table(std::move(named));
}

// The members of a correlation's object.
void CorrelationJson(const Context& c, const Correlated& correlated, text::JsonWriter& json) {
  // Writes keys into an object that the caller has already opened and will close. This lets the
  // same members stand directly in the answer for one entry or inside an array element for many.
  const core::Correlation& correlation = correlated.correlation;
  const core::CharacterTable& table = c.Table();
  const core::CharacterTable& sub = correlation.subgroup;
  const int entry = correlation.entry;
  json.Key("group").String(TypeName(table.type)).Key("entry").Number(entry);
  json.Key("names").BeginObject();
  // JSON keeps the program's own names; the chemists' name of the type is "type".
  const tables::Group group = c.request().group;
  // These names come from ProgramEntryName and not from Name, which the text report uses, so the
  // two outputs may spell an entry differently.
  json.Key("international")
      .String(ProgramEntryName(c.tables(), group, entry, Notation::kInternational));
  json.Key("schoenflies")
      .String(ProgramEntryName(c.tables(), group, entry, Notation::kSchoenflies));
  json.EndObject().Key("type").String(TypeName(sub.type));
  json.Key("axes").String(AxesText(sub.type)).Key("table");
  JsonTable(json, sub, correlated.functions);
  json.Key("correlation").BeginObject();
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    // Each key is the label of one of the group's irreps, and its value is the decomposition over
    // the subgroup's irreps.
    json.Key(IrrepLabelText(table.irreps[i].label));
    JsonDecomposition(json, sub, correlation.restrictions[i]);
  }
  json.EndObject().Key("conjugate_entries").BeginArray();
  for (const int other : correlation.conjugate_entries) json.Number(other);
  json.EndArray();
}

}  // namespace

// Resolves the operand to entries, computes every correlation, and returns two writers that share
// the results. Operand errors are thrown here, before either writer runs. The first operand is
// read without a test, so the subcommand must require at least one. Both writers hold the context
// by reference, so it must outlive the answer.
Answer CorrelateReport(const Context& c) {
  const std::string& operand = c.request().operands[0];
  const tables::Group group = c.request().group;
  const int count = c.tables().SubgroupCount(group);
  std::vector<int> entries;
  bool by_type = false;
  // The operand is tried in a fixed order: all, a number, a type, then a symbol. The --classes
  // forms come first so that the option with a single entry is refused instead of ignored.
  if (operand == "all" && c.request().classes) {
    // The lowest-numbered entry of each class, the classes in the lattice's order.
    const core::SubgroupLattice lattice = core::BuildSubgroupLattice(c.tables(), group);
    for (const core::SubgroupClass& cls : core::BuildClassLattice(c.tables(), lattice).classes) {
      entries.push_back(cls.entries.front());
    }
  } else if (c.request().classes) {
    throw OperandError("--classes takes correlate all, not one entry");
  } else if (operand == "all") {
    // Starts at 1, so "all" leaves out entry 0, the whole group, which can still be asked for by
    // number.
    for (int entry = 1; entry <= count; ++entry) entries.push_back(entry);
  } else if (const std::optional<int> number = SmallWholeNumber(operand)) {
    if (*number > count) {
      throw OperandError("no subgroup entry " + Quoted(operand) + " in " + c.GroupName() +
                         " (0, the whole group, to " + std::to_string(count) + ", or all)");
    }
    entries.push_back(*number);
  } else {
    // The lowest-numbered entry of a type, "D5d" in any case (the group's own type for entry
    // 0), else an entry by its name in either notation, the program's or the one the tables
    // write ("M(4 5)" or "Cs(4 5)"). Types come first: the program writes the inversion's
    // subgroup I, and a chemist typing I means the rotations.
    std::vector<std::string> types;
    // Stops at the first entry whose type matches, which makes it the lowest-numbered one. If none
    // matches, the scan has reached the last entry and the types gathered for the error message
    // are complete.
    for (int entry = 0; entry <= count && entries.empty(); ++entry) {
      const std::string type(core::TypeName(core::TypeOfEntry(c.tables(), group, entry)));
      if (Lower(type) == Lower(operand)) {
        entries.push_back(entry);
        by_type = true;
      } else if (std::find(types.begin(), types.end(), type) == types.end()) {
        // Each type is kept once, in order of first appearance.
        types.push_back(type);
      }
    }
    // Runs when no type matched. Symbols are compared exactly, unlike types, and entry 0 is not
    // searched.
    for (int entry = 1; entry <= count && entries.empty(); ++entry) {
      for (const Notation notation : tables::kNotations) {
        if (c.tables().SubgroupName(notation, entry) == operand ||
            Name(c, notation, entry) == operand) {
          entries.push_back(entry);
          // Leaves the loop over notations; the outer loop then ends because an entry has been
          // found.
          break;
        }
      }
    }
    if (entries.empty()) {
      throw OperandError("no subgroup " + Quoted(operand) + " in " + c.GroupName() +
                         NearestNameNote(operand, types) + " (an entry 0 to " +
                         std::to_string(count) +
                         ", all, an entry's symbol or a type: " + ChoiceList(types) + ")");
    }
  }
  // Decides the shape of the JSON by what was asked and not by how many entries were found, so
  // "all" gives an array even for a single entry.
  const bool all = operand == "all";
  auto restricted = std::make_shared<Restricted>();
  if (c.request().operands.size() > 1) {
    // Past this test an irrep goes with exactly one entry, which is why front() is used for it
    // below.
    if (all) throw OperandError("an IRREP goes with one entry, not all");
    restricted->irrep = IrrepOperand(c, c.request().operands[1]);
  } else if (c.request().steps) {
    // This also refuses "all" with --steps, since no irrep can be named there.
    throw OperandError("correlate --steps reduces an IRREP restricted to the entry: name one");
  }
  // Held by shared pointer because both writers of the answer capture the same results.
  auto correlations = std::make_shared<std::vector<Correlated>>();
  for (const int entry : entries) {
    core::Correlation correlation = core::Correlate(c.ops(), c.request().group, c.Table(), entry);
    // Must come before the correlation is moved into the list below, as it reads the subgroup's
    // table from it.
    std::vector<core::IrrepFunctions> functions =
        core::BasisFunctions(c.ops(), correlation.subgroup);
    correlations->push_back({std::move(correlation), std::move(functions)});
  }
  if (restricted->irrep >= 0) {
    const core::CharacterTable& sub = correlations->front().correlation.subgroup;
    // Takes the irrep's values on the group's classes and gives its character on the subgroup's
    // classes.
    restricted->character = core::Restrict(
        c.Table(), sub, c.Table().irreps[static_cast<std::size_t>(restricted->irrep)].values);
    if (c.request().steps) restricted->steps = core::ReductionSteps(sub, restricted->character);
  }
  return {
      .document =
          [&c, correlations, by_type, restricted](Document& document) {
            for (const Correlated& correlated : *correlations) {
              CorrelationDocument(c, correlated, by_type, document);
            }
            // Follows the loop, which has written just one correlation in this case.
            if (restricted->irrep >= 0)
              RestrictionDocument(c, correlations->front(), *restricted, document);
          },
      .json =
          [&c, correlations, all, restricted](text::JsonWriter& json) {
            // For one entry the members go straight into the answer's object, with "restriction"
            // added when an irrep was named.
            if (!all) {
              CorrelationJson(c, correlations->front(), json);
              if (restricted->irrep < 0) return;
              const core::CharacterTable& sub = correlations->front().correlation.subgroup;
              json.Key("restriction")
                  .BeginObject()
                  .Key("irrep")
                  .String(IrrepLabelText(
                      c.Table().irreps[static_cast<std::size_t>(restricted->irrep)].label));
              json.Key("character");
              JsonCharacter(json, restricted->character);
              if (!restricted->steps.empty()) {
                json.Key("steps");
                JsonSteps(json, sub, restricted->steps);
              }
              json.EndObject();
              return;
            }
            // Each element of the array repeats the group, because CorrelationJson writes the same
            // members in both shapes.
            json.Key("group").String(TypeName(c.Table().type)).Key("correlations").BeginArray();
            for (const Correlated& correlated : *correlations) {
              json.BeginObject();
              CorrelationJson(c, correlated, json);
              json.EndObject();
            }
            json.EndArray();
          },
  };
}

}  // namespace ico::tables_cli
