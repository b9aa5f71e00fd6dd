/*
 * Checks the command line in two ways. A table of argument lists is run through the parser,
 * comparing the chosen action and the exact refusal text. The second test scans the program's
 * sources for environment variables and requires each name found to appear in both the usage text
 * and the manual page, so it reads the source tree when it runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace ico::app {
namespace {

// The span only views the vector's storage, which lasts for the call. The arguments exclude the
// program's own name, so an empty list means it was started without any.
CommandLine Parse(const std::vector<const char*>& arguments) {
  return ParseCommandLine(std::span<const char* const>(arguments.data(), arguments.size()));
}

TEST(CommandLineTest, ChoosesTheActionAndRefusesWhatItDoesNotKnow) {
  using Action = CommandLine::Action;
  struct Case {
    std::vector<const char*> arguments;
    Action action;
    // Empty for accepted command lines, so the comparison also proves that no refusal was set.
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
    // The empty list needs its own label because front() on an empty vector is undefined.
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
    const CommandLine parsed = Parse(c.arguments);
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.refusal, c.refusal);
  }
}

// The variables the terminal program reads, found in its sources: `getenv("NAME")`.
std::set<std::string> VariablesRead() {
  namespace fs = std::filesystem;
  const fs::path src = fs::path(ICO_SOURCE_DIR) / "src";
  std::vector<fs::path> files = {src / "main.cpp"};
  // A source folder missing from this list is not scanned, so its variables would go unchecked; a
  // listed folder that does not exist makes the iterator throw.
  for (const char* layer :
       {"app", "core", "features", "platform", "shell", "tables", "terminal", "text"}) {
    for (const auto& entry : fs::recursive_directory_iterator(src / layer)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  std::set<std::string> names;
  // Finds only calls with a literal upper-case name. The search is unanchored, so
  // std::getenv("TERM") matches too and yields TERM.
  const std::regex getenv_call(R"re(getenv\("([A-Z0-9_]+)"\))re");
  for (const fs::path& file : files) {
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    for (std::sregex_iterator match(text.begin(), text.end(), getenv_call), end; match != end;
         ++match) {
      names.insert((*match)[1]);
    }
  }
  return names;
}

TEST(CommandLineTest, TheUsageAndTheManualNameEveryVariableTheProgramReads) {
  const std::set<std::string> names = VariablesRead();
  // Without a name known to be read, an empty scan would let the loop below pass having checked
  // nothing.
  ASSERT_TRUE(names.contains("LPT1")) << "the scan found nothing";
  const std::string usage = UsageText("/usr/share/icosahedral");
  // If the manual cannot be opened, the text is empty and every name fails below.
  std::ifstream manual_file(ICO_SOURCE_DIR "/docs/icosahedral.1");
  const std::string manual{std::istreambuf_iterator<char>(manual_file), {}};
  // In the usage, each name heads an entry of the environment list.
  const auto heads_an_entry = [&usage](const std::string& name) {
    const std::size_t at = usage.find("\n  " + name);
    // The 3 skips the newline and two spaces of the search string. The character found here must
    // end the name, so LPT1 is not satisfied by an entry that starts with LPT10.
    const std::size_t after = at + 3 + name.size();
    return at != std::string::npos && after < usage.size() &&
           (usage[after] == ' ' || usage[after] == '\n');
  };
  for (const std::string& name : names) {
    EXPECT_TRUE(heads_an_entry(name)) << name << " in --help";
    EXPECT_NE(manual.find("\n.B " + name + "\n"), std::string::npos) << name << " in the manual";
  }
}

}  // namespace
}  // namespace ico::app
