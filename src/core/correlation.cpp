#include "core/correlation.h"

#include <algorithm>

#include "core/conjugates.h"

namespace ico::core {

Character Restrict(const CharacterTable& group_table, const CharacterTable& subgroup,
                   const Character& character) {
  // One element per class is enough, since each subgroup class lies inside one group class. Every
  // subgroup element must be in group_table: the -1 from ClassOf would turn into a huge index.
  return subgroup.OnClasses(
      [&](int e) { return character[static_cast<std::size_t>(group_table.ClassOf(e))]; });
}

Correlation Correlate(const Operations& ops, tables::Group group, const CharacterTable& group_table,
                      int entry) {
  Correlation correlation;
  correlation.entry = entry;
  // Entry 0 is the whole group, as the lattice numbers it: the identity correlation.
  correlation.subgroup = entry == 0 ? group_table : SubgroupCharacterTable(ops, entry);
  for (const Irrep& irrep : group_table.irreps) {
    correlation.restrictions.push_back(
        Reduce(correlation.subgroup, Restrict(group_table, correlation.subgroup, irrep.values)));
  }
  if (entry == 0) {
    correlation.conjugate_entries.push_back(0);
    return correlation;
  }
  const ConjugateWork conjugates = ComputeConjugates(ops.tables(), group, entry);
  for (int c = 1; c <= conjugates.n(); ++c) {
    correlation.conjugate_entries.push_back(conjugates.ConjugateName(c));
  }
  // Conjugates arrive ordered by smallest conjugating element, not by entry; unmatched ones carry
  // 0 and sort first.
  std::sort(correlation.conjugate_entries.begin(), correlation.conjugate_entries.end());
  return correlation;
}

}  // namespace ico::core
