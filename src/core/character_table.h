#pragma once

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

/// A real irreducible representation: its Mulliken label, dimension and character. Complex
/// conjugate pairs are joined into one real E representation, as chemists' tables print them.
struct Irrep {
  std::string name;
  int dimension = 1;
  Character values;
};

/// The character table of I, Ih or one of their subgroups, computed from the program's own
/// matrices and product table: the vector representation is the trace of the matrices, and the
/// other representations follow from it by Galois conjugation, symmetric squares, products,
/// the axes and the determinant (g and u).
///
/// Names are spelt in ASCII, one form for every output: a power as "^k" ("12C5^2" is 12C5²),
/// "sigma" for σ, a prime as "'" ("A''", "sigma_v'(yz)"), a subscript after "_" ("sigma_h").
struct CharacterTable {
  PointGroupType type = PointGroupType::kC1;
  int order = 1;
  std::vector<ConjugacyClass> classes;  // chemists' order, E first
  std::vector<Irrep> irreps;            // chemists' order, the totally symmetric first
  /// The convention behind the labels, in words.
  std::string axes;

  /// The index of the class holding element e; -1 when e is not in the group.
  int ClassOf(int e) const;
  /// The index of the irreducible representation called `name`; -1 when there is none.
  int IrrepIndex(std::string_view name) const;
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
