#pragma once

#include <cstddef>
#include <span>

#include "tables/element_mask.h"
#include "tables/group_tables.h"

namespace ico::features::normalizers {

/// The conjugation test: true when y = x (s x^-1) lies in `set` for every s of `set`, taken in
/// order; the first s whose conjugate is missing ends the test.
bool ConjugationKeepsSet(const tables::GroupTables& tables, tables::Element x,
                         std::span<const tables::Element> set);

/// The same test with the membership of `set` given as `members`, for callers that test many x
/// against one set and build its mask once.
/// Inline: it runs once for every element of the group, against a set of a few elements.
inline bool ConjugationKeepsSet(const tables::GroupTables& tables, tables::Element x,
                                std::span<const tables::Element> set,
                                const tables::ElementMask& members) {
  const auto x_row = tables.ProductRow(x);
  const auto x_inverse = static_cast<std::size_t>(tables.Inverse(x) - 1);
  for (const tables::Element s : set) {
    const tables::Element y = x_row[static_cast<std::size_t>(tables.ProductRow(s)[x_inverse] - 1)];
    if (!members.Has(y)) return false;
  }
  return true;
}

}  // namespace ico::features::normalizers
