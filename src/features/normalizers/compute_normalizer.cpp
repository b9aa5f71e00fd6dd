#include "features/normalizers/compute_normalizer.h"

#include <array>
#include <cstddef>

#include "features/normalizers/conjugation.h"

namespace ico::features::normalizers {

centralizers::ComputedSet ComputeNormalizer(const tables::GroupTables& tables, int group,
                                            std::span<const tables::Element> set) {
  const tables::ElementMask members = tables::ElementMask::Of(set);
  // R never outgrows the group, so it is collected on the stack and copied out once.
  std::array<tables::Element, tables::kOrderIh> kept;
  std::size_t count = 0;
  for (int k = 1; k <= tables.GroupOrder(group); ++k) {
    const tables::Element x = tables.GroupElement(group, k);
    kept[count] = x;
    count += ConjugationKeepsSet(tables, x, set, members) ? 1 : 0;
  }
  centralizers::ComputedSet result;
  result.elements.assign(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(count));
  result.identification = centralizers::IdentifySubgroup(tables, group, result.elements);
  return result;
}

}  // namespace ico::features::normalizers
