#pragma once

#include "tables/element.h"
#include "tables/group_tables.h"

namespace ico::features::multiplication {

/// The product of A and B as the table gives it: row A (the first factor), column B. Both
/// factors have been checked against the group's elements before.
inline tables::Element ProductOf(const tables::GroupTables& tables, int first_factor,
                                 int second_factor) {
  return tables.Product(first_factor, second_factor);
}

}  // namespace ico::features::multiplication
