/*
 * Turns the arguments after the program name into one CommandLine value and composes the help
 * text; printing and exiting are left to the caller. The loop refuses at the first argument it
 * does not know, while requests for help or version are only noted and decided once every argument
 * has been read.
 */
#include "app/command_line.h"

#include <string_view>

#include "app/run.h"
#include "text/escaped.h"

namespace ico::app {

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  bool help = false;
  bool version = false;
  bool options_ended = false;
  for (const std::string_view argument : arguments) {
    if (!options_ended && (argument == "--help" || argument == "-h")) {
      help = true;
    } else if (!options_ended && (argument == "--version" || argument == "-V")) {
      version = true;
    } else if (!options_ended && argument == "--") {
      // Only the first "--" is taken as the end of options. As no positional arguments exist,
      // whatever follows it is refused, even "--help" or a second "--".
      options_ended = true;
    } else {
      // The size test comes first so that an empty argument is not indexed. A lone "-" also counts
      // as a plain argument, not an option.
      const bool looks_like_option = !options_ended && argument.size() > 1 && argument[0] == '-';
      return {
          .action = CommandLine::Action::kRefuse,
          .refusal = std::string(looks_like_option ? "unknown option '" : "unexpected argument '") +
                     text::Escaped(argument) + "'; try 'icosahedral --help'"};
    }
  }
  // Decided only after the loop, so "--help extra" is refused instead of showing the help.
  if (help) return {.action = CommandLine::Action::kHelp, .refusal = ""};
  if (version) return {.action = CommandLine::Action::kVersion, .refusal = ""};
  return {};
}

std::string UsageText(const std::filesystem::path& installed_data_folder) {
  // The statuses 0 to 4 are written out here as text and have to agree with the constants in
  // app/run.h; changing one means changing the other.
  return "usage: icosahedral [--help | --version]\n"
         "Teaches the icosahedral point groups I (60 elements) and Ih (120 elements) through\n"
         "text menus on an 80 x 25 screen; press 1 at the launcher to start.\n"
         "\n"
         "Keys: menus take single keys, without RETURN; numbers are typed and ended with RETURN\n"
         "(Backspace edits). M returns to the main menu in most submenus, main-menu option 9\n"
         "switches the notation and option 0 ends the program; Ctrl-C ends it at any point.\n"
         "\n"
         "Printouts are appended to LPT1.PRN in the current folder; icosahedral-print renders\n"
         "them as text or PDF.\n"
         "\n"
         "Environment:\n"
         "  LPT1              the printer file or device instead of ./LPT1.PRN\n"
         "  ICOSAHEDRAL_DATA  a folder holding MTABLE.DTA; the file is looked for in the\n"
         "                    current folder, then here, then in\n"
         "                    " +
         installed_data_folder.string() +
         ",\n"
         "                    then in ../share/icosahedral beside the program\n"
         "  ICOSAHEDRAL_PRINTER_TIMEOUT\n"
         "                    seconds (1-86400, else 30) a printer may take no data, or\n"
         "                    another program's printout to it may go on, before error 24\n"
         "  TERM              the terminal type\n"
         "\n"
         "Exit status: 0 normal end; 1 no usable terminal, or this text could not be written;\n"
         "2 MTABLE.DTA missing or bad, or a wrong command line; 3 printer fault; 4 internal\n"
         "error; 128 + N ended by signal N, said in one line.\n"
         "See icosahedral(1) for more.\n";
}

}  // namespace ico::app
