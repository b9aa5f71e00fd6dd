#pragma once

#include "core/atom_sets.h"
#include "core/character_table.h"
#include "core/operations.h"
#include "core/reduction.h"

namespace ico::core {

/// The character of x, y, z: the trace of the program's matrices (T1u in Ih, T1 in I).
Character VectorCharacter(const Operations& ops, const CharacterTable& table);

/// The character of the rotations Rx, Ry, Rz: the determinant times the trace (T1g in Ih).
Character AxialCharacter(const Operations& ops, const CharacterTable& table);

/// The normal modes of a set of atoms, one at each point of the set.
struct VibrationalAnalysis {
  Decomposition gamma_3n;      // all 3N displacements
  Decomposition translations;  // x, y, z
  Decomposition rotations;     // Rx, Ry, Rz
  Decomposition gamma_vib;     // 3N minus translations and rotations
  Decomposition ir_active;     // the modes of gamma_vib in the representation of x, y, z
  Decomposition raman_active;  // the modes in the symmetric square of that
};

/// Γ3N = the permutation character times the vector character, and what follows from it.
/// Throws std::invalid_argument when the set has too few atoms for the rigid motions.
VibrationalAnalysis AnalyseVibrations(const Operations& ops, const CharacterTable& table,
                                      const AtomSetSum& set);

}  // namespace ico::core
