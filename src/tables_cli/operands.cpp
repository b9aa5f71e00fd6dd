/*
 * Turns the operands typed after a group into elements, indices of irreducible representations,
 * atom sets or characters, and refuses the rest by throwing OperandError with a one-line message.
 * A reader matches the text against what the Context's group and tables hold, and a failed lookup
 * by name goes through UnknownName, which adds a near match and the list of choices. An operand
 * that may be atoms or a character goes to AtomSetOperand first: its empty result sends the caller
 * on to CharacterOperand, whose value Reduced can then decompose.
 */
#include "tables_cli/operands.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/quadratic_number.h"
#include "core/rational.h"
#include "tables_cli/labels.h"
#include "text/escaped.h"

namespace ico::tables_cli {
// Works byte by byte. The unsigned char parameter matters: std::tolower is undefined for negative
// values other than EOF, which the bytes of a letter such as Γ would be where char is signed.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return lower;
}

std::string Quoted(std::string_view text) { return "'" + text::EscapedEcho(text) + "'"; }

namespace {

// Edits from one name to the other, case ignored: insertions, deletions, substitutions and
// swaps of two neighbours, the slips a typist makes.
std::size_t EditDistance(std::string_view typed, std::string_view name) {
  const std::string a = Lower(typed), b = Lower(name);
  // d[i][j] is the distance between the first i letters of a and the first j of b; the extra row
  // and column stand for the empty prefix.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // Two neighbours swapped cost one edit instead of two substitutions: "prodcut" is 1 away
      // from "product".
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::string NearestNameNote(std::string_view typed, std::span<const std::string> choices) {
  // At most two slips, and fewer than half the letters typed: "x" suggests nothing.
  const std::size_t most = typed.size() < 3 ? 0 : std::min<std::size_t>(2, (typed.size() - 1) / 2);
  const std::string* nearest = nullptr;
  // Starting one above the limit lets the strict comparison below both enforce the limit and keep
  // the earliest of equally near choices.
  std::size_t nearest_distance = most + 1;
  for (const std::string& choice : choices) {
    const std::size_t distance = EditDistance(typed, choice);
    if (distance < nearest_distance) {
      nearest = &choice;
      nearest_distance = distance;
    }
  }
  return nearest != nullptr ? "; did you mean " + Quoted(*nearest) + "?" : "";
}

std::string ChoiceList(std::span<const std::string> choices) {
  std::string list;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // The test for the first item comes before the test for the last, so a single choice gets no
    // "or".
    list += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
  }
  return list;
}

std::string UnknownName(std::string_view what, std::string_view typed,
                        std::span<const std::string> choices) {
  return "unknown " + std::string(what) + " " + Quoted(typed) + NearestNameNote(typed, choices) +
         " (" + ChoiceList(choices) + ")";
}

// The limit of three characters keeps the value within 999, so std::stoi cannot overflow. Signs,
// blanks and points fail the digit test; leading zeros pass, "007" being 7.
std::optional<int> SmallWholeNumber(std::string_view operand) {
  if (operand.empty() || operand.size() > 3 ||
      !std::all_of(operand.begin(), operand.end(),
                   [](unsigned char ch) { return std::isdigit(ch); })) {
    return std::nullopt;
  }
  return std::stoi(std::string(operand));
}

// Tries a number, then the symbols of each notation, then E and i. Digits alone never reach the
// symbols, so "1" is element number 1 although a notation also writes the identity so.
tables::Element ElementOperand(const Context& c, const std::string& operand) {
  const int order = c.tables().GroupOrder(c.request().group);
  if (!operand.empty() && std::all_of(operand.begin(), operand.end(),
                                      [](unsigned char ch) { return std::isdigit(ch); })) {
    // Four digits or more become 0, which is below the range and so gets the same refusal as a
    // typed 0.
    const int e = SmallWholeNumber(operand).value_or(0);
    if (e >= 1 && e <= order) return static_cast<tables::Element>(e);
    throw OperandError("no element " + Quoted(operand) + " in " + c.GroupName() + " (1 to " +
                       std::to_string(order) + ")");
  }
  // Symbols must match in case too; the earlier notation wins, then the lower element number.
  for (const tables::Notation notation : tables::kNotations) {
    for (int e = 1; e <= order; ++e) {
      if (c.tables().Symbol(notation, e) == operand) return static_cast<tables::Element>(e);
    }
  }
  // The chemists' E and i, which the program's own symbols write 1 and C1, 1- and I.
  const auto kind = operand == "E"   ? std::optional(core::OperationKind::kIdentity)
                    : operand == "i" ? std::optional(core::OperationKind::kInversion)
                                     : std::nullopt;
  // With no kind the loop is skipped; when the group holds no element of the kind, as with "i" in
  // I, it ends without a match. Both reach the refusal below.
  for (int e = 1; kind && e <= order; ++e) {
    if (c.ops().Of(e).kind == *kind) return static_cast<tables::Element>(e);
  }
  throw OperandError("no element of " + c.GroupName() + " is written " + Quoted(operand));
}

int IrrepOperand(const Context& c, const std::string& operand) {
  const std::vector<core::Irrep>& irreps = c.Table().irreps;
  // The whole table is searched for an exact name or label before case is ignored, so an exact
  // match wins over an earlier name that differs only in case.
  for (std::size_t i = 0; i < irreps.size(); ++i) {
    if (irreps[i].name == operand || IrrepLabelText(irreps[i].label) == operand) {
      return static_cast<int>(i);
    }
  }
  for (std::size_t i = 0; i < irreps.size(); ++i) {
    if (Lower(irreps[i].name) == Lower(operand)) return static_cast<int>(i);
  }
  std::vector<std::string> names;
  for (const core::Irrep& irrep : irreps) names.push_back(irrep.name);
  throw OperandError(UnknownName("irreducible representation of " + c.GroupName(), operand, names));
}

namespace {

// Two general orbits; the combinations of a larger sum would take long and fill pages.
constexpr int kMostAtoms = 240;

// A set's own name, or an orbit's by its size; orbit120, the general orbit of Ih, is two
// orbits of I.
struct AtomSetSpelling {
  // In lower case, since AtomSetOperand lowers the operand before AtomSetTerm compares it exactly.
  std::string_view name;
  core::AtomSet set;
};
constexpr AtomSetSpelling kOrbitSpellings[] = {
    {"orbit12", core::AtomSet::kVertices}, {"orbit20", core::AtomSet::kFaces},
    {"orbit30", core::AtomSet::kEdges},    {"orbit60", core::AtomSet::kC60},
    {"orbit120", core::AtomSet::kGeneral},
};

std::vector<std::string> AtomSetNames() {
  std::vector<std::string> names;
  for (const core::AtomSet set : core::kAtomSets) names.emplace_back(core::AtomSetName(set));
  for (const AtomSetSpelling& orbit : kOrbitSpellings) names.emplace_back(orbit.name);
  return names;
}

// Expects a single name in lower case, without multiple or plus sign.
core::AtomSet AtomSetTerm(const Context& c, const std::string& name) {
  for (const core::AtomSet set : core::kAtomSets) {
    if (core::AtomSetName(set) == name) return set;
  }
  for (const AtomSetSpelling& orbit : kOrbitSpellings) {
    if (orbit.name != name) continue;
    // Only the spelling by size is refused in I; the name general has already returned from the
    // loop above.
    if (orbit.set == core::AtomSet::kGeneral && c.request().group == tables::Group::kI) {
      throw OperandError("I has no orbit of 120 points: its general orbit is orbit60");
    }
    return orbit.set;
  }
  throw OperandError(UnknownName("atom set", name, AtomSetNames()));
}

}  // namespace

std::string AtomSetChoices() { return ChoiceList(AtomSetNames()); }

std::optional<core::AtomSetSum> AtomSetOperand(const Context& c, const std::string& operand) {
  if (operand.find(',') != std::string::npos) return std::nullopt;
  const std::string lower = Lower(operand);
  std::vector<core::AtomSet> terms;
  int atoms = 0;
  std::size_t start = 0;
  // One pass for each term between plus signs. A trailing plus leaves an empty last term, which is
  // still looked up as a name.
  for (;;) {
    const std::size_t plus = lower.find('+', start);
    std::string term =
        lower.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    int times = 1;
    if (const std::size_t star = term.find('*'); star != std::string::npos) {
      // "0*faces", "x*faces" and "1000*faces" all give 0 and are refused; "2*faces" leaves times
      // at 2 and the term "faces".
      times = SmallWholeNumber(term.substr(0, star)).value_or(0);
      if (times < 1) {
        throw OperandError("cannot read " + Quoted(term) + " as a multiple of a set (2*vertices)");
      }
      term.erase(0, star + 1);
    }
    const core::AtomSet set = AtomSetTerm(c, term);
    // Counted before the terms are made, so that 999*general is refused at once.
    atoms += times * core::PointCount(set);
    // 2*general makes 240 and passes; adding vertices makes 252 and is refused. The sum fits an
    // int, as atoms is at most 240 before a term and times at most 999.
    if (atoms > kMostAtoms) {
      throw OperandError("too many atoms in " + Quoted(operand) + ": at most " +
                         std::to_string(kMostAtoms));
    }
    // A multiple is written out, so 2*vertices gives the same terms as vertices+vertices. The list
    // has at least one term by the end, which VibrationsReport relies on when it takes the front
    // one.
    terms.insert(terms.end(), static_cast<std::size_t>(times), set);
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  return core::AtomSetSum(std::move(terms));
}

core::Character CharacterOperand(const Context& c, const std::string& operand) {
  core::Character character;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = operand.find(',', start);
    const std::string item =
        operand.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // Whatever the parser throws here leaves as an OperandError naming the one value at fault; the
    // first two handlers pass on the parser's own reason, the last shows accepted spellings.
    try {
      character.push_back(core::ParseQuadraticNumber(item));
    } catch (const core::ExactOverflow& e) {
      throw OperandError("the value " + Quoted(item) + " is " + e.what());
    } catch (const core::NestedTooDeep& e) {
      throw OperandError("cannot read " + Quoted(item) + " as an exact value: " + e.what());
    } catch (const std::invalid_argument&) {
      throw OperandError("cannot read " + Quoted(item) +
                         " as an exact value (such as 3, -1, 1/2, (1+√5)/2)");
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  const std::size_t classes = c.Table().classes.size();
  if (character.size() != classes) {
    throw OperandError("a character of " + c.GroupName() + " has " + std::to_string(classes) +
                       " values, one per class, not " + std::to_string(character.size()));
  }
  return character;
}

core::Decomposition Reduced(const core::CharacterTable& table, const core::Character& character) {
  try {
    return core::Reduce(table, character);
  } catch (const std::invalid_argument& e) {
    throw OperandError(e.what());
  }
}

}  // namespace ico::tables_cli
