#pragma once

#include <cmath>
#include <vector>

#include "tables/group_tables.h"

namespace ico::reference::plain {

/// The left cosets (n rows of m elements, row after row) and the mark after each row (0, 1 or 2).
struct Cosets {
  int n = 0;
  int m = 0;
  std::vector<tables::Element> table;
  std::vector<int> marks;
};

/// DecomposeIntoCosets with plain scans: an element is covered when any of the n x m entries
/// of the table holds it, looked up afresh every time.
inline Cosets DecomposeIntoCosets(const tables::GroupTables& t, tables::Group group, int entry) {
  const int order = t.GroupOrder(group);
  const auto h = t.SubgroupElements(entry);
  Cosets d;
  d.m = t.SubgroupOrder(entry);
  d.n = static_cast<int>(std::lround(static_cast<float>(order) / static_cast<float>(d.m)));
  d.table.assign(static_cast<std::size_t>(d.n * d.m), 0);
  d.marks.assign(static_cast<std::size_t>(d.n), 0);
  auto covered = [&](int element) {
    for (const tables::Element e : d.table) {
      if (e == element) return true;
    }
    return false;
  };
  auto fill_row = [&](int c, int x) {
    for (int j = 0; j < d.m; ++j) {
      d.table[static_cast<std::size_t>((c - 1) * d.m + j)] = t.Product(x, h[j]);
    }
  };

  for (int j = 0; j < d.m; ++j) d.table[static_cast<std::size_t>(j)] = h[j];
  d.marks[0] = 1;
  int c = 2;
  int r_inverse = 0;
  while (true) {
    int g = 0;
    if (c >= 3 && !covered(r_inverse)) {
      d.marks[static_cast<std::size_t>(c - 2)] = 2;
      g = r_inverse;
    } else {
      for (int a = 1; a <= order && g == 0; ++a) {
        if (!covered(a)) g = a;
      }
      if (g == 0) break;
      r_inverse = t.Inverse(g);
    }
    fill_row(c, g);
    ++c;
    for (int i = 0; i < d.m; ++i) {
      const tables::Element p = t.Product(h[i], g);
      if (!covered(p)) {
        fill_row(c, p);
        ++c;
        i = -1;  // the pass starts again from the first element of H
      }
    }
    d.marks[static_cast<std::size_t>(c - 2)] = 1;
  }
  return d;
}

}  // namespace ico::reference::plain
