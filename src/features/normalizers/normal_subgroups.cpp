#include "features/normalizers/normal_subgroups.h"

#include "features/normalizers/conjugation.h"

namespace ico::features::normalizers {

bool IsNormalSubgroup(const tables::GroupTables& tables, int group, int entry) {
  // Normal means every x keeps the subgroup, so the first x that does not settles the flag;
  // counting the remaining x could not change it.
  const auto set = tables.SubgroupElements(entry);
  const tables::ElementMask& members = tables.SubgroupMask(entry);
  for (int k = 1; k <= tables.GroupOrder(group); ++k) {
    if (!ConjugationKeepsSet(tables, tables.GroupElement(group, k), set, members)) return false;
  }
  return true;
}

std::vector<bool> NormalityFlags(const tables::GroupTables& tables, int group) {
  std::vector<bool> flags;
  flags.reserve(static_cast<std::size_t>(tables.SubgroupCount(group)));
  for (int j = 1; j <= tables.SubgroupCount(group); ++j) {
    flags.push_back(IsNormalSubgroup(tables, group, tables.GroupSubgroup(group, j)));
  }
  return flags;
}

}  // namespace ico::features::normalizers
