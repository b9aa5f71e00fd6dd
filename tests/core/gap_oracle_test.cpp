// GAP, where it is installed, checks every table against its own computation: it builds each
// group from the program's vertex permutations, computes the conjugacy classes and irreducible
// characters itself, restricts the group's characters to each subgroup entry itself, and
// compares with the program's classes, characters (a complex pair joined into a real E) and
// correlations. It also finds every subgroup and maximal subgroup itself and compares them with
// the program's lattices, and checks the program's representation matrices and symmetry-adapted
// combinations against its own characters.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/correlation.h"
#include "core/irrep_matrices.h"
#include "core/jahn_teller.h"
#include "core/subgroup_lattice.h"
#include "core/symmetry_adapted.h"
#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

// Writes a + b√5 as a GAP expression in the name r5, which RunGap binds before the checks run. The
// inner parentheses keep a negative b a factor of its own: a = 1 and b = -2 give (1+(-2)*r5). The
// outer ones let the text stand wherever a single number may.
std::string Gap(const QuadraticNumber& x) {
  return "(" + x.a().Text() + "+(" + x.b().Text() + ")*r5)";
}

// Emits one GAP record without a closing semicolon, because callers set it inside a longer
// argument list. Classes hold element numbers, which the checks turn into permutations through
// perm. The values of an irrep must follow the same order as the classes, since the checks match
// value c with class c and nothing in the record labels them.
void WriteTable(std::ostream& out, const CharacterTable& table) {
  out << "rec(classes := [";
  for (std::size_t c = 0; c < table.classes.size(); ++c) {
    // The comma goes before each item but the first. GAP reads a leading comma as an unbound first
    // place, which would shift the items after it.
    out << (c ? "," : "") << "[";
    for (std::size_t k = 0; k < table.classes[c].elements.size(); ++k) {
      out << (k ? "," : "") << table.classes[c].elements[k];
    }
    out << "]";
  }
  out << "], irreps := [";
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    out << (i ? "," : "") << "[";
    for (std::size_t c = 0; c < table.irreps[i].values.size(); ++c) {
      out << (c ? "," : "") << Gap(table.irreps[i].values[c]);
    }
    out << "]";
  }
  out << "])";
}

// Study reads GAP's characters at the first element of each class, so they line up with the
// table's columns. A complex pair is replaced by its sum: in C3, 1, w, w² and its conjugate both
// become 2, -1, -1. Both therefore get the same place in `ours`, which maps GAP's irreducibles to
// the program's rows. CheckGroup then compares each GAP multiplicity with the entry at those
// places. A joined E is counted once, not twice: 3, 0, 0 on C3 holds each half of the pair once,
// so the entry for E has to be 1.
constexpr const char* kChecks = R"(
# The group of a table's elements, the GAP irreducibles read at the table's class
# representatives, and each joined with its complex conjugate where it is not real.
Study := function(what, t)
  local elements, h, tbl, positions, irr, values;
  elements := Concatenation(t.classes);
  h := Group(List(elements, e -> perm[e]), ());
  Check(Concatenation(what, " order"), Size(h) = Length(elements));
  Check(Concatenation(what, " classes"),
        Set(List(t.classes, c -> Set(List(c, e -> perm[e])))) =
        Set(List(ConjugacyClasses(h), c -> Set(AsList(c)))));
  tbl := CharacterTable(h);
  positions := List(t.classes, c -> PositionProperty(ConjugacyClasses(tbl), k -> perm[c[1]] in k));
  irr := Irr(tbl);
  values := List(irr, x -> ValuesOfClassFunction(x){positions});
  values := List(values, v -> (function(v) if v = ComplexConjugate(v) then return v;
                                          else return v + ComplexConjugate(v); fi; end)(v));
  Check(Concatenation(what, " characters"), Set(values) = Set(t.irreps));
  return rec(group := h, irr := irr, ours := List(values, v -> Position(t.irreps, v)));
