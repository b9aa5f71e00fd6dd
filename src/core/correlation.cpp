#include "core/correlation.h"

#include <algorithm>

#include "core/conjugates.h"

namespace ico::core {

Character Restrict(const CharacterTable& group_table, const CharacterTable& subgroup,
                   const Character& character) {
  return subgroup.OnClasses(
      [&](int e) { return character[static_cast<std::size_t>(group_table.ClassOf(e))]; });
}

Correlation Correlate(const Operations& ops, tables::Group group, const CharacterTable& group_table,
                      int entry) {
  Correlation correlation;
  correlation.entry = entry;
  if (entry == 0) {
    // The whole group, as the lattice numbers it: every representation stays itself.
    correlation.subgroup = group_table;
    for (std::size_t i = 0; i < group_table.irreps.size(); ++i) {
      correlation.restrictions.emplace_back(group_table.irreps.size(), 0);
      correlation.restrictions.back()[i] = 1;
    }
    correlation.conjugate_entries = {0};
    return correlation;
  }
  correlation.subgroup = SubgroupCharacterTable(ops, entry);
  for (const Irrep& irrep : group_table.irreps) {
    correlation.restrictions.push_back(
        Reduce(correlation.subgroup, Restrict(group_table, correlation.subgroup, irrep.values)));
  }
  const ConjugateWork conjugates = ComputeConjugates(ops.tables(), group, entry);
  for (int c = 1; c <= conjugates.n(); ++c) {
    correlation.conjugate_entries.push_back(conjugates.ConjugateName(c));
  }
  std::sort(correlation.conjugate_entries.begin(), correlation.conjugate_entries.end());
  return correlation;
}

}  // namespace ico::core
