#include "features/centralizers/compute_centralizer.h"

#include <array>
#include <cstddef>

namespace ico::features::centralizers {

namespace {

// True when x times s equals s times x for every s of the set, tested in the set's order; the
// first s that fails ends the test. Row x gives every x times s, row s gives s times x.
bool CommutesWithAll(const tables::GroupTables& tables, tables::Element x,
                     std::span<const tables::Element> set) {
  const auto x_row = tables.ProductRow(x);
  for (const tables::Element s : set) {
    if (x_row[static_cast<std::size_t>(s - 1)] !=
        tables.ProductRow(s)[static_cast<std::size_t>(x - 1)]) {
      return false;
    }
  }
  return true;
}

}  // namespace

ComputedSet ComputeCentralizer(const tables::GroupTables& tables, int group,
                               std::span<const tables::Element> set) {
  // R never outgrows the group, so it is collected on the stack and copied out once; every x
  // is written and kept only by advancing the count, which spares a branch per element.
  std::array<tables::Element, tables::kOrderIh> kept;
  std::size_t count = 0;
  if (set.size() == 1) {
    // One element: the test of each x is a single comparison, with no loop over the set. The
    // k-th element of a group is element k, so x runs over the rows in step.
    const auto s_row = tables.ProductRow(set[0]);
    const auto s = static_cast<std::size_t>(set[0] - 1);
    const auto order = static_cast<std::size_t>(tables.GroupOrder(group));
    for (std::size_t column = 0; column < order; ++column) {
      kept[count] = static_cast<tables::Element>(column + 1);
      count += tables.ProductRow(static_cast<int>(column + 1))[s] == s_row[column] ? 1 : 0;
    }
  } else {
    for (int k = 1; k <= tables.GroupOrder(group); ++k) {
      const tables::Element x = tables.GroupElement(group, k);
      kept[count] = x;
      count += CommutesWithAll(tables, x, set) ? 1 : 0;
    }
  }
  ComputedSet result;
  result.elements.assign(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(count));
  result.identification = IdentifySubgroup(tables, group, result.elements);
  return result;
}

}  // namespace ico::features::centralizers
