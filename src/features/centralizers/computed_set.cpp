#include "features/centralizers/computed_set.h"

#include <bit>

namespace ico::features::centralizers {

ComputedSet::ComputedSet(const tables::ElementMask& members) {
  // Bit b of a word stands for element base + b + 1; the lowest set bit is taken first, so the
  // elements come out in increasing number.
  auto list = [this](std::uint64_t word, int base) {
    for (; word != 0; word &= word - 1) {
      kept_[size_++] = static_cast<tables::Element>(base + std::countr_zero(word) + 1);
    }
  };
  list(members.low, 0);
  list(members.high, 64);
}

ComputedSet NamedSet(const tables::GroupTables& tables, int group,
                     const tables::ElementMask& kept) {
  ComputedSet result(kept);
  result.identification =
      IdentifySubgroup(tables, group, kept, static_cast<int>(result.Elements().size()));
  return result;
}

std::vector<tables::Element> ListedElements(const tables::GroupTables& tables, int group,
                                            const Identification& identification) {
  if (!identification.whole_group) {
    const auto stored = tables.SubgroupElements(identification.entry);
    return {stored.begin(), stored.end()};
  }
  std::vector<tables::Element> all;
  for (int k = 1; k <= tables.GroupOrder(group); ++k) all.push_back(tables.GroupElement(group, k));
  return all;
}

}  // namespace ico::features::centralizers
