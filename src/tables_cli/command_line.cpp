#include "tables_cli/command_line.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "text/escaped.h"

namespace ico::tables_cli {
namespace {

struct CommandInfo {
  std::string_view name;
  Command command;
  std::size_t fewest;  // operands after the group
  std::size_t most;
  std::string_view operands;
};
constexpr CommandInfo kCommands[] = {
    {"classes", Command::kClasses, 0, 120, "[ELEMENT...]"},
    {"characters", Command::kCharacters, 0, 0, ""},
    {"reduce", Command::kReduce, 1, 1, "WHAT"},
    {"product", Command::kProduct, 2, 2, "X Y"},
    {"vibrations", Command::kVibrations, 1, 1, "ATOMS"},
    {"splitting", Command::kSplitting, 1, 1, "L"},
    {"correlate", Command::kCorrelate, 1, 1, "ENTRY|all"},
    {"lattice", Command::kLattice, 0, 0, ""},
    {"matrices", Command::kMatrices, 1, 2, "IRREP [ELEMENT]"},
    {"salc", Command::kSalc, 1, 1, "SET"},
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

Request Refuse(const std::string& why) {
  return {.action = Request::Action::kRefuse, .refusal = why + "; try 'icosahedral-tables --help'"};
}

std::string Quoted(std::string_view text) { return "'" + text::EscapedEcho(text) + "'"; }

}  // namespace

std::optional<tables::Group> GroupOfName(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "i" || lower == "235") return tables::Group::kI;
  if (lower == "ih" || lower == "2/m3-5-") return tables::Group::kIh;
  return std::nullopt;
}

Request ParseCommandLine(std::span<const char* const> arguments) {
  Request request;
  bool help = false;
  bool version = false;
  bool options_ended = false;
  std::vector<std::string> positional;
  std::optional<std::string> problem;
  const auto note = [&](std::string why) {
    if (!problem) problem = std::move(why);
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    // A character such as -3,0,... or -(1+√5)/2,... is an operand, not an option.
    const bool option =
        !options_ended && argument.size() > 1 && argument[0] == '-' &&
        (argument[1] == '-' || std::isalpha(static_cast<unsigned char>(argument[1])));
    if (!option) {
      if (argument == "--" && !options_ended) {
        options_ended = true;
      } else {
        positional.push_back(argument);
      }
      continue;
    }
    std::string name = argument;
    std::optional<std::string> value;
    if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
      name = argument.substr(0, equals);
      value = argument.substr(equals + 1);
    }
    const auto take_value = [&]() -> std::optional<std::string> {
      if (value) return value;
      if (i + 1 < arguments.size()) return std::string(arguments[++i]);
      note(name + " needs a value");
      return std::nullopt;
    };
    if (name == "--help" || name == "-h") {
      help = true;
    } else if (name == "--version" || name == "-V") {
      version = true;
    } else if (name == "--decimal" && !value) {
      request.decimal = true;
    } else if (name == "--symmetric" && !value) {
      request.square = Square::kSymmetric;
    } else if (name == "--antisymmetric" && !value) {
      request.square = Square::kAntisymmetric;
    } else if (name == "--classes" && !value) {
      request.classes = true;
    } else if (name == "--format") {
      if (const auto format = take_value()) {
        const std::string lower = Lower(*format);
        if (lower == "text") {
          request.format = Format::kText;
        } else if (lower == "markdown" || lower == "md") {
          request.format = Format::kMarkdown;
        } else if (lower == "latex" || lower == "tex") {
          request.format = Format::kLatex;
        } else if (lower == "json") {
          request.format = Format::kJson;
        } else if (lower == "dot") {
          request.format = Format::kDot;
        } else if (lower == "svg") {
          request.format = Format::kSvg;
        } else {
          note("unknown format " + Quoted(*format) + " (text, markdown, latex, json, dot or svg)");
        }
      }
    } else if (name == "--notation") {
      if (const auto notation = take_value()) {
        const std::string lower = Lower(*notation);
        if (lower == "international" || lower == "1") {
          request.notation = tables::Notation::kInternational;
        } else if (lower == "schoenflies" || lower == "2") {
          request.notation = tables::Notation::kSchoenflies;
        } else {
          note("unknown notation " + Quoted(*notation) + " (international or schoenflies)");
        }
      }
    } else {
      note("unknown option " + Quoted(argument));
    }
  }
  if (help) return {.action = Request::Action::kHelp};
  if (version) return {.action = Request::Action::kVersion};
  if (problem) return Refuse(*problem);

