/*
 * Turns the program's symbols for elements and subgroup entries into the names that the tables
 * print. ElementSymbol and EntryName both start from the program's own spelling and change it in
 * Schoenflies notation alone. EntryName gets that spelling from ProgramEntryName.
 */
#include "tables_cli/entry_names.h"

#include <string_view>

namespace ico::tables_cli {
namespace {

constexpr std::string_view kMirror = "M(";

// substr stops at the end of the symbol, so one shorter than the prefix compares unequal.
bool IsMirrorSymbol(std::string_view symbol) { return symbol.substr(0, kMirror.size()) == kMirror; }

}  // namespace

std::string ElementSymbol(const tables::GroupTables& tables, int e, tables::Notation notation) {
  const std::string_view symbol = tables.Symbol(notation, e);
  if (notation != tables::Notation::kSchoenflies) return std::string(symbol);
  if (symbol == "C1") return "E";
  if (symbol == "I") return "i";
  // Drops the M alone; the parenthesis and the axes stay.
  if (IsMirrorSymbol(symbol)) return "σ" + std::string(symbol.substr(1));
  return std::string(symbol);
}

std::string ProgramEntryName(const tables::GroupTables& tables, tables::Group group, int entry,
                             tables::Notation notation) {
  return std::string(entry == 0 ? tables.GroupName(group, notation)
                                : tables.SubgroupName(notation, entry));
}

std::string EntryName(const tables::GroupTables& tables, tables::Group group, int entry,
                      tables::Notation notation) {
  std::string name = ProgramEntryName(tables, group, entry, notation);
  // Only the order-2 entries carry an element's symbol as their name.
  if (entry == 0 || notation != tables::Notation::kSchoenflies ||
      tables.SubgroupOrder(entry) != 2) {
    return name;
  }
  if (name == "I") return "Ci";
  if (IsMirrorSymbol(name)) return "Cs" + name.substr(1);
  return name;
}

}  // namespace ico::tables_cli
