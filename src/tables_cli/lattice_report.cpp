// The subgroup lattice, entry by entry or class by class: a table, or a drawing.

#include <memory>
#include <utility>
#include <vector>

#include "core/subgroup_lattice.h"
#include "tables_cli/entry_names.h"
#include "tables_cli/labels.h"
#include "tables_cli/lattice_dot.h"
#include "tables_cli/lattice_picture.h"
#include "tables_cli/lattice_svg.h"
#include "tables_cli/report.h"

namespace ico::tables_cli {
namespace {

using tables::Notation;

// The dash keeps a table cell from being blank, as for a subgroup with no maximal subgroups of its
// own.
std::string EntryList(const std::vector<int>& entries) {
  std::string text;
  for (const int entry : entries) text += (text.empty() ? "" : " ") + std::to_string(entry);
  return text.empty() ? "-" : text;
}

// Each edge is a pair [lower, upper] of the numbers that the nodes carry: "entry" in the entry
// lattice, "class" in the class lattice. The caller's object must be open.
void JsonEdges(text::JsonWriter& json, const std::vector<core::LatticeEdge>& edges) {
  json.Key("edges").BeginArray();
  for (const core::LatticeEdge& e : edges)
    json.BeginArray().Number(e.lower).Number(e.upper).EndArray();
  json.EndArray();
}

// The lower ends of the edges that reach each upper end, "-" for none.
std::string MaximalSubgroups(const std::vector<core::LatticeEdge>& edges, int upper) {
  // Scans all edges on each call and keeps their order. With edges (3, 0) and (7, 0), asking for 0
  // gives "3 7". The number must be of the kind the edges hold, an entry or a class.
  std::vector<int> below;
  for (const core::LatticeEdge& e : edges) {
    if (e.upper == upper) below.push_back(e.lower);
  }
  return EntryList(below);
}

// Any format other than DOT is drawn as SVG, so a new drawing format needs its own branch here.
std::string Drawn(const Context& c, const LatticePicture& picture) {
  return c.request().format == Format::kDot ? LatticeDot(picture) : LatticeSvg(picture);
}

// Returns three writers and runs none of them. Each closure holds a share of the lattice, which
// keeps it alive after this function returns, but refers to the context, which must outlive the
// Answer.
Answer EntryLattice(const Context& c, std::shared_ptr<const core::SubgroupLattice> lattice) {
  // Captured by value in the document writer below, since this local is gone by the time that
  // writer runs. The copy still refers to the same context.
  const auto name = [&c](const core::LatticeNode& node, Notation n) {
    return EntryName(c.tables(), c.request().group, node.entry, n);
  };
  return {
      .document =
          [&c, lattice, name](Document& document) {
            document.Heading("Subgroup lattice of " + c.GroupName() + ": " +
                             std::to_string(lattice->nodes.size()) + " subgroups, " +
                             std::to_string(lattice->edges.size()) + " covering inclusions");
            document.Line(
                "Entry 0 is the whole group; each subgroup is listed with the entries that are "
                "maximal subgroups of it.");
            // The lattice first, the names after: on a narrow page the names go to a block
            // of their own and the maximal subgroups wrap beside the entries.
            std::vector<std::vector<Cell>> rows = {
                {TextCell("Entry"), TextCell("Type"), TextCell("Order"),
                 TextCell("Maximal subgroups"), TextCell("International"),
                 TextCell("Schoenflies")}};
            // Looking up the maximal subgroups scans the whole edge list for each row, so the work
            // grows with nodes times edges.
            for (const core::LatticeNode& node : lattice->nodes) {
              const std::string type(core::TypeName(node.type));
              rows.push_back({TextCell(std::to_string(node.entry)),
                              MathCell(type, LatexTypeName(node.type)),
                              TextCell(std::to_string(node.order)),
                              TextCell(MaximalSubgroups(lattice->edges, node.entry)),
                              TextCell(name(node, Notation::kInternational)),
                              TextCell(name(node, Notation::kSchoenflies))});
            }
            document.Table(std::move(rows));
          },
      .json =
          [&c, lattice](text::JsonWriter& json) {
            // JSON keeps the program's own names; the chemists' name of the type is "type".
            const auto program_name = [&c](const core::LatticeNode& node, Notation n) {
              return ProgramEntryName(c.tables(), c.request().group, node.entry, n);
            };
            // Takes the type of the whole group from the first node, so the lattice must not be
            // empty and must list entry 0 first.
            json.Key("group").String(TypeName(lattice->nodes.front().type));
            json.Key("nodes").BeginArray();
            for (const core::LatticeNode& node : lattice->nodes) {
              // "entry" is the number that "edges" refers to, so the two must stay in step.
              json.BeginObject().Key("entry").Number(node.entry).Key("order").Number(node.order);
              json.Key("names").BeginObject();
              json.Key("international").String(program_name(node, Notation::kInternational));
              json.Key("schoenflies")
                  .String(program_name(node, Notation::kSchoenflies))
                  .EndObject();
              json.Key("type").String(core::TypeName(node.type)).EndObject();
            }
            json.EndArray();
            JsonEdges(json, lattice->edges);
          },
      .drawing =
          [&c, lattice] {
            // A drawing has room for one name per node, hence the choice of notation, Schoenflies
            // unless the request says otherwise. The table shows both and ignores that setting.
            return Drawn(c, EntryPicture(c.tables(), *lattice,
                                         c.request().notation.value_or(Notation::kSchoenflies)));
          },
  };
}

// Follows the same ownership rule as EntryLattice: shared lattice, borrowed context. The JSON
// writer needs the lattice alone, as its names all come from the types.
Answer ClassLattice(const Context& c, std::shared_ptr<const core::ClassLattice> lattice) {
  return {
      .document =
          [&c, lattice](Document& document) {
            document.Heading("Classes of conjugate subgroups of " + c.GroupName() + ": " +
                             std::to_string(lattice->classes.size()) + " classes, " +
                             std::to_string(lattice->edges.size()) + " edges");
            document.Line(
                "Class B is listed under class A when some entry of B is a maximal subgroup of "
                "some entry of A; entry 0 is the whole group.");
            // The entries last, where their long lists wrap.
            std::vector<std::vector<Cell>> rows = {
                {TextCell("Class"), TextCell("Type"), TextCell("Order"),
                 TextCell("Maximal subgroups in classes"), TextCell("Entries")}};
            // Edges here join class numbers, so the lookup below goes by node.number and not by an
            // entry.
            for (const core::SubgroupClass& node : lattice->classes) {
              const std::string type(core::TypeName(node.type));
              rows.push_back({TextCell(std::to_string(node.number)),
                              MathCell(type, LatexTypeName(node.type)),
                              TextCell(std::to_string(node.order)),
                              TextCell(MaximalSubgroups(lattice->edges, node.number)),
                              TextCell(EntryList(node.entries))});
            }
            document.Table(std::move(rows));
          },
      .json =
          [lattice](text::JsonWriter& json) {
            // The whole group is the last class here, whereas the entry lattice has it first.
            // Changing the order of the classes would put the wrong type under "group".
            json.Key("group").String(TypeName(lattice->classes.back().type));
            json.Key("nodes").BeginArray();
            for (const core::SubgroupClass& node : lattice->classes) {
              // The class number is written out because "edges" uses it, while "entries" links the
              // class back to the entry lattice.
              json.BeginObject().Key("class").Number(node.number);
              json.Key("type").String(core::TypeName(node.type));
              json.Key("order").Number(node.order).Key("entries").BeginArray();
              for (const int entry : node.entries) json.Number(entry);
              json.EndArray().EndObject();
            }
            json.EndArray();
            JsonEdges(json, lattice->edges);
          },
      .drawing =
          [&c, lattice] {
            // In this picture the notation changes the group name in the title and nothing else.
            return Drawn(c, ClassPicture(c.tables(), *lattice,
                                         c.request().notation.value_or(Notation::kSchoenflies)));
          },
  };
}

}  // namespace

// Builds the lattice at once and leaves the writing to the Answer, so one result serves the table,
// the JSON and the drawing.
Answer LatticeReport(const Context& c) {
  // The entry lattice is built in both cases, because the class lattice is derived from it.
  auto lattice = std::make_shared<const core::SubgroupLattice>(
      core::BuildSubgroupLattice(c.tables(), c.request().group));
  if (c.request().classes) {
    // The entry lattice is released when this function returns, so the class lattice must not
    // point into it.
    return ClassLattice(c, std::make_shared<const core::ClassLattice>(
                               core::BuildClassLattice(c.tables(), *lattice)));
  }
  // Hands over the only owner; from here on the closures of the Answer keep the lattice alive.
  return EntryLattice(c, std::move(lattice));
}

}  // namespace ico::tables_cli
