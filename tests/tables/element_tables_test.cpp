/*
 * Checks the names, orders and symbols of the elements of both groups in the tables that
 * TestTables loads once and shares. Elements 1-60 are the rotations and 61-120 their products with
 * the inversion, so the symbol of 60 + k can be derived from that of k. Rotation symbols are in
 * turn checked against the product table, which ties the text to the arithmetic.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/tables.h"

namespace ico::tables {
namespace {

using support::TestTables;

TEST(ElementTablesTest, GroupNamesOrdersAndElements) {
  const GroupTables& t = TestTables();
  EXPECT_EQ(t.GroupName(Group::kI, Notation::kInternational), "235");
  EXPECT_EQ(t.GroupName(Group::kI, Notation::kSchoenflies), "I");
  EXPECT_EQ(t.GroupName(Group::kIh, Notation::kInternational), "2/M3-5-");
  EXPECT_EQ(t.GroupName(Group::kIh, Notation::kSchoenflies), "Ih");
  EXPECT_EQ(t.GroupOrder(Group::kI), 60);
  EXPECT_EQ(t.GroupOrder(Group::kIh), 120);
  // Both groups number their elements from 1 without gaps, so position k in a group is element k
  // itself.
  for (const Group g : kGroups) {
    for (int k = 1; k <= t.GroupOrder(g); ++k) EXPECT_EQ(t.GroupElement(g, k), k);
  }
}

TEST(ElementTablesTest, InversionAndMirrorSymbols) {
  const GroupTables& t = TestTables();
  EXPECT_EQ(t.Symbol(Notation::kInternational, 1), "1");
  EXPECT_EQ(t.Symbol(Notation::kSchoenflies, 1), "C1");
  EXPECT_EQ(t.Symbol(Notation::kInternational, 61), "1-");
  EXPECT_EQ(t.Symbol(Notation::kSchoenflies, 61), "I");
  // Each mirror is 60 plus the number of a half-turn: 62 comes from element 2, 118 from element
  // 58.
  for (const int mirror : {62, 63, 64, 75, 77, 81, 87, 91, 96, 99, 104, 107, 111, 114, 118}) {
    SCOPED_TRACE(mirror);
    EXPECT_EQ(t.Symbol(Notation::kInternational, mirror).substr(0, 2), "M(");
    EXPECT_EQ(t.Symbol(Notation::kInternational, mirror), t.Symbol(Notation::kSchoenflies, mirror));
  }
  EXPECT_EQ(t.Symbol(Notation::kInternational, 120), "3-(5)(4 5 9)");
  EXPECT_EQ(t.Symbol(Notation::kSchoenflies, 120), "S6(4 5 9)");
}

TEST(ElementTablesTest, RotationSchoenfliesSymbolIsCAndTheInternational) {
  const GroupTables& t = TestTables();
  // The identity fits the rule as well: "C" and "1" give "C1".
  for (int k = 1; k <= kOrderI; ++k) {
    EXPECT_EQ(t.Symbol(Notation::kSchoenflies, k),
              "C" + std::string(t.Symbol(Notation::kInternational, k)))
        << k;
  }
}

// The symbols of element 60 + k follow from the international symbol of k: the prefix before
// the axis text changes, the axis text stays.
TEST(ElementTablesTest, ImproperSymbolsFollowFromTheRotations) {
  const GroupTables& t = TestTables();
  struct Rule {
    std::string rotation, international, schoenflies;
  };
  // With the inversion included, a power must be odd to keep it. So 5(2) becomes the 7th power of
  // 5-, because 7 is odd and leaves 2 when divided by 5. S10 itself is the inversion times 5(3),
  // which makes the same element its 9th power: 3 times 9 is 27, which also leaves 2.
  const Rule kRules[] = {
      {"2(", "M(", "M("},          {"3(2)(", "3-(5)(", "S6("},
      {"3(", "3-(", "S6(5)("},     {"5(2)(", "5-(7)(", "S10(9)("},
      {"5(3)(", "5-(3)(", "S10("}, {"5(4)(", "5-(9)(", "S10(3)("},
      {"5(", "5-(", "S10(7)("},
  };
  std::map<std::string, int> used;
  for (int k = 1; k <= kOrderI; ++k) {
    SCOPED_TRACE(k);
    const std::string symbol(t.Symbol(Notation::kInternational, k));
    // The identity has no axis text, so no prefix rule can match it.
    if (symbol == "1") {
      EXPECT_EQ(t.Symbol(Notation::kInternational, 60 + k), "1-");
      EXPECT_EQ(t.Symbol(Notation::kSchoenflies, 60 + k), "I");
      ++used["1"];
      continue;
    }
    const Rule* rule = nullptr;
    for (const Rule& r : kRules) {  // longer prefixes first, so "3(2)(" wins over "3("
      if (symbol.rfind(r.rotation, 0) == 0) {
        rule = &r;
        break;
      }
    }
    // Stops the test before a null rule is dereferenced below.
    ASSERT_NE(rule, nullptr) << symbol;
    // The closing bracket stays with the axis: "3(2)(4 5 9)" leaves "4 5 9)", which gives "3-(5)(4
    // 5 9)" for element 120.
    const std::string axis = symbol.substr(rule->rotation.size());
    EXPECT_EQ(t.Symbol(Notation::kInternational, 60 + k), rule->international + axis);
    EXPECT_EQ(t.Symbol(Notation::kSchoenflies, 60 + k), rule->schoenflies + axis);
    ++used[rule->rotation];
  }
  // 1 identity, 15 half-turns, 20 thirds, 24 fifths (six of each power).
  EXPECT_EQ(used, (std::map<std::string, int>{{"1", 1},
                                              {"2(", 15},
                                              {"3(", 10},
                                              {"3(2)(", 10},
                                              {"5(", 6},
                                              {"5(2)(", 6},
                                              {"5(3)(", 6},
                                              {"5(4)(", 6}}));
}

// "N(p)(a)" is the p-th power of "N(a)", and "N(a)" has order N: a cross-check of the symbols
// against the product table.
TEST(ElementTablesTest, SymbolsAgreeWithElementOrdersAndPowers) {
  const GroupTables& t = TestTables();
  // Maps each symbol back to its element number, so that the base of a power can be looked up by
  // its text.
  std::map<std::string, int> by_symbol;
  for (int k = 1; k <= kOrderI; ++k)
    by_symbol[std::string(t.Symbol(Notation::kInternational, k))] = k;
  for (int k = 2; k <= kOrderI; ++k) {
    const std::string symbol(t.Symbol(Notation::kInternational, k));
    SCOPED_TRACE(symbol);
    const int n = symbol[0] - '0';
    int order = 1;
    // Multiplies by k until the identity appears. For a third the powers are k, k squared and 1,
    // so order ends at 3. The loop ends only because the table is a group.
    for (int power = k; power != 1; power = t.Product(power, k)) ++order;
    EXPECT_EQ(order, n);
    // A power has one digit between its first brackets and a second bracket right after them.
    // "3(2)(4 5 9)" passes with p = 2 and base "3(4 5 9)"; "3(1 4 3)" fails because its fourth
    // character is a blank.
    if (symbol.size() > 4 && symbol[1] == '(' && symbol[3] == ')' && symbol[4] == '(') {
      const int p = symbol[2] - '0';
      const auto base = by_symbol.find(symbol.substr(0, 1) + symbol.substr(4));
      ASSERT_NE(base, by_symbol.end());
      // Starting from the identity, p multiplications give exactly the p-th power.
      int power = 1;
      for (int i = 0; i < p; ++i) power = t.Product(power, base->second);
      EXPECT_EQ(power, k);
    }
  }
}

TEST(ElementTablesTest, SymbolsAreNonEmptyAndFitTwelveCharacters) {
  const GroupTables& t = TestTables();
  for (const Notation n : kNotations) {
    for (int e = 1; e <= kOrderIh; ++e) {
      EXPECT_FALSE(t.Symbol(n, e).empty()) << static_cast<int>(n) << " " << e;
      // Twelve is reached exactly by "3-(5)(4 5 9)", the international symbol of element 120.
      EXPECT_LE(t.Symbol(n, e).size(), 12u) << t.Symbol(n, e);
    }
  }
}

}  // namespace
}  // namespace ico::tables
