/*
 * Splits a group into conjugacy classes by conjugating each element not yet placed by every
 * element, collecting the results in a mask and reading them back in sorted order.
 */
#include "core/conjugacy_classes.h"

#include <algorithm>

#include "tables/element_mask.h"

namespace ico::core {

std::vector<std::vector<tables::Element>> ConjugacyPartition(
    const tables::GroupTables& tables, std::span<const tables::Element> elements) {
  std::vector<tables::Element> sorted(elements.begin(), elements.end());
  std::sort(sorted.begin(), sorted.end());
  tables::ElementMask placed;
  std::vector<std::vector<tables::Element>> classes;
  for (const tables::Element x : sorted) {
    // Conjugacy is an equivalence relation, so an element already in a class would only generate
    // that class again.
    if (placed.Has(x)) continue;
    tables::ElementMask members;
    for (const tables::Element g : sorted) {
      members.Add(tables.Product(tables.Product(g, x), tables.Inverse(g)));
    }
    std::vector<tables::Element>& cls = classes.emplace_back();
    for (const tables::Element y : sorted) {
      if (members.Has(y)) {
        cls.push_back(y);
        placed.Add(y);
      }
    }
  }
  return classes;
}

}  // namespace ico::core
