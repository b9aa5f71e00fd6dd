#include "core/identify_subgroup.h"

namespace ico::core {

Identification IdentifySubgroup(const tables::GroupTables& tables, tables::Group group,
                                std::span<const tables::Element> set) {
  return IdentifySubgroup(tables, group, tables::ElementMask::Of(set),
                          static_cast<int>(set.size()));
}

Identification IdentifySubgroup(const tables::GroupTables& tables, tables::Group group,
                                const tables::ElementMask& set, int size) {
  // Neither the set nor a table entry holds a number twice, so equal orders and equal
  // membership are set equality, whatever the order of either list.
  for (int j = 1; j <= tables.SubgroupCount(group); ++j) {
    const int entry = tables.GroupSubgroup(group, j);
    if (tables.SubgroupOrder(entry) == size && tables.SubgroupMask(entry) == set) {
      return {.whole_group = false, .entry = entry};
    }
  }
  return {.whole_group = true, .entry = 0};
}

}  // namespace ico::core
