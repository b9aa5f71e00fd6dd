// Symmetry-adapted combinations of a point set, named beside the numbered icosahedron.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/atom_sets.h"
#include "core/symmetry_adapted.h"
#include "tables_cli/json_values.h"
#include "tables_cli/labels.h"
#include "tables_cli/operands.h"
#include "tables_cli/report.h"

namespace ico::tables_cli {
namespace {

using core::QuadraticNumber;

// How a point of a set is called beside the numbered icosahedron: its vertex, the vertices
// its edge or face joins, and for C60 the atom's edge from the vertex it lies next to.
std::string PointName(core::AtomSet set, int p) {
  // Points are numbered from 1, while the edge and face lists are indexed from 0, hence p - 1 in
  // the cases below.
  switch (set) {
    case core::AtomSet::kVertices: return std::to_string(p);
    case core::AtomSet::kEdges: {
      const auto edge = core::IcosahedronEdges()[static_cast<std::size_t>(p - 1)];
      return std::to_string(edge[0]) + "-" + std::to_string(edge[1]);
    }
    case core::AtomSet::kFaces: {
      const auto face = core::IcosahedronFaces()[static_cast<std::size_t>(p - 1)];
      return std::to_string(face[0]) + "-" + std::to_string(face[1]) + "-" +
             std::to_string(face[2]);
    }
    case core::AtomSet::kC60: {
      // Two consecutive atoms share an edge, one near each end. Points 5 and 6 both give (p - 1) /
      // 2 = 2, the third edge; 5 lies next to `edge[0]` and 6 next to `edge[1]`.
      const auto edge = core::IcosahedronEdges()[static_cast<std::size_t>((p - 1) / 2)];
      const bool near_lower = (p - 1) % 2 == 0;
      return std::to_string(edge[near_lower ? 0 : 1]) + ":" +
             std::to_string(edge[near_lower ? 1 : 0]);
    }
    // One such bond crosses each edge, so bond p takes the name of edge p.
    case core::AtomSet::kHexagonBonds: return PointName(core::AtomSet::kEdges, p);
    case core::AtomSet::kPentagonBonds: {
      // Three consecutive bonds share a face, one at each corner. Point 6 gives 5 / 3 = 1, the
      // second face, and 5 % 3 = 2, its last corner; the modulo then wraps round to name corners 0
      // and 1 as the other two.
      const auto face = core::IcosahedronFaces()[static_cast<std::size_t>((p - 1) / 3)];
      const auto corner = static_cast<std::size_t>((p - 1) % 3);
      return std::to_string(face[corner]) + ":" + std::to_string(face[(corner + 1) % 3]) + "-" +
             std::to_string(face[(corner + 2) % 3]);
    }
    case core::AtomSet::kGeneral: return "g" + std::to_string(p);
  }
  // Reached just for a value outside the enumerators. With no default case above, a compiler can
  // warn when a new set is added without a name.
  return {};
}

// A point of a sum of sets: its name in its own set, and after a slash which term it is in.
std::string PointName(const core::AtomSetSum& sum, int p) {
  // `term` counts from 0 and `q` from 1 within its own set, so term 1 with q = 5 in a sum of
  // vertex sets prints as 5/2. A single set gets no suffix.
  const auto [term, q] = core::TermPoint(sum, p);
  return PointName(sum.terms[term], q) +
         (sum.terms.size() > 1 ? "/" + std::to_string(term + 1) : "");
}

// Explains the spelling that PointName gives to the points of the same set; the two have to change
// together.
std::string PointLegend(core::AtomSet set) {
  switch (set) {
    case core::AtomSet::kVertices: return "[v] is vertex v of the numbered icosahedron.";
    case core::AtomSet::kEdges: return "[u-v] is the edge joining vertices u and v.";
    case core::AtomSet::kFaces: return "[u-v-w] is the face on vertices u, v and w.";
    case core::AtomSet::kC60:
      return "[u:v] is the atom of C60 on the edge u-v next to vertex u (the truncated "
             "icosahedron cuts each vertex off).";
    case core::AtomSet::kHexagonBonds:
      return "[u-v] is the bond of C60 between two hexagons that crosses the edge u-v.";
    case core::AtomSet::kPentagonBonds:
      return "[u:v-w] is the bond of C60 between a pentagon and a hexagon joining the atoms "
             "[u:v] and [u:w], at vertex u of the face u-v-w.";
    case core::AtomSet::kGeneral:
      return "[gk] is the image under element k of a general point, on no axis or mirror.";
  }
  return {};
}

std::string PointLegend(const core::AtomSetSum& sum) {
  std::vector<core::AtomSet> sets;
  std::string legend;
  for (const core::AtomSet set : sum.terms) {
    // A set that occurs several times in the sum is explained once, at its first place: vertices,
    // edges, vertices gives two sentences.
    if (std::find(sets.begin(), sets.end(), set) != sets.end()) continue;
    sets.push_back(set);
    legend += (legend.empty() ? "" : " ") + PointLegend(set);
  }
  // Same condition as the slash in PointName, so the note appears exactly when the names carry a
  // suffix.
  if (sum.terms.size() > 1) legend += " [p/t] is point p of the t-th set of the sum.";
  return legend;
}

// A coefficient's size before its point, for a reader and for LaTeX: nothing for 1, a sum such
// as 1+√5 in parentheses so that its sign is not read as the term's. Kept per value, since a
// set's combinations repeat a few values many times.
class CoefficientSpellings {
 public:
  // Returns the plain and LaTeX spellings of `size`, adding them on first use. `size` is meant
  // without its sign, which the caller writes. The reference points into `known_`, and a later
  // call may move the entries, so it must be used before the next call.
  const std::pair<std::string, std::string>& Of(const QuadraticNumber& size) {
    for (const auto& [value, spelling] : known_) {
      if (value == size) return spelling;
    }
    std::pair<std::string, std::string> spelling;
    // For 1 both spellings stay empty, without even the trailing space, so the point follows its
    // sign directly.
    if (size != QuadraticNumber(1)) {
      // True when both the rational and the √5 part are present and whole, as in 1+√5. A bare √5
      // has no rational part and needs no parentheses.
      const bool sum = !size.IsRational() && size.a() != core::Rational(0) &&
                       size.a().IsInteger() && size.b().IsInteger();
      const std::string text = core::ExactText(size), latex = core::LatexText(size);
      spelling = {(sum ? "(" + text + ")" : text) + " ", (sum ? "(" + latex + ")" : latex) + "\\,"};
    }
    return known_.emplace_back(size, std::move(spelling)).second;
  }

