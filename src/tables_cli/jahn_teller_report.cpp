// The Jahn-Teller effect of a degenerate term: the vibrations that couple to it, and the
// subgroups a distortion along each can lower the symmetry to.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/jahn_teller.h"
#include "core/vibrations.h"
#include "tables_cli/cells.h"
#include "tables_cli/json_values.h"
#include "tables_cli/labels.h"
#include "tables_cli/operands.h"
#include "tables_cli/report.h"

namespace ico::tables_cli {
namespace {

// One active representation: how often the symmetric square holds it, where its distortions
// lead, and how many modes the atom set asked for has of it.
struct ActiveMode {
  // Index into table.irreps. Decompositions and gamma_vib use the same numbering, so one index
  // reads all of them.
  int irrep = 0;
  std::int64_t multiplicity = 0;
  core::DistortionSubgroups subgroups;
  // Holds a value exactly when JahnTeller::atoms does. Zero here means the atom set has no such
  // mode, while null means no atoms were asked for.
  std::optional<std::int64_t> modes;
};

// Filled once by JahnTellerReport and only read after that by the two writers. An empty active
// list is how both of them recognise a term that is not degenerate; neither looks at the
// dimension.
struct JahnTeller {
  int term = 0;
  core::Decomposition symmetric_square;
  std::vector<ActiveMode> active;
  std::optional<core::AtomSetSum> atoms;
};

// The problem as chemists name it, by the letters alone: "T ⊗ h", "H ⊗ (g + 2h)".
std::string ProblemText(const core::CharacterTable& table, const JahnTeller& jt, bool latex) {
  // Joins the modes with " + " and leaves out a multiplicity of 1. For the term H with active G
  // once and H twice the parts are "g" and "2h", which gives "H ⊗ (g + 2h)".
  std::string modes;
  for (const ActiveMode& mode : jt.active) {
    // Lower-cases by the distance from 'A', so the label letter has to be a capital: 'H' becomes
    // 'h'. Index, parity and primes are dropped, so T1g and T2g both read "t".
    const char letter = static_cast<char>(table.irreps[mode.irrep].label.letter - 'A' + 'a');
    modes += (modes.empty() ? "" : " + ") +
             (mode.multiplicity > 1 ? std::to_string(mode.multiplicity) : "") + letter;
  }
  // Parentheses depend on the number of different representations, not on the multiplicity: a
  // single mode held twice stays "2h".
  if (jt.active.size() > 1) modes = "(" + modes + ")";
  return std::string(1, table.irreps[jt.term].label.letter) + (latex ? " \\otimes " : " ⊗ ") +
         modes;
}

std::string EntriesText(const std::vector<int>& entries) {
  std::string text;
  for (const int entry : entries) text += (text.empty() ? "" : " ") + std::to_string(entry);
  return text;
}

// The four cells must stay in the order of the header row that JahnTellerDocument writes: role,
// type, order, entries.
std::vector<Cell> ClassRow(const std::string& role, const core::EntryClass& cls) {
  return {TextCell(role), MathCell(std::string(TypeName(cls.type)), LatexTypeName(cls.type)),
          TextCell(std::to_string(cls.order)), TextCell(EntriesText(cls.entries))};
}

void JahnTellerDocument(const Context& c, const JahnTeller& jt, Document& document) {
  const core::CharacterTable& table = c.Table();
  const std::string term = IrrepLabelText(table.irreps[jt.term].label);
  document.Heading("Jahn-Teller effect of the term " + term + " in " + c.GroupName());
  // Everything below describes active modes, so the document ends here for such a term, even when
  // atoms were given.
  if (jt.active.empty()) {
    document.Line(term + " is not degenerate: it has no Jahn-Teller effect.");
    return;
  }
  // Spreads the short active list back over all representations, with zeros for the inactive ones,
  // so that it has the same form as symmetric_square and goes through the same cell writer.
  core::Decomposition active(table.irreps.size(), 0);
  for (const ActiveMode& mode : jt.active) active[mode.irrep] = mode.multiplicity;
  document.Table({{TextCell(""), TextCell("Representation")},
                  {TextCell("Symmetric square"), DecompositionCell(table, jt.symmetric_square)},
                  {TextCell("Active vibrations"), DecompositionCell(table, active)},
                  {TextCell("Jahn-Teller problem"),
                   MathCell(ProblemText(table, jt, false), ProblemText(table, jt, true))}});
  // Relies on the table listing the totally symmetric representation first.
  const core::IrrepLabel& symmetric = table.irreps.front().label;
  const std::string less = "The active vibrations are the symmetric square less ";
  // The second argument is the LaTeX form of the same sentence, with the label set in math mode.
  document.Line(less + IrrepLabelText(symmetric) + ".",
                less + "$" + IrrepLabelText(symmetric, kLatexSpelling) + "$.");
  if (jt.atoms) {
    const std::string set = core::AtomSetSumName(*jt.atoms);
    std::vector<std::vector<Cell>> rows = {{TextCell("Active"), TextCell("Modes of " + set)}};
    // The optional is read without a test because JahnTellerReport sets modes for each active
    // representation whenever atoms is set.
    for (const ActiveMode& mode : jt.active) {
      rows.push_back(
          {IrrepCell(table.irreps[mode.irrep].label), TextCell(std::to_string(*mode.modes))});
    }
    document.Table(std::move(rows));
  }
  document.Line(
      "A distortion along each active representation can lower " + c.GroupName() +
      " to its kernel, where the representation is the identity, or to an epikernel, a "
      "largest subgroup whose restriction holds its totally symmetric representation. Each "
      "line is one class of conjugate entries, its lowest entry first.");
  // One table per active representation, its label in the corner. The kernel row is written even
  // when there are no epikernels to follow it.
  for (const ActiveMode& mode : jt.active) {
    std::vector<std::vector<Cell>> rows = {{IrrepCell(table.irreps[mode.irrep].label),
                                            TextCell("Type"), TextCell("Order"),
                                            TextCell("Entries")}};
    rows.push_back(ClassRow("Kernel", mode.subgroups.kernel));
    for (const core::EntryClass& cls : mode.subgroups.epikernels)
      rows.push_back(ClassRow("Epikernel", cls));
    document.Table(std::move(rows));
  }
}

void JsonEntryClass(text::JsonWriter& json, const core::EntryClass& cls) {
  json.BeginObject().Key("type").String(TypeName(cls.type)).Key("order").Number(cls.order);
  json.Key("entries").BeginArray();
  for (const int entry : cls.entries) json.Number(entry);
  json.EndArray().EndObject();
}

void JahnTellerJson(const Context& c, const JahnTeller& jt, text::JsonWriter& json) {
  const core::CharacterTable& table = c.Table();
  json.Key("group").String(TypeName(table.type));
  json.Key("term").String(IrrepLabelText(table.irreps[jt.term].label));
  // For a term that is not degenerate the key "problem" is left out, since there are no modes to
  // name, but "active" is still written, as an empty array.
  json.Key("degenerate").Bool(!jt.active.empty());
  json.Key("symmetric_square");
  JsonDecomposition(json, table, jt.symmetric_square);
  if (!jt.active.empty()) json.Key("problem").String(ProblemText(table, jt, false));
  if (jt.atoms) json.Key("atoms").String(core::AtomSetSumName(*jt.atoms));
  json.Key("active").BeginArray();
  for (const ActiveMode& mode : jt.active) {
    json.BeginObject().Key("irrep").String(IrrepLabelText(table.irreps[mode.irrep].label));
    json.Key("multiplicity").Number(mode.multiplicity);
    // A reader of the JSON finds "modes" in the active members only if "atoms" is present above
    // them.
    if (mode.modes) json.Key("modes").Number(*mode.modes);
    json.Key("kernel");
    JsonEntryClass(json, mode.subgroups.kernel);
    json.Key("epikernels").BeginArray();
    for (const core::EntryClass& cls : mode.subgroups.epikernels) JsonEntryClass(json, cls);
    json.EndArray().EndObject();
  }
  json.EndArray();
}

}  // namespace

Answer JahnTellerReport(const Context& c) {
  const core::CharacterTable& table = c.Table();
  // The two closures returned below run after this function has ended, so they share ownership of
  // the result. The context is captured by reference and must outlive the Answer.
  auto jt = std::make_shared<JahnTeller>();
  jt->term = IrrepOperand(c, c.request().operands[0]);
  if (const std::optional<std::string>& atoms = c.request().atoms) {
    jt->atoms = AtomSetOperand(c, *atoms);
    // An atom set that can't be resolved ends the report here, before the group theory is worked
    // out, with the accepted choices in the message.
    if (!jt->atoms) throw OperandError("--atoms takes atoms (" + AtomSetChoices() + ")");
  }
  const core::Character& term = table.irreps[jt->term].values;
  jt->symmetric_square = core::Reduce(table, core::SymmetricSquare(c.ops(), table, term));
  const core::Decomposition active = core::JahnTellerActive(c.ops(), table, jt->term);
  std::optional<core::VibrationalAnalysis> vibrations;
  if (jt->atoms) vibrations = core::AnalyseVibrations(c.ops(), table, *jt->atoms);
  for (std::size_t i = 0; i < active.size(); ++i) {
    // Skipping the zeros keeps the subgroup search to the active representations. If all are zero
    // the list stays empty, which marks the term as not degenerate.
    if (active[i] == 0) continue;
    const int irrep = static_cast<int>(i);
    // The position i is valid in both active and gamma_vib because both follow the order of
    // table.irreps.
    jt->active.push_back(
        {.irrep = irrep,
         .multiplicity = active[i],
         .subgroups = core::DistortionSubgroupsOf(c.tables(), c.request().group, table, irrep),
         .modes = vibrations ? std::optional(vibrations->gamma_vib[i]) : std::nullopt});
  }
  return {
      .document = [&c, jt](Document& document) { JahnTellerDocument(c, *jt, document); },
      .json = [&c, jt](text::JsonWriter& json) { JahnTellerJson(c, *jt, json); },
  };
}

}  // namespace ico::tables_cli
