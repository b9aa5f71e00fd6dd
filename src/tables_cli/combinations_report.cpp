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
      const auto edge = core::IcosahedronEdges()[static_cast<std::size_t>((p - 1) / 2)];
      const bool near_lower = (p - 1) % 2 == 0;
      return std::to_string(edge[near_lower ? 0 : 1]) + ":" +
             std::to_string(edge[near_lower ? 1 : 0]);
    }
    case core::AtomSet::kHexagonBonds: return PointName(core::AtomSet::kEdges, p);
    case core::AtomSet::kPentagonBonds: {
      const auto face = core::IcosahedronFaces()[static_cast<std::size_t>((p - 1) / 3)];
      const auto corner = static_cast<std::size_t>((p - 1) % 3);
      return std::to_string(face[corner]) + ":" + std::to_string(face[(corner + 1) % 3]) + "-" +
             std::to_string(face[(corner + 2) % 3]);
    }
    case core::AtomSet::kGeneral: return "g" + std::to_string(p);
  }
  return {};
}

// A point of a sum of sets: its name in its own set, and after a slash which term it is in.
std::string PointName(const core::AtomSetSum& sum, int p) {
  const auto [term, q] = core::TermPoint(sum, p);
  return PointName(sum.terms[term], q) +
         (sum.terms.size() > 1 ? "/" + std::to_string(term + 1) : "");
}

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
    if (std::find(sets.begin(), sets.end(), set) != sets.end()) continue;
    sets.push_back(set);
    legend += (legend.empty() ? "" : " ") + PointLegend(set);
  }
  if (sum.terms.size() > 1) legend += " [p/t] is point p of the t-th set of the sum.";
  return legend;
}

// "[1] - [12] + (1+√5)/2 [3]", each term its coefficient and its point.
std::pair<std::string, std::string> CombinationText(
    const core::AtomSetSum& set, const std::vector<QuadraticNumber>& coefficients) {
  std::string text, latex;
  for (std::size_t p = 0; p < coefficients.size(); ++p) {
    const QuadraticNumber& x = coefficients[p];
    if (x == QuadraticNumber()) continue;
    const bool negative = x.ToDouble() < 0;
    const QuadraticNumber size = negative ? -x : x;
    const std::string point = "[" + PointName(set, static_cast<int>(p) + 1) + "]";
    const std::string sign = negative ? "-" : "+";
    text += (text.empty() ? (negative ? "-" : "") : " " + sign + " ") +
            (size == QuadraticNumber(1) ? "" : core::ExactText(size) + " ") + point;
    latex += (latex.empty() ? (negative ? "-" : "") : " " + sign + " ") +
             (size == QuadraticNumber(1) ? "" : core::LatexText(size) + "\\,") + point;
  }
  return {text, "$" + latex + "$"};
}

// The label of the group's representation whose key a part names.
const core::IrrepLabel& LabelOf(const Context& c, const std::string& key) {
  return c.Table().irreps[static_cast<std::size_t>(c.Table().IrrepIndex(key))].label;
}

}  // namespace

Answer SalcReport(const Context& c) {
  const auto found = AtomSetOperand(c, c.request().operands[0]);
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
            document.Line(PointLegend(set) +
                          " Each combination is the projection operator of its "
                          "representation applied to one point, scaled to 1 on that point.");
            for (const core::SymmetryAdaptedPart& part : *parts) {
              document.Line(IrrepLabelText(LabelOf(c, part.irrep)) + ": multiplicity " +
                                std::to_string(part.multiplicity) + ", dimension " +
                                std::to_string(part.dimension) + ", " +
                                std::to_string(part.combinations.size()) +
                                (part.combinations.size() == 1 ? " combination" : " combinations"),
                            "$" + IrrepLabelText(LabelOf(c, part.irrep), kLatexSpelling) +
                                "$: multiplicity " + std::to_string(part.multiplicity) +
                                ", dimension " + std::to_string(part.dimension));
              for (const core::Combination& combination : part.combinations) {
                const auto [text, latex] = CombinationText(set, combination.coefficients);
                const std::string from = "from [" + PointName(set, combination.from) + "]: ";
                document.Line("  " + from + text, from + latex);
              }
            }
          },
      .json =
          [&c, set, parts](text::JsonWriter& json) {
            json.Key("group").String(TypeName(c.Table().type));
            json.Key("objects").String(core::AtomSetSumName(set)).Key("names").BeginArray();
            for (int p = 1; p <= core::PointCount(set); ++p) json.String(PointName(set, p));
            json.EndArray().Key("parts").BeginObject();
            for (const core::SymmetryAdaptedPart& part : *parts) {
              json.Key(IrrepLabelText(LabelOf(c, part.irrep))).BeginArray();
              for (const core::Combination& combination : part.combinations) {
                json.BeginArray();
                for (const QuadraticNumber& x : combination.coefficients) JsonValue(json, x);
                json.EndArray();
              }
              json.EndArray();
            }
            json.EndObject().Key("from").BeginObject();
            for (const core::SymmetryAdaptedPart& part : *parts) {
              json.Key(IrrepLabelText(LabelOf(c, part.irrep))).BeginArray();
              for (const core::Combination& combination : part.combinations)
                json.Number(combination.from);
              json.EndArray();
            }
            json.EndObject();
          },
  };
}

}  // namespace ico::tables_cli