 private:
  // Searched from the front, which needs nothing but equality of the exact values and stays short
  // because few values differ.
  std::vector<std::pair<QuadraticNumber, std::pair<std::string, std::string>>> known_;
};

// "1/√(12) ([1] - [12] + (1+√5) [3])": the combination over the square root of its squared
// norm, each term its coefficient and its point. In LaTeX each term is a formula of its own, so
// that a long combination can break between its terms.
std::pair<std::string, std::string> CombinationText(const std::vector<std::string>& points,
                                                    const core::Combination& combination,
                                                    CoefficientSpellings& spellings) {
  // A squared norm of 1 needs neither the root in front nor the parentheses; the same flag decides
  // on the closing one at the end, so the two stay paired.
  const bool normalised = combination.squared_norm == QuadraticNumber(1);
  std::string text =
      normalised ? std::string() : "1/√(" + core::ExactText(combination.squared_norm) + ") (";
  std::string latex =
      normalised ? std::string()
                 : "$\\frac{1}{\\sqrt{" + core::LatexText(combination.squared_norm) + "}}$ (";
  // Tracks the first term written, not the first point, since the leading coefficients may be zero
  // and skipped.
  bool first = true;
  for (std::size_t p = 0; p < combination.coefficients.size(); ++p) {
    const QuadraticNumber& x = combination.coefficients[p];
    if (x == QuadraticNumber()) continue;
    // The sign of a + b√5 cannot be read off either part: 1 - √5 is about -1.236 though its
    // rational part is positive. Spelling the negated value lets the sign join the terms as " - ".
    const bool negative = x.ToDouble() < 0;
    const auto& [size_text, size_latex] = spellings.Of(negative ? -x : x);
    text.append(first ? (negative ? "-" : "") : (negative ? " - " : " + "))
        .append(size_text)
        .append("[")
        .append(points[p])
        .append("]");
    // Each term opens and closes its own formula, with the space before the `$`, which leaves a
    // place to break the line.
    latex.append(first ? (negative ? "$-" : "$") : (negative ? " $-" : " $+"))
        .append(size_latex)
        .append("[")
        .append(points[p])
        .append("]$");
    first = false;
  }
  if (!normalised) {
    text += ")";
    latex += ")";
  }
  return {text, latex};
}

// The label of the group's representation whose key a part names.
const core::IrrepLabel& LabelOf(const Context& c, const std::string& key) {
  // IrrepIndex gives the position in `irreps`; the reference returned belongs to the context's
  // table, not to the key.
  return c.Table().irreps[static_cast<std::size_t>(c.Table().IrrepIndex(key))].label;
}

}  // namespace

// Reports the symmetry-adapted combinations of one point set or sum of sets. They are computed
// before the Answer is returned and shared by the two closures, which just format them. `c` is
// held by reference and must outlive the Answer.
Answer SalcReport(const Context& c) {
  const auto found = AtomSetOperand(c, c.request().operands[0]);
  // Unlike ReduceReport, there is no falling back to a character here: combinations need actual
  // points to combine.
  if (!found) throw OperandError("salc takes a set (" + AtomSetChoices() + "), not a character");
  const core::AtomSetSum set = *found;
  const auto parts = std::make_shared<const std::vector<core::SymmetryAdaptedPart>>(
      core::SymmetryAdaptedCombinations(c.ops(), c.Table(), set));
  return {
      .document =
          [&c, set, parts](Document& document) {
            document.Heading("Symmetry-adapted combinations of the " +
                             std::to_string(core::PointCount(set)) + " " +
                             (set.terms.size() == 1 && set.terms[0] == core::AtomSet::kC60
                                  ? std::string("atoms of C60")
                              : set.terms.size() == 1 ? core::AtomSetSumName(set)
                                                      : "points of " + core::AtomSetSumName(set)) +
                             " in " + c.GroupName());
            // The sentence around the transformation rule, which LaTeX sets as mathematics.
            const std::string before =
                " Each occurrence of a representation is as many partner combinations as its"
                " dimension, found by the matrix projection operators from one point and made"
                " orthogonal to the occurrences before: element g takes partner j to ";
            const std::string after =
                " partner i, D(g) the matrix that the subcommand matrices gives. Every"
                " combination is orthogonal to every other one, and is written normalised, over"
                " the square root of its squared norm.";
            // The surrounding prose is escaped for LaTeX while the formula is passed as it is, so
            // the sentence is put together from three pieces in both spellings.
            document.Line(PointLegend(set) + before + "Σᵢ D(g)ᵢⱼ" + after,
                          LatexEscaped(PointLegend(set) + before) + "$\\sum_i D(g)_{ij}$" +
                              LatexEscaped(after));
            // `names[p - 1]` is point p, the same order as the coefficients of a combination, so
            // CombinationText can use one index for both.
            std::vector<std::string> names;
            for (int p = 1; p <= core::PointCount(set); ++p) names.push_back(PointName(set, p));
            // One cache serves all the parts, so a value met in one representation is not spelled
            // again in the next.
            CoefficientSpellings spellings;
            for (const core::SymmetryAdaptedPart& part : *parts) {
              document.Line(IrrepLabelText(LabelOf(c, part.irrep)) + ": multiplicity " +
                                std::to_string(part.multiplicity) + ", dimension " +
                                std::to_string(part.dimension) + ", " +
                                std::to_string(part.combinations.size()) +
                                (part.combinations.size() == 1 ? " combination" : " combinations"),
                            "$" + IrrepLabelText(LabelOf(c, part.irrep), kLatexSpelling) +
                                "$: multiplicity " + std::to_string(part.multiplicity) +
                                ", dimension " + std::to_string(part.dimension));
              for (std::size_t k = 0; k < part.combinations.size(); ++k) {
                const core::Combination& combination = part.combinations[k];
                const auto [text, latex] = CombinationText(names, combination, spellings);
                // `from` is a point number counted from 1, hence the shift.
                std::string from =
                    "from [" + names[static_cast<std::size_t>(combination.from - 1)] + "]";
                // Combinations are stored occurrence by occurrence, each a run of `dimension`
                // partners. With dimension 3, k = 4 gives 4 % 3 + 1 = 2, the second partner of the
                // second occurrence. In dimension 1 there is no partner to tell apart.
                if (part.dimension > 1) {
                  from += ", partner " +
                          std::to_string(k % static_cast<std::size_t>(part.dimension) + 1);
                }
                document.Line("  " + from + ": " + text, from + ": " + latex);
              }
            }
          },
      .json =
          [&c, set, parts](text::JsonWriter& json) {
            json.Key("group").String(TypeName(c.Table().type));
            json.Key("objects").String(core::AtomSetSumName(set)).Key("names").BeginArray();
            // These names give the order in which each coefficient array below is to be read.
            for (int p = 1; p <= core::PointCount(set); ++p) json.String(PointName(set, p));
            json.EndArray().Key("parts").BeginObject();
            // Coefficients are written before normalisation; a reader divides them by the square
            // root of the matching entry under "squared_norms".
            for (const core::SymmetryAdaptedPart& part : *parts) {
              json.Key(IrrepLabelText(LabelOf(c, part.irrep))).BeginArray();
              for (const core::Combination& combination : part.combinations) {
                json.BeginArray();
                for (const QuadraticNumber& x : combination.coefficients) JsonValue(json, x);
                json.EndArray();
              }
              json.EndArray();
            }
            // "parts", "from" and "squared_norms" use the same keys and the same order within a
            // key, so the k-th entry of each belongs to the same combination. A change to one loop
            // has to be made in all three.
            json.EndObject().Key("from").BeginObject();
            for (const core::SymmetryAdaptedPart& part : *parts) {
              json.Key(IrrepLabelText(LabelOf(c, part.irrep))).BeginArray();
              for (const core::Combination& combination : part.combinations)
                json.Number(combination.from);
              json.EndArray();
            }
            json.EndObject().Key("squared_norms").BeginObject();
            for (const core::SymmetryAdaptedPart& part : *parts) {
              json.Key(IrrepLabelText(LabelOf(c, part.irrep))).BeginArray();
              for (const core::Combination& combination : part.combinations)
                JsonValue(json, combination.squared_norm);
              json.EndArray();
            }
            json.EndObject();
          },
  };
}

}  // namespace ico::tables_cli
