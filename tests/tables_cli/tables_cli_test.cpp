// icosahedral-tables as a teacher's script runs it: every subcommand in every format, the JSON
// shapes compared with the core's own results, the errors, --help and --version, the data
// file search and the manual page.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/atom_sets.h"
#include "core/correlation.h"
#include "core/coupling.h"
#include "core/irrep_matrices.h"
#include "core/jahn_teller.h"
#include "core/subgroup_lattice.h"
#include "core/symmetry_adapted.h"
#include "core/vibrations.h"
#include "support/json_reader.h"
#include "support/tables.h"
#include "support/tables_program.h"
#include "tables_cli/conventions.h"
#include "tables_cli/labels.h"
#include "tables_cli/subcommands.h"
#include "text/escaped.h"

namespace ico::tables_cli::testing {
using support::Json;
using support::JsonParser;
using support::Outcome;
using support::Tables;
namespace {

using tables::Group;

// The spelling serves both as the GROUP word on the command line and as the value JSON gives back
// under "group", so the tests compare the two directly. Whatever is not kI reads as "Ih", which is
// enough for the two values the loops over kGroups pass in.
std::string GroupWord(Group group) { return group == Group::kI ? "I" : "Ih"; }

// The format option goes at the very end of the request, so a request that holds a bare "--"
// cannot use this helper: the option would then count as an operand. Nor may the request carry a
// --format of its own, since giving it twice is refused.
Json JsonOf(const std::string& arguments) {
  const Outcome run = Tables(arguments + " --format json");
  // These are expectations, not assertions, because a function that returns a value cannot use
  // ASSERT. After a failed run the parser therefore still gets whatever was printed, and the
  // request and its error text are in the failure message.
  EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
  EXPECT_EQ(run.err, "");
  return JsonParser::Parse(run.out);
}

// Built at the first call and then shared by every test in the process, as building the operations
// again for each comparison would be wasted work. Callers get a const reference to the static
// object and never own it.
const core::Operations& Ops() {
  static const core::Operations ops = core::BuildOperations(support::TestTables());
  return ops;
}

// Brings a core decomposition into the form Json's Counts gives, so that a test can compare the
// two maps in one step. Multiplicities of zero are left out on both sides: T1u ⊗ T1u gives three
// entries, not ten. The table has to be the one the decomposition was made in, which for a
// correlation is the subgroup's table and not the group's.
std::map<std::string, int> CoreCounts(const core::CharacterTable& t, const core::Decomposition& d) {
  std::map<std::string, int> counts;
  // NonZero hands back the core's names, while the output prints labels, and the two differ where
  // primes occur: A'' in the core is A″ in print. Each name is therefore looked up in the table
  // and its label spelt out as the program would.
  for (const auto& [name, n] : core::NonZero(t, d)) {
    counts[IrrepLabelText(t.irreps[static_cast<std::size_t>(t.IrrepIndex(name))].label)] =
        static_cast<int>(n);
  }
  return counts;
}

// An exact value as JSON writes it: a + b√5, and the text the text format prints.
void ExpectExact(const Json& value, const core::QuadraticNumber& x) {
  // Comparing Keys with a list checks the order of the members as well as their presence, here and
  // wherever the tests do the same. A member that is added, dropped or moved fails the comparison.
  EXPECT_EQ(value.Keys(), (std::vector<std::string>{"a", "b", "text"}));
  // Both parts are JSON strings, not numbers, so that halves stay exact. The value (1+√5)/2 has
  // "1/2" for a and "1/2" for b, with "(1+√5)/2" as its text.
  EXPECT_EQ(value["a"].string, x.a().Text());
  EXPECT_EQ(value["b"].string, x.b().Text());
  EXPECT_EQ(value["text"].string, core::ExactText(x));
}

// Compares by position, so the order of classes and irreps belongs to what is checked and not only
// their contents. The ASSERTs on the sizes guard the indexing below them. A failing one leaves
// this helper alone, and the calling test carries on with its next check.
void ExpectSameTable(const Json& json, const core::CharacterTable& table) {
  ASSERT_EQ(json["classes"].array.size(), table.classes.size());
  for (std::size_t c = 0; c < table.classes.size(); ++c) {
    const Json& cls = json["classes"][c];
    EXPECT_EQ(cls.Keys(), (std::vector<std::string>{"name", "size", "order", "elements"}));
    EXPECT_EQ(cls["name"].string, ClassLabelText(table.classes[c]));
    EXPECT_EQ(cls["size"].number, table.classes[c].size);
    EXPECT_EQ(cls["order"].number, table.classes[c].order);
    // The JSON numbers are gathered into a plain vector of int so that one comparison covers
    // count, values and order, and a failure prints both lists in full.
    std::vector<int> elements;
    for (const Json& e : cls["elements"].array) elements.push_back(static_cast<int>(e.number));
    EXPECT_EQ(elements,
              std::vector<int>(table.classes[c].elements.begin(), table.classes[c].elements.end()));
  }
  ASSERT_EQ(json["irreps"].array.size(), table.irreps.size());
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    const Json& irrep = json["irreps"][i];
    EXPECT_EQ(irrep.Keys(), (std::vector<std::string>{"name", "dimension", "values", "functions"}));
    EXPECT_EQ(irrep["functions"].Keys(),
              (std::vector<std::string>{"linear", "rotations", "quadratic", "cubic"}));
    EXPECT_EQ(irrep["name"].string, IrrepLabelText(table.irreps[i].label));
    EXPECT_EQ(irrep["dimension"].number, table.irreps[i].dimension);
    // One value per class, in the order of the classes compared above. The size has to be settled
    // first, because the loop indexes the JSON array by the core's class count.
    ASSERT_EQ(irrep["values"].array.size(), table.classes.size());
    for (std::size_t c = 0; c < table.classes.size(); ++c) {
      ExpectExact(irrep["values"][c], table.irreps[i].values[c]);
    }
  }
}

// Every part of a label in both spellings: the class's size, the power, the mirror's subscript
// and primes, the axis or plane; the representation's index, parity and primes.
TEST(TablesCliTest, LabelsAreSpeltForReadersAndForLatex) {
  using L = core::ClassLabel;
  // Each case names only the parts of the label it sets and leaves the others at their defaults,
  // so a case also shows that an unset part prints nothing. The class size is written before the
  // symbol only when it exceeds 1: size 12 gives "12C5²", while size 1 gives "E", "i" or "C2(z)".
  struct ClassCase {
    core::ConjugacyClass cls;
    const char* text;
    const char* latex;
  };
  const ClassCase classes[] = {
      {{.label = {}, .size = 1}, "E", "E"},
      {{.label = {.kind = L::Kind::kRotation, .n = 5, .power = 2}, .size = 12},
       "12C5²",
       "12C_{5}^{2}"},
      {{.label = {.kind = L::Kind::kRotoreflection, .n = 10, .power = 3}, .size = 12},
       "12S10³",
       "12S_{10}^{3}"},
      {{.label = {.kind = L::Kind::kInversion}, .size = 1}, "i", "i"},
      {{.label = {.kind = L::Kind::kReflection}, .size = 15}, "15σ", "15\\sigma"},
      {{.label = {.kind = L::Kind::kReflection, .plane = L::Plane::kHorizontal}, .size = 3},
       "3σh",
       "3\\sigma_{h}"},
      {{.label = {.kind = L::Kind::kReflection,
                  .plane = L::Plane::kVertical,
                  .primes = 1,
                  .direction = L::Direction::kYZ},
        .size = 1},
       "σv′(yz)",
       "\\sigma_{v}'(yz)"},
      {{.label = {.kind = L::Kind::kRotation, .n = 2, .direction = L::Direction::kZ}, .size = 1},
       "C2(z)",
       "C_{2}(z)"},
  };
  for (const ClassCase& c : classes) {
    EXPECT_EQ(ClassLabelText(c.cls), c.text);
    EXPECT_EQ(ClassLabelText(c.cls, kLatexSpelling), c.latex) << c.text;
  }
  using P = core::IrrepLabel::Parity;
  struct IrrepCase {
    // Three spellings of one label are held apart. The key is plain ASCII with apostrophes, the
    // text uses the prime characters, and LaTeX puts index and parity in a subscript but keeps the
    // apostrophes. Two primes are two apostrophes in the key, A'', but the single character ″ in
    // the text.
    core::IrrepLabel label;
    const char* key;
    const char* text;
    const char* latex;
  };
  const IrrepCase irreps[] = {
      {{.letter = 'T', .index = 1, .parity = P::kUngerade}, "T1u", "T1u", "T_{1u}"},
      {{.letter = 'E'}, "E", "E", "E"},
      {{.letter = 'H', .parity = P::kGerade}, "Hg", "Hg", "H_{g}"},
      {{.letter = 'A', .primes = 1}, "A'", "A′", "A'"},
      {{.letter = 'A', .primes = 2}, "A''", "A″", "A''"},
  };
  for (const IrrepCase& c : irreps) {
    EXPECT_EQ(core::MullikenKey(c.label), c.key);
    EXPECT_EQ(IrrepLabelText(c.label), c.text) << c.key;
    EXPECT_EQ(IrrepLabelText(c.label, kLatexSpelling), c.latex) << c.key;
  }
}

TEST(TablesCliTest, JsonClassesAndCharactersAreTheComputedTables) {
  for (const Group group : tables::kGroups) {
    const std::string g = group == Group::kI ? "I" : "Ih";
    SCOPED_TRACE(g);
    const core::CharacterTable table = core::GroupCharacterTable(Ops(), group);
    const Json characters = JsonOf("characters " + g);
    EXPECT_EQ(characters.Keys(),
              (std::vector<std::string>{"format_version", "group", "classes", "irreps"}));
    EXPECT_EQ(characters["group"].string, g);
    ExpectSameTable(characters, table);
    const Json classes = JsonOf("classes " + std::string(group == Group::kI ? "235" : "2/M3-5-"));
    EXPECT_EQ(classes["classes"].array.size(), table.classes.size());
  }
  // Elements by number or by symbol in either notation choose their classes.
  const Json chosen = JsonOf("classes ih 13 'S10(7)(1-12)' 'M(4 5)' 75");
  // Four elements are asked for and three classes come back, because two of the four are conjugate
  // and a class is listed once however many of its elements are named. The group is typed as "ih",
  // so its case does not matter either.
  ASSERT_EQ(chosen["classes"].array.size(), 3u);
  EXPECT_EQ(chosen["classes"][0]["name"].string, "12C5");
  EXPECT_EQ(chosen["classes"][1]["name"].string, "12S10³");
  EXPECT_EQ(chosen["classes"][2]["name"].string, "15σ");
}

// The conjugates of every element are its class, each given by the x that make x·g·x⁻¹ it:
// every element of the group once over the class, as many to each conjugate.
TEST(TablesCliTest, ClassStepsConjugateEveryElementByTheWholeGroup) {
  const tables::GroupTables& t = support::TestTables();
  for (const Group group : tables::kGroups) {
    const core::CharacterTable table = core::GroupCharacterTable(Ops(), group);
    std::string request = "classes " + GroupWord(group);
    for (int e = 1; e <= table.order; ++e) request += " " + std::to_string(e);
    const Json steps = JsonOf(request + " --steps")["steps"];
    ASSERT_EQ(steps.array.size(), static_cast<std::size_t>(table.order));
    for (const Json& step : steps.array) {
      const auto g = static_cast<tables::Element>(step["element"].number);
      SCOPED_TRACE(g);
      const core::ConjugacyClass& cls = table.classes[static_cast<std::size_t>(table.ClassOf(g))];
      // The conjugates are kept in the order listed, because that order is compared with the
      // class's own, while the conjugators go into a set that swallows repeats. If some x were
      // listed twice, the set would come out smaller than the group and the last check would fail.
      std::vector<tables::Element> conjugates;
      std::set<tables::Element> conjugators;
      for (const Json& conjugation : step["conjugates"].array) {
        const auto h = static_cast<tables::Element>(conjugation["conjugate"].number);
        conjugates.push_back(h);
        EXPECT_EQ(conjugation["by"].array.size(), static_cast<std::size_t>(table.order / cls.size));
        for (const Json& by : conjugation["by"].array) {
          const auto x = static_cast<tables::Element>(by.number);
          // The conjugation is worked out again from the multiplication table, x·g first and then
          // times x⁻¹, so the answer is not judged by the code that produced it. Taking x⁻¹·g·x
          // instead would pair conjugates with the wrong conjugators.
          EXPECT_EQ(t.Product(t.Product(x, g), t.Inverse(x)), h) << x;
          conjugators.insert(x);
        }
      }
      EXPECT_EQ(conjugates, cls.elements);
      EXPECT_EQ(conjugators.size(), static_cast<std::size_t>(table.order));
    }
  }
}

// An irrep restricted to an entry takes on each of the entry's classes the value of the group's
// class holding it, and its steps come to the correlation table's decomposition, a real E joined
// from a complex pair divided by twice the entry's order.
TEST(TablesCliTest, RestrictedCharacterStepsComeToTheCorrelation) {
  for (const Group group : tables::kGroups) {
    const bool ih = group == Group::kIh;
    const core::CharacterTable table = core::GroupCharacterTable(Ops(), group);
    // Entry 0 is the whole group. Among the others, C5, C3, S10, T and Th have pairs of complex
    // conjugate irreps that are shown joined as one real E, while D5d, D5, C3v, C2 and Cs have
    // real irreps only. Both kinds of divisor tested below therefore occur.
    const std::vector<std::string> entries =
        ih ? std::vector<std::string>{"0", "D5d", "C5", "S10", "C3v", "Th", "Cs"}
           : std::vector<std::string>{"0", "D5", "C5", "C3", "T", "C2"};
    for (const std::string& entry : entries) {
      for (const core::Irrep& irrep : table.irreps) {
        const std::string request =
            "correlate " + GroupWord(group) + " " + entry + " " + irrep.name + " --steps";
        SCOPED_TRACE(request);
        const Json answer = JsonOf(request);
        const Json& restriction = answer["restriction"];
        EXPECT_EQ(restriction["irrep"].string, irrep.name);
        const Json& classes = answer["table"]["classes"];
        ASSERT_EQ(restriction["character"].array.size(), classes.array.size());
        for (std::size_t k = 0; k < classes.array.size(); ++k) {
          // One element of each class is enough, because a character is constant on a class. The
          // subgroup's elements keep the numbers they have in the full group, which is why the
          // full group's ClassOf can be asked about them.
          const auto e = static_cast<tables::Element>(classes[k]["elements"][0].number);
          ExpectExact(restriction["character"][k],
                      irrep.values[static_cast<std::size_t>(table.ClassOf(e))]);
        }
        // The correlation in the same answer is the yardstick for the steps. It lists only the
        // irreps that do occur, so one that is missing here counts as multiplicity 0 further down.
        const std::map<std::string, int> correlated = answer["correlation"][irrep.name].Counts();
        // The order of the entry is added up from its class sizes, as JSON does not give it as a
        // member. For D5d the sizes come to 20, so the divisors allowed below are 20 and 40.
        std::int64_t order = 0;
        for (const Json& cls : classes.array) order += cls["size"].number;
        ASSERT_EQ(restriction["steps"].array.size(), answer["table"]["irreps"].array.size());
        for (const Json& step : restriction["steps"].array) {
          SCOPED_TRACE(step["irrep"].string);
          // The written terms are read back and added exactly, as a + b√5, with no rounding.
          // Equality can therefore be demanded even where the √5 parts have to cancel.
          core::QuadraticNumber sum;
          for (const Json& term : step["terms"].array)
            sum = sum + core::ParseQuadraticNumber(term["text"].string);
          EXPECT_EQ(core::ParseQuadraticNumber(step["sum"]["text"].string), sum);
          const auto found = correlated.find(step["irrep"].string);
          const int expected = found == correlated.end() ? 0 : found->second;
          EXPECT_EQ(step["multiplicity"].number, expected);
          EXPECT_TRUE(step["divisor"].number == order || step["divisor"].number == 2 * order);
          EXPECT_EQ(sum,
                    core::QuadraticNumber(expected * static_cast<int>(step["divisor"].number)));
        }
      }
    }
  }
}

TEST(TablesCliTest, JsonCorrelationsCoverEveryEntryOfBothGroups) {
  const tables::GroupTables& tables = support::TestTables();
  for (const Group group : tables::kGroups) {
    const std::string g = group == Group::kI ? "I" : "Ih";
    const core::CharacterTable table = core::GroupCharacterTable(Ops(), group);
    const Json all = JsonOf("correlate " + g + " all");
    EXPECT_EQ(all.Keys(), (std::vector<std::string>{"format_version", "group", "correlations"}));
    ASSERT_EQ(static_cast<int>(all["correlations"].array.size()), tables.SubgroupCount(group));
    for (int entry = 1; entry <= tables.SubgroupCount(group); ++entry) {
      SCOPED_TRACE(g + " entry " + std::to_string(entry));
      const Json& json = all["correlations"][static_cast<std::size_t>(entry - 1)];
      // An item of the list has neither format_version, which stands once at the top of the
      // answer, nor any other member of its own. The single correlation asked for below has the
      // same members after the version.
      EXPECT_EQ(json.Keys(),
                (std::vector<std::string>{"group", "entry", "names", "type", "axes", "table",
                                          "correlation", "conjugate_entries"}));
      EXPECT_EQ(json["entry"].number, entry);
      EXPECT_EQ(json["names"]["international"].string,
                tables.SubgroupName(tables::Notation::kInternational, entry));
      EXPECT_EQ(json["names"]["schoenflies"].string,
                tables.SubgroupName(tables::Notation::kSchoenflies, entry));
      // The core is asked for the same entry with the same group table, and every part of the item
      // is compared with its result: the type, the axes text, the subgroup's table, the
      // restrictions and the conjugates.
      const core::Correlation c = core::Correlate(Ops(), group, table, entry);
      EXPECT_EQ(json["type"].string, core::TypeName(c.subgroup.type));
      EXPECT_EQ(json["axes"].string, AxesText(c.subgroup.type));
      ExpectSameTable(json["table"], c.subgroup);
      ASSERT_EQ(json["correlation"].object.size(), table.irreps.size());
      for (std::size_t i = 0; i < table.irreps.size(); ++i) {
        EXPECT_EQ(json["correlation"].object[i].first, IrrepLabelText(table.irreps[i].label));
        // The restriction is counted in the subgroup's table, because its parts are irreps of the
        // subgroup. The member name checked just above is an irrep of the full group.
        EXPECT_EQ(json["correlation"].object[i].second.Counts(),
                  CoreCounts(c.subgroup, c.restrictions[i]));
      }
      std::vector<int> conjugates;
      for (const Json& e : json["conjugate_entries"].array)
        conjugates.push_back(static_cast<int>(e.number));
      EXPECT_EQ(conjugates, c.conjugate_entries);
    }
  }
  const Json one = JsonOf("correlate Ih 152");
  EXPECT_EQ(one.Keys(),
            (std::vector<std::string>{"format_version", "group", "entry", "names", "type", "axes",
                                      "table", "correlation", "conjugate_entries"}));
  EXPECT_EQ(one["type"].string, "D5d");
  // The dimensions add up: T1u has three and splits into A2u, one, and E1u, two. With z along the
  // five-fold axis these are z by itself and the pair x, y.
  EXPECT_EQ(one["correlation"]["T1u"].Counts(),
            (std::map<std::string, int>{{"A2u", 1}, {"E1u", 1}}));
}

// One table per class of conjugate entries, from its lowest-numbered entry; the whole group,
// entry 0, is a class of its own and correlates each representation with itself.
TEST(TablesCliTest, CorrelationsByClassTakeOneEntryOfEachClass) {
  const tables::GroupTables& tables = support::TestTables();
  for (const Group group : tables::kGroups) {
    const std::string g = GroupWord(group);
    SCOPED_TRACE(g);
    // The list is taken as a value of its own, so it outlives the temporary answer it is picked
    // from.
    const Json by_class = JsonOf("correlate " + g + " all --classes")["correlations"];
    EXPECT_EQ(by_class.array.size(), group == Group::kI ? 9u : 22u);
    std::vector<int> seen;
    for (const Json& json : by_class.array) {
      std::vector<int> conjugates;
      for (const Json& e : json["conjugate_entries"].array)
        conjugates.push_back(static_cast<int>(e.number));
      ASSERT_FALSE(conjugates.empty());
      EXPECT_EQ(json["entry"].number, *std::min_element(conjugates.begin(), conjugates.end()));
      seen.insert(seen.end(), conjugates.begin(), conjugates.end());
    }
    std::sort(seen.begin(), seen.end());
    std::vector<int> every(static_cast<std::size_t>(tables.SubgroupCount(group)) + 1);
    std::iota(every.begin(), every.end(), 0);
    EXPECT_EQ(seen, every);  // each entry in exactly one class
    // The whole group has to come last, after all its proper subgroups. Its names are those of the
    // group itself and not of a numbered subgroup.
    const Json& whole = by_class.array.back();
    EXPECT_EQ(whole["entry"].number, 0);
    EXPECT_EQ(whole["type"].string, g);
    EXPECT_EQ(whole["names"]["schoenflies"].string, g);
    for (const auto& [irrep, restriction] : whole["correlation"].object) {
      EXPECT_EQ(restriction.Counts(), (std::map<std::string, int>{{irrep, 1}}));
    }
  }
  const Outcome text = Tables("correlate Ih all --classes");
  EXPECT_NE(text.out.find("Ih, entry 0: 2/M3-5- / Ih, type Ih, order 120\n"), std::string::npos);
  EXPECT_NE(text.out.find("Ih, entry 152: "), std::string::npos);
  // Entry 153 belongs to a class that has a lower-numbered entry, so it gets no report of its own.
  // It may still be named among the conjugates of the report that stands for it.
  EXPECT_EQ(text.out.find("Ih, entry 153: "), std::string::npos);
}

// The functions chemists' tables print beside Ih and beside D5d (entry 152, z its five-fold
// axis), as JSON writes them and as the text's columns show them.
TEST(TablesCliTest, FunctionsAreThePublishedOnesInJsonAndText) {
  using Lists = std::map<std::string, std::vector<std::string>>;
  // Picks the row of one irrep and gathers its four lists of functions under their keys. A key
  // enters the map only with its first function, so an empty list and a missing key look alike to
  // the checks below; ExpectSameTable is where the keys themselves are compared. An unknown irrep
  // is recorded as a failure and yields an empty map.
  const auto functions = [](const Json& table, const std::string& irrep) {
    for (const Json& entry : table["irreps"].array) {
      if (entry["name"].string != irrep) continue;
      Lists lists;
      for (const auto& [key, list] : entry["functions"].object) {
        for (const Json& f : list.array) lists[key].push_back(f.string);
      }
      return lists;
    }
    ADD_FAILURE() << "no " << irrep;
    return Lists{};
  };
  const Json ih = JsonOf("characters Ih");
  EXPECT_EQ(functions(ih, "T1u")["linear"], (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(functions(ih, "T1g")["rotations"], (std::vector<std::string>{"Rx", "Ry", "Rz"}));
  EXPECT_EQ(functions(ih, "Ag")["quadratic"], (std::vector<std::string>{"x^2+y^2+z^2"}));
  // JSON writes products and powers out with * and ^, one string to a function, while the text
  // prints the same things as x² and xy in brackets. A set of partners is one list here, five
  // functions for Hg.
  EXPECT_EQ(functions(ih, "Hg")["quadratic"],
            (std::vector<std::string>{"x^2-y^2", "x*y", "x*z", "2*z^2-x^2-y^2", "y*z"}));
  EXPECT_EQ(functions(ih, "T1u")["cubic"],
            (std::vector<std::string>{"x^3+x*y^2+x*z^2", "x^2*y+y^3+y*z^2", "x^2*z+y^2*z+z^3"}));
  EXPECT_EQ(functions(ih, "Gu")["cubic"].size(), 4u);
  // There is nothing left for Hu: the ten cubic functions are used up by T1u with 3, T2u with 3
  // and Gu with 4.
  EXPECT_EQ(functions(ih, "Hu")["cubic"], (std::vector<std::string>{}));

  const Json d5d = JsonOf("correlate Ih 152")["table"];
  EXPECT_EQ(functions(d5d, "A2u")["linear"], (std::vector<std::string>{"z"}));
  EXPECT_EQ(functions(d5d, "E1u")["linear"], (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(functions(d5d, "A2g")["rotations"], (std::vector<std::string>{"Rz"}));
  EXPECT_EQ(functions(d5d, "E1g")["rotations"], (std::vector<std::string>{"Rx", "Ry"}));
  // In D5d the z axis is distinct, so x²+y² and z² are invariant each by itself, where Ih has only
  // their sum. The six quadratic functions divide into A1g 2, E1g 2 and E2g 2.
  EXPECT_EQ(functions(d5d, "A1g")["quadratic"], (std::vector<std::string>{"x^2+y^2", "z^2"}));
  EXPECT_EQ(functions(d5d, "E2g")["quadratic"], (std::vector<std::string>{"x^2-y^2", "x*y"}));
  EXPECT_EQ(functions(d5d, "E2u")["cubic"],
            (std::vector<std::string>{"x^3-3*x*y^2", "3*x^2*y-y^3", "x^2*z-y^2*z", "x*y*z"}));

  const std::string text = Tables("correlate Ih 152").out;
  EXPECT_NE(text.find("Linear, rotations"), std::string::npos);
  // The patterns fix the row's name and its functions and allow any run of spaces between the
  // columns, so a change of column widths does not break them. The leading \n ties the irrep's
  // name to the start of a line.
  EXPECT_TRUE(std::regex_search(text, std::regex("\\nA1g .* x²\\+y², z²\\n")));
  EXPECT_TRUE(std::regex_search(text, std::regex("\\nE1g .*\\(Rx, Ry\\) +\\(xz, yz\\)\\n")));
  EXPECT_TRUE(
      std::regex_search(text, std::regex("\\nE2u .*\\(x³-3xy², 3x²y-y³, x²z-y²z, xyz\\)\\n")));
}

// The axes text of an entry speaks only of what the entry holds: no inversion, mirror or
// rotoreflection in a rotation group, and every representation it names is one of the entry's.
TEST(TablesCliTest, AxesTextNamesOnlyWhatTheEntryHas) {
  const std::regex irrep_name(R"((^|[^A-Za-z0-9])([ABET][1-3][gu]?)($|[^A-Za-z0-9]))");
  const std::regex improper("inversion|mirror|σ|S[0-9]");
  for (const Group group : tables::kGroups) {
    const Json all = JsonOf("correlate " + GroupWord(group) + " all");
    for (const Json& entry : all.array) {
      const std::string& axes = entry["axes"].string;
      SCOPED_TRACE(GroupWord(group) + " entry " + std::to_string(entry["entry"].number) + ": " +
                   axes);
      std::set<std::string> irreps;
      for (const Json& irrep : entry["table"]["irreps"].array) irreps.insert(irrep["name"].string);
      for (auto m = std::sregex_iterator(axes.begin(), axes.end(), irrep_name);
           m != std::sregex_iterator(); ++m) {
        EXPECT_EQ(irreps.count((*m)[2]), 1u) << (*m)[2];
      }
      // A rotation group's classes are E and rotations Cn.
      const std::regex rotation("[0-9]*(E|C[0-9].*)");
      bool proper = true;
      for (const Json& cls : entry["table"]["classes"].array)
        proper = proper && std::regex_match(cls["name"].string, rotation);
      EXPECT_TRUE(proper || group == Group::kIh);
      if (proper) {
        EXPECT_FALSE(std::regex_search(axes, improper));
      }
    }
  }
}

TEST(TablesCliTest, JsonReductionsProductsVibrationsAndSplittings) {
  // The dimensions confirm the list: 2 + 9 + 12 + 24 + 40 for the g irreps and 1 + 12 + 15 + 24 +
  // 35 for the u irreps make 174, which is 3·60 motions less 3 translations and 3 rotations.
  const Json c60 = JsonOf("vibrations Ih c60");
  EXPECT_EQ(c60["gamma_vib"].Counts(), (std::map<std::string, int>{{"Ag", 2},
                                                                   {"T1g", 3},
                                                                   {"T2g", 4},
                                                                   {"Gg", 6},
                                                                   {"Hg", 8},
                                                                   {"Au", 1},
                                                                   {"T1u", 4},
                                                                   {"T2u", 5},
                                                                   {"Gu", 6},
                                                                   {"Hu", 7}}));
  // A vibration is infrared active when it transforms as x, y or z, which in Ih is T1u, and Raman
  // active when it transforms as a quadratic function, which is Ag and Hg. Both lists are
  // therefore selections from gamma_vib with the multiplicities unchanged.
  EXPECT_EQ(c60["ir_active"].Counts(), (std::map<std::string, int>{{"T1u", 4}}));
  EXPECT_EQ(c60["raman_active"].Counts(), (std::map<std::string, int>{{"Ag", 2}, {"Hg", 8}}));
  EXPECT_TRUE(c60.Has("gamma_3n"));
  const Json vertices = JsonOf("reduce Ih vertices");
  // The dimensions 1 + 5 + 3 + 3 give the 12 vertices, and that same 12 is the character at the
  // identity, which leaves every vertex in place.
  EXPECT_EQ(vertices["decomposition"].Counts(),
            (std::map<std::string, int>{{"Ag", 1}, {"Hg", 1}, {"T1u", 1}, {"T2u", 1}}));
  EXPECT_EQ(vertices["character"][0]["a"].string, "12");
  // T1u typed in, in the class order of characters, in two spellings.
  const Json typed = JsonOf("reduce Ih '3,(1+√5)/2,(1-sqrt5)/2,0,-1,-3,(-1+√5)/2,-phi,0,1'");
  // The typed operand mixes √5, sqrt5 and phi and is quoted because of the brackets, which the
  // shell would otherwise take for itself. The values must be exact: a rounded 1.618 would not
  // reduce to whole multiplicities.
  EXPECT_EQ(typed["decomposition"].Counts(), (std::map<std::string, int>{{"T1u", 1}}));
  EXPECT_EQ(typed["character"][1]["b"].string, "1/2");
  // The value's text is the one the text format prints, without the --decimal suffix.
  for (const char* decimal : {"", " --decimal"}) {
    const Json value = JsonOf(std::string("reduce Ih 4,-1,-1,1,0,4,-1,-1,1,0") + decimal);
    EXPECT_EQ(value["character"][1]["text"].string, "-1") << decimal;
    const Json golden = JsonOf(std::string("characters Ih") + decimal);
    EXPECT_EQ(golden["irreps"][1]["values"][1]["text"].string, "(1+√5)/2") << decimal;
    EXPECT_EQ(golden["irreps"][1]["values"][2]["text"].string, "(1-√5)/2") << decimal;
  }
  // The full square of T1u has dimension 9 = 1 + 3 + 5. The symmetric part keeps Ag and Hg, 6 =
  // 3·4/2, and the antisymmetric part is T1g, 3 = 3·2/2.
  EXPECT_EQ(JsonOf("product Ih T1u T1u")["decomposition"].Counts(),
            (std::map<std::string, int>{{"Ag", 1}, {"T1g", 1}, {"Hg", 1}}));
  EXPECT_EQ(JsonOf("product Ih T1u T1u --symmetric")["decomposition"].Counts(),
            (std::map<std::string, int>{{"Ag", 1}, {"Hg", 1}}));
  // The irrep is typed in lower case and still found. The antisymmetric square of H has dimension
  // 5·4/2 = 10, made up of 3 + 3 + 4.
  EXPECT_EQ(JsonOf("product I h h --antisymmetric")["decomposition"].Counts(),
            (std::map<std::string, int>{{"T1", 1}, {"T2", 1}, {"G", 1}}));
  const Json l6 = JsonOf("splitting Ih 6");
  EXPECT_EQ(l6.Keys(), (std::vector<std::string>{"format_version", "group", "l", "character",
                                                 "decomposition"}));
  // Degree l has 2l + 1 functions, so l = 6 splits into 1 + 3 + 4 + 5 = 13. By the same rule the
  // character at the identity for l = 12 is 25.
  EXPECT_EQ(l6["decomposition"].Counts(),
            (std::map<std::string, int>{{"Ag", 1}, {"T1g", 1}, {"Gg", 1}, {"Hg", 1}}));
  EXPECT_EQ(JsonOf("splitting I 12")["character"][0]["a"].string, "25");
}

// The written-out terms of each irrep add up to the sum shown, and the sum over the divisor is
// the multiplicity the request without --steps gives: reduce of every atom set and of typed
// characters, splittings, and vibrations' Γ3N, in both groups.
TEST(TablesCliTest, StepsComeToTheMultiplicitiesOfThePlainRequest) {
  for (const tables::Group group : tables::kGroups) {
    const bool ih = group == tables::Group::kIh;
    const std::string g = GroupWord(group);
    // Each request with the member that holds what its steps reduce to.
    std::vector<std::pair<std::string, std::string>> requests = {
        {"reduce " + g + (ih ? " 5,0,0,-1,1,5,0,0,-1,1" : " 4,-1,-1,1,0"), "decomposition"},
        {"reduce " + g +
             (ih ? " '3,(1+√5)/2,(1-√5)/2,0,-1,-3,(-1+√5)/2,-phi,0,1'"
                 : " '3,(1+√5)/2,(1-√5)/2,0,-1'"),
         "decomposition"}};
    // Each named atom set is asked for twice over, as a permutation of its points and as motions
    // of its atoms. The steps of vibrations reduce the motions with translations and rotations
    // still in them, so they are compared with gamma_3n and not with gamma_vib.
    for (const core::AtomSet set : core::kAtomSets) {
      const std::string name(core::AtomSetName(set));
      requests.emplace_back("reduce " + g + " " + name, "decomposition");
      requests.emplace_back("vibrations " + g + " " + name, "gamma_3n");
    }
    for (const int l : {0, 1, 5, 6, 30}) {
      requests.emplace_back("splitting " + g + " " + std::to_string(l), "decomposition");
    }
    for (const auto& [request, member] : requests) {
      SCOPED_TRACE(request);
      // The multiplicities come from a separate run without --steps, so the worked steps are held
      // against the ordinary answer and not against another part of the same one.
      const std::map<std::string, int> plain = JsonOf(request)[member].Counts();
      const Json steps = JsonOf(request + " --steps")["steps"];
      // Every irrep of the group has a step, also those that do not occur at all. Such an irrep
      // shows a sum and a multiplicity of 0.
      ASSERT_EQ(steps.array.size(), ih ? 10U : 5U);
      for (const Json& step : steps.array) {
        SCOPED_TRACE(step["irrep"].string);
        core::QuadraticNumber sum;
        for (const Json& term : step["terms"].array)
          sum = sum + core::ParseQuadraticNumber(term["text"].string);
        const core::QuadraticNumber shown = core::ParseQuadraticNumber(step["sum"]["text"].string);
        EXPECT_EQ(shown, sum);
        EXPECT_EQ(step["divisor"].number, ih ? 120 : 60);
        const auto found = plain.find(step["irrep"].string);
        const int expected = found == plain.end() ? 0 : found->second;
        EXPECT_EQ(step["multiplicity"].number, expected);
        EXPECT_EQ(shown, core::QuadraticNumber(expected * (ih ? 120 : 60)));
      }
    }
  }
  // The text writes each term as the class size, the character's value and the irrep's; for
  // vibrations the character of Γ3N comes first.
  const std::string vibrations = Tables("vibrations I vertices --steps").out;
  // Worked from the vertices: the identity keeps 12 points with 3 motions each, which makes 36. A
  // five-fold rotation keeps the two vertices on its axis, and 2·(1+√5)/2 = 1+√5. Rotations about
  // three-fold and two-fold axes leave no vertex in place, hence the two zeros.
  EXPECT_NE(vibrations.find("χ  36  1+√5  1-√5   0     0\n"), std::string::npos) << vibrations;
  // Terms that vanish are written as well, so the reader sees one product for each class. A factor
  // that is a sum or negative is put in brackets.
  EXPECT_NE(vibrations.find("n(H) = (1·36·5 + 12·(1+√5)·0 + 12·(1-√5)·0 + 20·0·(-1) + 15·0·1)"),
            std::string::npos);
  EXPECT_NE(Tables("reduce I vertices --steps")
                .out.find("n(A) = (1·12·1 + 12·2·1 + 12·2·1 + 20·0·1 + 15·0·1) / 60 = 60/60 = 1\n"),
            std::string::npos);
  // This line would be wider than the page, so it is broken after the equals sign and the result
  // goes on indented by two spaces. The wanted string holds that line break on purpose.
  EXPECT_NE(
      Tables("reduce I faces --steps")
          .out.find("n(T1) = (1·20·3 + 12·0·((1+√5)/2) + 12·0·((1-√5)/2) + 20·2·0 + 15·0·(-1)) / "
                    "60 =\n  60/60 = 1\n"),
      std::string::npos);
}

TEST(TablesCliTest, TextMarkdownAndLatexWriteTheSameTable) {
  const Outcome text = Tables("characters I");
  ASSERT_EQ(text.status, 0) << text.err;
  // The functions' columns follow the characters, in blocks of their own where the table is
  // wider than 80 columns, each block repeating the representations.
  EXPECT_NE(text.out.find("I   E  12C5      12C5²     20C3  15C2  Linear, rotations\n"),
            std::string::npos)
      << text.out;
  // In I, the group without inversion, the coordinates and the rotations belong to the same irrep,
  // so one cell holds both sets with a semicolon between them. In Ih they fall to T1u and T1g.
  EXPECT_NE(text.out.find("T1  3  (1+√5)/2  (1-√5)/2  0     -1    (x, y, z); (Rx, Ry, Rz)\n"),
            std::string::npos)
      << text.out;
  // H has neither linear functions nor rotations, and its row ends right after the last character:
  // empty cells at the end of a text line leave no trailing spaces.
  EXPECT_NE(text.out.find("H   5  0         0         -1    1\n"), std::string::npos) << text.out;

  const Outcome markdown = Tables("characters I --format markdown");
  ASSERT_EQ(markdown.status, 0);
  EXPECT_NE(markdown.out.find("| I | E | 12C5 | 12C5² | 20C3 | 15C2 | Linear, rotations | "
                              "Quadratic | Cubic |\n| --- | ---: |"),
            std::string::npos)
      << markdown.out;
  // Markdown needs the same number of cells in each row, so the two empty lists of G still have
  // their bars before the cubic functions.
  EXPECT_NE(markdown.out.find("| G | 4 | -1 | -1 | 1 | 0 |  |  | (2x³"), std::string::npos)
      << markdown.out;

  const Outcome latex = Tables("characters Ih --format latex");
  ASSERT_EQ(latex.status, 0);
  // One column for the row names, a rule, and ten columns for the ten classes of Ih. The functions
  // are not among them, as their blocks come after the characters.
  EXPECT_NE(latex.out.find("\\begin{tabular}{l|cccccccccc}"), std::string::npos) << latex.out;
  EXPECT_NE(latex.out.find("$T_{1u}$ & $3$ & $\\frac{1+\\sqrt{5}}{2}$ & $\\frac{1-\\sqrt{5}}{2}$ & "
                           "$0$ & $-1$ & $-3$"),
            std::string::npos)
      << latex.out;
  EXPECT_NE(latex.out.find("$I_{h}$ & $E$ & $12C_{5}$ & $12C_{5}^{2}$"), std::string::npos);
  // One math cell holds the linear functions and the rotations, an empty list no math at all.
  EXPECT_NE(latex.out.find("$T_{1u}$ & ($x$, $y$, $z$) &  \\\\"), std::string::npos) << latex.out;
  EXPECT_NE(latex.out.find("$T_{1u}$ & ($x^3+xy^2+xz^2$, $x^2y+y^3+yz^2$, "), std::string::npos)
      << latex.out;
  EXPECT_NE(latex.out.find("$T_{1g}$ & ($R_x$, $R_y$, $R_z$) &  \\\\"), std::string::npos)
      << latex.out;
  const Outcome rotation_group = Tables("characters I --format latex");
  EXPECT_NE(rotation_group.out.find(" & ($x$, $y$, $z$); ($R_x$, $R_y$, $R_z$) \\\\"),
            std::string::npos)
      << rotation_group.out;
  EXPECT_NE(latex.out.find("\\end{tabular}"), std::string::npos);

  // A broad pass over the remaining subcommands that looks at no particular content, only for
  // success, a clean error stream and more than 40 bytes of output, which an empty table or a lone
  // heading would not reach.
  for (const char* arguments :
       {"classes Ih", "reduce I faces", "product Ih Gu Hg", "vibrations I edges", "splitting Ih 9",
        "correlate Ih 130", "correlate I all"}) {
    for (const char* format : {"text", "markdown", "latex"}) {
      SCOPED_TRACE(std::string(arguments) + " " + format);
      const Outcome run = Tables(std::string(arguments) + " --format " + format);
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_GT(run.out.size(), 40u);
      EXPECT_EQ(run.err, "");
    }
  }
  const Outcome correlation = Tables("correlate Ih 130");
  // The dimensions agree: Hg has 5 and goes into one A1g and two Eg, 1 + 2·2.
  EXPECT_NE(correlation.out.find("Hg   A1g + 2Eg\n"), std::string::npos) << correlation.out;
  EXPECT_NE(
      correlation.out.find("Conjugate entries in Ih: 130 131 132 133 134 135 136 137 138 139\n"),
      std::string::npos);
  EXPECT_NE(correlation.out.find("131        3-(2 3 7)M     D3d(2 3 7)\n"), std::string::npos)
      << correlation.out;
}

TEST(TablesCliTest, DecimalsAndSymbolsOnRequest) {
  const Outcome decimal = Tables("characters I --decimal");
  // The approximation stands in brackets after the exact value and does not replace it, rounded to
  // three decimals.
  EXPECT_NE(decimal.out.find("(1+√5)/2 (1.618)"), std::string::npos) << decimal.out;
  EXPECT_NE(decimal.out.find("(1-√5)/2 (-0.618)"), std::string::npos);
  const Outcome symbols = Tables("classes I 13 --notation international");
  EXPECT_NE(symbols.out.find("5(1-12), 5(4)(3-10)"), std::string::npos) << symbols.out;
  const Outcome schoenflies = Tables("correlate Ih 59 --notation schoenflies");
  // The chemists' names beside the program's symbols: its I and C1 read as i and E, its entry 59
  // (named I like the rotation group) as Ci, a mirror M(4 5) as σ(4 5) and its entry as Cs(4 5).
  EXPECT_NE(schoenflies.out.find("i      i\n"), std::string::npos) << schoenflies.out;
  EXPECT_NE(schoenflies.out.find("entry 59: 1- / Ci, type Ci"), std::string::npos);
  EXPECT_NE(schoenflies.out.find("59         1-             Ci\n"), std::string::npos);
  const Outcome mirror = Tables("correlate Ih 60 --notation schoenflies");
  EXPECT_NE(mirror.out.find("entry 60: M(4 5) / Cs(4 5), type Cs"), std::string::npos)
      << mirror.out;
  EXPECT_NE(mirror.out.find("σh     σ(4 5)\n"), std::string::npos) << mirror.out;
  const Outcome rotations = Tables("correlate Ih 163");
  EXPECT_NE(rotations.out.find("entry 163: 235 / I, type I"), std::string::npos);
}

TEST(TablesCliTest, WrongArgumentsGiveOneLineAndStatusTwo) {
  // A case holds the words after the program's name and a part of the message it must give. Only a
  // part, so the lists that end some messages can grow with the program without touching the case.
  struct Case {
    const char* arguments;
    const char* says;
  };
  const Case cases[] = {
      {"", "no subcommand"},
      {"tables Ih", "unknown subcommand 'tables' (classes, characters, "},
      {"charaters Ih", "unknown subcommand 'charaters'; did you mean 'characters'? (classes, "},
      {"vibration Ih c60", "did you mean 'vibrations'?"},
      {"characters Ihh", "unknown group 'Ihh'; did you mean 'Ih'? (I, Ih, 235, "},
      {"characters", "needs a group"},
      {"characters Oh", "unknown group 'Oh'"},
      {"characters Ih extra", "too many operands"},
      {"reduce Ih", "too few operands"},
      {"characters Ih --format pdf", "unknown format 'pdf'"},
      {"characters Ih --notation greek", "unknown notation 'greek'"},
      {"characters Ih --colour", "unknown option '--colour'"},
      {"classes I 61", "no element '61' in I"},
      {"classes Ih 'X(1 2)'", "no element of Ih is written 'X(1 2)'"},
      {"reduce Ih 1,2,3", "has 10 values, one per class, not 3"},
      {"reduce I 2,0,0,0,0", "not the character of a representation"},
      {"reduce I 1,1,x,1,1", "cannot read 'x'"},
      {"product Ih T1u Q", "unknown irreducible representation of Ih 'Q' (Ag, T1g, "},
      {"product Ih T1u T1x", "'T1x'; did you mean 'T1g'?"},
      {"product Ih T1u T1u --symmetric --antisymmetric", "--symmetric and --antisymmetric exclude"},
      {"characters Ih --format json --format text", "--format given twice"},
      {"characters Ih --notation 1 --notation 2", "--notation given twice"},
      {"reduce Ih -phi,0,0,0,0,0,0,0,0,0", "unknown option '-phi,0,0,0,0,0,0,0,0,0'"},
      {"classes I i", "no element of I is written 'i'"},
      {"product Ih T1u T2u --symmetric", "a square takes one representation twice"},
      {"characters Ih --symmetric", "--symmetric and --antisymmetric belong to product"},
      {"vibrations Ih benzene", "unknown atom set 'benzene' (vertices, edges, faces, c60, "},
      {"vibrations Ih c70", "unknown atom set 'c70'; did you mean 'c60'?"},
      {"vibrations Ih vertices+c70", "unknown atom set 'c70'"},
      {"vibrations Ih 0*vertices", "cannot read '0*vertices' as a multiple"},
      {"vibrations Ih 3*general", "too many atoms in '3*general': at most 240"},
      {"vibrations I orbit120", "I has no orbit of 120 points"},
      {"vibrations Ih 12,2,2,0,0,0,0,0,0,4", "vibrations takes atoms"},
      {"splitting Ih -1", "no degree '-1'"},
      {"splitting Ih 101", "no degree '101'"},
      {"correlate I 59", "no subgroup entry '59' in I (0, the whole group, to 58, or all)"},
      {"correlate Ih D5x", "no subgroup 'D5x' in Ih; did you mean 'D5'? (an entry 0 to 163"},
      {"correlate I D5d", "no subgroup 'D5d' in I; did you mean 'D5'?"},
      {"lattice Ih 3", "too many operands"},
      {"characters Ih --classes", "--classes belongs to correlate and lattice"},
      {"correlate Ih 152 --classes", "--classes takes correlate all, not one entry"},
      {"reduce Ih vertices --format svg", "only lattice draws in dot or svg"},
      {"matrices Ih", "too few operands"},
      {"matrices Ih T3", "unknown irreducible representation of Ih 'T3'"},
      {"matrices I T1 61", "no element '61' in I"},
      {"salc Ih benzene", "unknown atom set 'benzene'"},
      {"coupling Ih T1u", "too few operands"},
      {"coupling I T1 T3", "unknown irreducible representation of I 'T3'"},
      {"jahn-teller Ih T3u", "unknown irreducible representation of Ih 'T3u'"},
      {"characters Ih --atoms c60", "--atoms belongs to jahn-teller"},
      {"product Ih T1u T1u --steps",
       "--steps belongs to classes, reduce, vibrations, splitting and correlate"},
      {"classes Ih --steps", "classes --steps works out the class of an element"},
      {"correlate Ih all Hg", "an IRREP goes with one entry, not all"},
      {"correlate Ih 152 --steps", "correlate --steps reduces an IRREP restricted to the entry"},
      {"correlate Ih 152 Hx --steps", "Hx"},
      {"jahn-teller Ih Hg --atoms", "--atoms needs a value"},
      {"jahn-teller Ih Hg --atoms benzene", "unknown atom set 'benzene'"},
      {"jahn-teller Ih Hg --atoms 12,0,0,0,0,0,0,0,0,0", "--atoms takes atoms (vertices, "},
      {"jahn-teller Ih Hg --atoms c60 --atoms=faces", "--atoms given twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = Tables(c.arguments);
    // Status 2 stands for a request that was refused, status 1 for output that could not be
    // written, which another test checks. Nothing may reach standard output, so a script that
    // pipes the result gets no half-finished table.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("icosahedral-tables: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// Every subcommand takes the operands its usage line names: one fewer or one more is refused
// with that line.
TEST(TablesCliTest, EverySubcommandCountsItsOperands) {
  for (const Subcommand& subcommand : Subcommands()) {
    const std::string name(subcommand.name);
    SCOPED_TRACE(name);
    // The expected usage line is put together from the program's own list of subcommands, so a new
    // one is covered as soon as it is in that list. The space before the operands is left out
    // where there are none, which keeps the text free of a double space.
    const std::string usage =
        "usage: icosahedral-tables " + name + " GROUP" + (subcommand.operands.empty() ? "" : " ") +
        std::string(subcommand.operands) + "; try 'icosahedral-tables --help'\n";
    // The words are just "1" repeated and need not make sense to the subcommand. That works
    // because the operands are counted before any of them is read; otherwise another message would
    // come first.
    const auto operands = [](std::size_t n) {
      std::string words;
      for (std::size_t k = 0; k < n; ++k) words += " 1";
      return words;
    };
    // A subcommand that needs no operand cannot be given too few. The guard also keeps the
    // subtraction from going below zero, which as an unsigned count would ask for a huge number of
    // words.
    if (subcommand.fewest > 0) {
      const Outcome few = Tables(name + " I" + operands(subcommand.fewest - 1));
      EXPECT_EQ(few.status, 2);
      EXPECT_EQ(few.err, "icosahedral-tables: too few operands: " + usage);
    }
    const Outcome many = Tables(name + " I" + operands(subcommand.most + 1));
    EXPECT_EQ(many.status, 2);
    EXPECT_EQ(many.err, "icosahedral-tables: too many operands: " + usage);
  }
}

TEST(TablesCliTest, HelpListsEverySubcommandAndVersionNamesTheProgram) {
  const Outcome help = Tables("--help");
  EXPECT_EQ(help.status, 0);
  for (const Subcommand& subcommand : Subcommands()) {
    // The line break and the two spaces tie the match to the start of an entry, so a subcommand
    // merely mentioned in running text does not count.
    const std::string synopsis = "\n  " + std::string(subcommand.name) + " GROUP" +
                                 (subcommand.operands.empty() ? "" : " ") +
                                 std::string(subcommand.operands);
    EXPECT_NE(help.out.find(synopsis), std::string::npos) << subcommand.name;
  }
  // --help wins over a request that would otherwise be carried out, and prints the same text as it
  // does alone.
  EXPECT_EQ(Tables("characters Ih --help").out, help.out);
  // Its example character is one.
  std::smatch example;
  // The sample character is taken out of the help text itself and reduced in the group named
  // beside it, so the help cannot go on showing a character that the program refuses.
  ASSERT_TRUE(std::regex_search(help.out, example, std::regex("such as ([-0-9,]+) in (Ih?)\\n")));
  const Outcome reduced = Tables("reduce " + example[2].str() + " " + example[1].str());
  EXPECT_EQ(reduced.status, 0) << reduced.err;
  const Outcome version = Tables("--version");
  EXPECT_EQ(version.status, 0);
  // ICO_VERSION is a string literal set by the build and joined to its neighbours by the compiler,
  // so the check follows the version without being edited.
  EXPECT_EQ(version.out, "icosahedral-tables " ICO_VERSION "\n");
}

// An operand pasted by mistake is echoed cut, wherever the refusal names it.
TEST(TablesCliTest, LongOperandsAreEchoedCut) {
  const std::string pasted(100000, 'x');
  // The first bytes of the argument, an option's "--" among them, then the cut.
  const std::string shown = std::string(text::kEchoedBytes - 2, 'x') + "...'";
  // The long word is tried in every position that a message may quote: subcommand, element, irrep,
  // character, subgroup, option name and option value.
  for (const std::string& line :
       {pasted + " I", "classes " + pasted, "classes Ih " + pasted, "product Ih T1u " + pasted,
        "reduce Ih " + pasted, "correlate I " + pasted, "--" + pasted + " classes I",
        "--format " + pasted + " classes I"}) {
    const Outcome run = Tables(line);
    // Only the beginning of the request goes into the trace, since the whole of it would put
    // 100000 characters into the log with each failure.
    SCOPED_TRACE(line.substr(0, 20));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(shown), std::string::npos) << run.err.substr(0, 200);
    EXPECT_LT(run.err.size(), 400u);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
  }
}

// Output that cannot be written, past the stream's buffer or within it, is no success.
TEST(TablesCliTest, LostOutputGivesOneLineWithTheReasonAndStatusOne) {
  // Two ways of losing the output: /dev/full opens normally and refuses each write, while >&-
  // starts the program with its standard output already closed. The reasons are the system's own
  // words for the two errors.
  const std::pair<const char*, const char*> targets[] = {{">/dev/full", "No space left on device"},
                                                         {">&-", "Bad file descriptor"}};
  for (const auto& [redirection, reason] : targets) {
    // The list mixes long answers with short ones. A long one overruns the stream's buffer and
    // fails while it is being written. One as short as --version fits into it, so the loss shows
    // only when the buffer is flushed at the end, and the program has to check that too.
    for (const char* request : {"correlate Ih all", "lattice Ih --format svg",
                                "salc Ih c60 --format json", "classes I", "--help", "--version"}) {
      // The redirection can simply be added to the request because the words go through a shell,
      // which is also why operands with brackets are quoted in these tests.
      const Outcome run = Tables(std::string(request) + " " + redirection);
      EXPECT_EQ(run.status, 1) << request << " " << redirection;
      EXPECT_EQ(run.err, std::string("icosahedral-tables: cannot write to standard output: ") +
                             reason + "\n")
          << request << " " << redirection;
    }
  }
}

TEST(TablesCliTest, DataFileIsFoundAsTheTeachingProgramFindsIt) {
  // An otherwise empty working folder, so the data file cannot be found by being in the current
  // directory. Each run here has to get it some other way.
  const std::filesystem::path empty = std::filesystem::path(ICO_BUILD_DIR) / "tables_cli_empty";
  std::filesystem::create_directories(empty);
  const Outcome found =
      Tables("characters I", empty.string(), "ICOSAHEDRAL_DATA='" ICO_DATA_DIR "'");
  EXPECT_EQ(found.status, 0) << found.err;
  // Run from its build folder, it reads the source tree's copy last, as the README's examples
  // run from the repository root.
  const Outcome from_source =
      Tables("characters I", empty.string(), "ICOSAHEDRAL_DATA=/nonexistent");
  EXPECT_EQ(from_source.status, 0) << from_source.err;
  EXPECT_EQ(from_source.out, found.out);
  // A copy elsewhere is no build's program: it does not look in the source tree.
  const std::filesystem::path copy = empty / "icosahedral-tables";
  // The folder stays behind after a run, so a copy from an earlier one is overwritten. Without
  // that option the copy would throw the second time the test is run.
  std::filesystem::copy_file(ICO_TABLES_BINARY, copy,
                             std::filesystem::copy_options::overwrite_existing);
  const std::string run = "cd '" + empty.string() + "' && ICOSAHEDRAL_DATA=/nonexistent '" +
                          copy.string() + "' characters I >/dev/null 2>&1";
  // If the data file is installed on this machine, the copied program would rightly find it there
  // and succeed, so the refusal can be checked only where it is absent.
  if (!std::filesystem::exists(ICO_INSTALLED_DATA_DIR "/MTABLE.DTA")) {
    const int status = std::system(run.c_str());
    // std::system returns a wait status and not the exit code, so WIFEXITED has to be asked before
    // WEXITSTATUS means anything.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
  }
}

// The examples as printed: the README's from the top folder with the program in its build
// folder, the manual's as an installed program runs them, its data found through the
// environment. Output redirected to a file goes nowhere.
TEST(TablesCliTest, EveryExampleOfTheReadmeAndTheManualRuns) {
  // A file that cannot be opened gives an empty list without an error of its own. The minimum
  // number of examples asked for below is what turns that into a failure.
  const auto lines = [](const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
  };
  // Prepares a printed example for the shell: a trailing comment is cut off and the target of a
  // redirection becomes /dev/null, so that no example leaves a file behind. A run ended by a
  // signal gives -1, which no exit code equals.
  const auto run = [](std::string command, const std::string& folder, const char* env) {
    command = std::regex_replace(command, std::regex(" *#.*$"), "");
    command = std::regex_replace(command, std::regex("> *\\S+"), ">/dev/null");
    // env -u removes an ICOSAHEDRAL_DATA set in the developer's own shell, so an example cannot
    // succeed thanks to a setting its reader does not have.
    const std::string shell = "cd '" + folder + "' && env -u ICOSAHEDRAL_DATA " + env + " " +
                              command + " >/dev/null 2>&1";
    const int status = std::system(shell.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  int examples = 0;
  const std::string program = "build/icosahedral-tables ";
  for (const std::string& line : lines(ICO_SOURCE_DIR "/README.md")) {
    // Only a line that begins with the program's path counts as an example, so a mention inside a
    // sentence is passed over. The path is then replaced by the binary under test, which may lie
    // in another build folder.
    if (line.rfind(program, 0) != 0) continue;
    SCOPED_TRACE(line);
    ++examples;
    EXPECT_EQ(run("'" ICO_TABLES_BINARY "' " + line.substr(program.size()), ICO_SOURCE_DIR, ""), 0);
  }
  // Without a minimum the test would pass with nothing run if the README began to write its
  // examples in another way. The same holds for the manual's count below.
  EXPECT_GE(examples, 10);
  // The manual's by an installed program, in a folder of its own, with nothing set.
  const std::filesystem::path tree = std::filesystem::temp_directory_path() /
                                     ("ico-tables-examples-" + std::to_string(::getpid()));
  std::filesystem::remove_all(tree);
  const std::string install = "cmake --install '" ICO_BUILD_DIR "' --prefix '" +
                              (tree / "installed").string() + "' >/dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0);
  const std::string installed = (tree / "installed" / "bin" / "icosahedral-tables").string();
  bool in_examples = false;
  examples = 0;
  // The flag is set at the EXAMPLES heading and stays set to the end of the page, so commands
  // shown before that section are not run. The page writes its hyphens as \-, which has to become
  // a plain - before the shell sees the line.
  for (std::string line : lines(ICO_SOURCE_DIR "/docs/icosahedral-tables.1")) {
    if (line == ".SH EXAMPLES") in_examples = true;
    if (!in_examples || line.rfind("icosahedral-tables ", 0) != 0) continue;
    line = std::regex_replace(line, std::regex("\\\\-"), "-");
    SCOPED_TRACE(line);
    ++examples;
    EXPECT_EQ(run("'" + installed + "'" + line.substr(line.find(' ')), tree.string(), ""), 0);
  }
  EXPECT_GE(examples, 5);
  std::filesystem::remove_all(tree);
}

// The names a chemist types: each request reads as the one beside it.
TEST(TablesCliTest, GroupsSubgroupsAndElementsGoByTheirOtherNames) {
  // The left request must print exactly what the right one prints, byte for byte, so the typed
  // name may not show up in the output. The pairs cover groups, elements, subgroups, the two
  // Unicode forms of phi, sums such as -1+4 for 3, "--" before a leading minus, and an option
  // repeated with the same meaning.
  const std::pair<const char*, const char*> kSame[] = {
      {"characters 532", "characters I"},
      {"characters y", "characters I"},
      {"characters m-3-5", "characters Ih"},
      {"characters -5-3m", "characters Ih"},
      {"characters M35", "characters Ih"},
      {"characters Yh", "characters Ih"},
      {"characters I_h", "characters Ih"},
      {"classes Ih E i", "classes Ih 1 61"},
      {"correlate Ih d5d", "correlate Ih D5d"},
      {"correlate Ih '5-(1-12)M'", "correlate Ih 152"},
      {"correlate Ih 'D5d(1-12)'", "correlate Ih 152"},
      {"correlate Ih 1-", "correlate Ih 59"},
      {"correlate Ih 'M(4 5)'", "correlate Ih 60"},
      {"correlate Ih 'Cs(4 5)'", "correlate Ih 60"},
      {"correlate Ih Ci --format json", "correlate Ih 59 --format json"},
      {"correlate Ih I --format json", "correlate Ih 163 --format json"},
      {"correlate Ih Ih --format json", "correlate Ih 0 --format json"},
      {"correlate I '3(1 4 3)'", "correlate I 2"},
      {"reduce Ih -- -1+4,phi,1-phi,0,-1,-3,phi-1,-phi,0,1",
       "reduce Ih 3,phi,1-phi,0,-1,-3,phi-1,-phi,0,1"},
      {"reduce Ih 3,ϕ,1-ϕ,0,-1,-3,ϕ-1,-ϕ,0,1", "reduce Ih 3,φ,1-φ,0,-1,-3,φ-1,-φ,0,1"},
      {"-- characters Ih", "characters Ih"},
      {"product Ih T1u T1u --symmetric --symmetric", "product Ih T1u T1u --symmetric"},
  };
  for (const auto& [typed, meant] : kSame) {
    SCOPED_TRACE(typed);
    const Outcome run = Tables(typed);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Tables(meant).out);
  }
  // The pairs above only show that two requests agree. This one also fixes what the character
  // typed after "--" reduces to.
  EXPECT_NE(Tables("reduce Ih -- -1+4,phi,1-phi,0,-1,-3,phi-1,-phi,0,1").out.find("Γ = T1u "),
            std::string::npos);
  // After "--" even a word like an option is an operand.
  EXPECT_NE(Tables("reduce Ih -- --help").err.find("unknown atom set '--help'"), std::string::npos);
  const Outcome by_type = Tables("correlate Ih D5d");
  // The report is wrapped to the width of the page, so it is unwrapped before the comparison, and
  // the expected sentence does not depend on where its lines break. Position 0 demands that the
  // report opens with this text.
  EXPECT_EQ(support::Unwrapped(by_type.out)
                .rfind("Ih, entry 152: 5-(1-12)M / D5d(1-12), type D5d, order 20\n"
                       "Entry 152 is the lowest-numbered of type D5d; every subgroup of "
                       "that type is one of its conjugates.\n",
                       0),
            0u)
      << by_type.out;
  // Entry 0, the whole group, correlates each representation with itself.
  const Json whole = JsonOf("correlate I 0");
  // The whole group is conjugate only to itself, so the list holds the one entry 0.
  EXPECT_EQ(whole["conjugate_entries"].array.size(), 1u);
  for (const auto& [irrep, parts] : whole["correlation"].object) {
    EXPECT_EQ(parts.Counts(), (std::map<std::string, int>{{irrep, 1}}));
  }
}

// Asked for by type, a subgroup is the lowest entry of it, and its conjugates are every entry
// of that type: what the report says when it picks one.
TEST(TablesCliTest, EachTypeIsOneClassOfConjugatesStartingAtTheEntryItNames) {
  for (const char* group : {"I", "Ih"}) {
    SCOPED_TRACE(group);
    const Json all = JsonOf(std::string("correlate ") + group + " all");
    std::map<std::string, std::vector<std::int64_t>> entries_of_type;
    for (const Json& entry : all.array) {
      entries_of_type[entry["type"].string].push_back(entry["entry"].number);
    }
    for (const auto& [type, entries] : entries_of_type) {
      SCOPED_TRACE(type);
      const Json named = JsonOf(std::string("correlate ") + group + " " + type);
      EXPECT_EQ(named["entry"].number, entries.front());
      std::vector<std::int64_t> conjugates;
      for (const Json& e : named["conjugate_entries"].array) conjugates.push_back(e.number);
      EXPECT_EQ(conjugates, entries);
    }
  }
}

TEST(TablesCliTest, ManualPageRendersAndDocumentsEverySubcommandAndOption) {
  const std::string page_path = ICO_SOURCE_DIR "/docs/icosahedral-tables.1";
  if (std::system("command -v man >/dev/null") == 0) {
    // The order of the redirections matters: standard error is first pointed at the pipe, and only
    // then is the rendered page thrown away. The other way round, the warnings would be lost as
    // well and the test could never see one.
    std::FILE* pipe =
        popen(("MANWIDTH=80 man --warnings -l '" + page_path + "' 2>&1 >/dev/null").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string warnings;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) warnings += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(warnings, "");
  }
  std::ifstream in(page_path);
  std::stringstream text;
  text << in.rdbuf();
  std::string page = text.str();
  // Takes the backslash out of each \- and leaves the hyphen, so that option names can be searched
  // for as they are typed. The search goes on from the same position, where the hyphen now stands.
  for (std::size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at))
    page.erase(at, 1);
  const std::string usage = Tables("--help").out;
  // The options are collected from the help text, so one that is added to the program and its help
  // has to be described in the manual as well. The character required before the hyphens keeps a
  // match from starting in the middle of a word.
  const std::regex option("(^|[ ,])(--[a-z][a-z-]*)");
  for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option);
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[2];
    // The option must stand in bold at the start of a macro line, as an entry of the page, and has
    // to be followed by a space or the end of the line. An option that is the beginning of a
    // longer one is therefore not satisfied by it.
    EXPECT_TRUE(std::regex_search(page, std::regex("\\.B[IR]? " + name + "( |\\n)"))) << name;
  }
  // SUBCOMMANDS holds one entry per subcommand the program has, in its order.
  const std::size_t from = page.find(".SH SUBCOMMANDS\n");
  // The section runs to the next heading. If there is none, the end is npos and the substring
  // simply reaches to the end of the page.
  const std::size_t to = page.find("\n.SH ", from + 1);
  ASSERT_NE(from, std::string::npos);
  const std::string section = page.substr(from, to - from);
  const std::regex entry("\\.TP\n\\.B ([a-z][a-z-]*) ");  // names such as jahn-teller
  std::vector<std::string> documented;
  for (auto it = std::sregex_iterator(section.begin(), section.end(), entry);
       it != std::sregex_iterator(); ++it) {
    documented.push_back((*it)[1]);
  }
  std::vector<std::string> subcommands;
  for (const Subcommand& subcommand : Subcommands()) subcommands.emplace_back(subcommand.name);
  // Comparing the two lists as wholes catches a subcommand that is undocumented, one that is
  // documented but gone, and one that is out of order.
  EXPECT_EQ(documented, subcommands);
}

// ----- the subgroup lattice, the representations as matrices and the symmetry-adapted sets

std::vector<std::pair<int, int>> EdgesOf(const Json& json) {
  std::vector<std::pair<int, int>> edges;
  // In JSON an edge is an array of exactly two numbers, the lower node first. That matches the
  // pairs the other overload makes from the core's edges, so the two lists can be compared
  // directly, order included.
  for (const Json& edge : json["edges"].array) {
    EXPECT_EQ(edge.array.size(), 2u);
    edges.push_back({static_cast<int>(edge[0].number), static_cast<int>(edge[1].number)});
  }
  return edges;
}

// The core uses the same edge type for the lattice of entries and for that of classes, so this one
// overload serves both levels.
std::vector<std::pair<int, int>> EdgesOf(const std::vector<core::LatticeEdge>& lattice_edges) {
  std::vector<std::pair<int, int>> edges;
  for (const core::LatticeEdge& e : lattice_edges) edges.push_back({e.lower, e.upper});
  return edges;
}

TEST(TablesCliTest, JsonLatticeIsTheCoresAtEntryAndClassLevel) {
  for (const Group group : tables::kGroups) {
    SCOPED_TRACE(GroupWord(group));
    const tables::GroupTables& t = support::TestTables();
    const core::SubgroupLattice lattice = core::BuildSubgroupLattice(t, group);
    const Json entries = JsonOf("lattice " + GroupWord(group));
    EXPECT_EQ(entries.Keys(),
              (std::vector<std::string>{"format_version", "group", "nodes", "edges"}));
    ASSERT_EQ(entries["nodes"].array.size(), lattice.nodes.size());
    for (std::size_t n = 0; n < lattice.nodes.size(); ++n) {
      const Json& node = entries["nodes"][n];
      const int entry = lattice.nodes[n].entry;
      EXPECT_EQ(node.Keys(), (std::vector<std::string>{"entry", "order", "names", "type"}));
      EXPECT_EQ(node["entry"].number, entry);
      EXPECT_EQ(node["order"].number, lattice.nodes[n].order);
      EXPECT_EQ(node["type"].string, core::TypeName(lattice.nodes[n].type));
      // Entry 0 has no subgroup name, as the numbered names begin at 1, so its names are taken
      // from the group.
      EXPECT_EQ(node["names"]["schoenflies"].string,
                entry == 0 ? t.GroupName(group, tables::Notation::kSchoenflies)
                           : t.SubgroupName(tables::Notation::kSchoenflies, entry));
      EXPECT_EQ(node["names"]["international"].string,
                entry == 0 ? t.GroupName(group, tables::Notation::kInternational)
                           : t.SubgroupName(tables::Notation::kInternational, entry));
    }
    EXPECT_EQ(EdgesOf(entries), EdgesOf(lattice.edges));

    // The lattice of classes is built from the lattice of entries and not from the tables alone,
    // so the latter has to exist first. Its nodes have other members in JSON: a class number and
    // the list of its entries in place of one entry with its names.
    const core::ClassLattice classes = core::BuildClassLattice(t, lattice);
    const Json by_class = JsonOf("lattice " + GroupWord(group) + " --classes");
    ASSERT_EQ(by_class["nodes"].array.size(), classes.classes.size());
    for (std::size_t n = 0; n < classes.classes.size(); ++n) {
      const Json& node = by_class["nodes"][n];
      EXPECT_EQ(node.Keys(), (std::vector<std::string>{"class", "type", "order", "entries"}));
      EXPECT_EQ(node["class"].number, classes.classes[n].number);
      std::vector<int> members;
      for (const Json& e : node["entries"].array) members.push_back(static_cast<int>(e.number));
      EXPECT_EQ(members, classes.classes[n].entries);
    }
    EXPECT_EQ(EdgesOf(by_class), EdgesOf(classes.edges));
  }
}

TEST(TablesCliTest, LatticeDrawingsAreGraphvizSourceAndSvg) {
  const Outcome dot = Tables("lattice Ih --format dot");
  EXPECT_EQ(dot.status, 0) << dot.err;
  EXPECT_EQ(dot.out.rfind("digraph lattice {\n", 0), 0u);
  // Counting every > works only as long as no label or attribute in the drawing contains that
  // character. Each edge contributes exactly one.
  EXPECT_EQ(std::count(dot.out.begin(), dot.out.end(), '>'), 577);  // one "->" per edge
  const Outcome svg = Tables("lattice I --classes --format svg");
  EXPECT_EQ(svg.status, 0) << svg.err;
  EXPECT_EQ(svg.out.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.out.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"297mm\""),
            std::string::npos);
  // One digit followed by the closing quote admits only node-1 to node-9, which suits the nine
  // classes of I. A drawing of Ih would need a wider pattern for its 22.
  const std::regex box("<g id=\"node-[1-9]\"><title>");
  EXPECT_EQ(std::distance(std::sregex_iterator(svg.out.begin(), svg.out.end(), box),
                          std::sregex_iterator()),
            9);
}

TEST(TablesCliTest, JsonMatricesOfEveryIrreducibleRepresentationOnEveryElement) {
  for (const Group group : tables::kGroups) {
    for (const core::IrrepMatrices& irrep : core::IrreducibleMatrices(Ops(), group)) {
      SCOPED_TRACE(GroupWord(group) + " " + irrep.name);
      const Json json = JsonOf("matrices " + GroupWord(group) + " " + irrep.name);
      EXPECT_EQ(json["irrep"].string, irrep.name);
      EXPECT_FALSE(json["basis"].string.empty());
      const Json& matrices = json["matrices"];
      ASSERT_EQ(matrices.object.size(), irrep.matrices.size());
      // Elements are numbered from 1, and JSON uses these numbers as member names, so the lookup
      // goes by the text "1", "2" and so on and not by position.
      for (std::size_t e = 1; e <= irrep.matrices.size(); ++e) {
        const Json& m = matrices[std::to_string(e)];
        ASSERT_EQ(m.array.size(), static_cast<std::size_t>(irrep.dimension));
        for (std::size_t r = 0; r < m.array.size(); ++r) {
          ASSERT_EQ(m[r].array.size(), static_cast<std::size_t>(irrep.dimension));
          for (std::size_t c = 0; c < m[r].array.size(); ++c)
            ExpectExact(m[r][c], irrep.Of(static_cast<int>(e))[r][c]);
        }
      }
    }
  }
  // One element, by number or by symbol.
  const Json mirror = JsonOf("matrices Ih T1u 'M(4 5)'");
  // Naming an element cuts the answer down to that element, and its symbol comes back as its
  // number: M(4 5) is 62. The -1 in the first corner says that this mirror reverses the first
  // basis function.
  EXPECT_EQ(mirror["matrices"].Keys(), (std::vector<std::string>{"62"}));
  ExpectExact(mirror["matrices"]["62"][0][0], -1);
  EXPECT_EQ(JsonOf("matrices I H 13")["matrices"].Keys(), (std::vector<std::string>{"13"}));
}

TEST(TablesCliTest, JsonSymmetryAdaptedCombinationsOfEverySet) {
  for (const Group group : tables::kGroups) {
    const core::CharacterTable table = core::GroupCharacterTable(Ops(), group);
    // Every set, and sums of them as the operand spells them and JSON names them.
    std::vector<std::pair<std::string, core::AtomSetSum>> sets;
    for (const core::AtomSet set : core::kAtomSets) sets.emplace_back(core::AtomSetName(set), set);
    // A sum may hold the same set twice, and its name is then a multiple, "2*vertices", in the
    // request and in the answer alike. Different sets are joined by a plus sign.
    sets.emplace_back("2*vertices",
                      core::AtomSetSum({core::AtomSet::kVertices, core::AtomSet::kVertices}));
    sets.emplace_back("faces+c60", core::AtomSetSum({core::AtomSet::kFaces, core::AtomSet::kC60}));
    for (const auto& [name, set] : sets) {
      SCOPED_TRACE(GroupWord(group) + " " + name);
      const Json json = JsonOf("salc " + GroupWord(group) + " " + name);
      EXPECT_EQ(json["objects"].string, name);
      // The points of a sum are all counted, so 2*vertices has 24 names and faces+c60 has 20 + 60
      // = 80. A set is not merged with its repeat.
      EXPECT_EQ(json["names"].array.size(), static_cast<std::size_t>(core::PointCount(set)));
      const auto parts = core::SymmetryAdaptedCombinations(Ops(), table, set);
      ASSERT_EQ(json["parts"].object.size(), parts.size());
      for (const core::SymmetryAdaptedPart& part : parts) {
        const Json& combinations = json["parts"][part.irrep];
        ASSERT_EQ(combinations.array.size(), part.combinations.size());
        for (std::size_t k = 0; k < part.combinations.size(); ++k) {
          // Each combination gives one coefficient for every point, zeros included, so a
          // coefficient's position says which point it belongs to.
          ASSERT_EQ(combinations[k].array.size(), part.combinations[k].coefficients.size());
          for (std::size_t p = 0; p < combinations[k].array.size(); ++p) {
            ExpectExact(combinations[k][p], part.combinations[k].coefficients[p]);
          }
          // "from" and "squared_norms" run parallel to "parts": under the same irrep, number k of
          // each belongs to combination k. The squared norm is kept exact, and it is up to the
          // reader to take the root.
          EXPECT_EQ(json["from"][part.irrep][k].number, part.combinations[k].from);
          ExpectExact(json["squared_norms"][part.irrep][k], part.combinations[k].squared_norm);
        }
      }
    }
  }
}

// The blocks as the core computes them, X = Y with their exchange and X ≠ Y without.
TEST(TablesCliTest, JsonCouplingIsTheCoresBlocks) {
  for (const auto& [group, x, y] : std::vector<std::tuple<Group, std::string, std::string>>{
           {Group::kIh, "Hg", "Hg"}, {Group::kI, "T1", "G"}, {Group::kIh, "Gu", "T2g"}}) {
    SCOPED_TRACE(x + " " + y);
    const Json json = JsonOf("coupling " + GroupWord(group) + " " + x + " " + y);
    EXPECT_EQ(json["x"].string, x);
    EXPECT_EQ(json["y"].string, y);
    const auto irreps = core::IrreducibleMatrices(Ops(), group);
    const auto blocks = core::CouplingBlocks(core::IrreducibleMatrix(Ops(), group, x),
                                             core::IrreducibleMatrix(Ops(), group, y), irreps);
    ASSERT_EQ(json["blocks"].array.size(), blocks.size());
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      const Json& block = json["blocks"][b];
      EXPECT_EQ(block["irrep"].string, blocks[b].irrep);
      EXPECT_EQ(block["occurrence"].number, blocks[b].occurrence);
      // Exchange has a meaning only when both factors are the same irrep: each block is then
      // symmetric or antisymmetric when the factors change places. For two different irreps the
      // member is absent, not empty or null, which the list of keys checks.
      if (x == y) {
        EXPECT_EQ(block["exchange"].string, blocks[b].exchange > 0 ? "symmetric" : "antisymmetric");
      } else {
        EXPECT_EQ(block.Keys(), (std::vector<std::string>{"irrep", "occurrence", "squared_norm",
                                                          "coefficients"}));
      }
      ExpectExact(block["squared_norm"], blocks[b].squared_norm);
      const auto& c = blocks[b].coefficients;
      // The coefficients are nested three deep, and each level's size is asserted before the next
      // index is used. A wrong shape thus ends the test with a message and does not read past an
      // array.
      ASSERT_EQ(block["coefficients"].array.size(), c.size());
      for (std::size_t i = 0; i < c.size(); ++i) {
        ASSERT_EQ(block["coefficients"][i].array.size(), c[i].size());
        for (std::size_t j = 0; j < c[i].size(); ++j) {
          ASSERT_EQ(block["coefficients"][i][j].array.size(), c[i][j].size());
          for (std::size_t k = 0; k < c[i][j].size(); ++k)
            ExpectExact(block["coefficients"][i][j][k], c[i][j][k]);
        }
      }
    }
  }
}

// The text names each block's factor, leaves out the rows of zeros and numbers the repeats.
TEST(TablesCliTest, TextCouplingShowsTheFactorOfEachBlock) {
  const Outcome run = Tables("coupling I H H");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(
      run.out.find("\nA, symmetric under exchange: squared norm 5/4, normalised by 1/√(5/4)\n"),
      std::string::npos)
      << run.out;
  // H is contained twice in H ⊗ H, as the dimensions show: 1 + 3 + 3 + 2·4 + 2·5 = 25. The number
  // in brackets tells the occurrences apart, and it is left off for an irrep that comes once, such
  // as A.
  EXPECT_NE(run.out.find("\nH (2), symmetric under exchange: "), std::string::npos) << run.out;
  // A's block is the invariant Σ eᵢ ⊗ eᵢ / nᵢ: five rows, not twenty-five.
  EXPECT_TRUE(
      std::regex_search(run.out, std::regex("\n1 1 +1\n2 2 +1\n3 3 +1\n4 4 +1/4\n5 5 +1/12\n")))
      << run.out;
  const Outcome vector = Tables("coupling I T1 T1");
  // The invariant of T1 ⊗ T1 is x⊗x + y⊗y + z⊗z, three terms of weight 1, which gives the squared
  // norm 3.
  EXPECT_NE(
      vector.out.find("\nA, symmetric under exchange: squared norm 3, normalised by 1/√(3)\n"),
      std::string::npos)
      << vector.out;
}

// Every term of both groups: the active vibrations and the subgroups of each are the core's,
// an atom set's modes are those vibrations gives, and a term of dimension 1 is answered too.
TEST(TablesCliTest, JahnTellerAnswersAreTheCoresWithTheModesOfVibrations) {
  for (const Group group : tables::kGroups) {
    const core::CharacterTable table = core::GroupCharacterTable(Ops(), group);
    const std::string g = GroupWord(group);
    // The vibrations are asked for once per group, ahead of the loop, because they do not depend
    // on the electronic term.
    const std::map<std::string, int> modes =
        JsonOf("vibrations " + g + " c60")["gamma_vib"].Counts();
    for (std::size_t i = 0; i < table.irreps.size(); ++i) {
      const std::string term = IrrepLabelText(table.irreps[i].label);
      SCOPED_TRACE(term);
      const Json json = JsonOf("jahn-teller " + g + " " + term + " --atoms c60");
      const core::Decomposition active = core::JahnTellerActive(Ops(), table, static_cast<int>(i));
      EXPECT_EQ(json["degenerate"].boolean, table.irreps[i].dimension > 1);
      EXPECT_EQ(json["atoms"].string, "c60");
      std::map<std::string, int> found;
      for (const Json& mode : json["active"].array) {
        const std::string irrep = mode["irrep"].string;
        found[irrep] = static_cast<int>(mode["multiplicity"].number);
        // An active irrep that the atom set has no vibration of is still listed, with 0 modes, so
        // that the reader can see the distortion exists but these atoms cannot carry it out.
        EXPECT_EQ(mode["modes"].number, modes.contains(irrep) ? modes.at(irrep) : 0) << irrep;
        const core::DistortionSubgroups subgroups = core::DistortionSubgroupsOf(
            support::TestTables(), group, table, table.IrrepIndex(irrep));
        // The kernel and the epikernels are classes of conjugate subgroups written in the same
        // form, so one helper reads the entry numbers of either.
        const auto entries = [](const Json& cls) {
          std::vector<int> numbers;
          for (const Json& entry : cls["entries"].array)
            numbers.push_back(static_cast<int>(entry.number));
          return numbers;
        };
        EXPECT_EQ(entries(mode["kernel"]), subgroups.kernel.entries);
        ASSERT_EQ(mode["epikernels"].array.size(), subgroups.epikernels.size());
        for (std::size_t k = 0; k < subgroups.epikernels.size(); ++k) {
          EXPECT_EQ(mode["epikernels"][k]["type"].string, TypeName(subgroups.epikernels[k].type));
          EXPECT_EQ(entries(mode["epikernels"][k]), subgroups.epikernels[k].entries);
        }
      }
      // The loop above only visits what the program listed. This comparison with the core's whole
      // decomposition also catches an active irrep that was left out, and for a term of dimension
      // 1 it demands an empty list.
      EXPECT_EQ(found, CoreCounts(table, active));
    }
  }
  const Outcome t1u = Tables("jahn-teller Ih T1u");
  EXPECT_NE(t1u.out.find("Jahn-Teller problem  T ⊗ h\n"), std::string::npos) << t1u.out;
  EXPECT_NE(t1u.out.find("Epikernel  D2h   8      105 106 107 108 109\n"), std::string::npos);
  // The symmetric square of H has dimension 15 = 1 + 4 + 2·5, that is A + G + 2H. A is dropped
  // because a totally symmetric distortion lowers no symmetry, which leaves g + 2h. For T1u the
  // same rule takes Ag from Ag + Hg and leaves the h above.
  EXPECT_EQ(JsonOf("jahn-teller I H")["problem"].string, "H ⊗ (g + 2h)");
  const Outcome a = Tables("jahn-teller Ih Ag");
  EXPECT_EQ(a.status, 0);
  EXPECT_NE(a.out.find("Ag is not degenerate: it has no Jahn-Teller effect."), std::string::npos);
}

// A reduction's heading names what is permuted as a reader would: the icosahedron's points by
// their name, C60's atoms by the molecule's, any other set or sum by its points.
TEST(TablesCliTest, ReductionsNameThePointsThatArePermuted) {
  const std::pair<const char*, const char*> cases[] = {
      {"vertices", "The 12 vertices permuted by Ih\n"},
      {"c60", "The 60 atoms of C60 permuted by Ih\n"},
      {"bonds66", "The 30 points of bonds66 permuted by Ih\n"},
      {"2*vertices", "The 24 points of 2*vertices permuted by Ih\n"},
  };
  for (const auto& [set, heading] : cases) {
    // Position 0 demands that the heading opens the output. The number in it is the count of
    // points, so a multiple names its total, 24 for twice the 12 vertices.
    EXPECT_EQ(Tables(std::string("reduce Ih ") + set).out.rfind(heading, 0), 0u) << set;
  }
}

TEST(TablesCliTest, TextOfTheLatticeMatricesAndCombinationsReadsBesideTheIcosahedron) {
  const Outcome lattice = Tables("lattice I");
  // The 59 are the 58 numbered entries and the group itself as entry 0. The covering inclusions
  // are the edges of the lattice, each between a subgroup and one that contains it with nothing in
  // between.
  EXPECT_NE(lattice.out.find("59 subgroups, 168 covering inclusions"), std::string::npos)
      << lattice.out;
  // The maximal subgroups wrap beside the entry; the names follow in a block of their own.
  EXPECT_TRUE(std::regex_search(lattice.out,
                                std::regex("\\n0 +I +60 +33 34 35 36 37 38 39 40 41 42 43 44 45 46 "
                                           "47 48 54 55 56 57\\n {20}58\\n1 +C1 +1 +-\\n")))
      << lattice.out;
  EXPECT_TRUE(std::regex_search(lattice.out, std::regex("\\n\\nEntry +International +Schoenflies\\n"
                                                        "-+\\n0 +235 +I\\n")));
  const Outcome classes = Tables("lattice Ih --classes --format markdown");
  // The columns are class, type, order, maximal subgroup classes and entries. The whole group is
  // the last class, number 22, and holds the single entry 0.
  EXPECT_NE(classes.out.find("| 22 | Ih | 120 | 18 19 20 21 | 0 |"), std::string::npos)
      << classes.out;
  const Outcome matrices = Tables("matrices I T1 2");
  EXPECT_NE(matrices.out.find("Basis: x, y, z"), std::string::npos) << matrices.out;
  // Element 2 is the half-turn about x: x stays, y and z change sign. Its trace 1 - 1 - 1 = -1 is
  // the character of T1 on the class 15C2.
  EXPECT_TRUE(std::regex_search(matrices.out, std::regex("\\n1 +0 +0\\n0 +-1 +0\\n0 +0 +-1\\n")))
      << matrices.out;
  const Outcome vertices = Tables("salc Ih vertices");
  // The invariant combination takes every vertex with coefficient 1, so its squared norm is 12 and
  // the factor 1/√(12). The line is longer than the page and has to be unwrapped before it can be
  // searched for.
  EXPECT_NE(support::Unwrapped(vertices.out)
                .find("from [1]: 1/√(12) ([1] + [2] + [3] + [4] + [5] + [6] + [7] + [8] + [9] + "
                      "[10] + [11] + "
                      "[12])\n"),
            std::string::npos)
      << vertices.out;
  EXPECT_NE(vertices.out.find("\nT1u: multiplicity 1, dimension 3, 3 combinations\n  from [1], "
                              "partner 1: 1/√(40+8√5) (2 [1] - 2 [2] + (1+√5) [4] +"),
            std::string::npos)
      << vertices.out;
  const Outcome latex = Tables("salc I c60 --format latex");
  EXPECT_EQ(latex.status, 0);
  EXPECT_NE(latex.out.find("$\\frac{1}{\\sqrt{60}}$ ($[1:2]$ $+[2:1]$ $+"), std::string::npos)
      << latex.out.substr(0, 400);
}

// ----- output that fits

// The requests of every subcommand, for both groups, one for each kind of operand.
std::vector<std::string> EveryKindOfRequest() {
  // The width, LaTeX and JSON tests all run this one list, so a request added here is covered by
  // the three of them. A request must succeed, must begin with its subcommand, which the JSON test
  // uses to pick the schema, and must not hold a --format or a bare "--", since the callers add a
  // format at the end.
  std::vector<std::string> requests;
  for (const Group group : tables::kGroups) {
    const std::string g = GroupWord(group);
    const bool ih = group == Group::kIh;
    const std::string vector = ih ? "T1u" : "T1";
    // The lines are written once for both groups and differ only in the names of the irreps, which
    // have a parity in Ih and none in I, and in the number of characters typed, ten against five.
    for (const std::string& line :
         std::vector<std::string>{"classes " + g,
                                  "classes " + g + " 13 2",
                                  "classes " + g + " 13 --notation international",
                                  "characters " + g,
                                  "characters " + g + " --decimal",
                                  "reduce " + g + " vertices",
                                  "reduce " + g + " edges",
                                  "reduce " + g + " faces",
                                  "reduce " + g + " c60",
                                  "reduce " + g + " c60 --steps",
                                  "classes " + g + " 2 --steps",
                                  "classes " + g + " 3 --steps --notation schoenflies",
                                  "reduce " + g + (ih ? " 5,0,0,-1,1,5,0,0,-1,1" : " 4,-1,-1,1,0"),
                                  "product " + g + " " + vector + " " + (ih ? "Hg" : "H"),
                                  "product " + g + " " + vector + " " + vector + " --symmetric",
                                  "product " + g + " " + vector + " " + vector + " --antisymmetric",
                                  "vibrations " + g + " vertices",
                                  "vibrations " + g + " c60",
                                  "splitting " + g + " 0",
                                  "splitting " + g + " 100",
                                  "splitting " + g + " 100 --steps",
                                  "vibrations " + g + " c60 --steps",
                                  "correlate " + g + " 1",
                                  "correlate " + g + " 49",
                                  "correlate " + g + " 54",
                                  "correlate " + g + " all",
                                  "correlate " + g + " all --classes",
                                  "correlate " + g + (ih ? " D5d Hg" : " C5 T1"),
                                  "correlate " + g + (ih ? " C5 T1u" : " C5 T1") + " --steps",
                                  "lattice " + g,
                                  "lattice " + g + " --classes",
                                  "matrices " + g + " " + vector,
                                  "matrices " + g + " " + (ih ? "Gu" : "G") + " 2",
                                  "matrices " + g + " " + (ih ? "Hg" : "H") + " 13 --decimal",
                                  "salc " + g + " vertices",
                                  "salc " + g + " edges",
                                  "salc " + g + " faces",
                                  "salc " + g + " c60",
                                  "coupling " + g + " " + vector + " " + vector,
                                  "coupling " + g + " " + (ih ? "Hg Hg" : "H H"),
                                  "coupling " + g + " " + (ih ? "Gu Hg" : "G H") + " --decimal",
                                  "jahn-teller " + g + " " + (ih ? "Hg" : "H"),
                                  "jahn-teller " + g + " " + vector + " --atoms c60",
                                  "jahn-teller " + g + " " + (ih ? "Au" : "A")}) {
      requests.push_back(line);
    }
    if (ih) {
      for (const char* entry : {"59", "60", "75", "90", "109", "130", "140", "152", "158"})
        requests.push_back("correlate Ih " + std::string(entry));
    }
  }
  return requests;
}

// Measures in characters, because that is what fills columns. In UTF-8 the bytes after a
// character's first have the form 10xxxxxx and are not counted: "√5" is four bytes but two
// columns. A tab or a double-width character would be counted as one.
std::size_t WidestLine(const std::string& text) {
  std::size_t widest = 0, width = 0;
  for (const char c : text) {
    if (c == '\n') {
      widest = std::max(widest, width);
      width = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++width;
    }
  }
  // The last line is taken into account here in case the text does not end with a line break, when
  // the loop has not compared it yet.
  return std::max(widest, width);
}

TEST(TablesCliTest, EveryTextOutputFitsEightyColumnsWhenNotATerminal) {
  for (const std::string& request : EveryKindOfRequest()) {
    SCOPED_TRACE(request);
    // COLUMNS is a terminal's: a pipe gets 80 columns whatever it says.
    const Outcome run = Tables(request, ICO_DATA_DIR, "COLUMNS=200");
    // An assertion, because the width of a failed run would say nothing: its standard output may
    // be empty and would pass.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_LE(WidestLine(run.out), 80u) << run.out;
  }
  const Outcome help = Tables("--help");
  EXPECT_LE(WidestLine(help.out), 80u) << help.out;
}

// On a terminal (a pseudo-terminal made by script(1)) the text fits the COLUMNS it is given.
TEST(TablesCliTest, TextFitsTheColumnsOfATerminal) {
  // The width depends on standard output being a terminal, which a pipe is not, so the test needs
  // script to stand in between. Where that is not installed the test is skipped and not failed.
  if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "no script(1)";
  for (const char* columns : {"50", "132"}) {
    SCOPED_TRACE(columns);
    // The option -c names the command, -q keeps script's own messages out, and -e passes on the
    // command's exit status, without which the pclose check below would not notice a failing
    // program. The typescript goes to /dev/null, and the output is read from the pipe.
    const std::string command = std::string("cd '" ICO_DATA_DIR "' && COLUMNS=") + columns +
                                " script -qec \"'" ICO_TABLES_BINARY "' lattice Ih\" /dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;  // the terminal's line ends are CR LF
    // The character is held as an int so that EOF stays distinct from every byte, including 0xFF.
    // The carriage returns are dropped because they would each count as a column.
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
      if (c != '\r') out += static_cast<char>(c);
    }
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_LE(WidestLine(out), static_cast<std::size_t>(std::stoi(columns))) << out;
    // At 132 columns the whole lattice is one block, at 50 the names are a second one.
    EXPECT_EQ(out.find("\nEntry  International") != std::string::npos,
              std::string(columns) == "50");
  }
}

// Every subcommand's LaTeX, for both groups and each kind of operand, compiles with pdflatex
// with nothing cut: no error and no line or table wider than the page beyond a point.
TEST(TablesCliTest, EveryLatexOutputCompilesWithNothingCut) {
  if (std::system("command -v pdflatex >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "pdflatex is not available";
  }
  const std::filesystem::path folder = std::filesystem::path(ICO_BUILD_DIR) / "tables_cli_latex";
  // Files of an earlier run must go first, because the compile step takes every .tex file in the
  // folder. One left over from a longer list would be compiled and judged too.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::vector<std::string> requests = EveryKindOfRequest();
  for (std::size_t n = 0; n < requests.size(); ++n) {
    const Outcome run = Tables(requests[n] + " --format latex");
    ASSERT_EQ(run.status, 0) << requests[n] << ": " << run.err;
    // The stream is a temporary and is closed at the end of the statement, so each file is
    // complete on disk before pdflatex starts. The file's number is the request's place in the
    // list, which leads back to it in the second loop.
    std::ofstream(folder / (std::to_string(n) + ".tex")) << run.out;
  }
  // One pdflatex for each file, four at a time. xargs returns a status other than 0 if any of them
  // fails, so a single check covers the whole list, and the loop below finds out which request it
  // was.
  const std::string compile = "cd '" + folder.string() +
                              "' && ls *.tex | xargs -P 4 -n 1 pdflatex -interaction=nonstopmode "
                              "-halt-on-error >/dev/null 2>&1";
  EXPECT_EQ(std::system(compile.c_str()), 0);
  // TeX reports a box that does not fit only as a note in its log and finishes successfully, so
  // the exit status does not show it. The first group catches the excess in points, in width or in
  // height.
  const std::regex overfull("Overfull \\\\[hv]box \\(([0-9.]+)pt too (wide|high)");
  for (std::size_t n = 0; n < requests.size(); ++n) {
    SCOPED_TRACE(requests[n]);
    const std::filesystem::path name = folder / std::to_string(n);
    EXPECT_TRUE(std::filesystem::exists(name.string() + ".pdf"));
    std::ifstream in(name.string() + ".log");
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    // TeX starts an error message with an exclamation mark at the beginning of a line. The excerpt
    // is put together only when the check fails, so the position handed to substr is then a real
    // one.
    EXPECT_EQ(log.find("\n!"), std::string::npos) << log.substr(log.find("\n!"), 400);
    for (auto it = std::sregex_iterator(log.begin(), log.end(), overfull);
         it != std::sregex_iterator(); ++it) {
      EXPECT_LT(std::stod((*it)[1]), 1.0) << (*it)[0];
    }
  }
}

// ----- the JSON contract

// The JSON section of the manual page, its escapes removed.
std::string ManualJsonSection() {
  std::ifstream in(ICO_SOURCE_DIR "/docs/icosahedral-tables.1");
  std::stringstream text;
  text << in.rdbuf();
  std::string page = text.str();
  for (std::size_t at = page.find('\\'); at != std::string::npos; at = page.find('\\', at)) {
    // Only the backslash is erased and the character after it stays. Where nothing is erased,
    // stepping on by one keeps the next search from finding the same backslash for ever.
    page.erase(at, page.compare(at, 2, "\\-") == 0 || page.compare(at, 2, "\\e") == 0 ? 1 : 0);
    ++at;
  }
  const std::size_t from = page.find(".SH JSON\n");
  // A page without the section gives an empty string, which the test asserts against before it
  // looks for any key. The section ends at the next heading, or at the end of the page if it is
  // the last.
  return from == std::string::npos ? "" : page.substr(from, page.find("\n.SH ", from + 1) - from);
}

// Every subcommand's answers, for both groups and each kind of operand, are valid against the
// schema docs/ ships for it; small ones are invalid as soon as an unknown key is planted in
// any of their objects (the schemas are strict), and every key the schemas name is in the
// manual page.
TEST(TablesCliTest, JsonAnswersFollowTheirSchemasAndTheManualNamesEveryKey) {
  // The check is made by a Python script with the jsonschema package, so a machine without them
  // skips the test. The other tests compare the JSON with the core and need neither.
  if (std::system("python3 -c 'import jsonschema' >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "python3 with jsonschema is not available";
  }
  const std::filesystem::path folder = std::filesystem::path(ICO_BUILD_DIR) / "tables_cli_json";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The manifest tells the script what to do, one line for each answer: the schema's file name, a
  // tab and the path of the answer, then for some a second tab and the word "plant".
  std::ofstream manifest(folder / "manifest.txt");
  int n = 0;
  for (const std::string& request : EveryKindOfRequest()) {
    const Outcome run = Tables(request + " --format json");
    ASSERT_EQ(run.status, 0) << request << ": " << run.err;
    const std::filesystem::path answer = folder / (std::to_string(++n) + ".json");
    std::ofstream(answer) << run.out;
    // The first word of the request names the schema, so "jahn-teller Ih Hg" is checked against
    // icosahedral-tables-jahn-teller.schema.json.
    const std::string subcommand = request.substr(0, request.find(' '));
    // Planting an unknown key means validating the answer again for each object in it, so it is
    // asked for only below 20000 bytes. Larger answers are validated once, as they are.
    manifest << "icosahedral-tables-" << subcommand << ".schema.json\t" << answer.string()
             << (run.out.size() < 20000 ? "\tplant" : "") << "\n";
  }
  // Closed by hand, because the script reads the file while this stream is still in scope, and
  // lines left in its buffer would be missing without any sign of it.
  manifest.close();
  // Standard error is joined to the pipe, so a traceback from Python ends up in the report and is
  // shown with the failure.
  std::FILE* pipe = popen(
      ("python3 '" ICO_SOURCE_DIR "/tests/tables_cli/validate_json.py' '" +
       std::string(ICO_SOURCE_DIR) + "/docs' '" + (folder / "manifest.txt").string() + "' 2>&1")
          .c_str(),
      "r");
  ASSERT_NE(pipe, nullptr);
  std::string report;
  char buffer[4096];
  for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    report.append(buffer, count);
  EXPECT_EQ(pclose(pipe), 0) << report;
  // The script prints its findings first, so a report that opens with "keys: " has none. What
  // follows on that line are the names the schemas use, separated by spaces.
  ASSERT_EQ(report.rfind("keys: ", 0), 0u) << report;  // nothing before: no fault

  const std::string manual = ManualJsonSection();
  ASSERT_FALSE(manual.empty());
  // Six characters are the length of "keys: ". Reading with >> then splits the rest at white
  // space, line breaks included.
  std::istringstream keys(report.substr(6));
  for (std::string key; keys >> key;) {
    // The key is looked for with its quotation marks, as the manual writes it. Without them a
    // short key such as a or b would be found inside almost any word.
    EXPECT_NE(manual.find("\"" + key + "\""), std::string::npos) << key;
  }
}

}  // namespace
}  // namespace ico::tables_cli::testing
