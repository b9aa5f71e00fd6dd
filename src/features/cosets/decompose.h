#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "tables/element.h"
#include "tables/group_tables.h"

namespace ico::features::cosets {

/// What follows a row of the decomposition.
enum class CosetMark : std::uint8_t {
  kSameDoubleCoset = 0,  // the next row belongs to the same double coset
  kDoubleCosetEnds = 1,  // the row is the last of its double coset
  kInverseFollows = 2,   // the double coset ends and its inverse double coset H.r'.H follows
};

/// CosetTable and CosetMarks of one subgroup H of order m: n rows of m elements, row i the
/// i-th left coset x.H in output order, written x.h_1, ..., x.h_m.
class CosetDecomposition {
 public:
  int n() const { return n_; }
  int m() const { return m_; }
  /// Row i (1-based) of CosetTable.
  std::span<const tables::Element> Row(int i) const {
    return {table_.data() + static_cast<std::size_t>((i - 1) * m_),
            static_cast<std::size_t>(m_)};
  }
  /// CosetMarks at row i (1-based).
  CosetMark Mark(int i) const { return marks_[static_cast<std::size_t>(i - 1)]; }

 private:
  friend CosetDecomposition DecomposeIntoCosets(const tables::GroupTables& tables, int group,
                                                int entry);

  int n_ = 0;
  int m_ = 0;
  // n x m is the group order, so the rows fill at most 120 entries.
  std::array<tables::Element, tables::kOrderIh> table_{};
  std::array<CosetMark, tables::kOrderIh> marks_{};
};

/// DecomposeIntoCosets: the left cosets of subgroup `entry` in point group `group`, grouped
/// into double cosets H.g.H, each double coset whose inverse differs followed by that inverse.
CosetDecomposition DecomposeIntoCosets(const tables::GroupTables& tables, int group, int entry);

}  // namespace ico::features::cosets
