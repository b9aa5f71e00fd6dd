#include "features/normalizers/conjugation.h"

#include <algorithm>

namespace ico::features::normalizers {

bool ConjugationKeepsSet(const tables::GroupTables& tables, tables::Element x,
                         std::span<const tables::Element> set) {
  const tables::Element x_inverse = tables.Inverse(x);
  for (const tables::Element s : set) {
    const tables::Element y = tables.Product(x, tables.Product(s, x_inverse));
    if (std::find(set.begin(), set.end(), y) == set.end()) return false;
  }
  return true;
}

}  // namespace ico::features::normalizers
