/*
 * Puts into words the conventions behind the printed tables: how axes, mirrors and powers are
 * chosen for a point group, and in which basis a representation is written. Both functions depend
 * on their arguments alone and share no state. AxesText picks a text by type and appends shared
 * sentences where they apply, while BasisText describes the rotations first and then, for Ih, how
 * improper elements act. The texts state facts about matrices, labels and entry numbers computed
 * elsewhere, so a change there has to be matched here by hand.
 */
#include "tables_cli/conventions.h"

namespace ico::tables_cli {

std::string AxesText(core::PointGroupType type) {
  using T = core::PointGroupType;
  // Powers are named as the program writes them; a group with the inversion also meets its
  // products with the rotations, named as the rotoreflections they are.
  const auto powers = [type](const char* inverted) {
    // The text starts with a blank because it is appended to a finished sentence. The argument is
    // printed for types with the inversion and ignored for the others, which is why C3 and C5 pass
    // an empty string.
    return std::string(" Cn^k is the element the program writes Cn(k), the k-th power of Cn") +
           (core::HasInversion(type) ? std::string(", and the inversion times it is named as the"
                                                   " rotoreflection it is (") +
                                           inverted + ")."
                                     : std::string("."));
  };
  // Appended for the cyclic groups of order above two and for T and Th, whose tables have complex
  // characters.
  const std::string pairs = " Complex-conjugate pairs are joined into the real E representations.";
  switch (type) {
    case T::kC1: return "One element: no axis.";
    case T::kCi: return "The inversion centre is the only symmetry element besides E.";
    case T::kCs: return "σh is the entry's mirror plane.";
    case T::kC2: return "z is the entry's two-fold axis.";
    case T::kC3: return "z is the entry's principal axis; E holds x and y." + powers("") + pairs;
    case T::kS6:
      // The inversion is a half turn times σh, so i C3 turns by 180 + 120 = 300 degrees, five
      // steps of 60, with the reflection kept by the odd power.
      return "z is the entry's principal axis; Eu holds x and y." + powers("i C3 = S6⁵") + pairs;
    case T::kC5: return "z is the entry's principal axis; E1 holds x and y." + powers("") + pairs;
    case T::kS10:
      // Likewise 180 + 72 = 252 degrees is seven steps of 36, hence S10⁷.
      return "z is the entry's principal axis; E1u holds x and y." + powers("i C5 = S10⁷") + pairs;
    case T::kC2h: return "z is the two-fold axis and σh the mirror perpendicular to it.";
    case T::kD2:
      return "x, y, z are the two-fold axes in the order the international symbol names them;"
             " B1, B2, B3 are symmetric under C2(z), C2(y), C2(x).";
    case T::kC2v:
      // The plane xz has y as its normal, and y belongs to the second mirror named; hence σv(xz)
      // is the second mirror and not the first.
      return "z is the two-fold axis; x and y are the normals of the first and the second mirror"
             " the international symbol names, so σv(xz) is the second mirror named and"
             " σv′(yz) the first; B1 is symmetric under σv(xz).";
    case T::kD2h:
      return "x, y, z are the normals of the mirrors in the order the international symbol"
             " names them and the axes of C2(x), C2(y), C2(z); σ(yz) is the mirror normal"
             " to x.";
    case T::kD3:
    case T::kD5:
      // With an odd principal axis the two-fold axes form a single class, so one wording serves
      // both types.
      return "z is the principal axis named in the entry's symbol and the two-fold axes C2 are"
             " perpendicular to it; A2 is antisymmetric under them.";
    case T::kC3v:
    case T::kC5v:
      return "z is the principal axis named in the entry's symbol and the mirrors σv"
             " contain it; A2 is antisymmetric under them.";
    case T::kD3d:
    case T::kD5d:
      // Here a rotoreflection shares its class with its inverse: i C5 = S10⁷ is the inverse of
      // S10³, and i C5² turns by 180 + 144 = 324 degrees, giving S10⁹, the inverse of S10.
      return "z is the principal axis named in the entry's symbol; the two-fold axes are"
             " perpendicular to it and the mirrors σd contain it, bisecting the angles"
             " between them; the inversion times C5 lies in S10³, times C5² in S10, times C3"
             " in S6.";
    case T::kT:
    case T::kTh:
      // In T a three-fold rotation is not conjugate to its square, so a rule is needed to say
      // which class is called C3.
      return std::string(
                 "x, y, z are the three two-fold axes; 4C3 is the class of the entry's"
                 " lowest-numbered three-fold rotation and 4C3² that of its square") +
             (core::HasInversion(type) ? "; the inversion times C3 is S6⁵." : ".") + pairs;
    case T::kI:
      // The trace is 1 + 2 cos 72° = (1+√5)/2; for 144 degrees it is (1-√5)/2. This fixes which
      // five-fold class is C5, and with it which representation is T1.
      return "The program's own axes, those of the matrices of the vector representation:"
             " C5 turns by 72 degrees (trace (1+√5)/2), C5² by 144 degrees.";
    case T::kIh:
      return "The program's own axes, those of the matrices of the vector representation:"
             " C5 turns by 72 degrees (trace (1+√5)/2), C5² by 144 degrees; the inversion"
             " times C5 lies in S10³ and times C5² in S10.";
  }
  return {};
}

std::string BasisText(tables::Group group, const core::IrrepLabel& label) {
  const bool ungerade = label.parity == core::IrrepLabel::Parity::kUngerade;
  // The rotation form's basis; in Ih an improper element acts by its rotation part (gerade) or
  // by minus it (ungerade), save that T1u is the program's matrices themselves, T1g the axial
  // vector, and Au the determinant.
  std::string rotations;
  // A and T1 return whole texts, since the closing words about the rotation part would not suit
  // them. The other letters leave the switch and get that ending in Ih.
  switch (label.letter) {
    case 'A':
      if (ungerade) return "the determinant: 1 for rotations, -1 for improper elements";
      return "1, which every element keeps";
    case 'T':
      if (label.index == 1) {
        if (group == tables::Group::kIh && !ungerade) {
          return "Rx, Ry, Rz: rotations about the program's axes (an axial vector), each element"
                 " acting by the matrix of its rotation part";
        }
        return "x, y, z: the program's axes, each element acting by its own matrix";
      }
      rotations =
          "x', y', z': the same axes under the Galois conjugates of the matrices (√5 to -√5)";
      break;
    case 'G':
      // Permuting five objects splits into the invariant sum and a four-dimensional rest. The
      // reflection sends e1 to (1,1,1,1,1)/√5, so its columns 2 to 5 are orthonormal and
      // orthogonal to the sum, with entries in Q(√5).
      rotations =
          "the five tetrahedral subgroups T (entries 54 to 58) permuted by conjugation, less their"
          " sum: w2..w5, columns 2 to 5 of the reflection I - 2vv'/v'v with v = e1 -"
          " (1,1,1,1,1)/√5";
      break;
    // Takes every letter other than A, T and G, so a new letter would need its own case.
    default:
      rotations =
          "the functions xy, yz, zx, x²-y², 2z²-x²-y², each element g taking f to f(g^-1 r);"
          " orthogonal, not orthonormal (squared norms 1/2, 1/2, 1/2, 2, 6 as symmetric"
          " matrices): normalising them needs the square roots of 2 and 6, which Q(√5) lacks";
      break;
  }
  if (group == tables::Group::kI) return rotations;
  return rotations + (ungerade ? "; an improper element acts as minus its rotation part"
                               : "; an improper element acts as its rotation part");
}

}  // namespace ico::tables_cli
