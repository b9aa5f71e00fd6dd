#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tables/group_tables.h"

namespace ico::features::conjugates {

/// The work tables of one conjugate-subgroup computation; row c (1-based) of each belongs to
/// conjugate c, conjugate 1 being the chosen subgroup itself.
class ConjugateWork {
 public:
  /// N: the number of distinct conjugates.
  int n() const { return n_; }
  /// ConjugateTable row c: conjugate c in the order of H's stored element list, taken for the
  /// smallest g that produces it.
  std::span<const tables::Element> ConjugateRow(int c) const {
    return {conjugates_.data() + static_cast<std::size_t>(c - 1) * m_, m_};
  }
  /// ConjugatorTable row c: the elements g producing conjugate c, in increasing element number.
  std::span<const tables::Element> ConjugatorRow(int c) const {
    const std::size_t first = conjugator_start_[static_cast<std::size_t>(c - 1)];
    const std::size_t last = conjugator_start_[static_cast<std::size_t>(c)];
    return {conjugators_.data() + first, last - first};
  }
  /// ConjugateNames entry c: the subgroup entry that names conjugate c, 0 when none matched.
  int ConjugateName(int c) const { return names_[static_cast<std::size_t>(c - 1)]; }

 private:
  friend ConjugateWork ComputeConjugates(const tables::GroupTables& tables, int group, int entry);

  int n_ = 0;
  std::size_t m_ = 0;  // |H|
  // The conjugate rows one after another, m_ entries each. In a group they fill at most |G|
  // entries (H lies in its normalizer, so N <= |G| / |H|); the storage is reserved to that
  // once and still grows safely should a damaged product table break the bound.
  std::vector<tables::Element> conjugates_;
  // Every g produces exactly one conjugate, so the conjugator rows together hold |G| entries;
  // row c runs from conjugator_start_[c - 1] up to conjugator_start_[c].
  std::array<tables::Element, tables::kOrderIh> conjugators_{};
  std::array<std::uint8_t, tables::kOrderIh + 1> conjugator_start_{};
  // Each conjugate is first produced by a different g, so there are at most |G| of them.
  std::array<int, tables::kOrderIh> names_{};
};

/// The conjugates of subgroup entry `entry` in point group `group` (1 or 2) under every
/// element of the group, with their conjugating elements and names.
ConjugateWork ComputeConjugates(const tables::GroupTables& tables, int group, int entry);

}  // namespace ico::features::conjugates
