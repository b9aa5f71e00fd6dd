#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>

#include "tables/element.h"
#include "tables/element_mask.h"
#include "tables/mtable_reader.h"

namespace ico::tables {

/// Every table of the two point groups, built once by LoadTables and read-only afterwards.
/// Elements are 1..120 and subgroup entries 1..163, as the user sees them; the accessors check
/// their numbers in debug and sanitizer builds.
class GroupTables {
 public:
  std::string_view GroupName(Group group, Notation notation) const {
    return group_names_[Index(group)][Index(notation)];
  }
  int GroupOrder(Group group) const { return group_order_[Index(group)]; }
  /// The k-th element of a group (always k).
  Element GroupElement(Group group, int k) const {
    assert(k >= 1 && k <= GroupOrder(group));
    return group_elements_[Index(group)][static_cast<std::size_t>(k - 1)];
  }

  std::string_view Symbol(Notation notation, int element) const {
    return symbols_[Index(notation)][ElementIndex(element)];
  }

  /// The product a times b; the first factor selects the row of the product table.
  Element Product(int a, int b) const { return mult_[ElementIndex(a)][ElementIndex(b)]; }
  Element Inverse(int element) const { return inverse_[ElementIndex(element)]; }

  int SubgroupCount(Group group) const { return subgroup_count_[Index(group)]; }
  /// The subgroup-table entry of the j-th subgroup of a group (always j).
  SubgroupEntry GroupSubgroup(Group group, int j) const {
    assert(j >= 1 && j <= SubgroupCount(group));
    return group_subgroups_[Index(group)][static_cast<std::size_t>(j - 1)];
  }
  std::string_view SubgroupName(Notation notation, SubgroupEntry entry) const {
    return subgroup_names_[Index(notation)][EntryIndex(entry)];
  }
  int SubgroupOrder(SubgroupEntry entry) const { return subgroup_orders_[EntryIndex(entry)]; }
  /// The elements of a subgroup entry in stored order (first element always 1).
  std::span<const Element> SubgroupElements(SubgroupEntry entry) const {
    return {subgroup_elements_[EntryIndex(entry)].data(),
            static_cast<std::size_t>(SubgroupOrder(entry))};
  }
  /// The elements of a subgroup entry as a membership mask.
  const ElementMask& SubgroupMask(SubgroupEntry entry) const {
    return subgroup_masks_[EntryIndex(entry)];
  }

 private:
  friend class TableLoader;

  static std::size_t Index(Group group) { return static_cast<std::size_t>(group) - 1; }
  static std::size_t Index(Notation notation) { return static_cast<std::size_t>(notation) - 1; }
  static std::size_t ElementIndex(int element) {
    assert(element >= 1 && element <= kOrderIh);
    return static_cast<std::size_t>(element - 1);
  }
  static std::size_t EntryIndex(SubgroupEntry entry) {
    assert(entry >= 1 && entry <= kSubgroupCount);
    return static_cast<std::size_t>(entry - 1);
  }

  std::array<std::array<std::string_view, 2>, 2> group_names_{};
  std::array<Element, 2> group_order_{};
  std::array<std::array<Element, kOrderIh>, 2> group_elements_{};
  std::array<std::array<std::string_view, kOrderIh>, 2> symbols_{};
  std::array<std::array<Element, kOrderIh>, kOrderIh> mult_{};
  std::array<Element, kOrderIh> inverse_{};
  std::array<std::array<std::string_view, kSubgroupCount>, 2> subgroup_names_{};
  std::array<Element, kSubgroupCount> subgroup_orders_{};
  std::array<std::array<Element, kOrderI>, kSubgroupCount> subgroup_elements_{};
  std::array<ElementMask, kSubgroupCount> subgroup_masks_{};
  std::array<Element, 2> subgroup_count_{};
  std::array<std::array<Element, kSubgroupCount>, 2> group_subgroups_{};
};

/// Builds every table: group names, orders and element lists, symbols, the product table
/// read from `mtable_path` and extended to 120 x 120, the inverses, the subgroup table.
/// Throws StartupError naming the file, the item and what was found. `turn` is called between
/// the rows read and the checks made.
GroupTables LoadTables(
    const std::filesystem::path& mtable_path, const LoadingTurn& turn = [] {});

/// Every table built from a product table of I as given, without the checks LoadTables makes:
/// what the computations face when a table is no group (their bounds must hold all the same).
GroupTables BuildUncheckedTables(const RotationTable& rotations);

}  // namespace ico::tables
