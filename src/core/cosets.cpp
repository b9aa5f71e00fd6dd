#include "core/cosets.h"

#include <cassert>

#include "tables/element_mask.h"

namespace ico::core {

std::span<const tables::Element> CosetDecomposition::Row(int i) const {
  assert(i >= 1 && i <= n());
  return rows_[static_cast<std::size_t>(i - 1)];
}

CosetMark CosetDecomposition::Mark(int i) const {
  assert(i >= 1 && i <= n());
  return marks_[static_cast<std::size_t>(i - 1)];
}

CosetDecomposition DecomposeIntoCosets(const tables::GroupTables& tables, tables::Group group,
                                       int entry) {
  CosetDecomposition d;
  const std::span<const tables::Element> h = tables.SubgroupElements(entry);
  d.m_ = static_cast<int>(h.size());

  // An element is covered once it stands in a row. Every row also covers its representative
  // (x = x.h_1 in a group), so each row covers something new and the loops end however
  // damaged a table might be.
  tables::ElementMask covered;
  auto fill_coset = [&](tables::Element x) {
    std::vector<tables::Element>& row = d.rows_.emplace_back();
    for (const tables::Element element : h) {
      row.push_back(tables.Product(x, element));
      covered.Add(row.back());
    }
    covered.Add(x);
    d.marks_.push_back(CosetMark::kSameDoubleCoset);
  };

  fill_coset(1);
  d.marks_.back() = CosetMark::kDoubleCosetEnds;

  // r' is the inverse of the last searched representative only: a representative taken as
  // an inverse never has its own inverse looked at.
  tables::Element r_inverse = 0;
  int search_from = 1;
  for (;;) {
    tables::Element g = 0;
    if (d.rows_.size() >= 2 && !covered.Has(r_inverse)) {
      d.marks_.back() = CosetMark::kInverseFollows;
      g = r_inverse;
    } else {
      while (search_from <= tables.GroupOrder(group) &&
             covered.Has(tables.GroupElement(group, search_from))) {
        ++search_from;
      }
      if (search_from > tables.GroupOrder(group)) break;
      g = tables.GroupElement(group, search_from);
      r_inverse = tables.Inverse(g);
    }
    fill_coset(g);

    // The cosets (h_i.g).H fill the double coset H.g.H in the order of increasing i. One pass
    // is enough: a pass started again from i = 1 after a new row would only find the earlier
    // products covered.
    for (const tables::Element element : h) {
      const tables::Element p = tables.Product(element, g);
      if (!covered.Has(p)) fill_coset(p);
    }
    d.marks_.back() = CosetMark::kDoubleCosetEnds;
  }
  return d;
}

}  // namespace ico::core