end;
CheckGroup := function(name, g, entries)
  local big, e, small, i, j, restricted, multiplicity;
  big := Study(name, g);
  for e in entries do
    small := Study(Concatenation(name, " entry ", String(e.entry)), e.table);
    for i in [1 .. Length(big.irr)] do
      restricted := RestrictedClassFunction(big.irr[i], small.group);
      for j in [1 .. Length(small.irr)] do
        multiplicity := ScalarProduct(restricted, small.irr[j]);
        Check(Concatenation(name, " entry ", String(e.entry), " irrep ", String(big.ours[i])),
              e.restrictions[big.ours[i]][small.ours[j]] = multiplicity);
      od;
    od;
  od;
end;
)";

// Runs `checks` in GAP after the definitions of r5 (√5) and perm[e], the vertex permutation of
// element e, and says what GAP printed; its last line counts the failed checks.
std::string RunGap(const std::string& name, const Operations& ops, const std::string& checks) {
  // Each test passes its own name, so that the scripts do not overwrite one another and each stays
  // in the build directory to be run by hand after a failure.
  const std::string script = std::string(ICO_BUILD_DIR "/") + name + ".g";
  {
    // The stream lives in an inner block so that it is flushed and closed before GAP opens the
    // script.
    std::ofstream out(script);
    // ER(5) is GAP's exact square root of 5, so the later comparisons are exact and need no
    // tolerance. r5 and perm have to be bound before the text of `checks`, which uses both at
    // once.
    out << "r5 := ER(5);;\nperm := [";
    // PermList takes the images of the points 1, 2, 3 and so on in that order. Writing the
    // elements upwards from 1 makes the place in perm equal to the element number, which the class
    // and subgroup lists rely on. All 120 are written even when only the smaller group is checked.
    for (int e = 1; e <= 120; ++e) {
      out << (e > 1 ? "," : "") << "PermList([";
      for (int v = 1; v <= kVertexCount; ++v)
        out << (v > 1 ? "," : "") << ops.permutations().At(e, v);
      out << "])";
    }
    // Check prints and counts a failure but does not stop, so one run can name several
    // disagreements. The definitions come before `checks`, and the total is printed after it.
    out << "];;\nfailures := 0;\n"
        << "Check := function(what, ok)\n"
        << "  if not ok then failures := failures + 1; Print(\"FAIL \", what, \"\\n\"); fi;\n"
        << "end;\n"
        << checks << "Print(\"checks failed: \", failures, \"\\n\");\nQUIT;\n";
  }
  // The options keep GAP's banner and prompts out of the output. With /dev/null as input, a GAP
  // error that opens its break loop meets the end of input instead of waiting for a user. Error
  // text joins the normal output, so the test message shows it.
  const std::string command = "gap -q -b " + script + " </dev/null 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  // This text lacks the line with the count of failed checks, so a caller that looks for that line
  // fails and shows the reason.
  if (pipe == nullptr) return "gap could not be started";
  std::string output;
  // A line longer than the buffer arrives in several pieces, which are appended in order, so its
  // length does not matter.
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  pclose(pipe);
  return output;
}

// Lets each test skip itself where GAP cannot be run, instead of reporting a failure that says
// nothing about the tables.
bool GapMissing() {
#ifdef __EMSCRIPTEN__
  return true;  // the wasm build runs no other programs
#else
  // The shell's `command -v` exits with zero only if it finds the name, so any other status counts
  // as missing.
  return std::system("command -v gap >/dev/null 2>&1") != 0;
#endif
}

// Builds one CheckGroup call for each group, holding its character table and one record for each
// subgroup entry, and hands all of it to GAP as a single script.
TEST(GapOracleTest, GapAgreesOnEveryClassCharacterAndCorrelation) {
  if (GapMissing()) GTEST_SKIP() << "GAP is not available";
  const tables::GroupTables& tables = support::TestTables();
  const Operations ops = BuildOperations(tables);
  std::ostringstream out;
  // The function definitions must come first in the script, since the calls written below use
  // them.
  out << kChecks;
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(ops, group);
    out << "CheckGroup(\"" << (group == Group::kI ? "I" : "Ih") << "\", ";
    WriteTable(out, table);
    out << ", [";
    // Entries are numbered from 1. The number is sent along only as a label, so that a failed
    // check names the subgroup it belongs to.
    for (int entry = 1; entry <= tables.SubgroupCount(group); ++entry) {
      // Rows of the restrictions follow the irreps of `table` and columns those of the subgroup's
      // own table. Both tables are written in the same order, so GAP can index the rows and
      // columns with the places that Study found.
      const Correlation c = Correlate(ops, group, table, entry);
      out << (entry > 1 ? ",\n" : "") << "rec(entry := " << entry << ", table := ";
      WriteTable(out, c.subgroup);
      out << ", restrictions := [";
      for (std::size_t i = 0; i < c.restrictions.size(); ++i) {
        out << (i ? "," : "") << "[";
        for (std::size_t j = 0; j < c.restrictions[i].size(); ++j) {
          out << (j ? "," : "") << c.restrictions[i][j];
        }
        out << "]";
      }
      out << "])";
    }
    out << "]);\n";
  }
  const std::string output = RunGap("gap_oracle", ops, out.str());
  // A passing run needs the count line itself and not merely the absence of FAIL. A script that
  // GAP leaves before its last Print therefore fails too, with GAP's output as the message.
  EXPECT_NE(output.find("checks failed: 0\n"), std::string::npos) << output;
}

