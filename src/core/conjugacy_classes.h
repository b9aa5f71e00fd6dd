#pragma once

#include <span>
#include <string>
#include <vector>

#include "tables/element.h"
#include "tables/group_tables.h"

namespace ico::core {

/// One conjugacy class: its chemists' name ("12C5^2", "3sigma_v", "C2(z)"; see
/// character_table.h for the spelling), how many elements it holds, their order, and the
/// elements by number in increasing order.
struct ConjugacyClass {
  std::string name;
  int size = 0;
  int order = 1;
  std::vector<tables::Element> elements;
};

/// The classes g x g^-1 of a group given by its elements (a subgroup of Ih, products from the
/// product table), each in increasing order, the classes in the order of their smallest
/// elements.
std::vector<std::vector<tables::Element>> ConjugacyPartition(
    const tables::GroupTables& tables, std::span<const tables::Element> elements);

}  // namespace ico::core
