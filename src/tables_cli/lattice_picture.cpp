/*
 * Turns a subgroup lattice or a class lattice into a LatticePicture, the common form that the
 * drawing writers take. The edges are copied unchanged, so each node's id has to be the number the
 * edges use: the entry in one case, the class number in the other. Entry 0 stands for the whole
 * group in both.
 */
#include "tables_cli/lattice_picture.h"
#include "tables_cli/entry_names.h"

namespace ico::tables_cli {
namespace {

std::string GroupLabel(const tables::GroupTables& tables, tables::Group group,
                       tables::Notation notation) {
  return std::string(tables.GroupName(group, notation));
}

// Zero takes the plural too: "0 entries", "1 entry", "2 entries".
std::string Plural(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

LatticePicture EntryPicture(const tables::GroupTables& tables, const core::SubgroupLattice& lattice,
                            tables::Notation notation) {
  LatticePicture picture{.title = "Subgroups of " + GroupLabel(tables, lattice.group, notation) +
                                  ", each joined to its maximal subgroups",
                         .edges = lattice.edges};
  for (const core::LatticeNode& node : lattice.nodes) {
    const std::string type(core::TypeName(node.type));
    // The box stays short, with number and type; the full name in the chosen notation goes into
    // the description, where length matters less.
    picture.nodes.push_back(
        {.id = node.entry,
         .order = node.order,
         .label = node.entry == 0 ? std::vector<std::string>{"0", type}
                                  : std::vector<std::string>{std::to_string(node.entry), type},
         .description = (node.entry == 0 ? std::string("the whole group ")
                                         : "entry " + std::to_string(node.entry) + " ") +
                        EntryName(tables, lattice.group, node.entry, notation) + ", " + type +
                        ", order " + std::to_string(node.order)});
  }
  return picture;
}

// The notation affects the title alone, as the nodes are described by type and entry numbers.
LatticePicture ClassPicture(const tables::GroupTables& tables, const core::ClassLattice& lattice,
                            tables::Notation notation) {
  LatticePicture picture{
      .title = "Classes of conjugate subgroups of " + GroupLabel(tables, lattice.group, notation),
      .edges = lattice.edges};
  for (const core::SubgroupClass& c : lattice.classes) {
    std::string entries;
    // Entries 3 and 5 become "3, 5", which the description below completes to "2 entries 3, 5".
    for (const int entry : c.entries) {
      entries += (entries.empty() ? "" : ", ") +
                 (entry == 0 ? std::string("the whole group") : std::to_string(entry));
    }
    const std::string type(core::TypeName(c.type));
    // A class needs at least one entry, since front() is read. The whole group is recognised by 0
    // as its first entry.
    picture.nodes.push_back(
        {.id = c.number,
         .order = c.order,
         .label = {type, c.entries.front() == 0 ? std::string("the group")
                                                : Plural(c.entries.size(), "entry", "entries")},
         .description = type + ", order " + std::to_string(c.order) + ": " +
                        Plural(c.entries.size(), "entry", "entries") + " " + entries});
  }
  return picture;
}

}  // namespace ico::tables_cli