// GAP's own subgroups of the group, its maximal subgroups of each, and its classes of conjugate
// subgroups, against the program's nodes, covering edges and class-level lattice.
constexpr const char* kLatticeChecks = R"(
CheckLattice := function(name, elements, nodes, edges, classes, classEdges)
  local g, all, ours, covers, gapClasses, classOf, gapClassEdges, k, h;
  g := Group(List(elements, e -> perm[e]), ());
  all := Concatenation(List(ConjugacyClassesSubgroups(g), AsList));
  ours := List(nodes, n -> Set(List(n, e -> perm[e])));
  Check(Concatenation(name, " subgroups"), Set(ours) = Set(List(all, AsSet)));
  Check(Concatenation(name, " nodes distinct"), Length(Set(ours)) = Length(ours));
  covers := [];
  for k in all do
    for h in MaximalSubgroups(k) do
      Add(covers, [AsSet(h), AsSet(k)]);
    od;
  od;
  Check(Concatenation(name, " covering edges"),
        Set(covers) = Set(List(edges, e -> [ours[e[1]], ours[e[2]]])));
  gapClasses := List(ConjugacyClassesSubgroups(g), c -> Set(List(AsList(c), AsSet)));
  Check(Concatenation(name, " classes"),
        Set(gapClasses) = Set(List(classes, c -> Set(List(c, n -> ours[n])))));
  classOf := s -> PositionProperty(classes, c -> ForAny(c, n -> ours[n] = s));
  gapClassEdges := Set(List(covers, c -> [classOf(c[1]), classOf(c[2])]));
  Check(Concatenation(name, " class edges"), gapClassEdges = Set(classEdges));
end;
)";

// The list of GAP vectors of `values`, each an exact number.
template <typename Numbers>
void WriteVector(std::ostream& out, const Numbers& values) {
  // Every number goes through Gap, so the list can be read only after r5 is bound. The same form
  // serves for matrix rows, squared norms and coefficients.
  out << "[";
  for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << Gap(values[i]);
  out << "]";
}

