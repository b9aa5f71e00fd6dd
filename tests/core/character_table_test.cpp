#include "core/character_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/reduction.h"
#include "support/class_keys.h"
#include "support/operations.h"
#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

using support::Ops;

// Every table the program computes: I, Ih and each of the 163 subgroup entries.
struct NamedTable {
  std::string what;
  CharacterTable table;
};
const std::vector<NamedTable>& EveryTable() {
  static const std::vector<NamedTable> all = [] {
    std::vector<NamedTable> list;
    list.push_back({"I", GroupCharacterTable(Ops(), Group::kI)});
    list.push_back({"Ih", GroupCharacterTable(Ops(), Group::kIh)});
    for (int entry = 1; entry <= tables::kSubgroupCount; ++entry) {
      list.push_back({"entry " + std::to_string(entry), SubgroupCharacterTable(Ops(), entry)});
    }
    return list;
  }();
  return all;
}

TEST(CharacterTableTest, ClassesAreTheConjugacyClassesAndTheirSizesDivideTheOrder) {
  const tables::GroupTables& tables = support::TestTables();
  for (const auto& [what, table] : EveryTable()) {
    SCOPED_TRACE(what);
    std::set<int> members;
    for (const ConjugacyClass& cls : table.classes) {
      EXPECT_EQ(table.order % cls.size, 0);
      EXPECT_EQ(cls.size, static_cast<int>(cls.elements.size()));
      for (const int x : cls.elements) members.insert(x);
    }
    ASSERT_EQ(static_cast<int>(members.size()), table.order);
    EXPECT_EQ(support::ClassKey(table.classes.front()), "E");
    // x and y share a class exactly when some g of the group has g x g^-1 = y.
    for (const int x : members) {
      std::set<int> conjugates;
      for (const int g : members)
        conjugates.insert(tables.Product(tables.Product(g, x), tables.Inverse(g)));
      const auto& cls = table.classes[static_cast<std::size_t>(table.ClassOf(x))];
      ASSERT_EQ(conjugates, std::set<int>(cls.elements.begin(), cls.elements.end())) << x;
      int order = 1;
      for (int power = x; power != 1; power = tables.Product(power, x)) ++order;
      EXPECT_EQ(cls.order, order);
    }
  }
}

// Rows: <χi, χj> = 0 for i ≠ j, and <χ, χ> is 1 for an irreducible character or 2 for a real E
// joined from a complex pair. Counting those twice, there are as many as classes, and the
// squared dimensions (a pair's as two of half the dimension) add up to the order.
TEST(CharacterTableTest, RowsAreOrthogonalAndComplete) {
  for (const auto& [what, table] : EveryTable()) {
    SCOPED_TRACE(what);
    int counted = 0;
    Rational squares = 0;
    std::set<std::string> names;
    for (const Irrep& x : table.irreps) {
      names.insert(x.name);
      EXPECT_EQ(x.values.front(), QuadraticNumber(x.dimension)) << x.name;
      for (const Irrep& y : table.irreps) {
        const QuadraticNumber product = InnerProduct(table, x.values, y.values);
        if (&x != &y) {
          EXPECT_EQ(product, QuadraticNumber(0)) << x.name << ", " << y.name;
        }
      }
      const QuadraticNumber norm = InnerProduct(table, x.values, x.values);
      ASSERT_TRUE(norm == 1 || norm == 2) << x.name;
      if (norm == 2) {
        EXPECT_EQ(x.name.front(), 'E') << x.name;
      }
      counted += norm == 2 ? 2 : 1;
      squares = squares + Rational(x.dimension * x.dimension) / norm.a();
    }
    EXPECT_EQ(counted, static_cast<int>(table.classes.size()));
    EXPECT_EQ(squares, Rational(table.order));
    EXPECT_EQ(names.size(), table.irreps.size());
    for (std::size_t c = 0; c < table.classes.size(); ++c) {
      EXPECT_EQ(table.irreps.front().values[c], QuadraticNumber(1));
    }
  }
}