  if (positional.empty()) return Refuse("no subcommand given");
  const auto info = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [&](const CommandInfo& c) { return c.name == positional[0]; });
  if (info == std::end(kCommands)) return Refuse("unknown subcommand " + Quoted(positional[0]));
  request.command = info->command;
  const std::string usage = "usage: icosahedral-tables " + std::string(info->name) + " GROUP" +
                            (info->operands.empty() ? "" : " " + std::string(info->operands));
  if (positional.size() < 2) return Refuse(std::string(info->name) + " needs a group (I or Ih)");
  const auto group = GroupOfName(positional[1]);
  if (!group) return Refuse("unknown group " + Quoted(positional[1]) + " (I, Ih, 235 or 2/M3-5-)");
  request.group = *group;
  request.operands.assign(positional.begin() + 2, positional.end());
  if (request.operands.size() < info->fewest || request.operands.size() > info->most) {
    return Refuse((request.operands.size() < info->fewest ? "too few" : "too many") +
                  std::string(" operands: ") + usage);
  }
  if (request.square != Square::kNone && request.command != Command::kProduct) {
    return Refuse("--symmetric and --antisymmetric belong to product");
  }
  if (request.classes && request.command != Command::kLattice) {
    return Refuse("--classes belongs to lattice");
  }
  if ((request.format == Format::kDot || request.format == Format::kSvg) &&
      request.command != Command::kLattice) {
    return Refuse("only lattice draws in dot or svg");
  }
  return request;
}

std::string UsageText(const std::filesystem::path& installed_data_folder) {
  return "usage: icosahedral-tables [OPTION...] SUBCOMMAND GROUP [OPERAND...]\n"
         "The chemist's tables of the icosahedral point groups, computed from the teaching\n"
         "program's own elements, matrices and subgroups. GROUP is I or Ih (also 235 or\n"
         "2/M3-5-); elements and subgroup entries are numbered as icosahedral numbers them.\n"
         "\n"
         "Subcommands:\n"
         "  classes GROUP [ELEMENT...]  the conjugacy classes (those holding the elements, given\n"
         "                              by number or by symbol in either notation)\n"
         "  characters GROUP            the character table\n"
         "  reduce GROUP WHAT           the decomposition of vertices, edges, faces, c60, or of a\n"
         "                              character given as comma-separated exact values in the\n"
         "                              class order of characters: 3,0,0,0,-1,1,1,1,1,1\n"
         "  product GROUP X Y           the direct product of two irreducible representations;\n"
         "                              --symmetric or --antisymmetric square with X = Y\n"
         "  vibrations GROUP ATOMS      normal modes of atoms at the vertices, edges, faces or\n"
         "                              c60: Γ3N, Γvib, IR and Raman active modes\n"
         "  splitting GROUP L           how the spherical harmonics of degree L split\n"
         "  correlate GROUP ENTRY|all   the subgroup entry's own table and the correlation table\n"
         "  lattice GROUP [--classes]   the subgroup lattice: every entry (0 the whole group)\n"
         "                              with its maximal subgroups; --classes joins conjugate\n"
         "                              entries into one node; --format dot or svg draws it\n"
         "  matrices GROUP IRREP [ELEMENT]\n"
         "                              an irreducible representation as exact matrices, on\n"
         "                              every element or the one given, with its basis\n"
         "  salc GROUP SET              symmetry-adapted combinations of the vertices, edges,\n"
         "                              faces or c60 atoms, by the projection operator\n"
         "\n"
         "Options:\n"
         "  --format FORMAT     text (aligned columns, the default), markdown, latex or json;\n"
         "                      dot (Graphviz source) or svg (an A4 drawing) for lattice\n"
         "  --notation N        show elements by their symbols, international or schoenflies\n"
         "  --decimal           add decimal values to exact irrational ones\n"
         "  --help, --version\n"
         "\n"
         "Exact values are written over √5, as (1+√5)/2; in JSON each is {\"a\": \"p/q\",\n"
         "\"b\": \"p/q\", \"text\": \"(1+√5)/2\"} meaning a + b√5, with its text. A value typed\n"
         "in may use √5, sqrt5, phi or φ.\n"
         "\n"
         "Environment:\n"
         "  ICOSAHEDRAL_DATA  a folder holding MTABLE.DTA; the file is looked for in the\n"
         "                    current folder, then here, then in\n"
         "                    " +
         installed_data_folder.string() +
         "\n"
         "\n"
         "Exit status: 0 done; 1 the output could not be written; 2 a wrong command line or\n"
         "operand, or MTABLE.DTA missing or bad; 4 internal error. See icosahedral-tables(1)\n"
         "for more.\n";
}

}  // namespace ico::tables_cli
