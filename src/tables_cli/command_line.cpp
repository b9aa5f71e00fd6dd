/*
 * Turns the arguments after the program name into a Request, or into a one-line refusal, and
 * composes the help text. Parsing has two stages: a single pass separates options from positional
 * arguments and remembers the first problem, then the positionals are resolved to a subcommand, a
 * group and operands. The options are checked against the chosen subcommand last, because they may
 * stand before it on the line. The table behind Subcommands() feeds both the parser's checks and
 * the help, so a new subcommand there reaches both.
 */
#include "tables_cli/command_line.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "tables_cli/document.h"
#include "tables_cli/operands.h"
#include "tables_cli/subcommands.h"

namespace ico::tables_cli {
namespace {

// Both branches use this text, so the two options give the same refusal in either order.
constexpr const char* kBothSquares = "--symmetric and --antisymmetric exclude each other";

// Builds a fresh Request, so the options read so far are dropped. The hint is appended after a
// semicolon, so callers pass the reason without closing punctuation.
Request Refuse(const std::string& why) {
  return {.action = Request::Action::kRefuse, .refusal = why + "; try 'icosahedral-tables --help'"};
}

// Every name a group goes by, typed in any case: Schoenflies, international (in both orders of
// the symbols, as chemists and crystallographers write them), and Y for the icosahedron.
struct GroupSpelling {
  // A view of a string literal, which lives as long as the program.
  std::string_view name;
  tables::Group group;
};
// The first match wins, and a refusal lists the names in this order. Two spellings that differ in
// case alone must choose the same group, since the lookup ignores case.
constexpr GroupSpelling kGroupSpellings[] = {
    {"I", tables::Group::kI},        {"Ih", tables::Group::kIh},  {"235", tables::Group::kI},
    {"2/M3-5-", tables::Group::kIh}, {"532", tables::Group::kI},  {"m-3-5", tables::Group::kIh},
    {"-5-3m", tables::Group::kIh},   {"m35", tables::Group::kIh}, {"Y", tables::Group::kI},
    {"Yh", tables::Group::kIh},      {"I_h", tables::Group::kIh},
};

}  // namespace

// Both sides are lowered, so "IH" and "ih" find Ih. Underscores and hyphens are compared as typed,
// which is why "I_h" has an entry of its own.
std::optional<tables::Group> GroupOfName(const std::string& name) {
  const std::string lower = Lower(name);
  for (const GroupSpelling& spelling : kGroupSpellings) {
    if (Lower(spelling.name) == lower) return spelling.group;
  }
  return std::nullopt;
}

// A problem found in the loop does not end it, because a later --help or --version must still win:
// "--bogus --help" asks for help. Each argument must be a non-null C string, since it is copied
// into a std::string.
Request ParseCommandLine(std::span<const char* const> arguments) {
  Request request;
  bool help = false;
  bool version = false;
  bool options_ended = false;
  // The format starts as text, so its value alone cannot tell a typed "--format text" from the
  // default. Notation and atoms are optionals and need no such flag.
  bool format_given = false;
  std::vector<std::string> positional;
  std::optional<std::string> problem;
  // Keeps the first problem and ignores later ones, so the refusal names the leftmost mistake.
  const auto note = [&](std::string why) {
    if (!problem) problem = std::move(why);
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    // The first "--" is swallowed and a second is kept as a positional argument.
    if (argument == "--" && !options_ended) {
      options_ended = true;
      continue;
    }
    // A character such as -3,0,... or -(1+√5)/2,... is an operand, not an option.
    const bool option =
        !options_ended && argument.size() > 1 && argument[0] == '-' &&
        (argument[1] == '-' || std::isalpha(static_cast<unsigned char>(argument[1])));
    // A lone "-" is positional, and so is the group name "-5-3m", whose second character is a
    // digit. An operand such as "-phi" has a letter there and is read as an option unless "--"
    // comes before it.
    if (!option) {
      positional.push_back(argument);
      continue;
    }
    std::string name = argument;
    std::optional<std::string> value;
    // Splits at the first "=", so "--atoms=a=b" has the value "a=b". "--format=" has an empty
    // value, which counts as given.
    if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
      name = argument.substr(0, equals);
      value = argument.substr(equals + 1);
    }
    // An attached value is used first; otherwise the next argument is taken whatever it looks
    // like, so "--format --decimal" reads "--decimal" as the format. Taking it advances the loop's
    // own index, so an option must call this no more than once.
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
      // A flag with an attached value, as in "--decimal=yes", fails this test and the similar ones
      // below and is reported as an unknown option.
      request.decimal = true;
    } else if (name == "--symmetric" && !value) {
      // Repeating the same flag is accepted. The assignment below may overwrite the other square,
      // which does no harm because the noted problem refuses the line after the loop.
      if (request.square == Square::kAntisymmetric) note(kBothSquares);
      request.square = Square::kSymmetric;
    } else if (name == "--antisymmetric" && !value) {
      if (request.square == Square::kSymmetric) note(kBothSquares);
      request.square = Square::kAntisymmetric;
    } else if (name == "--classes" && !value) {
      request.classes = true;
    } else if (name == "--steps" && !value) {
      request.steps = true;
    } else if (name == "--atoms") {
      // When no value comes back the problem has already been noted, so no else branch is needed.
      if (const auto atoms = take_value()) {
        // The sets are compared as typed, so the same set in another spelling counts as different.
        if (request.atoms && *atoms != *request.atoms)
          note("--atoms given twice with different sets");
        request.atoms = atoms;
      }
    } else if (name == "--format") {
      if (const auto format = take_value()) {
        const std::string lower = Lower(*format);
        // Stays empty for an unknown word, so that a bad value neither reports a conflict nor
        // replaces the format.
        std::optional<Format> chosen;
        if (lower == "text") {
          chosen = Format::kText;
        } else if (lower == "markdown" || lower == "md") {
          chosen = Format::kMarkdown;
        } else if (lower == "latex" || lower == "tex") {
          chosen = Format::kLatex;
        } else if (lower == "json") {
          chosen = Format::kJson;
        } else if (lower == "dot") {
          chosen = Format::kDot;
        } else if (lower == "svg") {
          chosen = Format::kSvg;
        } else {
          note("unknown format " + Quoted(*format) + " (text, markdown, latex, json, dot or svg)");
        }
        // Compares the formats rather than the words, so "--format md --format markdown" is
        // accepted.
        if (chosen && format_given && *chosen != request.format) {
          note("--format given twice with different formats");
        }
        if (chosen) {
          request.format = *chosen;
          format_given = true;
        }
      }
    } else if (name == "--notation") {
      if (const auto notation = take_value()) {
        const std::string lower = Lower(*notation);
        std::optional<tables::Notation> chosen;
        if (lower == "international" || lower == "1") {
          chosen = tables::Notation::kInternational;
        } else if (lower == "schoenflies" || lower == "2") {
          chosen = tables::Notation::kSchoenflies;
        } else {
          note("unknown notation " + Quoted(*notation) + " (international or schoenflies)");
        }
        // Here too the choices are compared, so "1" and "international" agree.
        if (chosen && request.notation && *chosen != *request.notation) {
          note("--notation given twice with different notations");
        }
        if (chosen) request.notation = chosen;
      }
    } else {
      note("unknown option " + Quoted(argument));
    }
  }
  // The order of these three returns gives the precedence: help, then version, then the first
  // problem.
  if (help) return {.action = Request::Action::kHelp};
  if (version) return {.action = Request::Action::kVersion};
  if (problem) return Refuse(*problem);

  if (positional.empty()) return Refuse("no subcommand given");
  const Subcommand* subcommand = FindSubcommand(positional[0]);
  if (subcommand == nullptr) {
    std::vector<std::string> names;
    for (const Subcommand& s : Subcommands()) names.emplace_back(s.name);
    return Refuse(UnknownName("subcommand", positional[0], names));
  }
  // The request keeps a pointer, so the subcommand's entry must outlive it.
  request.subcommand = subcommand;
  const std::string name(subcommand->name);
  const std::string usage = "usage: icosahedral-tables " + Synopsis(*subcommand);
  if (positional.size() < 2) return Refuse(name + " needs a group (I or Ih)");
  const auto group = GroupOfName(positional[1]);
  if (!group) {
    std::vector<std::string> names;
    for (const GroupSpelling& spelling : kGroupSpellings) names.emplace_back(spelling.name);
    return Refuse(UnknownName("group", positional[1], names));
  }
  request.group = *group;
  // The size test above guarantees two positionals, so begin() + 2 is valid; with exactly two the
  // operands are empty.
  request.operands.assign(positional.begin() + 2, positional.end());
  // Both bounds are inclusive: fewest 1 and most 2 would accept one or two operands.
  if (request.operands.size() < subcommand->fewest || request.operands.size() > subcommand->most) {
    return Refuse((request.operands.size() < subcommand->fewest ? "too few" : "too many") +
                  std::string(" operands: ") + usage);
  }
  // An option that belongs to other subcommands names those it belongs to.
  const auto owner = [](bool Subcommand::*takes) {
    // The member pointer picks which flag of Subcommand to test, so one lambda serves the five
    // checks below.
    std::vector<std::string_view> owners;
    for (const Subcommand& s : Subcommands()) {
      if (s.*takes) owners.push_back(s.name);
    }
    std::string names;
    for (std::size_t k = 0; k < owners.size(); ++k) {
      // Joins the names as prose: one gives "a", two give "a and b", three give "a, b and c".
      names += (k == 0 ? "" : k + 1 == owners.size() ? " and " : ", ") + std::string(owners[k]);
    }
    return names;
  };
  if (request.square != Square::kNone && !subcommand->squares) {
    return Refuse("--symmetric and --antisymmetric belong to " + owner(&Subcommand::squares));
  }
  if (request.classes && !subcommand->classes) {
    return Refuse("--classes belongs to " + owner(&Subcommand::classes));
  }
  if (request.steps && !subcommand->steps) {
    return Refuse("--steps belongs to " + owner(&Subcommand::steps));
  }
  if (request.atoms && !subcommand->atoms) {
    return Refuse("--atoms belongs to " + owner(&Subcommand::atoms));
  }
  // Text, markdown, latex and json pass for every subcommand; --decimal and --notation are not
  // tied to one here either.
  if ((request.format == Format::kDot || request.format == Format::kSvg) && !subcommand->draws) {
    return Refuse("only " + owner(&Subcommand::draws) + " draws in dot or svg");
  }
  // The action is still its default, kRun, and the width keeps its default for the caller to
  // change.
  return request;
}

