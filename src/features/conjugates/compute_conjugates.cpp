#include "features/conjugates/compute_conjugates.h"

#include <bit>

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
  work.m_ = subgroup.size();
  work.conjugates_.reserve(static_cast<std::size_t>(order));
  // For every element, the stored conjugates that hold it, one bit per conjugate. A candidate
  // lies inside a stored conjugate exactly when every one of its elements does; both hold |H|
  // distinct elements, so inside means equal, the match the pair-counting test finds. Each
  // candidate is then matched without a search and without a branch per stored conjugate.
  std::array<RowSet, tables::kOrderIh + 1> rows_holding{};
  std::size_t stored = 0;
  auto store = [&](auto element_at) {
    const RowSet row = RowSet::Only(stored++);
    for (std::size_t j = 0; j < work.m_; ++j) {
      const tables::Element e = element_at(j);
      rows_holding[static_cast<std::size_t>(e)] |= row;
      work.conjugates_.push_back(e);
    }
  };
  // The conjugate each element produces; increasing g then lists every conjugator row in
  // increasing element number.
  std::array<std::uint8_t, tables::kOrderIh> conjugate_of{};
  store([&](std::size_t j) { return subgroup[j]; });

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
      // A new conjugate is rare (one per conjugate), so only then is it written out, in the
      // order of H's element list.
      c = stored;
      const auto x = static_cast<tables::Element>(g);
      store([&](std::size_t j) { return Conjugate(tables, x, subgroup[j]); });
    } else {
      c = holding_all.First();
    }
    conjugate_of[static_cast<std::size_t>(g - 1)] = static_cast<std::uint8_t>(c);
  }
  work.n_ = static_cast<int>(stored);

  // The row lengths, summed up, give where each row starts; every g is then written at its
  // row's cursor, in increasing g.
  auto& start = work.conjugator_start_;
  for (int g = 1; g <= order; ++g) ++start[conjugate_of[static_cast<std::size_t>(g - 1)] + 1u];
  for (std::size_t c = 1; c <= stored; ++c) {
    start[c] = static_cast<std::uint8_t>(start[c] + start[c - 1]);
  }
  std::array<std::uint8_t, tables::kOrderIh + 1> cursor = start;
  for (int g = 1; g <= order; ++g) {
    const std::size_t c = conjugate_of[static_cast<std::size_t>(g - 1)];
    work.conjugators_[cursor[c]++] = static_cast<tables::Element>(g);
  }

  for (int c = 1; c <= work.n_; ++c) {
    const centralizers::Identification id =
        centralizers::IdentifySubgroup(tables, group, work.ConjugateRow(c));
    work.names_[static_cast<std::size_t>(c - 1)] = id.whole_group ? 0 : id.entry;
  }
  return work;
}

}  // namespace ico::features::conjugates