// Sends four lists for each group: the nodes as element lists, the covering edges as pairs of node
// places, the classes as lists of node places, and the class edges as pairs of class places. GAP
// compares subgroups as sets of permutations, so the order of nodes, and of elements within one,
// is free.
TEST(GapOracleTest, GapFindsTheSameSubgroupLattice) {
  if (GapMissing()) GTEST_SKIP() << "GAP is not available";
  const tables::GroupTables& tables = support::TestTables();
  const Operations ops = BuildOperations(tables);
  std::ostringstream out;
  out << kLatticeChecks;
  for (const Group group : tables::kGroups) {
    const SubgroupLattice lattice = BuildSubgroupLattice(tables, group);
    const ClassLattice classes = BuildClassLattice(tables, lattice);
    // Nodes are numbered for GAP by their place in the lattice's list, from 1.
    std::vector<int> place(static_cast<std::size_t>(tables.SubgroupCount(group)) + 1, 0);
    out << "CheckLattice(\"" << (group == Group::kI ? "I" : "Ih") << "\", [1.."
        << tables.GroupOrder(group) << "], [";
    // This loop both writes the nodes and fills `place`, so it has to finish before the edges and
    // classes are written, as they look their entries up there.
    for (std::size_t n = 0; n < lattice.nodes.size(); ++n) {
      const int entry = lattice.nodes[n].entry;
      // GAP lists count from 1, so the node at n = 4 gets place 5. Slot 0 of `place` belongs to
      // entry 0, the whole group, which is why the vector is one longer than the number of
      // entries.
      place[static_cast<std::size_t>(entry)] = static_cast<int>(n) + 1;
      out << (n ? ",\n" : "") << "[";
      // Entry 0 has no element list of its own here; it is the whole group and is written as a
      // range of all its elements.
      if (entry == 0) {
        out << "1.." << tables.GroupOrder(group);
      } else {
        const auto elements = tables.SubgroupElements(tables.GroupSubgroup(group, entry));
        for (std::size_t k = 0; k < elements.size(); ++k) out << (k ? "," : "") << elements[k];
      }
      out << "]";
    }
    out << "], [";
    // An edge names its ends by entry, lower first. GAP builds its covering pairs in the same
    // order, the maximal subgroup before the group that holds it, so swapping the two would make
    // the sets differ.
    for (std::size_t i = 0; i < lattice.edges.size(); ++i) {
      out << (i ? "," : "") << "[" << place[static_cast<std::size_t>(lattice.edges[i].lower)] << ","
          << place[static_cast<std::size_t>(lattice.edges[i].upper)] << "]";
    }
    out << "], [";
    for (std::size_t c = 0; c < classes.classes.size(); ++c) {
      out << (c ? "," : "") << "[";
      // The members of a class are entries too and need the same translation to node places.
      const std::vector<int>& entries = classes.classes[c].entries;
      for (std::size_t k = 0; k < entries.size(); ++k) {
        out << (k ? "," : "") << place[static_cast<std::size_t>(entries[k])];
      }
      out << "]";
    }
    out << "], [";
    // These ends are written as they are, without `place`. CheckLattice compares them with places
    // in the list of classes counted from 1, so the numbers in `classes.edges` must count in that
    // way.
    for (std::size_t i = 0; i < classes.edges.size(); ++i) {
      out << (i ? "," : "") << "[" << classes.edges[i].lower << "," << classes.edges[i].upper
          << "]";
    }
    out << "]);\n";
  }
  const std::string output = RunGap("gap_lattice", ops, out.str());
  EXPECT_NE(output.find("checks failed: 0\n"), std::string::npos) << output;
}

// GAP's symmetric square of each representation less the trivial one gives the active
// vibrations; GAP's kernel of its character, and the largest of GAP's own subgroups whose
// restriction holds the trivial character, each with all its conjugates, the distortions.
constexpr const char* kJahnTellerChecks = R"(
CheckJahnTeller := function(name, t, cases)
  local elements, g, onG, all, c, what, chi, sym, active, fixing, largest, sets;
  elements := Concatenation(t.classes);
  g := Group(List(elements, e -> perm[e]), ());
  onG := v -> ClassFunction(g, List(ConjugacyClasses(g),
                                    k -> v[PositionProperty(t.classes, x -> perm[x[1]] in k)]));
  all := Concatenation(List(ConjugacyClassesSubgroups(g), AsList));
  sets := es -> Set(List(es, e -> perm[e]));
  for c in cases do
    what := Concatenation(name, " irrep ", String(c.irrep));
    chi := onG(t.irreps[c.irrep]);
    Check(Concatenation(what, " irreducible"), chi in Irr(g));
    sym := SymmetricParts(UnderlyingCharacterTable(chi), [chi], 2)[1];
    active := List(t.irreps, v -> ScalarProduct(sym, onG(v)));
    active[1] := active[1] - 1;
    Check(Concatenation(what, " active"), active = c.active);
    Check(Concatenation(what, " kernel"), AsSet(KernelOfCharacter(chi)) = sets(c.kernel));
    fixing := Filtered(all, h -> ScalarProduct(RestrictedClassFunction(chi, h),
                                               TrivialCharacter(h)) > 0);
    largest := Filtered(fixing, h -> not ForAny(fixing, k -> Size(k) > Size(h) and IsSubset(k, h)));
    Check(Concatenation(what, " epikernels"),
          Set(List(largest, AsSet)) = Set(Concatenation(List(c.epikernels, cls -> List(cls, sets)))));
    Check(Concatenation(what, " conjugates"),
          ForAll(c.epikernels, cls -> Set(List(cls, sets)) =
                 Set(List(AsList(ConjugacyClassSubgroups(g, Group(sets(cls[1]), ()))), AsSet))));
  od;
