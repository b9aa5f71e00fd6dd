#pragma once

#include <span>
#include <string_view>

#include "tables/element.h"
#include "tables/group_tables.h"

namespace ico::core {

/// The point-group types that the subgroups of Ih fall into, as chemists name them.
enum class PointGroupType {
  kC1,
  kCi,
  kCs,
  kC2,
  kC3,
  kC5,
  kD2,
  kD3,
  kD5,
  kC2h,
  kC2v,
  kS6,
  kC3v,
  kS10,
  kC5v,
  kD2h,
  kD3d,
  kD5d,
  kT,
  kTh,
  kI,
  kIh,
};

/// The Schoenflies symbol of a type: "C1", "C2v", "D5d", "Ih", ...
std::string_view TypeName(PointGroupType type);

/// Whether the type holds the inversion, so that its representations are g or u.
bool HasInversion(PointGroupType type);

/// The type of a subgroup of Ih given by its elements (in any order): its rotations form a
/// subgroup of I, recognised by its order, and the improper elements either hold the inversion
/// or turn a cyclic rotation group into one with mirror planes through its axis. The set is
/// taken to be a subgroup; one whose counts no subgroup of Ih has throws std::invalid_argument.
PointGroupType TypeOf(std::span<const tables::Element> subgroup);

/// The type of a subgroup entry, or of the whole group for entry 0.
PointGroupType TypeOfEntry(const tables::GroupTables& tables, tables::Group group, int entry);

}  // namespace ico::core
