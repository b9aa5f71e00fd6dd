#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace ico::app {
namespace {

CommandLine Parse(const std::vector<const char*>& arguments) {
  return ParseCommandLine(std::span<const char* const>(arguments.data(), arguments.size()));
}

TEST(CommandLineTest, ChoosesTheActionAndRefusesWhatItDoesNotKnow) {
  using Action = CommandLine::Action;
  struct Case {
    std::vector<const char*> arguments;
    Action action;
    std::string refusal;
  };
  const Case kCases[] = {
      {{}, Action::kRun, ""},
      {{"--"}, Action::kRun, ""},
      {{"--help"}, Action::kHelp, ""},
      {{"-h"}, Action::kHelp, ""},
      {{"--version"}, Action::kVersion, ""},
      {{"-V"}, Action::kVersion, ""},
      {{"--version", "--help"}, Action::kHelp, ""},
      {{"--help", "--bogus"},
       Action::kRefuse,
       "unknown option '--bogus'; try 'icosahedral --help'"},
      {{"--hel"}, Action::kRefuse, "unknown option '--hel'; try 'icosahedral --help'"},
      {{"MTABLE.DTA"},
       Action::kRefuse,
       "unexpected argument 'MTABLE.DTA'; try 'icosahedral --help'"},
      {{"-"}, Action::kRefuse, "unexpected argument '-'; try 'icosahedral --help'"},
      // After "--" an option's name is an argument like any other.
      {{"--", "--help"}, Action::kRefuse, "unexpected argument '--help'; try 'icosahedral --help'"},
      // A control byte in the argument must not reach the terminal as it is.
      {{"-\x1b[2J"}, Action::kRefuse, "unknown option '-\\x1B[2J'; try 'icosahedral --help'"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
    const CommandLine parsed = Parse(c.arguments);
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.refusal, c.refusal);
  }
}

}  // namespace
}  // namespace ico::app
