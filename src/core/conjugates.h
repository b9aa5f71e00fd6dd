#pragma once

#include <span>
#include <vector>

#include "tables/element_mask.h"
#include "tables/group_tables.h"

namespace ico::core {

/// The work tables of one conjugate-subgroup computation; row c (1-based) of each belongs to
/// conjugate c, conjugate 1 being the chosen subgroup itself.
class ConjugateWork {
 public:
  /// N: the number of distinct conjugates.
  int n() const { return static_cast<int>(rows_.size()); }
  /// Conjugate c: conjugate c in the order of H's stored element list, as the
  /// smallest g that produces it gives it.
  std::span<const tables::Element> ConjugateRow(int c) const { return Row(c).elements; }
  /// The conjugators of conjugate c: the elements g producing conjugate c, in increasing number.
  std::span<const tables::Element> ConjugatorRow(int c) const { return Row(c).conjugators; }
  /// The name of conjugate c: the subgroup entry that names conjugate c, 0 when none matched.
  int ConjugateName(int c) const { return Row(c).name; }

 private:
  friend ConjugateWork ComputeConjugates(const tables::GroupTables& tables, tables::Group group,
                                         int entry);

  struct Conjugate {
    tables::ElementMask members;
    std::vector<tables::Element> elements;
    std::vector<tables::Element> conjugators;
    int name = 0;
  };
  const Conjugate& Row(int c) const;

  std::vector<Conjugate> rows_;
};

/// The conjugates g H g^-1 of subgroup entry `entry` under every element g of `group`, in the
/// order of their smallest conjugating elements, with those elements and their names.
ConjugateWork ComputeConjugates(const tables::GroupTables& tables, tables::Group group, int entry);

}  // namespace ico::core