end;
)";

TEST(GapOracleTest, GapFindsTheSameJahnTellerVibrationsAndDistortions) {
  if (GapMissing()) GTEST_SKIP() << "GAP is not available";
  const tables::GroupTables& tables = support::TestTables();
  const Operations ops = BuildOperations(tables);
  const auto write_entry = [&](std::ostream& out, Group group, int entry) {
    out << "[";
    // The whole group does occur here: it is the kernel of the trivial representation.
    if (entry == 0) {
      out << "1.." << tables.GroupOrder(group);
    } else {
      const auto elements = tables.SubgroupElements(entry);
      for (std::size_t k = 0; k < elements.size(); ++k) out << (k ? "," : "") << elements[k];
    }
    out << "]";
  };
  std::ostringstream out;
  out << kJahnTellerChecks;
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(ops, group);
    out << "CheckJahnTeller(\"" << (group == Group::kI ? "I" : "Ih") << "\", ";
    WriteTable(out, table);
    out << ", [";
    for (std::size_t i = 0; i < table.irreps.size(); ++i) {
      // The program counts irreps from 0 and GAP's lists from 1, so the calls get `i` and the
      // record gets i + 1.
      const int irrep = static_cast<int>(i);
      const DistortionSubgroups subgroups = DistortionSubgroupsOf(tables, group, table, irrep);
      out << (i ? ",\n" : "") << "rec(irrep := " << i + 1 << ", active := [";
      const Decomposition active = JahnTellerActive(ops, table, irrep);
      for (std::size_t j = 0; j < active.size(); ++j) out << (j ? "," : "") << active[j];
      out << "], kernel := ";
      // A kernel is a normal subgroup and so its own only conjugate; the first entry is the whole
      // class.
      write_entry(out, group, subgroups.kernel.entries.front());
      out << ", epikernels := [";
      // The grouping by class is kept in the output, because GAP rebuilds the conjugates of the
      // first member and expects to find exactly the rest of that inner list.
      for (std::size_t c = 0; c < subgroups.epikernels.size(); ++c) {
        out << (c ? "," : "") << "[";
        const std::vector<int>& entries = subgroups.epikernels[c].entries;
        for (std::size_t k = 0; k < entries.size(); ++k) {
          out << (k ? "," : "");
          write_entry(out, group, entries[k]);
        }
        out << "]";
      }
      out << "])";
    }
    out << "]);\n";
  }
  const std::string output = RunGap("gap_jahn_teller", ops, out.str());
  EXPECT_NE(output.find("checks failed: 0\n"), std::string::npos) << output;
}

// Each representation is checked as GAP's homomorphism with the program's matrices as images,
// its character one of GAP's irreducibles, and its matrices keeping the stated inner product.
// Each symmetry-adapted combination is fixed by the projection operator GAP builds from that
// character and the points' permutations, and a part spans as many dimensions as GAP's
// multiplicity times the dimension.
constexpr const char* kRepresentationChecks = R"(
CheckIrrep := function(what, elements, mats, norms)
  local perms, g, at, chi, d;
  perms := List(elements, e -> perm[e]);
  g := Group(perms, ());
  at := x -> mats[Position(perms, x)];
  # GAP's x * s moves the vertices by x, then by s; the matrices act on columns, so that is
  # M(s) M(x). That for every x and each s of a generating set makes M a homomorphism.
  Check(Concatenation(what, " homomorphism"),
        ForAll(perms, x -> ForAll(SmallGeneratingSet(g), s -> at(x * s) = at(s) * at(x))));
  chi := ClassFunction(g, List(ConjugacyClasses(g), c -> TraceMat(at(Representative(c)))));
  Check(Concatenation(what, " irreducible"), chi in Irr(g));
  d := DiagonalMat(norms);
  Check(Concatenation(what, " inner product"), ForAll(mats, m -> TransposedMat(m) * d * m = d));
