/*
 * Runs g through the whole group, forms g H g^-1 from the product table and groups the g by the
 * element set they give, then names each distinct set through the subgroup table.
 */
#include "core/conjugates.h"

#include <algorithm>
#include <cassert>

#include "core/identify_subgroup.h"

namespace ico::core {

const ConjugateWork::Conjugate& ConjugateWork::Row(int c) const {
  assert(c >= 1 && c <= n());
  return rows_[static_cast<std::size_t>(c - 1)];
}

ConjugateWork ComputeConjugates(const tables::GroupTables& tables, tables::Group group, int entry) {
  const std::span<const tables::Element> subgroup = tables.SubgroupElements(entry);
  ConjugateWork work;
  // One buffer for every g: most conjugates are found again and need no list of their own.
  std::vector<tables::Element> conjugate;
  conjugate.reserve(subgroup.size());
  for (int k = 1; k <= tables.GroupOrder(group); ++k) {
    const tables::Element g = tables.GroupElement(group, k);
    const tables::Element g_inverse = tables.Inverse(g);
    conjugate.clear();
    for (const tables::Element h : subgroup) {
      conjugate.push_back(tables.Product(tables.Product(g, h), g_inverse));
    }
    // Two g can give the same subgroup with its elements in a different order, so rows are
    // compared by mask, and a row keeps the list of its first g.
    const tables::ElementMask members = tables::ElementMask::Of(conjugate);
    auto row =
        std::find_if(work.rows_.begin(), work.rows_.end(),
                     [&](const ConjugateWork::Conjugate& c) { return c.members == members; });
    if (row == work.rows_.end()) {
      work.rows_.push_back({.members = members, .elements = conjugate});
      // push_back may move the rows and invalidate `row`, so it is taken again from the end.
      row = work.rows_.end() - 1;
    }
    row->conjugators.push_back(g);
  }
  for (ConjugateWork::Conjugate& c : work.rows_) {
    const Identification id = IdentifySubgroup(tables, group, c.elements);
    c.name = id.whole_group ? 0 : id.entry;
  }
  return work;
}

}  // namespace ico::core
