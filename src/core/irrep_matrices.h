#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/operations.h"
#include "core/quadratic_number.h"
#include "tables/element.h"

namespace ico::core {

/// A square matrix of exact numbers, rows first, indexed from 0.
using ExactSquare = std::vector<std::vector<QuadraticNumber>>;

/// One irreducible representation of I or Ih as exact matrices for every element.
struct IrrepMatrices {
  std::string name;  // the Mulliken key: "T2", "Gu", ...
  int dimension = 1;
  /// The squared lengths of the basis vectors under the inner product the group keeps: all 1
  /// for an orthonormal basis, whose matrices are orthogonal. Mᵀ diag(norms) M = diag(norms).
  std::vector<QuadraticNumber> norms;
  std::vector<ExactSquare> matrices;  // element e at e - 1, e = 1 .. the group's order

  const ExactSquare& Of(int e) const { return matrices[static_cast<std::size_t>(e - 1)]; }
};

/// Every irreducible representation of `group`, A first: for I A, T1, T2, G, H; for Ih the
/// gerade forms Ag ... Hg then the ungerade ones Au ... Hu. T1 is the program's own matrices,
/// T2 their Galois conjugates (√5 to -√5), H the traceless part of the symmetric square of T1,
/// G the part of the permutation of the five tetrahedral subgroups orthogonal to their sum; in
/// Ih the gerade form of each takes an element's rotation part and the ungerade one multiplies
/// by the determinant, so that T1u is again the program's matrices.
std::vector<IrrepMatrices> IrreducibleMatrices(const Operations& ops, tables::Group group);

/// The names of the irreducible representations of `group`, in the order above.
std::vector<std::string> IrrepNames(tables::Group group);

/// The one called `name` (one of IrrepNames); throws std::invalid_argument for another name.
IrrepMatrices IrreducibleMatrix(const Operations& ops, tables::Group group, std::string_view name);

/// The product a b of two exact matrices of one size.
ExactSquare Multiply(const ExactSquare& a, const ExactSquare& b);
/// The sum of the diagonal.
QuadraticNumber Trace(const ExactSquare& m);

}  // namespace ico::core
