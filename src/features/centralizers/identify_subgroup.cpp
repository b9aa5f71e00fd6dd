#include "features/centralizers/identify_subgroup.h"

#include <bitset>

namespace ico::features::centralizers {

Identification IdentifySubgroup(const tables::GroupTables& tables, int group,
                                std::span<const tables::Element> set) {
  // Neither the set nor a table entry holds a number twice, so equal sizes plus equal
  // membership masks is set equality, whatever the order of either list.
  std::bitset<tables::kOrderIh + 1> wanted;
  for (const tables::Element e : set) wanted.set(static_cast<std::size_t>(e));
  const auto n = set.size();
  for (int j = 1; j <= tables.SubgroupCount(group); ++j) {
    const int entry = tables.GroupSubgroup(group, j);
    if (static_cast<std::size_t>(tables.SubgroupOrder(entry)) != n) continue;
    std::bitset<tables::kOrderIh + 1> candidate;
    for (const tables::Element e : tables.SubgroupElements(entry)) {
      candidate.set(static_cast<std::size_t>(e));
    }
    if (candidate == wanted) return {.whole_group = false, .entry = entry};
  }
  return {.whole_group = true, .entry = 0};
}

}  // namespace ico::features::centralizers
