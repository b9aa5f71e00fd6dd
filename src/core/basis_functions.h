#pragma once

#include <vector>

#include "core/character_table.h"
#include "core/operations.h"
#include "core/polynomial.h"

namespace ico::core {

/// The functions of one irreducible representation of a table, each list a basis of the part
/// of its space that the representation takes: in x, y, z (degree 1, 2, 3) and in the
/// components Rx, Ry, Rz of a rotation (an axial vector, written as linear in its three
/// components), all in the table's axes.
struct IrrepFunctions {
  std::vector<Polynomial> linear;
  std::vector<Polynomial> rotations;
  std::vector<Polynomial> quadratic;
  std::vector<Polynomial> cubic;
};

/// The axes a table's functions are written in, as three mutually orthogonal directions x, y,
/// z of the program's coordinates (not of unit length), right-handed: the program's own axes
/// for C1, Ci, I and Ih; the named two-fold axes for D2, C2v, D2h, T and Th; elsewhere z along
/// the principal axis (the mirror's normal for Cs) and x along the lowest-numbered two-fold
/// rotation of the entry perpendicular to it (Dn, Dnd), perpendicular to the lowest-numbered
/// mirror (Cnv: that mirror holds x and z), or of the whole group (Cn, S2n, C2h, Cs).
ExactMatrix FunctionAxes(const Operations& ops, const CharacterTable& table);

/// Every irreducible representation's functions, in the table's order: the projection operator
/// Σ χ(g) g of each, on the program's exact matrices, applied to every monomial (to Rx, Ry, Rz
/// with det(g) M(g)), the image written in the table's axes.
///
/// Each basis is the reduced row echelon form in the monomial order of Monomials, save that
/// x² - y² and 2z² - x² - y² stand for the two rows led by x² and y² where the span holds both
/// and neither row is a lone monomial,
/// and each row is multiplied by the least common multiple of its coefficients' denominators
/// (3x²y - y³, not x²y - y³/3).
/// Throws std::logic_error when a basis in the table's axes would need a square root outside
/// Q(√5).
std::vector<IrrepFunctions> BasisFunctions(const Operations& ops, const CharacterTable& table);

}  // namespace ico::core
