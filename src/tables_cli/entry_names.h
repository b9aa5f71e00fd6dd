#pragma once

#include <string>

#include "tables/element.h"
#include "tables/group_tables.h"

namespace ico::tables_cli {

/// An element's symbol as the tables write it: the program's own, except that in Schoenflies
/// notation its C1, I and M(a b) read as the chemists' E, i and σ(a b).
std::string ElementSymbol(const tables::GroupTables& tables, int e, tables::Notation notation);

/// A subgroup entry's name as the program itself writes it, entry 0 the whole group: what JSON
/// gives, beside the chemists' name of its type.
std::string ProgramEntryName(const tables::GroupTables& tables, tables::Group group, int entry,
                             tables::Notation notation);

/// A subgroup entry's name as the tables write it, entry 0 the whole group: the program's own,
/// except that in Schoenflies notation the inversion's subgroup, which the program writes I
/// like the rotation group, reads Ci, and a mirror's, M(a b), reads Cs(a b).
std::string EntryName(const tables::GroupTables& tables, tables::Group group, int entry,
                      tables::Notation notation);

}  // namespace ico::tables_cli
