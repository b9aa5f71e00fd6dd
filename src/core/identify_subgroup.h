#pragma once

#include <span>

#include "tables/element_mask.h"
#include "tables/group_tables.h"

namespace ico::core {

/// The outcome of naming an element set by the subgroup table.
struct Identification {
  bool whole_group = false;  // no entry matched: the set stands for the whole point group
  int entry = 0;             // the matched subgroup entry when !whole_group
};

/// IdentifySubgroup: the first entry 1..SubgroupCount(group) whose element set equals `set`
/// (order does not matter); whole_group when none does.
Identification IdentifySubgroup(const tables::GroupTables& tables, tables::Group group,
                                std::span<const tables::Element> set);

/// The same for a set of `size` distinct elements given as a mask.
Identification IdentifySubgroup(const tables::GroupTables& tables, tables::Group group,
                                const tables::ElementMask& set, int size);

}  // namespace ico::core
