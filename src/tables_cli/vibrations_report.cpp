// The normal modes of atoms on the icosahedron, and the splitting of the spherical harmonics.

#include <cstdint>
#include <utility>

#include "core/atom_sets.h"
#include "core/reduction.h"
#include "core/spherical_harmonics.h"
#include "core/vibrations.h"
#include "tables_cli/cells.h"
#include "tables_cli/character_answer.h"
#include "tables_cli/json_values.h"
#include "tables_cli/operands.h"
#include "tables_cli/report.h"

namespace ico::tables_cli {
namespace {

// Tighter than the 999 that SmallWholeNumber lets through, so SplittingReport checks it
// separately.
constexpr int kLargestDegree = 100;  // the highest l splitting takes

}  // namespace

// Does all the computing and checking before it returns, so a bad operand throws here and the two
// writers only lay out results. It sets no drawing, in keeping with its row in the subcommand
// table, which leaves .draws off.
Answer VibrationsReport(const Context& c) {
  const auto set = AtomSetOperand(c, c.request().operands[0]);
  if (!set)
    throw OperandError("vibrations takes atoms (" + AtomSetChoices() + "), not a character");
  const core::CharacterTable& table = c.Table();
  const core::VibrationalAnalysis modes = core::AnalyseVibrations(c.ops(), table, *set);
  // With --steps, Γ3N reduced class by class: everything else follows from it.
  core::Character gamma_3n;
  // Stays empty without --steps. Both writers stop at that test before the worked part, so
  // gamma_3n is read only when it has been filled.
  Steps steps;
  if (c.request().steps) {
    // Multiplied class by class. For the 12 vertices the identity gives 12·3 = 36; a turn by 72°
    // leaves 2 atoms in place and has trace (1+√5)/2, which gives 1+√5.
    gamma_3n = core::DirectProduct(core::PermutationCharacter(c.ops(), table, *set),
                                   core::VectorCharacter(c.ops(), table));
    steps = core::ReductionSteps(table, gamma_3n);
  }
  // The writers run after this function has returned, so its locals are captured by copy. Only c
  // and table are held by reference: both belong to the Context that Report keeps alive until the
  // output is written.
  return {
      .document =
          [&c, &table, set = *set, modes, gamma_3n, steps](Document& document) {
            const int atoms = core::PointCount(set);
            // "atoms at the vertices", C60 by its own name: "the 60 atoms of C60", and the
            // other sets and sums by theirs: "24 atoms on 2*vertices".
            const core::AtomSet first = set.terms.front();
            // Looks at the first term alone, so the tests below also ask for a single term:
            // 2*vertices starts with vertices too, but must be named as a sum.
            const bool icosahedron = first == core::AtomSet::kVertices ||
                                     first == core::AtomSet::kEdges ||
                                     first == core::AtomSet::kFaces;
            const std::string where =
                set.terms.size() == 1 && first == core::AtomSet::kC60
                    ? "the " + std::to_string(atoms) + " atoms of C60"
                : set.terms.size() == 1 && icosahedron
                    ? std::to_string(atoms) + " atoms at the " +
                          std::string(core::AtomSetName(first)) + " of the icosahedron"
                    : std::to_string(atoms) + " atoms on " + core::AtomSetSumName(set);
            document.Heading("Vibrations of " + where + " in " + c.GroupName());
            const std::pair<const char*, const core::Decomposition*> rows[] = {
                {"Γ3N", &modes.gamma_3n},        {"Γtrans", &modes.translations},
                {"Γrot", &modes.rotations},      {"Γvib", &modes.gamma_vib},
                {"IR active", &modes.ir_active}, {"Raman active", &modes.raman_active}};
            std::vector<std::vector<Cell>> cells = {
                {TextCell(""), TextCell("Modes"), TextCell("Representation")}};
            for (const auto& [label, d] : rows) {
              std::int64_t distinct = 0;
              // Adds the multiplicities, since each copy of a representation is one frequency
              // shared by as many modes as its dimension. The vertices in Ih have 30 vibrations,
              // Ag + Gg + 2Hg + T1u + T2u + Gu + Hu, hence 8 distinct.
              for (const std::int64_t n : *d) distinct += n;
              std::string latex = label;
              // A test for a prefix. Γ takes more than one byte in UTF-8, so its length is
              // measured rather than taken as 1; "IR active" has no Γ and stays plain text.
              if (latex.rfind("Γ", 0) == 0)
                latex = "$\\Gamma_{\\mathrm{" + latex.substr(std::string("Γ").size()) + "}}$";
              cells.push_back({{.text = label, .latex = latex},
                               TextCell(std::to_string(core::DimensionOf(table, *d)) + " (" +
                                        std::to_string(distinct) + " distinct)"),
                               DecompositionCell(table, *d)});
            }
            document.Table(std::move(cells));
            document.Line(
                "IR active: the modes in the representation of x, y, z; Raman active: those in "
                "its symmetric square.");
            if (steps.empty()) return;
            document.Line(
                "The character χ of Γ3N: the atoms each class leaves in place times "
                "the trace of x, y, z.",
                "The character $\\chi$ of $\\Gamma_{\\mathrm{3N}}$: the atoms each "
                "class leaves in place times the trace of $x, y, z$.");
            CharacterRow(document, table, "χ", gamma_3n, c.request().decimal);
            StepLines(document, table, gamma_3n, steps);
          },
      .json =
          [&table, set = *set, modes, gamma_3n, steps](text::JsonWriter& json) {
            // Writes members only: Report has already opened the object and closes it afterwards.
            json.Key("group").String(TypeName(table.type));
            json.Key("atoms").String(core::AtomSetSumName(set));
            const std::pair<const char*, const core::Decomposition*> keys[] = {
                {"gamma_3n", &modes.gamma_3n},   {"translations", &modes.translations},
                {"rotations", &modes.rotations}, {"gamma_vib", &modes.gamma_vib},
                {"ir_active", &modes.ir_active}, {"raman_active", &modes.raman_active}};
            for (const auto& [key, d] : keys) {
              json.Key(key);
              JsonDecomposition(json, table, *d);
            }
            if (steps.empty()) return;
            json.Key("gamma_3n_character");
            JsonCharacter(json, gamma_3n);
            json.Key("steps");
            JsonSteps(json, table, steps);
          },
  };
}

Answer SplittingReport(const Context& c) {
  const std::string& operand = c.request().operands[0];
  // Here -1 marks an unreadable operand, because 0 is a valid degree. "x", "1000" and "101"
  // therefore end in the same refusal.
  const int l = SmallWholeNumber(operand).value_or(-1);
  if (l < 0 || l > kLargestDegree) {
    throw OperandError("no degree " + Quoted(operand) + " (a whole number 0 to " +
                       std::to_string(kLargestDegree) + ")");
  }
  return CharacterAnswer(
      c, "Spherical harmonics of degree l = " + std::to_string(l) + " in " + c.GroupName(),
      core::HarmonicCharacter(c.ops(), c.Table(), l),
      [l](text::JsonWriter& json) { json.Key("l").Number(l); });
}

}  // namespace ico::tables_cli
