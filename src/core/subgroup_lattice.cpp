/*
 * Builds the inclusion diagram of a group's subgroups, then folds it down to conjugacy classes.
 * BuildSubgroupLattice gives each node a bit set of members, derives strict inclusion for all
 * pairs and keeps as edges those with nothing in between. BuildClassLattice takes that result,
 * groups the nodes by conjugacy, numbers the classes and carries the edges over to those numbers.
 * Within the first step nodes, members, above and below share one index, where 0 is the whole
 * group.
 */
#include "core/subgroup_lattice.h"

#include <algorithm>
#include <bitset>

#include "core/conjugates.h"

namespace ico::core {
namespace {

using tables::Element;

// Node sets over the at most 164 subgroups of Ih, indexed like SubgroupLattice::nodes.
using NodeSet = std::bitset<tables::kSubgroupCount + 1>;
using Members = std::bitset<tables::kOrderIh>;

Members MembersOf(const tables::GroupTables& tables, tables::Group group, int entry) {
  Members members;
  if (entry == 0) {
    for (int k = 1; k <= tables.GroupOrder(group); ++k)
      members.set(static_cast<std::size_t>(k - 1));
  } else {
    for (const Element e : tables.SubgroupElements(entry))
      members.set(static_cast<std::size_t>(e - 1));
  }
  return members;
}

}  // namespace

SubgroupLattice BuildSubgroupLattice(const tables::GroupTables& tables, tables::Group group) {
  SubgroupLattice lattice{.group = group};
  // One more than the table's count, to make room for the whole group at index 0.
  const int count = tables.SubgroupCount(group) + 1;
  std::vector<Members> members;
  for (int n = 0; n < count; ++n) {
    const int entry = n == 0 ? 0 : tables.GroupSubgroup(group, n);
    lattice.nodes.push_back(
        {.entry = entry,
         .order = entry == 0 ? tables.GroupOrder(group) : tables.SubgroupOrder(entry),
         .type = TypeOfEntry(tables, group, entry)});
    members.push_back(MembersOf(tables, group, entry));
  }
  // above[h]: the nodes strictly containing h; below[k]: those strictly inside k.
  std::vector<NodeSet> above(static_cast<std::size_t>(count)),
      below(static_cast<std::size_t>(count));
  for (std::size_t h = 0; h < members.size(); ++h) {
    for (std::size_t k = 0; k < members.size(); ++k) {
      // Only a smaller subgroup can lie strictly inside another.
      if (lattice.nodes[h].order < lattice.nodes[k].order && (members[h] & ~members[k]).none()) {
        // Both directions are recorded because the edge search intersects the containers of h with
        // the contents of k.
        above[h].set(k), below[k].set(h);
      }
    }
  }
  for (std::size_t h = 0; h < members.size(); ++h) {
    for (std::size_t k = 0; k < members.size(); ++k) {
      // A node in both sets lies strictly between h and k. In a chain A < B < C, the pair A, C is
      // dropped because B is in above[A] and in below[C].
      if (above[h].test(k) && (above[h] & below[k]).none()) {
        lattice.edges.push_back({.lower = lattice.nodes[h].entry, .upper = lattice.nodes[k].entry});
      }
    }
  }
  std::sort(lattice.edges.begin(), lattice.edges.end());
  return lattice;
}

ClassLattice BuildClassLattice(const tables::GroupTables& tables, const SubgroupLattice& lattice) {
  ClassLattice classes{.group = lattice.group};
  // Each entry not yet placed opens a class: its conjugates, as the conjugate listing names them.
  std::vector<SubgroupClass> found;
  std::vector<bool> placed(tables::kSubgroupCount + 1, false);
  for (const LatticeNode& node : lattice.nodes) {
    if (placed[static_cast<std::size_t>(node.entry)]) continue;
    SubgroupClass subgroup_class{.order = node.order, .type = node.type};
    if (node.entry == 0) {
      subgroup_class.entries = {0};
    } else {
      const ConjugateWork conjugates = ComputeConjugates(tables, lattice.group, node.entry);
      for (int c = 1; c <= conjugates.n(); ++c)
        subgroup_class.entries.push_back(conjugates.ConjugateName(c));
      // Sorting makes front() the smallest entry, which breaks ties between classes of equal order
      // below.
      std::sort(subgroup_class.entries.begin(), subgroup_class.entries.end());
    }
    // Marking the whole class at once keeps a later conjugate from opening it again.
    for (const int entry : subgroup_class.entries) placed[static_cast<std::size_t>(entry)] = true;
    found.push_back(std::move(subgroup_class));
  }
  std::sort(found.begin(), found.end(), [](const SubgroupClass& a, const SubgroupClass& b) {
    // The whole group (entry 0) has the largest order, so it comes last.
    return a.order != b.order ? a.order < b.order : a.entries.front() < b.entries.front();
  });
  // Maps an entry number to its class number. It has to be filled after the sort, which fixes the
  // numbers, and before found is moved away.
  std::vector<int> class_of(tables::kSubgroupCount + 1, 0);
  for (std::size_t i = 0; i < found.size(); ++i) {
    found[i].number = static_cast<int>(i) + 1;
    for (const int entry : found[i].entries)
      class_of[static_cast<std::size_t>(entry)] = found[i].number;
  }
  classes.classes = std::move(found);
  for (const LatticeEdge& edge : lattice.edges) {
    classes.edges.push_back({.lower = class_of[static_cast<std::size_t>(edge.lower)],
                             .upper = class_of[static_cast<std::size_t>(edge.upper)]});
  }
  std::sort(classes.edges.begin(), classes.edges.end());
  // Conjugate inclusions give the same pair of class numbers, so repeats are expected. std::unique
  // drops only neighbouring repeats and therefore depends on the sort just before it.
  classes.edges.erase(std::unique(classes.edges.begin(), classes.edges.end()), classes.edges.end());
  return classes;
}

}  // namespace ico::core
