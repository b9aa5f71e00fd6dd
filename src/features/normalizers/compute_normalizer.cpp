#include "features/normalizers/compute_normalizer.h"

#include "features/normalizers/conjugation.h"

namespace ico::features::normalizers {

centralizers::ComputedSet ComputeNormalizer(const tables::GroupTables& tables, int group,
                                            std::span<const tables::Element> set) {
  centralizers::ComputedSet result;
  for (int k = 1; k <= tables.GroupOrder(group); ++k) {
    const tables::Element x = tables.GroupElement(group, k);
    if (ConjugationKeepsSet(tables, x, set)) result.elements.push_back(x);
  }
  result.identification = centralizers::IdentifySubgroup(tables, group, result.elements);
  return result;
}

}  // namespace ico::features::normalizers
