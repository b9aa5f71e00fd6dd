/*
 * Works from characters alone to tell which distortions can split a degenerate term and which
 * subgroups survive such a distortion. The first calculation reduces a symmetric square over the
 * character table; the second sums one irrep's character over each node of the subgroup lattice
 * and compares element sets as bitsets. Both rest on exact arithmetic in Q(√5), so tests against
 * zero or the dimension need no tolerance.
 */
#include "core/jahn_teller.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <stdexcept>

#include "core/subgroup_lattice.h"

namespace ico::core {
namespace {

using Members = std::bitset<tables::kOrderIh>;

// Entry 0 stands for the whole point group, which has no row of its own among the subgroups.
std::vector<tables::Element> ElementsOf(const tables::GroupTables& tables, tables::Group group,
                                        int entry) {
  if (entry != 0) {
    const auto elements = tables.SubgroupElements(entry);
    return {elements.begin(), elements.end()};
  }
  std::vector<tables::Element> elements;
  for (int k = 1; k <= tables.GroupOrder(group); ++k)
    elements.push_back(tables.GroupElement(group, k));
  return elements;
}

// Element e sits at bit e - 1; with kOrderIh bits the sets of either group fit, and inclusion
// becomes a bit operation.
Members MembersOf(const std::vector<tables::Element>& elements) {
  Members members;
  for (const tables::Element e : elements) members.set(static_cast<std::size_t>(e - 1));
  return members;
}

}  // namespace

Decomposition JahnTellerActive(const Operations& ops, const CharacterTable& table, int term) {
  const Irrep& irrep = table.irreps.at(static_cast<std::size_t>(term));
  // The square of a real one-dimensional character is totally symmetric, so nothing would remain
  // after the subtraction below.
  if (irrep.dimension == 1) return Decomposition(table.irreps.size(), 0);
  Decomposition active = Reduce(table, SymmetricSquare(ops, table, irrep.values));
  active.front() -= 1;  // the totally symmetric part, there once for a real representation
  return active;
}

DistortionSubgroups DistortionSubgroupsOf(const tables::GroupTables& tables, tables::Group group,
                                          const CharacterTable& table, int irrep) {
  const Irrep& gamma = table.irreps.at(static_cast<std::size_t>(irrep));
  const auto value = [&](tables::Element e) {
    return gamma.values[static_cast<std::size_t>(table.ClassOf(e))];
  };
  const SubgroupLattice lattice = BuildSubgroupLattice(tables, group);
  std::vector<Members> members;
  // fixing[n]: whether node n's restriction holds its totally symmetric representation, that
  // is whether the sum of the character over its elements (|H| times the multiplicity) is not 0.
  std::vector<bool> fixing;
  Members kernel;
  for (const tables::Element e : ElementsOf(tables, group, 0)) {
    // A character equals the dimension only where the matrix is the identity, so these elements
    // act trivially.
    if (value(e) == QuadraticNumber(gamma.dimension)) kernel.set(static_cast<std::size_t>(e - 1));
  }
  DistortionSubgroups subgroups;
  bool kernel_found = false;
  for (const LatticeNode& node : lattice.nodes) {
    const std::vector<tables::Element> elements = ElementsOf(tables, group, node.entry);
    QuadraticNumber sum;
    for (const tables::Element e : elements) sum = sum + value(e);
    members.push_back(MembersOf(elements));
    fixing.push_back(!(sum == QuadraticNumber()));
    if (members.back() == kernel) {
      // A kernel is a normal subgroup, its own only conjugate, so one entry makes up its class.
      subgroups.kernel = {.type = node.type, .order = node.order, .entries = {node.entry}};
      kernel_found = true;
    }
  }
  if (!kernel_found) throw std::logic_error("the kernel is no subgroup entry");
  // An entry that fixes a displacement is an epikernel when no larger one fixes one too.
  std::vector<bool> epikernel(lattice.nodes.size(), false);
  for (std::size_t h = 0; h < lattice.nodes.size(); ++h) {
    if (!fixing[h]) continue;
    epikernel[h] = true;
    for (std::size_t k = 0; k < lattice.nodes.size(); ++k) {
      // No bit of h outside k means h lies within k; k != h keeps a set from ruling itself out.
      if (fixing[k] && k != h && (members[h] & ~members[k]).none()) epikernel[h] = false;
    }
  }
  // The property is the same for conjugate entries, so whole classes are epikernels.
  const ClassLattice classes = BuildClassLattice(tables, lattice);
  for (const SubgroupClass& cls : classes.classes) {
    // The flags follow node positions, so the class's first entry is turned back into one.
    const auto node = std::find_if(lattice.nodes.begin(), lattice.nodes.end(),
                                   [&](const LatticeNode& n) { return n.entry == cls.entries[0]; });
    if (epikernel[static_cast<std::size_t>(node - lattice.nodes.begin())]) {
      subgroups.epikernels.push_back(
          {.type = cls.type, .order = cls.order, .entries = cls.entries});
    }
  }
  // Larger subgroups come first; stability keeps the class lattice's sequence among equal orders.
  std::stable_sort(subgroups.epikernels.begin(), subgroups.epikernels.end(),
                   [](const EntryClass& x, const EntryClass& y) { return x.order > y.order; });
  return subgroups;
}

}  // namespace ico::core
