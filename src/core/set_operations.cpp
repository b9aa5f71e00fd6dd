/*
 * Finds centralizers, normalizers and normal subgroups by trying the group's elements one by one
 * against the product table. KeptElements filters the group into a mask, and ComputedSet turns
 * that mask into a sorted list and has it named. ConjugationKeepsSet is the test shared by the
 * normalizer and the normality check, and ListedElements expands a name back into elements.
 */
#include "core/set_operations.h"

namespace ico::core {
namespace {

// The elements x of `group` for which keep(x) holds.
template <typename Keep>
tables::ElementMask KeptElements(const tables::GroupTables& tables, tables::Group group,
                                 Keep keep) {
  tables::ElementMask kept;
  for (int k = 1; k <= tables.GroupOrder(group); ++k) {
    // k is a position within the group; masks and products use the element number it maps to.
    const tables::Element x = tables.GroupElement(group, k);
    if (keep(x)) kept.Add(x);
  }
  return kept;
}

}  // namespace

ComputedSet::ComputedSet(const tables::GroupTables& tables, tables::Group group,
                         const tables::ElementMask& members) {
  // Scanning element numbers upward is what puts the list in increasing order. size_ must be final
  // before the identification below, which takes it as the order of the set.
  for (int e = 1; e <= tables::kOrderIh; ++e) {
    if (members.Has(static_cast<tables::Element>(e))) {
      elements_[size_++] = static_cast<tables::Element>(e);
    }
  }
  identification_ = IdentifySubgroup(tables, group, members, static_cast<int>(size_));
}

bool ConjugationKeepsSet(const tables::GroupTables& tables, tables::Element x,
                         const tables::ElementMask& set) {
  const tables::Element x_inverse = tables.Inverse(x);
  for (int s = 1; s <= tables::kOrderIh; ++s) {
    if (!set.Has(static_cast<tables::Element>(s))) continue;
    // Conjugation by x is one-to-one, so a finite set sent into itself is sent onto itself and no
    // reverse check is needed. An empty set passes for every x.
    if (!set.Has(tables.Product(tables.Product(x, s), x_inverse))) return false;
  }
  return true;
}

ComputedSet ComputeCentralizer(const tables::GroupTables& tables, tables::Group group,
                               std::span<const tables::Element> set) {
  return {tables, group, KeptElements(tables, group, [&](tables::Element x) {
            // Comparing x s with s x avoids an inverse. An empty set rules nothing out, so the
            // result is then the whole group.
            for (const tables::Element s : set) {
              if (tables.Product(x, s) != tables.Product(s, x)) return false;
            }
            return true;
          })};
}

ComputedSet ComputeNormalizer(const tables::GroupTables& tables, tables::Group group,
                              std::span<const tables::Element> set) {
  const tables::ElementMask members = tables::ElementMask::Of(set);
  return {tables, group, KeptElements(tables, group, [&](tables::Element x) {
            return ConjugationKeepsSet(tables, x, members);
          })};
}

bool IsNormalSubgroup(const tables::GroupTables& tables, tables::Group group, int entry) {
  const tables::ElementMask& members = tables.SubgroupMask(entry);
  // A subgroup is normal when its normalizer is the whole group, so the first element that moves
  // it settles the answer.
  for (int k = 1; k <= tables.GroupOrder(group); ++k) {
    if (!ConjugationKeepsSet(tables, tables.GroupElement(group, k), members)) return false;
  }
  return true;
}

std::vector<bool> NormalityFlags(const tables::GroupTables& tables, tables::Group group) {
  std::vector<bool> flags;
  for (int j = 1; j <= tables.SubgroupCount(group); ++j) {
    flags.push_back(IsNormalSubgroup(tables, group, tables.GroupSubgroup(group, j)));
  }
  return flags;
}

std::vector<tables::Element> ListedElements(const tables::GroupTables& tables, tables::Group group,
                                            const Identification& identification) {
  // The entry is read only for a set that is not the whole group.
  if (!identification.whole_group) {
    const auto stored = tables.SubgroupElements(identification.entry);
    return {stored.begin(), stored.end()};
  }
  std::vector<tables::Element> all;
  for (int k = 1; k <= tables.GroupOrder(group); ++k) all.push_back(tables.GroupElement(group, k));
  return all;
}

}  // namespace ico::core
