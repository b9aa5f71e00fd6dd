#pragma once

#include <array>
#include <cstdint>

namespace ico::tables {

/// Element numbers are 16-bit, 1..120; 0 means "none".
using Element = std::int16_t;

inline constexpr int kOrderI = 60;
inline constexpr int kOrderIh = 120;
inline constexpr int kSubgroupCount = 163;
inline constexpr int kInversion = 61;

/// A row of the subgroup table, 1..163. The subgroups of I are entries 1 to 58 and those of Ih
/// entries 1 to 163, so the j-th subgroup of either group is entry j.
using SubgroupEntry = int;

/// The two point groups, numbered as the student sees them.
enum class Group : std::uint8_t { kI = 1, kIh = 2 };
inline constexpr std::array<Group, 2> kGroups = {Group::kI, Group::kIh};

/// The two notations of the symbols and names.
enum class Notation : std::uint8_t { kInternational = 1, kSchoenflies = 2 };
inline constexpr std::array<Notation, 2> kNotations = {Notation::kInternational,
                                                       Notation::kSchoenflies};

/// The number a screen shows for a group (1 or 2).
constexpr int GroupNumber(Group group) { return static_cast<int>(group); }
/// The group a typed 1 or 2 chooses.
constexpr Group GroupOfNumber(int number) { return number == 1 ? Group::kI : Group::kIh; }

}  // namespace ico::tables
