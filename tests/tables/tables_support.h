#pragma once

#include "tables/group_tables.h"

namespace ico::tables::testing {

/// The tables built from the committed data file, loaded once.
inline const GroupTables& Loaded() {
  static const GroupTables tables = LoadTables(ICO_DATA_DIR "/MTABLE.DTA");
  return tables;
}

}  // namespace ico::tables::testing
