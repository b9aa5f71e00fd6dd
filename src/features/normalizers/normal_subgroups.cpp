#include "features/normalizers/normal_subgroups.h"

#include "features/normalizers/conjugation.h"

namespace ico::features::normalizers {

bool IsNormalSubgroup(const tables::GroupTables& tables, int group, int entry) {
  const auto set = tables.SubgroupElements(entry);
  const int order = tables.GroupOrder(group);
  int keeping = 0;
  for (int k = 1; k <= order; ++k) {
    if (ConjugationKeepsSet(tables, tables.GroupElement(group, k), set)) ++keeping;
  }
  return keeping == order;
}

std::vector<bool> NormalityFlags(const tables::GroupTables& tables, int group) {
  std::vector<bool> flags;
  for (int j = 1; j <= tables.SubgroupCount(group); ++j) {
    flags.push_back(IsNormalSubgroup(tables, group, tables.GroupSubgroup(group, j)));
  }
  return flags;
}

}  // namespace ico::features::normalizers
