#include "features/conjugates/compute_conjugates.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "features/centralizers/identify_subgroup.h"

namespace ico::features::conjugates {

namespace {

// One bit per stored conjugate; a group has at most 120 conjugates of a subgroup.
struct RowSet {
  std::uint64_t low = 0;
  std::uint64_t high = 0;

  static RowSet Only(std::size_t row) {
    const std::uint64_t one = std::uint64_t{1} << (row & 63u);
    return row < 64 ? RowSet{one, 0} : RowSet{0, one};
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
  bool Empty() const { return (low | high) == 0; }
  std::size_t First() const {
    return low != 0 ? static_cast<std::size_t>(std::countr_zero(low))
                    : 64 + static_cast<std::size_t>(std::countr_zero(high));
  }
};

// g h g^-1, as (g h) times g^-1.
tables::Element Conjugate(const tables::GroupTables& tables, tables::Element g, tables::Element h) {
  return tables.Product(tables.Product(g, h), tables.Inverse(g));
}

}  // namespace

ConjugateWork ComputeConjugates(const tables::GroupTables& tables, int group, int entry) {
  const std::span<const tables::Element> subgroup = tables.SubgroupElements(entry);
  const int order = tables.GroupOrder(group);

  ConjugateWork work;
  // H lies in its normalizer, so there are at most |G| / |H| conjugates.
  const std::size_t most = static_cast<std::size_t>(order) / subgroup.size();
  work.conjugate_table.reserve(most);
  // For every element, the stored conjugates that hold it, one bit per conjugate. A candidate
  // lies inside a stored conjugate exactly when every one of its elements does; both hold |H|
  // distinct elements, so inside means equal, the match the pair-counting test finds. Each
  // candidate is then matched without a search and without a branch per stored conjugate.
  std::array<RowSet, tables::kOrderIh + 1> rows_holding{};
  auto store = [&](std::span<const tables::Element> elements) {
    const RowSet row = RowSet::Only(work.conjugate_table.size());
    for (const tables::Element e : elements) rows_holding[static_cast<std::size_t>(e)] |= row;
    work.conjugate_table.emplace_back(elements.begin(), elements.end());
  };
  // The conjugate each element produces; increasing g then lists every conjugator row in
  // increasing element number.
  std::array<std::uint8_t, tables::kOrderIh> conjugate_of{};
  store(subgroup);
  std::array<tables::Element, tables::kOrderI> candidate;

  // Increasing g puts the conjugates in the order of their smallest conjugating elements.
  for (int g = 2; g <= order; ++g) {
    const auto g_row = tables.ProductRow(g);
    const auto g_inverse = static_cast<std::size_t>(tables.Inverse(g) - 1);
    RowSet holding_all = RowSet::All();
    for (const tables::Element h : subgroup) {
      const tables::Element p = g_row[static_cast<std::size_t>(h - 1)];
      holding_all &= rows_holding[static_cast<std::size_t>(tables.ProductRow(p)[g_inverse])];
    }
    std::size_t c = 0;
    if (holding_all.Empty()) {
      // A new conjugate is rare (one per conjugate), so only then is the candidate written
      // out, in the order of H's element list.
      c = work.conjugate_table.size();
      for (std::size_t j = 0; j < subgroup.size(); ++j) {
        candidate[j] = Conjugate(tables, static_cast<tables::Element>(g), subgroup[j]);
      }
      store({candidate.data(), subgroup.size()});
    } else {
      c = holding_all.First();
    }
    conjugate_of[static_cast<std::size_t>(g - 1)] = static_cast<std::uint8_t>(c);
  }
  const std::size_t conjugates = work.conjugate_table.size();

  // Each row is sized once and written through its own cursor: appending would reload the
  // row's end from memory for every element.
  std::array<std::size_t, tables::kOrderIh> length{};
  for (int g = 1; g <= order; ++g) ++length[conjugate_of[static_cast<std::size_t>(g - 1)]];
  work.conjugator_table.resize(conjugates);
  std::array<tables::Element*, tables::kOrderIh> cursor{};
  for (std::size_t c = 0; c < conjugates; ++c) {
    work.conjugator_table[c].resize(length[c]);
    cursor[c] = work.conjugator_table[c].data();
  }
  for (int g = 1; g <= order; ++g) {
    *cursor[conjugate_of[static_cast<std::size_t>(g - 1)]]++ = static_cast<tables::Element>(g);
  }

  work.conjugate_names.reserve(conjugates);
  for (const auto& conjugate : work.conjugate_table) {
    const centralizers::Identification id =
        centralizers::IdentifySubgroup(tables, group, conjugate);
    work.conjugate_names.push_back(id.whole_group ? 0 : id.entry);
  }
  return work;
}

}  // namespace ico::features::conjugates
