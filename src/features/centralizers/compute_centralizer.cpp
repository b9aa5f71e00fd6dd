#include "features/centralizers/compute_centralizer.h"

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
  if (set.size() == 1) {
    // One element: the test of each x is a single comparison, with no loop over the set.
    const auto s_row = tables.ProductRow(set[0]);
    const auto s = static_cast<std::size_t>(set[0] - 1);
    return NamedSet(tables, group, KeptElements(tables, group, [&](tables::Element x) {
                      const auto column = static_cast<std::size_t>(x - 1);
                      return tables.ProductRow(x)[s] == s_row[column];
                    }));
  }
  return NamedSet(tables, group, KeptElements(tables, group, [&](tables::Element x) {
                    return CommutesWithAll(tables, x, set);
                  }));
}

}  // namespace ico::features::centralizers
