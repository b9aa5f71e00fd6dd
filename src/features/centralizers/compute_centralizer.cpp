#include "features/centralizers/compute_centralizer.h"

namespace ico::features::centralizers {

ComputedSet ComputeCentralizer(const tables::GroupTables& tables, int group,
                               std::span<const tables::Element> set) {
  ComputedSet result;
  for (int k = 1; k <= tables.GroupOrder(group); ++k) {
    const tables::Element x = tables.GroupElement(group, k);
    bool commutes = true;
    for (const tables::Element s : set) {
      if (tables.Product(x, s) != tables.Product(s, x)) {
        commutes = false;
        break;
      }
    }
    if (commutes) result.elements.push_back(x);
  }
  result.identification = IdentifySubgroup(tables, group, result.elements);
  return result;
}

}  // namespace ico::features::centralizers
