// GAP, where it is installed, checks every table against its own computation: it builds each
// group from the program's vertex permutations, computes the conjugacy classes and irreducible
// characters itself, restricts the group's characters to each subgroup entry itself, and
// compares with the program's classes, characters (a complex pair joined into a real E) and
// correlations.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/correlation.h"
#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

std::string Gap(const QuadraticNumber& x) {
  return "(" + x.a().Text() + "+(" + x.b().Text() + ")*r5)";
}

void WriteTable(std::ostream& out, const CharacterTable& table) {
  out << "rec(classes := [";
  for (std::size_t c = 0; c < table.classes.size(); ++c) {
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

constexpr const char* kChecks = R"(
failures := 0;
Check := function(what, ok)
  if not ok then failures := failures + 1; Print("FAIL ", what, "\n"); fi;
end;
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

TEST(GapOracleTest, GapAgreesOnEveryClassCharacterAndCorrelation) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the wasm build runs no other programs";
#endif
  if (std::system("command -v gap >/dev/null 2>&1") != 0) GTEST_SKIP() << "GAP is not installed";
  const tables::GroupTables& tables = support::TestTables();
  const Operations ops = BuildOperations(tables);
  const std::string script = ICO_BUILD_DIR "/gap_oracle.g";
  {
    std::ofstream out(script);
    out << "r5 := ER(5);;\nperm := [";
    for (int e = 1; e <= 120; ++e) {
      out << (e > 1 ? "," : "") << "PermList([";
      for (int v = 1; v <= kVertexCount; ++v)
        out << (v > 1 ? "," : "") << ops.permutations().At(e, v);
      out << "])";
    }
    out << "];;\n" << kChecks;
    for (const Group group : tables::kGroups) {
      const CharacterTable table = GroupCharacterTable(ops, group);
      out << "CheckGroup(\"" << (group == Group::kI ? "I" : "Ih") << "\", ";
      WriteTable(out, table);
      out << ", [";
      for (int entry = 1; entry <= tables.SubgroupCount(group); ++entry) {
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
    out << "Print(\"checks failed: \", failures, \"\\n\");\nQUIT;\n";
  }
  const std::string command = "gap -q -b " + script + " </dev/null 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  pclose(pipe);
  EXPECT_NE(output.find("checks failed: 0\n"), std::string::npos) << output;
}

}  // namespace
}  // namespace ico::core
