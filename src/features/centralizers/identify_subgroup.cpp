#include "features/centralizers/identify_subgroup.h"

namespace ico::features::centralizers {

Identification IdentifySubgroup(const tables::GroupTables& tables, int group,
                                std::span<const tables::Element> set) {
  return IdentifySubgroup(tables, group, tables::ElementMask::Of(set),
                          static_cast<int>(set.size()));
}

Identification IdentifySubgroup(const tables::GroupTables& tables, int group,
                                const tables::ElementMask& set, int size) {
  // Neither the set nor a table entry holds a number twice, so equal orders plus equal
  // membership masks is set equality, whatever the order of either list. Only the entries of
  // the set's order can match; they come in increasing entry number, so the first equal mask
  // is the first matching entry in table order.
  const int count = tables.SubgroupCount(group);
  for (const tables::Element entry : tables.SubgroupsOfOrder(size)) {
    if (entry > count) break;
    if (tables.SubgroupMask(entry) == set) return {.whole_group = false, .entry = entry};
  }
  return {.whole_group = true, .entry = 0};
}

}  // namespace ico::features::centralizers
