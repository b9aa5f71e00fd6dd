// icosahedral-tables at the edges of exact arithmetic: a typed value too large for 64-bit
// arithmetic, or nested too deep to read, is the user's to change and is refused in one line
// with status 2; a large character that fits is reduced exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/json_reader.h"
#include "support/tables_program.h"

namespace ico::tables_cli::testing {
namespace {

using support::Json;
using support::JsonParser;
using support::Outcome;
using support::Tables;

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST(TablesLimitsTest, ValuesBeyondExactArithmeticAreRefusedInOneShortLine) {
  const std::string rest = ",0,0,0,0'";
  struct Case {
    std::string arguments;
    std::string says;
  };
  const Case cases[] = {
      {"reduce I '" + Repeated("(", 30'000) + "1" + Repeated(")", 30'000) + rest,
       "cannot read '" + Repeated("(", 64) + "...' as an exact value: nested more than 100 deep"},
      {"reduce I '0+" + Repeated("-", 130'000) + "1" + rest, "nested more than 100 deep"},
      {"reduce I '" + Repeated("phi", 100) + rest,
       "the value '" + Repeated("phi", 100).substr(0, 64) +
           "...' is too large for exact 64-bit arithmetic"},
      {"reduce I '1/(4000000000+r5)" + rest,
       "the value '1/(4000000000+r5)' is too large for exact 64-bit arithmetic"},
      {"reduce Ih 99999999999999999999,0,0,0,0,0,0,0,0,0",
       "the value '99999999999999999999' is too large"},
      // Values that fit, in a reduction over two primes above 2^32 that does not.
      {"reduce I 1/4294967291,1/4294967279,0,0,0",
       "the character '1/4294967291,1/4294967279,0,0,0' is too large for exact 64-bit "
       "arithmetic"},
      // A value that fits, its multiplicity not as one fraction over √5.
      {"reduce I '1/4294967291+r5/4294967279,0,0,0,0'", "the character '1/4294967291+r5/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.substr(0, 60));
    const Outcome run = Tables(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("icosahedral-tables: ", 0), 0u) << run.err.substr(0, 200);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err.substr(0, 200);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_LT(run.err.size(), 200u);
  }
}

Json JsonOf(const std::string& arguments) {
  const Outcome run = Tables(arguments + " --format json");
  EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
  return JsonParser::Parse(run.out);
}

// The typed character `times` times the given whole one.
std::string Multiple(std::int64_t times, const std::vector<std::int64_t>& character) {
  std::string text;
  for (const std::int64_t value : character) {
    text += (text.empty() ? "" : ",") + std::to_string(times * value);
  }
  return text;
}

TEST(TablesLimitsTest, LargeCharactersThatFitAreReducedExactly) {
  for (const std::string group : {"I", "Ih"}) {
    SCOPED_TRACE(group);
    const Json table = JsonOf("characters " + group);
    const std::int64_t order = group == "I" ? 60 : 120;
    // The regular representation holds each irreducible one as often as its dimension.
    std::vector<std::int64_t> regular(table["classes"].array.size(), 0);
    regular.front() = order;
    for (const std::int64_t times : {36'000'000LL, 1'000'000'000'000'000LL}) {
      const std::string character = Multiple(times, regular);
      const Json reduced = JsonOf("reduce " + group + " " + character)["decomposition"];
      ASSERT_EQ(reduced.object.size(), table["irreps"].array.size()) << character;
      for (const Json& irrep : table["irreps"].array) {
        EXPECT_EQ(reduced[irrep["name"].string].number, times * irrep["dimension"].number);
      }
      const Outcome text = Tables("reduce " + group + " " + character);
      EXPECT_NE(
          support::Unwrapped(text.out).find("(dimension " + std::to_string(times * order) + ")"),
          std::string::npos)
          << text.out << text.err;
    }
    // The 60 atoms of C60 taken 10^15 times over.
    const std::int64_t times = 1'000'000'000'000'000;
    const Json c60 = JsonOf("reduce " + group + " c60");
    std::vector<std::int64_t> permutations;
    for (const Json& value : c60["character"].array) {
      ASSERT_EQ(value["b"].string, "0");
      permutations.push_back(std::stoll(value["a"].string));
    }
    const Json reduced =
        JsonOf("reduce " + group + " " + Multiple(times, permutations))["decomposition"];
    ASSERT_EQ(reduced.object.size(), c60["decomposition"].object.size());
    for (const auto& [name, count] : c60["decomposition"].object) {
      EXPECT_EQ(reduced[name].number, times * count.number) << name;
    }
  }
}

}  // namespace
}  // namespace ico::tables_cli::testing
