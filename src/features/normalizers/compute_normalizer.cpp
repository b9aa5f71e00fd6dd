/*
 * Computes a normalizer by handing KeptElements the conjugation test as its predicate and passing
 * the result to NamedSet.
 */
#include "features/normalizers/compute_normalizer.h"

#include "features/normalizers/conjugation.h"

namespace ico::features::normalizers {

centralizers::ComputedSet ComputeNormalizer(const tables::GroupTables& tables, int group,
                                            std::span<const tables::Element> set) {
  // Built once, outside the predicate, so the tests of different x share it.
  const tables::ElementMask members = tables::ElementMask::Of(set);
  return centralizers::NamedSet(
      tables, group, centralizers::KeptElements(tables, group, [&](tables::Element x) {
        return ConjugationKeepsSet(tables, x, set, members);
      }));
}

}  // namespace ico::features::normalizers
