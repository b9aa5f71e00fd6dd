#pragma once

#include <string_view>

#include "tables/group_tables.h"

namespace ico::shell {

/// The names a screen or printout shows: the read-only tables seen through one notation.
class Names {
 public:
  Names(const tables::GroupTables& tables, tables::Notation notation)
      : tables_(tables), notation_(notation) {}

  /// The symbol of a point group.
  std::string_view GroupName(tables::Group group) const {
    return tables_.GroupName(group, notation_);
  }
  /// The symbol of an element.
  std::string_view Symbol(int element) const { return tables_.Symbol(notation_, element); }
  /// The name of a subgroup entry.
  std::string_view SubgroupName(tables::SubgroupEntry entry) const {
    return tables_.SubgroupName(notation_, entry);
  }

 private:
  const tables::GroupTables& tables_;
  tables::Notation notation_;
};

}  // namespace ico::shell
