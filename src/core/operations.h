#pragma once

#include <array>

#include "core/quadratic_number.h"
#include "core/vector_rep.h"
#include "tables/element.h"
#include "tables/group_tables.h"

namespace ico::core {

/// What an element does to space, as chemists name operations.
enum class OperationKind : std::uint8_t {
  kIdentity,        // E
  kRotation,        // Cn^k
  kInversion,       // i
  kReflection,      // σ
  kRotoreflection,  // Sn^k
};

/// The exact 3 x 3 matrix of an element, indexed from 0.
using ExactMatrix = std::array<std::array<QuadraticNumber, 3>, 3>;

/// One element as an operation: its exact matrix, trace and determinant, its order, and the
/// chemists' symbol Cn^k or Sn^k, k as the program's own symbol gives the power ("C5(3)(4-11)"
/// is C5³, "S10(7)(1-12)" is S10⁷).
struct Operation {
  ExactMatrix matrix{};
  QuadraticNumber trace;
  int determinant = 1;
  int order = 1;
  OperationKind kind = OperationKind::kIdentity;
  int n = 1;  // of Cn^k or Sn^k; 1 for E, 2 for i and σ
  int k = 1;
  /// The proper rotation: the element itself, or the inversion times it.
  tables::Element rotation = 1;
};

/// Every element of Ih as an operation, with the vertex permutations: what the chemist's tables
/// are computed from. Built once from the program's matrices and tables, read-only afterwards.
class Operations {
 public:
  const tables::GroupTables& tables() const { return *tables_; }
  /// Element e = 1..120.
  const Operation& Of(int e) const { return operations_[static_cast<std::size_t>(e - 1)]; }
  const VertexPermutations& permutations() const { return permutations_; }

 private:
  friend Operations BuildOperations(const tables::GroupTables& tables);

  const tables::GroupTables* tables_ = nullptr;
  std::array<Operation, tables::kOrderIh> operations_{};
  VertexPermutations permutations_;
};

/// The exact value of a matrix entry: the one of 0, ±1, ±1/2, ±(1+√5)/4, ±(√5-1)/4 within 1e-5
/// of it. Throws std::invalid_argument when there is none.
QuadraticNumber ExactEntry(float entry);

/// The operations of all 120 elements, from the program's single-precision matrices read as
/// exact entries, the product table (orders) and the Schoenflies symbols (the powers k).
/// Throws std::invalid_argument when a matrix entry or a symbol cannot be read.
Operations BuildOperations(const tables::GroupTables& tables);

}  // namespace ico::core
