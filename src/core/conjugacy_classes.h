#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tables/element.h"
#include "tables/group_tables.h"

namespace ico::core {

/// A class's chemists' label, as facts: "12C5²" is a rotation C5 to the power 2 (the count 12
/// is the class's size), "σv′(yz)" a vertical mirror with a prime in the plane yz, "C2(z)" the
/// two-fold rotation about z.
struct ClassLabel {
  enum class Kind : std::uint8_t { kIdentity, kRotation, kInversion, kRotoreflection, kReflection };
  /// Which mirror a σ is, as its subscript says: h, v or d.
  enum class Plane : std::uint8_t { kNone, kHorizontal, kVertical, kDihedral };
  /// The axis of a rotation or the plane of a mirror, where the class is named by it.
  enum class Direction : std::uint8_t { kNone, kX, kY, kZ, kXY, kXZ, kYZ };

  Kind kind = Kind::kIdentity;
  int n = 1;      // of Cn and Sn
  int power = 1;  // k of Cn^k and Sn^k, written when more than 1
  Plane plane = Plane::kNone;
  int primes = 0;
  Direction direction = Direction::kNone;

  bool operator==(const ClassLabel&) const = default;
};

/// One conjugacy class: its label, how many elements it holds, their order, and the elements by
/// number in increasing order.
struct ConjugacyClass {
  ClassLabel label;
  int size = 0;
  int order = 1;
  std::vector<tables::Element> elements;
};

/// The classes g x g^-1 of a group given by its elements (a subgroup of Ih, products from the
/// product table), each in increasing order, the classes in the order of their smallest
/// elements.
std::vector<std::vector<tables::Element>> ConjugacyPartition(
    const tables::GroupTables& tables, std::span<const tables::Element> elements);

/// One conjugate x g x^-1 of an element g, with every x of the group that gives it.
struct Conjugation {
  tables::Element conjugate = 0;
  std::vector<tables::Element> by;  // in increasing order
};

/// The class of g worked out: x g x^-1 for every x of the group given by its elements, gathered
/// by conjugate, the conjugates in increasing order.
std::vector<Conjugation> Conjugations(const tables::GroupTables& tables,
                                      std::span<const tables::Element> elements, tables::Element g);

}  // namespace ico::core
