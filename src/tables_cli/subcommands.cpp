/*
 * Keeps one constant table that ties each subcommand's name to its usage text, operand limits,
 * options and report function, and gives three ways to read it. Subcommands hands out all rows,
 * FindSubcommand picks one by name, and Synopsis turns a row into a usage line. Report later calls
 * the chosen row's function pointer with the request's Context. Nothing here changes at run time,
 * so spans and pointers into the table stay valid throughout the run.
 */
#include "tables_cli/subcommands.h"

#include <algorithm>

namespace ico::tables_cli {
namespace {

// A field left out keeps its default: no operands, both limits 0, the option off. So characters
// takes no operands, classes 0 to 120 and correlate one or two. Designated initialisers must
// follow the order of the struct's declarations, which is why .steps comes last. The lower limits
// matter to the reports: VibrationsReport and SplittingReport read operands[0] without a check of
// their own, so a smaller .fewest there would need one added.
constexpr Subcommand kSubcommands[] = {
    {.name = "classes",
     .operands = "[ELEMENT...]",
     .most = 120,
     .help = "the conjugacy classes (those holding the elements, given "
             "by number, by symbol in either notation, or as E and i); "
             "--steps gives the conjugates x·g·x⁻¹ of each and each x",
     .report = ClassesReport,
     .steps = true},
    {.name = "characters", .help = "the character table", .report = CharactersReport},
    {.name = "reduce",
     .operands = "WHAT",
     .fewest = 1,
     .most = 1,
     .help = "the decomposition (with --steps each multiplicity worked "
             "out class by class) of an atom set (as for vibrations) or "
             "of a character given as comma-separated exact values in "
             "the class order of characters, such as 12,2,2,0,0 in I",
     .report = ReduceReport,
     .steps = true},
    {.name = "product",
     .operands = "X Y",
     .fewest = 2,
     .most = 2,
     .help = "the direct product of two irreducible representations; "
             "--symmetric or --antisymmetric square with X = Y",
     .report = ProductReport,
     .squares = true},
    {.name = "vibrations",
     .operands = "ATOMS",
     .fewest = 1,
     .most = 1,
     .help = "normal modes of atoms: vertices, edges, faces, c60, "
             "bonds66, bonds56, general, orbit12 to orbit120, and "
             "sums (2*vertices, faces+c60): Γ3N, Γvib, IR and Raman; "
             "--steps works Γ3N out class by class",
     .report = VibrationsReport,
     .steps = true},
    {.name = "splitting",
     .operands = "L",
     .fewest = 1,
     .most = 1,
     .help = "how the spherical harmonics of degree L split; --steps "
             "works each multiplicity out class by class",
     .report = SplittingReport,
     .steps = true},
    {.name = "correlate",
     .operands = "SUBGROUP|all [IRREP]",
     .fewest = 1,
     .most = 2,
     .help = "the subgroup's own table and the correlation table; an "
             "entry (0 the whole group), its symbol, or a type (D5d); all "
             "--classes takes one entry of each class of conjugate entries; "
             "IRREP adds its character restricted to the entry, --steps "
             "that character reduced class by class",
     .report = CorrelateReport,
     .classes = true,
     .steps = true},
    {.name = "lattice",
     .help = "the subgroup lattice: every entry (0 the whole group) "
             "with its maximal subgroups; --classes joins conjugate "
             "entries into one node; --format dot or svg draws it",
     .report = LatticeReport,
     .classes = true,
     .draws = true},
    {.name = "matrices",
     .operands = "IRREP [ELEMENT]",
     .fewest = 1,
     .most = 2,
     .help = "an irreducible representation as exact matrices, on "
             "every element or the one given, with its basis",
     .report = MatricesReport},
    {.name = "salc",
     .operands = "SET",
     .fewest = 1,
     .most = 1,
     .help = "symmetry-adapted combinations of an atom set (as for "
             "vibrations), by the projection operator",
     .report = SalcReport},
    {.name = "coupling",
     .operands = "X Y",
     .fewest = 2,
     .most = 2,
     .help = "coupling (Clebsch-Gordan) coefficients: the product basis "
             "of X and Y in the bases of matrices, one orthogonal block "
             "for each irreducible representation it holds",
     .report = CouplingReport},
    {.name = "jahn-teller",
     .operands = "TERM",
     .fewest = 1,
     .most = 1,
     .help = "the Jahn-Teller active vibrations of a degenerate term, "
             "with the kernel and epikernels each can lower the group "
             "to; --atoms SET counts the set's modes of each",
     .report = JahnTellerReport,
     .atoms = true},
};

}  // namespace

std::span<const Subcommand> Subcommands() { return kSubcommands; }

// The blank before the operands is added only when there are some: "characters GROUP", but
// "product GROUP X Y".
std::string Synopsis(const Subcommand& subcommand) {
  return std::string(subcommand.name) + " GROUP" +
         (subcommand.operands.empty() ? "" : " " + std::string(subcommand.operands));
}

// The name must match exactly, case included. The result points into the static table, so the
// caller neither frees it nor has to copy it.
const Subcommand* FindSubcommand(std::string_view name) {
  const auto found = std::find_if(std::begin(kSubcommands), std::end(kSubcommands),
                                  [&](const Subcommand& s) { return s.name == name; });
  // The end of the array is no row and must not be dereferenced, so a failed search becomes a null
  // pointer that callers have to test for.
  return found == std::end(kSubcommands) ? nullptr : found;
}

}  // namespace ico::tables_cli
