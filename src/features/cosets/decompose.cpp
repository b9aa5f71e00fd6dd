#include "features/cosets/decompose.h"

#include <cassert>

namespace ico::features::cosets {

using tables::Element;

CosetDecomposition DecomposeIntoCosets(const tables::GroupTables& tables, int group,
                                       int entry) {
  CosetDecomposition d;
  const std::span<const Element> h = tables.SubgroupElements(entry);
  const int order = tables.GroupOrder(group);
  d.m_ = tables.SubgroupOrder(entry);
  // m divides the group order, so the whole-number quotient is the rounded one.
  d.n_ = order / d.m_;

  // An element is covered once it stands in a filled row; element numbers index the flags.
  // One byte per flag keeps the marking of a row free of read-modify-write chains.
  std::array<bool, tables::kOrderIh + 1> covered{};
  int c = 1;  // the next row to fill
  auto fill_row = [&](auto element_at) {
    assert(c <= d.n_);
    for (int j = 0; j < d.m_; ++j) {
      const Element e = element_at(j);
      d.table_[static_cast<std::size_t>((c - 1) * d.m_ + j)] = e;
      covered[static_cast<std::size_t>(e)] = true;
    }
    ++c;
  };
  auto fill_coset = [&](int x) {
    fill_row([&](int j) { return tables.Product(x, h[static_cast<std::size_t>(j)]); });
  };
  auto mark_previous_row = [&](CosetMark mark) {
    d.marks_[static_cast<std::size_t>(c - 2)] = mark;
  };

  fill_row([&](int j) { return h[static_cast<std::size_t>(j)]; });
  mark_previous_row(CosetMark::kDoubleCosetEnds);

  // r' is the inverse of the last searched representative only: a representative taken as
  // an inverse never has its own inverse looked at.
  Element r_inverse = 0;
  // Covered elements are never uncovered, so the smallest uncovered element only grows and
  // each search can go on from where the last one stopped.
  int search_from = 1;
  while (true) {
    int g = 0;
    if (c >= 3 && !covered[static_cast<std::size_t>(r_inverse)]) {
      mark_previous_row(CosetMark::kInverseFollows);
      g = r_inverse;
    } else {
      while (search_from <= order && covered[static_cast<std::size_t>(search_from)]) {
        ++search_from;
      }
      if (search_from > order) break;
      g = search_from;
      r_inverse = tables.Inverse(g);
    }
    fill_coset(g);

    // The cosets (h_i.g).H fill the double coset H.g.H in the order of increasing i. One pass
    // is enough: a pass started again from i = 1 after a new row would only find the earlier
    // products covered.
    for (int i = 0; i < d.m_; ++i) {
      const Element p = tables.Product(h[static_cast<std::size_t>(i)], g);
      if (!covered[static_cast<std::size_t>(p)]) fill_coset(p);
    }
    mark_previous_row(CosetMark::kDoubleCosetEnds);
  }
  assert(c == d.n_ + 1);
  return d;
}

}  // namespace ico::features::cosets
