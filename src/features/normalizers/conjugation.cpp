/*
 * Wraps the inline test for callers with a single x: the mask is built here for that one call.
 */
#include "features/normalizers/conjugation.h"

namespace ico::features::normalizers {

bool ConjugationKeepsSet(const tables::GroupTables& tables, tables::Element x,
                         std::span<const tables::Element> set) {
  return ConjugationKeepsSet(tables, x, set, tables::ElementMask::Of(set));
}

}  // namespace ico::features::normalizers
