#pragma once

#include <string>

#include "core/character_table.h"
#include "core/operations.h"
#include "core/reduction.h"
#include "support/tables.h"

namespace ico::support {

/// The operations on the committed tables, built once for all tests.
inline const core::Operations& Ops() {
  static const core::Operations ops = core::BuildOperations(TestTables());
  return ops;
}

/// A decomposition as a case table writes it: "Ag+T1u+2Hg".
inline std::string Written(const core::CharacterTable& table, const core::Decomposition& d) {
  std::string text;
  for (const auto& [name, n] : core::NonZero(table, d)) {
    text += (text.empty() ? "" : "+") + (n > 1 ? std::to_string(n) : "") + name;
  }
  return text;
}

}  // namespace ico::support
