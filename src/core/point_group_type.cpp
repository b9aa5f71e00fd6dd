#include "core/point_group_type.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace ico::core {
namespace {

using tables::Element;

constexpr std::array<std::string_view, 22> kTypeNames = {
    "C1", "Ci",  "Cs",  "C2",  "C3",  "C5",  "D2",  "D3", "D5", "C2h", "C2v",
    "S6", "C3v", "S10", "C5v", "D2h", "D3d", "D5d", "T",  "Th", "I",   "Ih",
};

// I holds no element of order 4 or 6, so each order that a subgroup of I can have belongs to
// one type: 4 is the three perpendicular two-fold axes, 6 and 10 the dihedral groups, 12 the
// tetrahedral rotations.
PointGroupType RotationType(int order) {
  switch (order) {
    case 1: return PointGroupType::kC1;
    case 2: return PointGroupType::kC2;
    case 3: return PointGroupType::kC3;
    case 4: return PointGroupType::kD2;
    case 5: return PointGroupType::kC5;
    case 6: return PointGroupType::kD3;
    case 10: return PointGroupType::kD5;
    case 12: return PointGroupType::kT;
    case 60: return PointGroupType::kI;
    default: throw std::invalid_argument("no rotation group of order " + std::to_string(order));
  }
}

// A rotation group with the inversion added: the centrosymmetric type of the same axes.
PointGroupType WithInversion(PointGroupType rotations) {
  switch (rotations) {
    case PointGroupType::kC1: return PointGroupType::kCi;
    case PointGroupType::kC2: return PointGroupType::kC2h;
    case PointGroupType::kC3: return PointGroupType::kS6;
    case PointGroupType::kC5: return PointGroupType::kS10;
    case PointGroupType::kD2: return PointGroupType::kD2h;
    case PointGroupType::kD3: return PointGroupType::kD3d;
    case PointGroupType::kD5: return PointGroupType::kD5d;
    case PointGroupType::kT: return PointGroupType::kTh;
    case PointGroupType::kI: return PointGroupType::kIh;
    default: throw std::invalid_argument("not a rotation group type");
  }
}

// Without the inversion, the improper elements are -r for the rotations r of a rotation group
// K outside its half R; in I only the cyclic groups are halves (of C2, D2, D3, D5), and -r for
// a half-turn r is the mirror perpendicular to it, which contains the axis of R.
PointGroupType WithMirrorsThroughAxis(PointGroupType rotations) {
  switch (rotations) {
    case PointGroupType::kC1: return PointGroupType::kCs;
    case PointGroupType::kC2: return PointGroupType::kC2v;
    case PointGroupType::kC3: return PointGroupType::kC3v;
    case PointGroupType::kC5: return PointGroupType::kC5v;
    default: throw std::invalid_argument("no subgroup of Ih has these rotations without -1");
  }
}

}  // namespace

std::string_view TypeName(PointGroupType type) {
  return kTypeNames[static_cast<std::size_t>(type)];
}

bool HasInversion(PointGroupType type) {
  switch (type) {
    case PointGroupType::kCi:
    case PointGroupType::kC2h:
    case PointGroupType::kS6:
    case PointGroupType::kS10:
    case PointGroupType::kD2h:
    case PointGroupType::kD3d:
    case PointGroupType::kD5d:
    case PointGroupType::kTh:
    case PointGroupType::kIh: return true;
    default: return false;
  }
}

PointGroupType TypeOf(std::span<const Element> subgroup) {
  const auto rotations = std::count_if(subgroup.begin(), subgroup.end(),
                                       [](Element e) { return e >= 1 && e <= tables::kOrderI; });
  const auto order = static_cast<std::ptrdiff_t>(subgroup.size());
  const PointGroupType rotation_type = RotationType(static_cast<int>(rotations));
  if (rotations == order) return rotation_type;
  if (order != 2 * rotations) throw std::invalid_argument("rotations are not half the set");
  const bool centrosymmetric =
      std::find(subgroup.begin(), subgroup.end(), tables::kInversion) != subgroup.end();
  return centrosymmetric ? WithInversion(rotation_type) : WithMirrorsThroughAxis(rotation_type);
}

PointGroupType TypeOfEntry(const tables::GroupTables& tables, tables::Group group, int entry) {
  if (entry != 0) return TypeOf(tables.SubgroupElements(entry));
  return group == tables::Group::kI ? PointGroupType::kI : PointGroupType::kIh;
}

}  // namespace ico::core
