#pragma once

#include <span>

#include "tables/group_tables.h"

namespace ico::features::normalizers {

/// The conjugation test: true when y = x (s x^-1) lies in `set` for every s of `set`, taken in
/// order; the first s whose conjugate is missing ends the test.
bool ConjugationKeepsSet(const tables::GroupTables& tables, tables::Element x,
                         std::span<const tables::Element> set);

}  // namespace ico::features::normalizers
