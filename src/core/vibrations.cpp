/*
 * Counts the vibrations of an atom set in each irreducible representation. Characters built per
 * class are reduced to multiplicities, then translations and rotations are subtracted from the 3N
 * displacements. One vector character feeds the displacements, the translations and the Raman
 * test.
 */
#include "core/vibrations.h"

#include <stdexcept>

namespace ico::core {

Character VectorCharacter(const Operations& ops, const CharacterTable& table) {
  return table.OnClasses([&](int e) { return ops.Of(e).trace; });
}

Character AxialCharacter(const Operations& ops, const CharacterTable& table) {
  // The determinant undoes the sign change of improper operations: inversion has trace -3 and
  // determinant -1, giving 3.
  return table.OnClasses(
      [&](int e) { return QuadraticNumber(ops.Of(e).determinant) * ops.Of(e).trace; });
}

VibrationalAnalysis AnalyseVibrations(const Operations& ops, const CharacterTable& table,
                                      const AtomSetSum& set) {
  const Character vector = VectorCharacter(ops, table);
  VibrationalAnalysis modes;
  modes.gamma_3n = Reduce(table, DirectProduct(PermutationCharacter(ops, table, set), vector));
  modes.translations = Reduce(table, vector);
  modes.rotations = Reduce(table, AxialCharacter(ops, table));
  const Decomposition raman = Reduce(table, SymmetricSquare(ops, table, vector));
  const std::size_t count = table.irreps.size();
  modes.gamma_vib.resize(count);
  modes.ir_active.resize(count);
  modes.raman_active.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::int64_t vib = modes.gamma_3n[i] - modes.translations[i] - modes.rotations[i];
    if (vib < 0) throw std::invalid_argument("too few atoms for the rigid motions");
    modes.gamma_vib[i] = vib;
    // These are multiplicities, not flags: a representation that occurs in x, y, z keeps its whole
    // count, any other gets 0.
    modes.ir_active[i] = modes.translations[i] > 0 ? vib : 0;
    modes.raman_active[i] = raman[i] > 0 ? vib : 0;
  }
  return modes;
}

}  // namespace ico::core