// Columns: Σi χi(g) χi(h) / <χi, χi> = |C(g)| (|[g] ∩ {h}| + |[g^-1] ∩ {h}|) / 2, which is
// the familiar |C(g)| δ where every class holds the inverses of its elements.
TEST(CharacterTableTest, ColumnsAreOrthogonal) {
  const tables::GroupTables& tables = support::TestTables();
  for (const auto& [what, table] : EveryTable()) {
    SCOPED_TRACE(what);
    for (std::size_t g = 0; g < table.classes.size(); ++g) {
      const int inverse_class = table.ClassOf(tables.Inverse(table.classes[g].elements.front()));
      for (std::size_t h = 0; h < table.classes.size(); ++h) {
        QuadraticNumber sum;
        for (const Irrep& x : table.irreps) {
          sum = sum + x.values[g] * x.values[h] / InnerProduct(table, x.values, x.values);
        }
        const int centralizer = table.order / table.classes[g].size;
        const int hits = (g == h ? 1 : 0) + (inverse_class == static_cast<int>(h) ? 1 : 0);
        EXPECT_EQ(sum, QuadraticNumber(Rational(centralizer * hits, 2))) << g << ", " << h;
      }
    }
  }
}

TEST(CharacterTableTest, VectorRepresentationIsTheTraceOfEveryDisplayedMatrix) {
  const VectorMatrices shown = BuildMatrices([](int) {});
  for (const Group group : tables::kGroups) {
    const CharacterTable table = GroupCharacterTable(Ops(), group);
    const int vector = table.IrrepIndex(group == Group::kI ? "T1" : "T1u");
    ASSERT_GE(vector, 0);
    for (int e = 1; e <= table.order; ++e) {
      const Matrix& m = shown.Of(e);
      const double trace = double{m[0][0]} + m[1][1] + m[2][2];
      const auto value = table.irreps[static_cast<std::size_t>(vector)]
                             .values[static_cast<std::size_t>(table.ClassOf(e))];
      EXPECT_NEAR(value.ToDouble(), trace, 1e-6) << e;
    }
  }
}

// The classes of Ih in the chemists' order, with sizes and element orders, and which one the
// rotation angle of the matrices puts each element in: C5 turns by 72° (trace 1 + 2 cos 72°),
// and i times C5 lies in S10³ (-1 - 2 cos 72°).
TEST(CharacterTableTest, ClassesOfIhCarryTheChemistsNamesByTheRotationAngle) {
  struct Expected {
    const char* name;
    int size;
    int order;
    int determinant;
    double trace;
  };
  const double c72 = std::cos(72 * 3.14159265358979323846 / 180);
  const double c144 = std::cos(144 * 3.14159265358979323846 / 180);
  const Expected expected[] = {
      {"E", 1, 1, 1, 3},
      {"12C5", 12, 5, 1, 1 + 2 * c72},
      {"12C5^2", 12, 5, 1, 1 + 2 * c144},
      {"20C3", 20, 3, 1, 0},
      {"15C2", 15, 2, 1, -1},
      {"i", 1, 2, -1, -3},
      {"12S10", 12, 10, -1, -1 - 2 * c144},
      {"12S10^3", 12, 10, -1, -1 - 2 * c72},
      {"20S6", 20, 6, -1, 0},
      {"15sigma", 15, 2, -1, 1},
  };
  const VectorMatrices shown = BuildMatrices([](int) {});
  const CharacterTable ih = GroupCharacterTable(Ops(), Group::kIh);
  const CharacterTable i = GroupCharacterTable(Ops(), Group::kI);
  ASSERT_EQ(ih.classes.size(), 10u);
  ASSERT_EQ(i.classes.size(), 5u);
  for (std::size_t c = 0; c < 10; ++c) {
    SCOPED_TRACE(expected[c].name);
    const ConjugacyClass& cls = ih.classes[c];
    EXPECT_EQ(support::ClassKey(cls), expected[c].name);
    EXPECT_EQ(cls.size, expected[c].size);
    EXPECT_EQ(cls.order, expected[c].order);
    for (const int e : cls.elements) {
      const Matrix& m = shown.Of(e);
      EXPECT_NEAR(double{m[0][0]} + m[1][1] + m[2][2], expected[c].trace, 1e-5) << e;
      EXPECT_EQ(e <= 60 ? 1 : -1, expected[c].determinant);
    }
    if (c < 5) {
      EXPECT_EQ(i.classes[c].elements, cls.elements);
    }
  }
  EXPECT_EQ(ih.ClassOf(61 + 12), 7);  // the inversion times element 13 = 5(1-12)
}

