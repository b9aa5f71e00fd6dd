#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tables/group_tables.h"

namespace ico::core {

/// What follows a row of the decomposition.
enum class CosetMark : std::uint8_t {
  kSameDoubleCoset,  // the next row belongs to the same double coset
  kDoubleCosetEnds,  // the row is the last of its double coset
  kInverseFollows,   // the double coset ends and its inverse double coset H.r'.H follows
};

/// The left cosets of one subgroup H of order m and what follows each row: n rows of m elements,
/// row i the i-th left coset x.H in output order, written x.h_1, ..., x.h_m.
class CosetDecomposition {
 public:
  int n() const { return static_cast<int>(rows_.size()); }
  int m() const { return m_; }
  /// Row i (1-based): the i-th left coset.
  std::span<const tables::Element> Row(int i) const;
  /// What follows row i (1-based).
  CosetMark Mark(int i) const;

 private:
  friend CosetDecomposition DecomposeIntoCosets(const tables::GroupTables& tables,
                                                tables::Group group, int entry);

  int m_ = 0;
  std::vector<std::vector<tables::Element>> rows_;
  std::vector<CosetMark> marks_;
};

/// DecomposeIntoCosets: the left cosets of subgroup `entry` in `group`, grouped into double
/// cosets H.g.H, each double coset whose inverse differs followed by that inverse.
CosetDecomposition DecomposeIntoCosets(const tables::GroupTables& tables, tables::Group group,
                                       int entry);

}  // namespace ico::core
