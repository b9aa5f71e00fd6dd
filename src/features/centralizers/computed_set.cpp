#include "features/centralizers/computed_set.h"

namespace ico::features::centralizers {

std::vector<tables::Element> ListedElements(const tables::GroupTables& tables, int group,
                                            const Identification& identification) {
  if (!identification.whole_group) {
    const auto stored = tables.SubgroupElements(identification.entry);
    return {stored.begin(), stored.end()};
  }
  std::vector<tables::Element> all;
  for (int k = 1; k <= tables.GroupOrder(group); ++k) all.push_back(tables.GroupElement(group, k));
  return all;
}

}  // namespace ico::features::centralizers
