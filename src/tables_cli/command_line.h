#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tables/element.h"

namespace ico::tables_cli {

struct Subcommand;

/// Graphviz source and SVG are drawings, for the lattice only.
enum class Format { kText, kMarkdown, kLatex, kJson, kDot, kSvg };
/// Which square `product X X` takes, if any.
enum class Square { kNone, kSymmetric, kAntisymmetric };

/// What the command line of icosahedral-tables asks for.
struct Request {
  enum class Action { kRun, kHelp, kVersion, kRefuse };
  Action action = Action::kRun;
  std::string refusal;                     // for kRefuse: one line naming what is wrong
  const Subcommand* subcommand = nullptr;  // for kRun
  tables::Group group = tables::Group::kIh;
  std::vector<std::string> operands;  // after the group
  Format format = Format::kText;
  std::optional<tables::Notation> notation;  // show elements by symbol in this notation
  bool decimal = false;
  Square square = Square::kNone;
  bool classes = false;    // lattice: one node per class of conjugate subgroups
  bool steps = false;      // the working of each reduction, class by class
  std::size_t width = 80;  // the columns text output fits

  std::optional<std::string> atoms;  // jahn-teller: the atom set whose modes it counts
};

/// Reads the arguments after the program name: options anywhere (until "--"), then the
/// subcommand, the group and the subcommand's operands. Anything it does not know, or the wrong
/// number of operands, refuses the line; --help outranks --version, and both outrank the rest.
Request ParseCommandLine(std::span<const char* const> arguments);

/// The group a name chooses, in any case: I or Ih, or another of their names (235, 532, Y;
/// 2/M3-5-, m-3-5, -5-3m, m35, Yh, I_h).
std::optional<tables::Group> GroupOfName(const std::string& name);

/// The text --help prints.
std::string UsageText(const std::filesystem::path& installed_data_folder);

}  // namespace ico::tables_cli
