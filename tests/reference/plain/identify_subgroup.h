#pragma once

#include <span>

#include "tables/group_tables.h"

namespace ico::reference::plain {

/// The name a computed set is given: whole_group when no subgroup entry holds the same set.
struct Identification {
  bool whole_group = false;
  int entry = 0;
};

/// IdentifySubgroup with its counting loops: for every entry of the right order, all n x n
/// pairs are counted, and a count of n is a match.
inline Identification IdentifySubgroup(const tables::GroupTables& t, tables::Group group,
                                       std::span<const tables::Element> set) {
  const int n = static_cast<int>(set.size());
  for (int h = 1; h <= t.SubgroupCount(group); ++h) {
    if (t.SubgroupOrder(h) != n) continue;
    const auto elements = t.SubgroupElements(h);
    int counter = 0;
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (elements[j] == set[i]) ++counter;
      }
    }
    if (counter == n) return {.whole_group = false, .entry = h};
  }
  return {.whole_group = true, .entry = 0};
}

}  // namespace ico::reference::plain
