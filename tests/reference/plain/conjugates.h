#pragma once

#include <vector>

#include "identify_subgroup.h"
#include "tables/group_tables.h"

namespace ico::reference::plain {

/// The conjugates of a subgroup entry as rows, their conjugating elements and their names.
struct Conjugates {
  std::vector<std::vector<tables::Element>> conjugate_table;
  std::vector<std::vector<tables::Element>> conjugator_table;
  std::vector<int> conjugate_names;
};

/// The conjugate computation with its full work tables: |G| rows of |H| zeros for the
/// conjugates, |G| rows of |G| empty slots for the conjugating elements; a candidate is
/// compared with rows 1 to |G| by counting its |H| x |H| equal pairs, and a conjugating element
/// goes into the first empty slot of its row.
inline Conjugates ComputeConjugates(const tables::GroupTables& t, tables::Group group, int entry) {
  const int order = t.GroupOrder(group);
  const int m = t.SubgroupOrder(entry);
  const auto h = t.SubgroupElements(entry);
  std::vector<tables::Element> conjugate_table(static_cast<std::size_t>(order * m), 0);
  std::vector<tables::Element> conjugator_table(static_cast<std::size_t>(order * order), 0);
  std::vector<tables::Element> candidate(static_cast<std::size_t>(m), 0);
  auto row = [&](int c, int j) -> tables::Element& {
    return conjugate_table[static_cast<std::size_t>((c - 1) * m + j)];
  };
  auto slot = [&](int c, int k) -> tables::Element& {
    return conjugator_table[static_cast<std::size_t>((c - 1) * order + k)];
  };

  for (int j = 0; j < m; ++j) row(1, j) = h[j];
  slot(1, 0) = 1;
  int n = 1;
  for (int g = 2; g <= order; ++g) {
    for (int j = 0; j < m; ++j) {
      const tables::Element p = t.Product(g, h[j]);
      candidate[j] = t.Product(p, t.Inverse(g));
    }
    int match = 0;
    for (int c = 1; c <= order && match == 0; ++c) {
      int count = 0;
      for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
          if (row(c, j) == candidate[i]) ++count;
        }
      }
      if (count == m) match = c;
    }
    if (match != 0) {
      int k = 0;
      while (slot(match, k) != 0) ++k;
      slot(match, k) = static_cast<tables::Element>(g);
    } else {
      ++n;
      for (int j = 0; j < m; ++j) row(n, j) = candidate[j];
      slot(n, 0) = static_cast<tables::Element>(g);
    }
  }

  Conjugates result;
  for (int c = 1; c <= n; ++c) {
    std::vector<tables::Element> elements(&row(c, 0), &row(c, 0) + m);
    std::vector<tables::Element> conjugators;
    for (int k = 0; k < order && slot(c, k) != 0; ++k) conjugators.push_back(slot(c, k));
    const Identification id = IdentifySubgroup(t, group, elements);
    result.conjugate_table.push_back(std::move(elements));
    result.conjugator_table.push_back(std::move(conjugators));
    result.conjugate_names.push_back(id.whole_group ? 0 : id.entry);
  }
  return result;
}

}  // namespace ico::reference::plain
