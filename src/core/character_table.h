#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/conjugacy_classes.h"
#include "core/operations.h"
#include "core/point_group_type.h"
#include "core/quadratic_number.h"
#include "tables/element.h"

namespace ico::core {

/// A class function: one exact value per class, in the class order of its table.
using Character = std::vector<QuadraticNumber>;

/// A Mulliken label, as facts: "T1u" is the letter T, index 1, parity u; "A″" the letter A with
/// two primes; "E" has no index.
struct IrrepLabel {
  enum class Parity : std::uint8_t { kNone, kGerade, kUngerade };
  char letter = 'A';  // A, B, E, T, G or H
  int index = 0;      // 0 for none
  Parity parity = Parity::kNone;
  int primes = 0;

  bool operator==(const IrrepLabel&) const = default;
};

/// The label as chemists type it in ASCII, "T1u", "E2g", "A''": how irreps are looked up.
std::string MullikenKey(const IrrepLabel& label);

/// A real irreducible representation: its label and its key (MullikenKey of the label),
/// dimension and character. Complex conjugate pairs are joined into one real E representation,
/// as chemists' tables print them.
struct Irrep {
  IrrepLabel label;
  std::string name;
  int dimension = 1;
  Character values;
};

/// The character table of I, Ih or one of their subgroups, computed from the program's own
/// matrices and product table: the vector representation is the trace of the matrices, and the
/// other representations follow from it by Galois conjugation, symmetric squares, products,
/// the axes and the determinant (g and u).
///
/// The labels follow the chemists' conventions for the axes: which axis is z, which mirror a
/// class is named by, depend on the type alone, save that x, y and z of D2, C2v and D2h go in
/// the order the entry's international symbol names them.
struct CharacterTable {
  PointGroupType type = PointGroupType::kC1;
  int order = 1;
  std::vector<ConjugacyClass> classes;  // chemists' order, E first
  std::vector<Irrep> irreps;            // chemists' order, the totally symmetric first
  /// The two-fold rotations along x, y and z where the type's labels name its axes by them
  /// (D2, C2v, D2h, T, Th; a mirror by the rotation about its normal); 0 elsewhere.
  std::array<tables::Element, 3> named_axes{};
  /// The index of the class holding element e; -1 when e is not in the group.
  int ClassOf(int e) const;
  /// The index of the irreducible representation whose MullikenKey is `key`; -1 when there is
  /// none.
  int IrrepIndex(std::string_view key) const;
  /// The character of a representation given on elements, read at each class's first element.
  template <typename PerElement>
  Character OnClasses(PerElement&& value) const {
    Character character;
    for (const ConjugacyClass& cls : classes) character.push_back(value(cls.elements.front()));
    return character;
  }
};

/// The table of I (60 elements) or Ih (120 elements).
CharacterTable GroupCharacterTable(const Operations& ops, tables::Group group);

/// The table of subgroup entry 1..163 in its own classes. Where labels depend on the axes
/// (D2, C2v, D2h) x, y, z go in the order the entry's international symbol names its two-fold
/// axes and mirrors.
CharacterTable SubgroupCharacterTable(const Operations& ops, int entry);

/// The table of any subgroup of Ih given by its elements and its international symbol.
CharacterTable BuildCharacterTable(const Operations& ops, std::span<const tables::Element> elements,
                                   std::string_view international);

}  // namespace ico::core
