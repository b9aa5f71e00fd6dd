#pragma once

#include <span>
#include <vector>

#include "centralizer.h"
#include "tables/group_tables.h"

namespace ico::reference::plain {

/// The conjugation test: y = x (s x^-1) is looked for in the set from its first entry on, for
/// every s in order; the first y that is missing ends the test.
inline bool ConjugationKeepsSet(const tables::GroupTables& t, int x,
                                std::span<const tables::Element> set) {
  for (const tables::Element s : set) {
    const tables::Element y = t.Product(x, t.Product(s, t.Inverse(x)));
    bool found = false;
    for (std::size_t k = 0; k < set.size() && !found; ++k) found = set[k] == y;
    if (!found) return false;
  }
  return true;
}

/// ComputeNormalizer: every x of the group that passes the conjugation test, then its name.
inline ComputedSet ComputeNormalizer(const tables::GroupTables& t, tables::Group group,
                                     std::span<const tables::Element> set) {
  ComputedSet result;
  for (int x = 1; x <= t.GroupOrder(group); ++x) {
    if (ConjugationKeepsSet(t, x, set)) result.elements.push_back(static_cast<tables::Element>(x));
  }
  result.identification = IdentifySubgroup(t, group, result.elements);
  return result;
}

/// IsNormalSubgroup: counts the x that pass, trying every x, and compares with the order.
inline bool IsNormalSubgroup(const tables::GroupTables& t, tables::Group group, int entry) {
  int counter = 0;
  for (int x = 1; x <= t.GroupOrder(group); ++x) {
    if (ConjugationKeepsSet(t, x, t.SubgroupElements(entry))) ++counter;
  }
  return counter == t.GroupOrder(group);
}

/// The whole normal-subgroup run: the flag of every entry of the group, in table order.
inline std::vector<bool> NormalityFlags(const tables::GroupTables& t, tables::Group group) {
  std::vector<bool> flags;
  for (int h = 1; h <= t.SubgroupCount(group); ++h) flags.push_back(IsNormalSubgroup(t, group, h));
  return flags;
}

}  // namespace ico::reference::plain
