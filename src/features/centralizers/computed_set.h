#pragma once

#include <vector>

#include "features/centralizers/identify_subgroup.h"
#include "tables/group_tables.h"

namespace ico::features::centralizers {

/// A centralizer or normalizer: its elements in increasing number and the name it was given.
struct ComputedSet {
  std::vector<tables::Element> elements;
  Identification identification;
};

/// The elements a report lists for a named set: the matched entry's elements in stored order,
/// or every element of the point group in increasing order.
std::vector<tables::Element> ListedElements(const tables::GroupTables& tables, int group,
                                            const Identification& identification);

}  // namespace ico::features::centralizers
