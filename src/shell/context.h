#pragma once

#include "platform/console.h"
#include "platform/printer.h"
#include "tables/group_tables.h"

namespace ico::shell {

inline constexpr int kInternational = 1;
inline constexpr int kSchoenflies = 2;

/// What every feature receives: the console, the printer, the read-only tables and the
/// current notation (1 international, 2 Schoenflies).
struct Context {
  platform::Console& console;
  platform::Printer& printer;
  const tables::GroupTables& tables;
  int notation = kInternational;

  platform::Screen& screen() const { return console.screen(); }
  /// Name of point group g in the current notation.
  std::string_view GroupName(int group) const { return tables.GroupName(group, notation); }
  /// Symbol of an element in the current notation.
  std::string_view Symbol(int element) const { return tables.Symbol(notation, element); }
  /// Name of a subgroup entry in the current notation.
  std::string_view SubgroupName(int entry) const { return tables.SubgroupName(notation, entry); }
};

}  // namespace ico::shell
