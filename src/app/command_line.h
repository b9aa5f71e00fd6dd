#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace ico::app {

/// What the command line of icosahedral asks for.
struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kRefuse };
  Action action = Action::kRun;
  std::string refusal;  // for kRefuse: one line naming the argument, non-printable bytes escaped
};

/// Reads the arguments after the program name. Any argument it does not know refuses the whole
/// line; otherwise --help outranks --version.
CommandLine ParseCommandLine(std::span<const char* const> arguments);

/// The text --help prints; `installed_data_folder` is where the data file is looked for after
/// the current folder.
std::string UsageText(const std::filesystem::path& installed_data_folder);

}  // namespace ico::app
