#pragma once

#include <ostream>

#include "tables/group_tables.h"

namespace ico::tables {

// Test messages show a group or notation by the number the student types for it.
inline std::ostream& operator<<(std::ostream& out, Group group) {
  return out << GroupNumber(group);
}
inline std::ostream& operator<<(std::ostream& out, Notation notation) {
  return out << static_cast<int>(notation);
}

}  // namespace ico::tables

namespace ico::support {

/// The tables built from the committed data file, loaded once for all tests.
inline const tables::GroupTables& TestTables() {
  static const tables::GroupTables tables = tables::LoadTables(ICO_DATA_DIR "/MTABLE.DTA");
  return tables;
}

/// The notation a test's case table numbers as the tables do: 1 international, 2 Schoenflies.
inline tables::Notation NotationOf(int number) {
  return number == 1 ? tables::Notation::kInternational : tables::Notation::kSchoenflies;
}

}  // namespace ico::support
