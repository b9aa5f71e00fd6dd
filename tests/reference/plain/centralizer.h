#pragma once

#include <span>
#include <vector>

#include "identify_subgroup.h"
#include "tables/group_tables.h"

namespace ico::reference::plain {

/// A centralizer or normalizer: its elements in increasing number and its name.
struct ComputedSet {
  std::vector<tables::Element> elements;
  Identification identification;
};

/// ComputeCentralizer: x is kept when x times s equals s times x for every s, tested in the
/// order of the set; the first s that fails ends the test of x.
inline ComputedSet ComputeCentralizer(const tables::GroupTables& t, tables::Group group,
                                      std::span<const tables::Element> set) {
  ComputedSet result;
  for (int x = 1; x <= t.GroupOrder(group); ++x) {
    bool commutes = true;
    for (std::size_t j = 0; j < set.size() && commutes; ++j) {
      commutes = t.Product(x, set[j]) == t.Product(set[j], x);
    }
    if (commutes) result.elements.push_back(static_cast<tables::Element>(x));
  }
  result.identification = IdentifySubgroup(t, group, result.elements);
  return result;
}

}  // namespace ico::reference::plain
