#pragma once

#include <string>

#include "tables/group_tables.h"

namespace ico::core {

/// Refuses a product table that is a group but not this program's: for every item a times b of
/// the data file, the matrix of a times the matrix of b must be the matrix of the product the
/// table gives, within the tolerance the matrix listing reads entries with. A transposed or
/// relabelled table passes every check of the table on its own and fails this one. Throws
/// tables::StartupError naming `file` and the first item that disagrees. `turn` is called after
/// each row of the table.
void CheckProductsAreMatrixProducts(
    const tables::GroupTables& tables, const std::string& file,
    const tables::LoadingTurn& turn = [] {});

}  // namespace ico::core