namespace {

// Each subcommand's synopsis, its description beside it from column 31 (under it when the
// synopsis is too long), wrapped within 80 columns.
std::string SubcommandList() {
  // Thirty columns of synopsis or blanks put the description at column 31.
  constexpr std::size_t kDescriptionColumn = 30;
  constexpr std::size_t kHelpWidth = 80;
  const std::string indent(kDescriptionColumn, ' ');
  std::string list;
  for (const Subcommand& subcommand : Subcommands()) {
    // --classes changes what lattice and correlate list, so their synopses show it.
    std::string synopsis = "  " + Synopsis(subcommand);
    if (subcommand.classes) synopsis += " [--classes]";
    if (subcommand.atoms) synopsis += " [--atoms SET]";
    if (subcommand.steps) synopsis += " [--steps]";
    // The two blanks are the least gap before the description and count towards the width: a
    // synopsis of 28 characters with its indent becomes 30 and still fits, while one of 29 sends
    // the description to the next line. In that case the gap is cut off again.
    synopsis += "  ";
    list += synopsis.size() > kDescriptionColumn
                ? synopsis.substr(0, synopsis.size() - 2) + "\n" + indent
                : synopsis + std::string(kDescriptionColumn - synopsis.size(), ' ');
    // Each description line has 80 - 30 = 50 columns.
    const std::vector<std::string> lines =
        Wrapped(subcommand.help, kHelpWidth - kDescriptionColumn, 0);
    // The first line continues the one the synopsis began, so the later ones alone need the
    // indent.
    for (std::size_t k = 0; k < lines.size(); ++k) list += (k ? indent : "") + lines[k] + "\n";
  }
  return list;
}

}  // namespace

