#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "features/centralizers/identify_subgroup.h"
#include "tables/element_mask.h"
#include "tables/group_tables.h"

namespace ico::features::centralizers {

/// A centralizer or normalizer: its elements in increasing number and the name it was given.
/// A result never outgrows the group, so its elements live in the object itself.
class ComputedSet {
 public:
  /// The elements of `members` in increasing number, not yet named.
  explicit ComputedSet(const tables::ElementMask& members);

  std::span<const tables::Element> Elements() const { return {kept_.data(), size_}; }

  Identification identification;

 private:
  // Only the first size_ entries are ever written or read, so the rest is left as it comes.
  std::array<tables::Element, tables::kOrderIh> kept_;
  std::size_t size_ = 0;
};

/// The elements x of point group `group` for which keep(x) holds, tested in increasing number.
/// Each answer sets its bit without a branch, so the test of one x never waits on the last.
template <typename Keep>
tables::ElementMask KeptElements(const tables::GroupTables& tables, int group, Keep keep) {
  // The k-th element of a group is element k, so x runs over the bits of each word in step.
  auto word = [&keep](int first, int last) {
    std::uint64_t bits = 0;
    for (int x = first; x <= last; ++x) {
      const std::uint64_t answer = keep(static_cast<tables::Element>(x)) ? 1 : 0;
      bits |= answer << (x - first);
    }
    return bits;
  };
  const int order = tables.GroupOrder(group);
  return {.low = word(1, order < 64 ? order : 64), .high = word(65, order)};
}

/// The elements of `kept` in increasing number, named by IdentifySubgroup.
ComputedSet NamedSet(const tables::GroupTables& tables, int group, const tables::ElementMask& kept);

/// The elements a report lists for a named set: the matched entry's elements in stored order,
/// or every element of the point group in increasing order.
std::vector<tables::Element> ListedElements(const tables::GroupTables& tables, int group,
                                            const Identification& identification);

}  // namespace ico::features::centralizers
