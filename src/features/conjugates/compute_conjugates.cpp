#include "features/conjugates/compute_conjugates.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "features/centralizers/identify_subgroup.h"

namespace ico::features::conjugates {

namespace {

// One bit per stored conjugate row; a group has at most 120 conjugates of a subgroup.
struct RowSet {
  std::uint64_t low = 0;
  std::uint64_t high = 0;

  static RowSet Only(std::size_t row) {
    return row < 64 ? RowSet{std::uint64_t{1} << row, 0} : RowSet{0, std::uint64_t{1} << (row - 64)};
  }
  static RowSet All() { return {~std::uint64_t{0}, ~std::uint64_t{0}}; }
  RowSet& operator&=(const RowSet& other) {
    low &= other.low;
    high &= other.high;
    return *this;
  }
  RowSet& operator|=(const RowSet& other) {
    low |= other.low;
    high |= other.high;
    return *this;
  }
  bool Empty() const { return low == 0 && high == 0; }
  std::size_t First() const {
    return low != 0 ? static_cast<std::size_t>(std::countr_zero(low))
                    : 64 + static_cast<std::size_t>(std::countr_zero(high));
  }
};

}  // namespace

ConjugateWork ComputeConjugates(const tables::GroupTables& tables, int group, int entry) {
  const std::span<const tables::Element> subgroup = tables.SubgroupElements(entry);
  const int order = tables.GroupOrder(group);

  ConjugateWork work;
  // For every element, the stored conjugates that hold it. A candidate lies inside a stored
  // row exactly when every one of its elements does; rows and candidates have |H| distinct
  // elements, so inside means equal, which is the match the pair-counting test finds.
  std::array<RowSet, tables::kOrderIh + 1> rows_holding{};
  auto store = [&](std::span<const tables::Element> elements, tables::Element g) {
    const RowSet row = RowSet::Only(work.conjugate_table.size());
    for (const tables::Element e : elements) rows_holding[static_cast<std::size_t>(e)] |= row;
    work.conjugate_table.emplace_back(elements.begin(), elements.end());
    // Room for every element at once: a conjugator row never has to grow again.
    work.conjugator_table.emplace_back().reserve(static_cast<std::size_t>(order));
    work.conjugator_table.back().push_back(g);
  };
  store(subgroup, 1);

  std::vector<tables::Element> candidate(subgroup.size());
  // Increasing g keeps every conjugator row ascending and puts the conjugates in the order of
  // their smallest conjugating elements.
  for (int g = 2; g <= order; ++g) {
    const tables::Element g_inverse = tables.Inverse(g);
    RowSet holding_all = RowSet::All();
    for (std::size_t j = 0; j < subgroup.size(); ++j) {
      const tables::Element e = tables.Product(tables.Product(g, subgroup[j]), g_inverse);
      candidate[j] = e;
      holding_all &= rows_holding[static_cast<std::size_t>(e)];
    }
    if (holding_all.Empty()) {
      store(candidate, static_cast<tables::Element>(g));
    } else {
      work.conjugator_table[holding_all.First()].push_back(static_cast<tables::Element>(g));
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