// The group names, options and formats here are written by hand, so they must be changed along
// with kGroupSpellings and the parser's branches; the subcommands are generated.
std::string UsageText(const std::filesystem::path& installed_data_folder) {
  return "usage: icosahedral-tables [OPTION...] SUBCOMMAND GROUP [OPERAND...]\n"
         "The chemist's tables of the icosahedral point groups, computed from the teaching\n"
         "program's own elements, matrices and subgroups. GROUP is I (also 235, 532, Y) or\n"
         "Ih (also 2/M3-5-, m-3-5, -5-3m, m35, Yh, I_h); elements and subgroup entries are\n"
         "numbered as icosahedral numbers them. \"--\" ends the options, so that a character\n"
         "may start with a minus.\n"
         "\n"
         "Subcommands:\n" +
         SubcommandList() +
         "\n"
         "Options:\n"
         "  --format FORMAT  text (aligned columns, the default), markdown, latex (a\n"
         "                   document for pdflatex) or json; dot (Graphviz source) or svg\n"
         "                   (an A4 drawing) for lattice\n"
         "  --notation N     show elements by their symbols, international or schoenflies\n"
         "  --decimal        add decimal values to exact irrational ones\n"
         "  --help, --version\n"
         "\n"
         "Exact values are written over √5, as (1+√5)/2; in JSON each is {\"a\": \"p/q\",\n"
         "\"b\": \"p/q\", \"text\": \"(1+√5)/2\"} meaning a + b√5, with its text. A value\n"
         "typed in may use √5, sqrt5, phi, φ or ϕ.\n"
         "\n"
         "Environment:\n"
         "  ICOSAHEDRAL_DATA  a folder holding MTABLE.DTA; the file is looked for in the\n"
         "                    current folder, then here, then in\n"
         "                    " +
         installed_data_folder.string() +
         "\n"
         "  COLUMNS           the width text fits on a terminal (else the terminal's own);\n"
         "                    80 when the output is not a terminal\n"
         "\n"
         "Exit status: 0 done; 1 the output could not be written; 2 a wrong command line\n"
         "or operand, or MTABLE.DTA missing or bad; 4 internal error. See\n"
         "icosahedral-tables(1) for more.\n";
}

}  // namespace ico::tables_cli
