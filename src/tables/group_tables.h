#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string_view>

#include "tables/element.h"
#include "tables/element_mask.h"

namespace ico::tables {

/// Every table of the two point groups, built once by LoadTables and read-only afterwards.
/// Groups are 1 (I) and 2 (Ih); notations 1 (international) and 2 (Schoenflies); elements
/// 1..120; subgroup entries 1..163. Accessors take the numbers as the user sees them.
class GroupTables {
 public:
  std::string_view GroupName(int group, int notation) const {
    return group_names_[group - 1][notation - 1];
  }
  int GroupOrder(int group) const { return group_order_[group - 1]; }
  /// The k-th element of a group (always k).
  Element GroupElement(int group, int k) const { return group_elements_[group - 1][k - 1]; }
  /// The first index of every shared table for a group (1 for both).
  int TableSet(int group) const { return table_set_[group - 1]; }

  std::string_view Symbol(int notation, int element) const {
    return symbols_[notation - 1][element - 1];
  }

  /// MultTable: the product a times b; the first factor selects the row.
  Element Product(int a, int b) const { return mult_[a - 1][b - 1]; }
  Element Inverse(int element) const { return inverse_[element - 1]; }
  /// Row a of the product table, indexed from 0 by b - 1.
  std::span<const Element, kOrderIh> ProductRow(int a) const { return mult_[a - 1]; }

  int SubgroupCount(int group) const { return subgroup_count_[group - 1]; }
  /// GroupSubgroups: the table entry of the j-th subgroup of a group (always j).
  int GroupSubgroup(int group, int j) const { return group_subgroups_[group - 1][j - 1]; }
  std::string_view SubgroupName(int notation, int entry) const {
    return subgroup_names_[notation - 1][entry - 1];
  }
  int SubgroupOrder(int entry) const { return subgroup_orders_[entry - 1]; }
  /// The elements of a subgroup entry in stored order (first element always 1).
  std::span<const Element> SubgroupElements(int entry) const {
    return {subgroup_elements_[entry - 1].data(),
            static_cast<std::size_t>(subgroup_orders_[entry - 1])};
  }
  /// The elements of a subgroup entry as a membership mask.
  const ElementMask& SubgroupMask(int entry) const { return subgroup_masks_[entry - 1]; }
  /// The entries whose order is `order`, in increasing entry number; empty for an order that
  /// no entry has (any order outside 1..60 included).
  std::span<const Element> SubgroupsOfOrder(int order) const {
    if (order < 1 || order > kOrderI) return {};
    const auto first = static_cast<std::size_t>(entries_of_order_start_[order - 1]);
    const auto last = static_cast<std::size_t>(entries_of_order_start_[order]);
    return {entries_by_order_.data() + first, last - first};
  }

 private:
  friend class TableLoader;

  std::array<std::array<std::string_view, 2>, 2> group_names_{};
  std::array<Element, 2> group_order_{};
  std::array<std::array<Element, kOrderIh>, 2> group_elements_{};
  std::array<Element, 2> table_set_{};
  std::array<std::array<std::string_view, kOrderIh>, 2> symbols_{};
  std::array<std::array<Element, kOrderIh>, kOrderIh> mult_{};
  std::array<Element, kOrderIh> inverse_{};
  std::array<std::array<std::string_view, kSubgroupCount>, 2> subgroup_names_{};
  std::array<Element, kSubgroupCount> subgroup_orders_{};
  std::array<std::array<Element, kOrderI>, kSubgroupCount> subgroup_elements_{};
  std::array<ElementMask, kSubgroupCount> subgroup_masks_{};
  // Entries sorted by order, then by entry number; the entries of order k start at position
  // entries_of_order_start_[k - 1].
  std::array<Element, kSubgroupCount> entries_by_order_{};
  std::array<Element, kOrderI + 1> entries_of_order_start_{};
  std::array<Element, 2> subgroup_count_{};
  std::array<std::array<Element, kSubgroupCount>, 2> group_subgroups_{};
};

/// Builds every table: group names, orders and element lists, symbols, the product table
/// read from `mtable_path` and extended to 120 x 120, the inverses, the subgroup table.
/// Throws StartupError naming the file, the item and what was found.
GroupTables LoadTables(const std::filesystem::path& mtable_path);

}  // namespace ico::tables
