// The classes and the character table, and the characters reduced: point sets, typed-in
// characters, direct products and squares.

#include <algorithm>
#include <memory>
#include <utility>

#include "core/basis_functions.h"
#include "core/conjugacy_classes.h"
#include "core/rational.h"
#include "core/reduction.h"
#include "tables_cli/cells.h"
#include "tables_cli/character_answer.h"
#include "tables_cli/conventions.h"
#include "tables_cli/functions_text.h"
#include "tables_cli/json_values.h"
#include "tables_cli/labels.h"
#include "tables_cli/operands.h"
#include "tables_cli/report.h"

namespace ico::tables_cli {
namespace {

// An element given and its class worked out.
struct ClassSteps {
  tables::Element element = 0;
  // One entry for each conjugate, with the elements x that lead to it in `by`.
  std::vector<core::Conjugation> conjugations;
};

// Works out the conjugates of each given element over the whole group. The result keeps the order
// of `given`, and an element named twice gets two entries.
std::vector<ClassSteps> ClassStepsOf(const Context& c, const std::vector<tables::Element>& given) {
  std::vector<tables::Element> group;
  // Elements of a group are numbered from 1 to its order, hence the inclusive bound. The list is
  // built once and reused for each given element.
  for (int k = 1; k <= c.tables().GroupOrder(c.request().group); ++k)
    group.push_back(c.tables().GroupElement(c.request().group, k));
  std::vector<ClassSteps> steps;
  for (const tables::Element g : given) {
    steps.push_back({g, core::Conjugations(c.tables(), group, g)});
  }
  return steps;
}

}  // namespace

// Lists the classes of the group, or just those holding the elements named as operands. With steps
// requested, it also shows how each named element is conjugated into its class. Operands are
// resolved and errors raised here, before either closure writes anything.
Answer ClassesReport(const Context& c) {
  const core::CharacterTable& table = c.Table();
  // A copy, because the operands may narrow it and the closures need their own list.
  std::vector<core::ConjugacyClass> classes = table.classes;
  std::vector<tables::Element> given;
  if (!c.request().operands.empty()) {
    std::vector<int> wanted;
    for (const std::string& operand : c.request().operands) {
      given.push_back(ElementOperand(c, operand));
      // ClassOf gives a position in `table.classes`, which the loop below compares with k.
      wanted.push_back(table.ClassOf(given.back()));
    }
    std::vector<core::ConjugacyClass> chosen;
    // Walking the table rather than the operands keeps the classes in table order and lists each
    // one once: wanted positions 3, 1, 3 give classes 1 and 3.
    for (std::size_t k = 0; k < classes.size(); ++k) {
      if (std::count(wanted.begin(), wanted.end(), static_cast<int>(k)) > 0)
        chosen.push_back(classes[k]);
    }
    classes = std::move(chosen);
  }
  // `given` is empty exactly when no operand was typed, and then there is no element to conjugate.
  if (c.request().steps && given.empty())
    throw OperandError("classes --steps works out the class of an element: name one");
  const std::vector<ClassSteps> steps =
      c.request().steps ? ClassStepsOf(c, given) : std::vector<ClassSteps>{};
  return {
      .document =
          [&c, &table, classes, steps](Document& document) {
            document.Heading("Conjugacy classes of " + c.GroupName() + " (" +
                             std::to_string(table.order) + " elements)");
            std::vector<std::vector<Cell>> rows = {
                {TextCell("Class"), TextCell("Size"), TextCell("Order"), TextCell("Elements")}};
            for (const core::ConjugacyClass& cls : classes) {
              rows.push_back({ClassCell(cls), TextCell(std::to_string(cls.size)),
                              TextCell(std::to_string(cls.order)),
                              TextCell(c.ElementList(cls.elements))});
            }
            document.Table(std::move(rows));
            // Without a request for steps the list is empty and the document ends after the class
            // table.
            for (const ClassSteps& step : steps) {
              const std::string g = c.ElementText(step.element);
              // The LaTeX formula uses the symbol g and states its value once beside it, so the
              // element's own text stays outside mathematics, where it is escaped.
              document.Line(
                  "The class of " + g + ": x·" + g + "·x⁻¹ for each element x of " + c.GroupName() +
                      ", " + std::to_string(step.conjugations.size()) + " conjugates:",
                  "The class of " + LatexEscaped(g) + ": $x \\cdot g \\cdot x^{-1}$ (g = " +
                      LatexEscaped(g) + ") for each element $x$ of " + LatexEscaped(c.GroupName()) +
                      ", " + std::to_string(step.conjugations.size()) + " conjugates:");
              std::vector<std::vector<Cell>> conjugates = {
                  {MathCell("x·" + g + "·x⁻¹", "x g x^{-1}"), TextCell("x")}};
              // A row holds one conjugate and all the x that `by` records for it. In the full
              // group each conjugate comes from equally many x, the group's order divided by the
              // class size: 60/12 = 5 for a class of 12 in I.
              for (const core::Conjugation& conjugation : step.conjugations) {
                conjugates.push_back({TextCell(c.ElementText(conjugation.conjugate)),
                                      TextCell(c.ElementList(conjugation.by))});
              }
              document.Table(std::move(conjugates));
            }
          },
      .json =
          [&table, classes, steps](text::JsonWriter& json) {
            json.Key("group").String(TypeName(table.type)).Key("classes");
            JsonClasses(json, classes);
            // Leaving before the key is written makes "steps" absent rather than an empty array.
            if (steps.empty()) return;
            json.Key("steps").BeginArray();
            for (const ClassSteps& step : steps) {
              // Elements go into the JSON as their numbers, where the document uses their text.
              json.BeginObject().Key("element").Number(step.element).Key("conjugates").BeginArray();
              for (const core::Conjugation& conjugation : step.conjugations) {
                json.BeginObject()
                    .Key("conjugate")
                    .Number(conjugation.conjugate)
                    .Key("by")
                    .BeginArray();
                for (const tables::Element x : conjugation.by) json.Number(x);
                json.EndArray().EndObject();
              }
              json.EndArray().EndObject();
            }
            json.EndArray();
          },
  };
}

Answer CharactersReport(const Context& c) {
  const core::CharacterTable& table = c.Table();
  // Worked out once and held by a shared pointer, so that both closures use the same list instead
  // of each copying it.
  auto functions = std::make_shared<const std::vector<core::IrrepFunctions>>(
      core::BasisFunctions(c.ops(), table));
  return {
      .document =
          [&c, &table, functions](Document& document) {
            document.Heading("Character table of " + c.GroupName());
            CharacterTableBlock(document, table, c.request().decimal, *functions);
            document.Line(std::string(c.request().group == tables::Group::kI ? "T1" : "T1u") +
                          " is the trace of the matrices of the vector representation.");
            document.Line(AxesText(table.type));
            document.Line(FunctionsNote());
          },
      .json =
          [&table, functions](text::JsonWriter& json) {
            json.Key("group").String(TypeName(table.type));
            JsonTableMembers(json, table, *functions);
          },
  };
}

// Reduces either a point set or a typed-in character. The operand is tried as a set first, and is
// read as a character just when AtomSetOperand returns nothing.
Answer ReduceReport(const Context& c) {
  const std::string& what = c.request().operands[0];
  if (const auto set = AtomSetOperand(c, what)) {
    const std::string name = core::AtomSetSumName(*set);
    // The icosahedron's own points by their name ("the 12 vertices"), C60's atoms by the
    // molecule's, and any other set or sum by its points: "the 24 points of 2*vertices".
    const bool one = set->terms.size() == 1;
    const core::AtomSet first = set->terms.front();
    // `one` keeps a sum from borrowing the name of its first term. `first` is read before the
    // number of terms matters, so a set must have at least one term.
    const bool named = one && (first == core::AtomSet::kVertices ||
                               first == core::AtomSet::kEdges || first == core::AtomSet::kFaces);
    const std::string count = std::to_string(core::PointCount(*set));
    const std::string points = named                                 ? count + " " + name
                               : one && first == core::AtomSet::kC60 ? count + " atoms of C60"
                                                                     : count + " points of " + name;
    // The number of points a rotation or reflection leaves in place is the character's value
    // there, which is what makes a point set reducible like any character.
    return CharacterAnswer(c, "The " + points + " permuted by " + c.GroupName(),
                           core::PermutationCharacter(c.ops(), c.Table(), *set),
                           [name](text::JsonWriter& json) { json.Key("what").String(name); });
  }
  core::Character character = CharacterOperand(c, what);
  // CharacterAnswer finishes its exact arithmetic before it returns, so an overflow surfaces
  // inside this try and can be reported with the operand as typed. Reading the operand stays
  // outside, and its errors pass through unchanged.
  try {
    return CharacterAnswer(c, "A representation of " + c.GroupName(), std::move(character),
                           [](text::JsonWriter& json) { json.Key("what").String("character"); });
  } catch (const core::ExactOverflow& e) {
    throw OperandError("the character " + Quoted(what) + " is " + e.what());
  }
}

// Decomposes the direct product of two representations, or the symmetric or antisymmetric part of
// one representation's square when the request asks for it.
Answer ProductReport(const Context& c) {
  const core::CharacterTable& table = c.Table();
  const core::Irrep& x =
      table.irreps[static_cast<std::size_t>(IrrepOperand(c, c.request().operands[0]))];
  const core::Irrep& y =
      table.irreps[static_cast<std::size_t>(IrrepOperand(c, c.request().operands[1]))];
  // Copied as strings for the closures. The JSON carries these names, while the heading uses the
  // spelled labels.
  const std::string nx = x.name;
  const std::string ny = y.name;
  const std::string shown_x = IrrepLabelText(x.label);
  if (c.request().square != Square::kNone) {
    // Both references point into the same vector of representations, so equal addresses mean the
    // same representation.
    if (&x != &y)
      throw OperandError("a square takes one representation twice, not " + nx + " and " + ny);
    const bool symmetric = c.request().square == Square::kSymmetric;
    // The value of a square at g is (χ(g)² ± χ(g²))/2, which depends on the class of g² and so
    // needs the group's operations. For a representation of dimension 3 the identity gives (9 +
    // 3)/2 = 6 and (9 - 3)/2 = 3.
    return CharacterAnswer(c,
                           std::string(symmetric ? "Symmetric" : "Antisymmetric") + " square of " +
                               shown_x + " in " + c.GroupName(),
                           symmetric ? core::SymmetricSquare(c.ops(), table, x.values)
                                     : core::AntisymmetricSquare(c.ops(), table, x.values),
                           [nx, ny, symmetric](text::JsonWriter& json) {
                             json.Key("x").String(nx).Key("y").String(ny);
                             json.Key("square").String(symmetric ? "symmetric" : "antisymmetric");
                           });
  }
  // The plain product multiplies values class by class and needs the two characters alone. Naming
  // one representation twice is allowed here and gives the full square, of dimension 9 = 6 + 3 for
  // dimension 3.
  return CharacterAnswer(c, shown_x + " × " + IrrepLabelText(y.label) + " in " + c.GroupName(),
                         core::DirectProduct(x.values, y.values), [nx, ny](text::JsonWriter& json) {
                           json.Key("x").String(nx).Key("y").String(ny);
                         });
}

}  // namespace ico::tables_cli
