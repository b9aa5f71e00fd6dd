#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "core/identify_subgroup.h"
#include "tables/element_mask.h"
#include "tables/group_tables.h"

namespace ico::core {

/// A centralizer or normalizer: its elements in increasing number and the name it was given.
/// A result never outgrows the group, so its elements live in the object itself.
class ComputedSet {
 public:
  /// The elements of `members` in increasing number, named by IdentifySubgroup in `group`.
  ComputedSet(const tables::GroupTables& tables, tables::Group group,
              const tables::ElementMask& members);

  std::span<const tables::Element> Elements() const { return {elements_.data(), size_}; }
  const Identification& identification() const { return identification_; }

 private:
  std::array<tables::Element, tables::kOrderIh> elements_{};
  std::size_t size_ = 0;
  Identification identification_;
};

/// The conjugation test: true when x s x^-1 lies in `set` for every s of `set`.
bool ConjugationKeepsSet(const tables::GroupTables& tables, tables::Element x,
                         const tables::ElementMask& set);

/// ComputeCentralizer: every element of `group` that commutes with each element of `set`.
ComputedSet ComputeCentralizer(const tables::GroupTables& tables, tables::Group group,
                               std::span<const tables::Element> set);

/// ComputeNormalizer: every element x of `group` with x S x^-1 = S for S = `set`.
ComputedSet ComputeNormalizer(const tables::GroupTables& tables, tables::Group group,
                              std::span<const tables::Element> set);

/// IsNormalSubgroup: true when every element of `group` conjugates subgroup `entry` onto itself.
bool IsNormalSubgroup(const tables::GroupTables& tables, tables::Group group, int entry);

/// The normality flag of every subgroup of `group`, position j - 1 for the j-th.
std::vector<bool> NormalityFlags(const tables::GroupTables& tables, tables::Group group);

/// The elements a report lists for a named set: the matched entry's elements in stored order,
/// or every element of the point group in increasing order.
std::vector<tables::Element> ListedElements(const tables::GroupTables& tables, tables::Group group,
                                            const Identification& identification);

}  // namespace ico::core
