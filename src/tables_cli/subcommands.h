#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "tables_cli/report.h"

namespace ico::tables_cli {

/// One subcommand of icosahedral-tables: everything the parser, --help, the manual's check and
/// the tests know of it, and the report that answers it.
struct Subcommand {
  std::string_view name;
  std::string_view operands;  // after GROUP, as usage lines show them: "X Y", "[ELEMENT...]"
  std::size_t fewest = 0;     // operands after the group
  std::size_t most = 0;
  std::string_view help;  // --help's description, wrapped to fit beside the synopsis
  Answer (*report)(const Context&) = nullptr;
  // The options that belong to it alone.
  bool squares = false;  // --symmetric, --antisymmetric
  bool classes = false;  // --classes: by classes of conjugate subgroups
  bool draws = false;    // --format dot and svg
  bool atoms = false;    // --atoms SET: the modes a set of atoms has
  bool steps = false;    // --steps: each reduction worked out class by class
};

/// Every subcommand, in the order --help lists them.
std::span<const Subcommand> Subcommands();

/// "reduce GROUP WHAT": the subcommand's name, the group and its operands.
std::string Synopsis(const Subcommand& subcommand);

/// The subcommand called `name`, or none.
const Subcommand* FindSubcommand(std::string_view name);

}  // namespace ico::tables_cli
