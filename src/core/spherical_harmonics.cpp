/*
 * Evaluates the character of degree l exactly on each class, using a three-term recurrence instead
 * of cosines.
 */
#include "core/spherical_harmonics.h"

#include <stdexcept>

namespace ico::core {

Character HarmonicCharacter(const Operations& ops, const CharacterTable& table, int l) {
  if (l < 0) throw std::invalid_argument("a degree l of at least 0");
  return table.OnClasses([&](int e) {
    const Operation& op = ops.Of(e);
    const QuadraticNumber first = ops.Of(op.rotation).trace - QuadraticNumber(1);
    QuadraticNumber previous = 2;  // 2 cos 0θ
    QuadraticNumber current = first;
    QuadraticNumber sum = 1;
    for (int m = 1; m <= l; ++m) {
      sum = sum + current;
      // For a half turn first is -2, so the terms alternate -2, 2 and l = 2 gives 1 - 2 + 2 = 1.
      const QuadraticNumber next = first * current - previous;
      previous = current;
      current = next;
    }
    const bool odd = op.determinant < 0 && l % 2 == 1;
    return odd ? -sum : sum;
  });
}

}  // namespace ico::core