TEST(CharacterTableTest, LabelsFollowThePointGroupType) {
  struct Case {
    int entry;
    const char* type;
    std::vector<std::string> classes;
    std::vector<std::string> irreps;
  };
  const Case cases[] = {
      {1, "C1", {"E"}, {"A"}},
      {2, "C3", {"E", "C3", "C3^2"}, {"A", "E"}},
      {12, "C5", {"E", "C5", "C5^2", "C5^3", "C5^4"}, {"A", "E1", "E2"}},
      {18, "C2", {"E", "C2"}, {"A", "B"}},
      {33, "D3", {"E", "2C3", "3C2"}, {"A1", "A2", "E"}},
      {43, "D5", {"E", "2C5", "2C5^2", "5C2"}, {"A1", "A2", "E1", "E2"}},
      {49, "D2", {"E", "C2(z)", "C2(y)", "C2(x)"}, {"A", "B1", "B2", "B3"}},
      {54, "T", {"E", "4C3", "4C3^2", "3C2"}, {"A", "E", "T"}},
      {59, "Ci", {"E", "i"}, {"Ag", "Au"}},
      {60, "Cs", {"E", "sigma_h"}, {"A'", "A''"}},
      {75, "C2h", {"E", "C2", "i", "sigma_h"}, {"Ag", "Bg", "Au", "Bu"}},
      {90, "C2v", {"E", "C2", "sigma_v(xz)", "sigma_v'(yz)"}, {"A1", "A2", "B1", "B2"}},
      {105,
       "D2h",
       {"E", "C2(z)", "C2(y)", "C2(x)", "i", "sigma(xy)", "sigma(xz)", "sigma(yz)"},
       {"Ag", "B1g", "B2g", "B3g", "Au", "B1u", "B2u", "B3u"}},
      {110, "S6", {"E", "C3", "C3^2", "i", "S6^5", "S6"}, {"Ag", "Eg", "Au", "Eu"}},
      {120, "C3v", {"E", "2C3", "3sigma_v"}, {"A1", "A2", "E"}},
      {130,
       "D3d",
       {"E", "2C3", "3C2", "i", "2S6", "3sigma_d"},
       {"A1g", "A2g", "Eg", "A1u", "A2u", "Eu"}},
      {140,
       "S10",
       {"E", "C5", "C5^2", "C5^3", "C5^4", "i", "S10^7", "S10^9", "S10", "S10^3"},
       {"Ag", "E1g", "E2g", "Au", "E1u", "E2u"}},
      {146, "C5v", {"E", "2C5", "2C5^2", "5sigma_v"}, {"A1", "A2", "E1", "E2"}},
      {152,
       "D5d",
       {"E", "2C5", "2C5^2", "5C2", "i", "2S10^3", "2S10", "5sigma_d"},
       {"A1g", "A2g", "E1g", "E2g", "A1u", "A2u", "E1u", "E2u"}},
      {158,
       "Th",
       {"E", "4C3", "4C3^2", "3C2", "i", "4S6", "4S6^5", "3sigma_h"},
       {"Ag", "Eg", "Tg", "Au", "Eu", "Tu"}},
      {163, "I", {"E", "12C5", "12C5^2", "20C3", "15C2"}, {"A", "T1", "T2", "G", "H"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const CharacterTable table = SubgroupCharacterTable(Ops(), c.entry);
    EXPECT_EQ(TypeName(table.type), c.type);
    std::vector<std::string> classes;
    for (const ConjugacyClass& cls : table.classes) classes.push_back(support::ClassKey(cls));
    EXPECT_EQ(classes, c.classes);
    std::vector<std::string> irreps;
    for (const Irrep& irrep : table.irreps) irreps.push_back(irrep.name);
    EXPECT_EQ(irreps, c.irreps);
  }
}

// The labels that depend on geometry: x, y, z of D2, C2v and D2h go in the order the symbol
// names the axes; E1 of a five-fold group holds x and y (2 cos 72° at C5); A2 of the
// dihedral and C5v types is -1 on the two-fold axes or mirrors; A″ is -1 on the mirror.
TEST(CharacterTableTest, GeometricLabelsFollowTheStatedAxes) {
  const tables::GroupTables& tables = support::TestTables();
  const auto value = [](const CharacterTable& t, const char* irrep, int element) {
    return t.irreps[static_cast<std::size_t>(t.IrrepIndex(irrep))]
        .values[static_cast<std::size_t>(t.ClassOf(element))];
  };
  for (int entry = 90; entry <= 104; ++entry) {
    SCOPED_TRACE(entry);
    const CharacterTable t = SubgroupCharacterTable(Ops(), entry);
    // "M(a)M(b)2(c)": B1 is symmetric under the second mirror named, B2 under the first.
    const std::string name(tables.SubgroupName(tables::Notation::kInternational, entry));
    const std::size_t end_first = name.find(')') + 1;
    const std::string first_token = name.substr(0, end_first);
    const std::string second_token =
        name.substr(end_first, name.find(')', end_first) + 1 - end_first);
    int first = 0;
    int second = 0;
    for (const int e : tables.SubgroupElements(entry)) {
      const std::string_view symbol = tables.Symbol(tables::Notation::kInternational, e);
      if (symbol == first_token) first = e;
      if (symbol == second_token) second = e;
    }
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_EQ(value(t, "B1", second), QuadraticNumber(1));
    EXPECT_EQ(value(t, "B1", first), QuadraticNumber(-1));
    EXPECT_EQ(value(t, "B2", first), QuadraticNumber(1));
  }
  const CharacterTable d2 = SubgroupCharacterTable(Ops(), 49);    // 2(4 5)2(3 8)2(1 2)
  EXPECT_EQ(value(d2, "B1", 4), QuadraticNumber(1));              // C2(z) = 2(1 2)
  EXPECT_EQ(value(d2, "B3", 2), QuadraticNumber(1));              // C2(x) = 2(4 5)
  const CharacterTable d2h = SubgroupCharacterTable(Ops(), 105);  // M(4 5)M(3 8)M(1 2)
  EXPECT_EQ(support::ClassKey(d2h.classes[static_cast<std::size_t>(d2h.ClassOf(62))]), "sigma(yz)");
  EXPECT_EQ(value(d2h, "B3u", 62), QuadraticNumber(-1));
  for (const int entry : {12, 43, 140, 146, 152}) {
    const CharacterTable t = SubgroupCharacterTable(Ops(), entry);
    const int c5 = tables.SubgroupElements(entry)[1];
    EXPECT_NEAR(value(t, entry == 140 ? "E1g" : (entry == 152 ? "E1g" : "E1"), c5).ToDouble(),
                2 * std::cos(72 * 3.14159265358979323846 / 180), 1e-12)
        << entry;
  }
  const CharacterTable c3v = SubgroupCharacterTable(Ops(), 120);
  EXPECT_EQ(value(c3v, "A2", 87), QuadraticNumber(-1));
  const CharacterTable cs = SubgroupCharacterTable(Ops(), 60);
  EXPECT_EQ(value(cs, "A''", 62), QuadraticNumber(-1));
}

}  // namespace
}  // namespace ico::core
