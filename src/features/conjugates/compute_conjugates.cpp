#include "features/conjugates/compute_conjugates.h"

#include <bitset>
#include <span>

#include "features/centralizers/identify_subgroup.h"

namespace ico::features::conjugates {

namespace {

// A conjugate as a set of element numbers; neither a subgroup list nor a conjugate holds an
// element twice, so equal bitsets are exactly the rows the pair-counting test would match.
using ElementSet = std::bitset<tables::kOrderIh + 1>;

ElementSet SetOf(std::span<const tables::Element> elements) {
  ElementSet set;
  for (tables::Element e : elements) set.set(static_cast<std::size_t>(e));
  return set;
}

}  // namespace

ConjugateWork ComputeConjugates(const tables::GroupTables& tables, int group, int entry) {
  const std::span<const tables::Element> subgroup = tables.SubgroupElements(entry);
  const int order = tables.GroupOrder(group);

  ConjugateWork work;
  std::vector<ElementSet> stored_sets;
  work.conjugate_table.emplace_back(subgroup.begin(), subgroup.end());
  work.conjugator_table.push_back({1});
  stored_sets.push_back(SetOf(subgroup));

  std::vector<tables::Element> candidate(subgroup.size());
  // Increasing g keeps every conjugator row ascending and puts the conjugates in the order of
  // their smallest conjugating elements.
  for (int g = 2; g <= order; ++g) {
    const tables::Element g_inverse = tables.Inverse(g);
    for (std::size_t j = 0; j < subgroup.size(); ++j) {
      candidate[j] = tables.Product(tables.Product(g, subgroup[j]), g_inverse);
    }
    const ElementSet candidate_set = SetOf(candidate);

    std::size_t match = 0;
    while (match < stored_sets.size() && stored_sets[match] != candidate_set) ++match;
    if (match < stored_sets.size()) {
      work.conjugator_table[match].push_back(static_cast<tables::Element>(g));
    } else {
      work.conjugate_table.push_back(candidate);
      work.conjugator_table.push_back({static_cast<tables::Element>(g)});
      stored_sets.push_back(candidate_set);
    }
  }

  for (const auto& conjugate : work.conjugate_table) {
    const centralizers::Identification id =
        centralizers::IdentifySubgroup(tables, group, conjugate);
    work.conjugate_names.push_back(id.whole_group ? 0 : id.entry);
  }
  return work;
}

}  // namespace ico::features::conjugates
