#pragma once

#include "platform/console.h"
#include "platform/printer.h"
#include "shell/names.h"
#include "tables/group_tables.h"

namespace ico::shell {

/// What every feature receives: the console, the printer, the read-only tables and the
/// current notation.
struct Context {
  platform::Console& console;
  platform::Printer& printer;
  const tables::GroupTables& tables;
  tables::Notation notation = tables::Notation::kInternational;

  platform::Screen& screen() const { return console.screen(); }
  /// The tables seen through the current notation.
  Names names() const { return {tables, notation}; }
  /// Name of point group g in the current notation.
  std::string_view GroupName(tables::Group group) const { return names().GroupName(group); }
  /// Symbol of an element in the current notation.
  std::string_view Symbol(int element) const { return names().Symbol(element); }
  /// Name of a subgroup entry in the current notation.
  std::string_view SubgroupName(tables::SubgroupEntry entry) const {
    return names().SubgroupName(entry);
  }
};

}  // namespace ico::shell