end;
CheckPart := function(what, elements, points, chi, dimension, combinations)
  local images, project, permChar, multiplicity;
  images := List(points, PermList);
  project := v -> dimension / Length(elements) *
                  Sum([1 .. Length(elements)], k -> chi[k] * Permuted(v, images[k]));
  Check(Concatenation(what, " fixed"), ForAll(combinations, v -> project(v) = v));
  permChar := List(images, p -> Number([1 .. Length(points[1])], i -> i ^ p = i));
  multiplicity := permChar * chi / Length(elements);
  Check(Concatenation(what, " count"), Length(combinations) = multiplicity * dimension);
  Check(Concatenation(what, " independent"), RankMat(combinations) = Length(combinations));
end;
)";

// Writes two kinds of call for each group: CheckIrrep with a matrix for each element, then
// CheckPart for each atom set and each part of it. Everything given per element is listed from 1
// to the group's order, which is the order of the `elements` argument.
TEST(GapOracleTest, GapAcceptsEveryRepresentationAndSymmetryAdaptedCombination) {
  if (GapMissing()) GTEST_SKIP() << "GAP is not available";
  const tables::GroupTables& tables = support::TestTables();
  const Operations ops = BuildOperations(tables);
  std::ostringstream out;
  out << kRepresentationChecks;
  for (const Group group : tables::kGroups) {
    const std::string name = group == Group::kI ? "I" : "Ih";
    const int order = tables.GroupOrder(group);
    const std::string elements = "[1.." + std::to_string(order) + "]";
    for (const IrrepMatrices& irrep : IrreducibleMatrices(ops, group)) {
      out << "CheckIrrep(\"" << name << " " << irrep.name << "\", " << elements << ", [";
      for (int e = 1; e <= order; ++e) {
        out << (e > 1 ? "," : "") << "[";
        // A matrix becomes a list of its rows. GAP finds the matrix of a permutation by its
        // position among the elements, so leaving one out or reordering them would pair matrices
        // with the wrong permutations.
        const ExactSquare& m = irrep.Of(e);
        for (std::size_t r = 0; r < m.size(); ++r) {
          out << (r ? "," : "");
          WriteVector(out, m[r]);
        }
        out << "]";
      }
      out << "], ";
      // These become the diagonal matrix D in the check that the transpose of M times D times M is
      // D again, so they must be in the order of the basis the matrices act on.
      WriteVector(out, irrep.norms);
      out << ");\n";
    }
    const CharacterTable table = GroupCharacterTable(ops, group);
    for (const AtomSet set : kAtomSets) {
      for (const SymmetryAdaptedPart& part : SymmetryAdaptedCombinations(ops, table, set)) {
        const Irrep& irrep = table.irreps[static_cast<std::size_t>(table.IrrepIndex(part.irrep))];
        out << "CheckPart(\"" << name << " " << AtomSetName(set) << " " << part.irrep << "\", "
            << elements << ", [";
        // One image list for each element, covering the points from 1 to the size of the set.
        // PermList turns each into a permutation of the points, which moves the coefficients in
        // the projection and gives the permutation character by its fixed points.
        for (int e = 1; e <= order; ++e) {
          out << (e > 1 ? "," : "") << "[";
          for (int p = 1; p <= PointCount(set); ++p) {
            out << (p > 1 ? "," : "") << PointImage(ops, set, e, p);
          }
          out << "]";
        }
        out << "], [";
        // The projection sums over elements, not classes, so the class value is repeated for every
        // element of the class.
        for (int e = 1; e <= order; ++e) {
          out << (e > 1 ? "," : "")
              << Gap(irrep.values[static_cast<std::size_t>(table.ClassOf(e))]);
        }
        // The dimension scales the projection and sets the expected number of combinations. On an
        // icosahedron's 12 vertices under I, the identity fixes 12 points, the 24 fivefold
        // rotations 2 each and the others none. T1 then occurs (12 * 3 + 24) / 60 = 1 time, which
        // asks for 3 independent combinations.
        out << "], " << part.dimension << ", [";
        for (std::size_t c = 0; c < part.combinations.size(); ++c) {
          out << (c ? "," : "");
          WriteVector(out, part.combinations[c].coefficients);
        }
        out << "]);\n";
      }
    }
  }
  const std::string output = RunGap("gap_representations", ops, out.str());
  EXPECT_NE(output.find("checks failed: 0\n"), std::string::npos) << output;
}

}  // namespace
}  // namespace ico::core
