// icosahedral: the icosahedral point groups I and Ih, taught through text menus.
//
// Exit status: 0 the program ended normally (closing screen or an instruction screen), and
// --help and --version; 1 no usable terminal, or --help or --version could not write; 2 the data
// file MTABLE.DTA is missing or bad, or the command line is wrong; 3 the printer failed; 4 an
// internal error. SIGINT, SIGQUIT, SIGTERM and SIGHUP restore the terminal and end with 128 + the
// signal number; a terminal that goes away while a key is awaited ends the run as a hang-up does.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "app/command_line.h"
#include "app/run.h"
#include "platform/printer_port.h"
#include "tables/data_file.h"
#include "terminal/file_port.h"
#include "terminal/terminal.h"
#include "text/escaped.h"
#include "text/standard_output.h"

namespace {

// The launcher's options 2 and 3 end on an instruction screen for programs that are not part of
// this one; the line below it says where their contents are.
void PointOnwards(ico::shell::Ending ending) {
  if (ending == ico::shell::Ending::kIntroduction) {
    std::puts("For the introduction, read the manual: man icosahedral");
  } else if (ending == ico::shell::Ending::kViewer) {
    std::puts("For the numbered icosahedron: icosahedral-print --icosahedron -o icosahedron.pdf");
  }
}

// --help and --version: a text that cannot be written (a full disk, a closed pipe) is no
// success.
int Say(const std::string& text) {
  const std::optional<std::string> failure = ico::text::WriteStandardOutput(text);
  if (!failure) return ico::app::kNormalEnd;
  std::fprintf(stderr, "icosahedral: cannot write to standard output: %s\n", failure->c_str());
  return ico::app::kOutputError;
}

}  // namespace

int main(int argc, char** argv) {
  const ico::app::CommandLine command_line =
      ico::app::ParseCommandLine(std::span<const char* const>(argv + 1, argc - 1));
  switch (command_line.action) {
    case ico::app::CommandLine::Action::kHelp:
      return Say(ico::app::UsageText(ICO_INSTALLED_DATA_DIR));
    case ico::app::CommandLine::Action::kVersion: return Say("icosahedral " ICO_VERSION "\n");
    case ico::app::CommandLine::Action::kRefuse:
      std::fprintf(stderr, "icosahedral: %s\n", command_line.refusal.c_str());
      return ico::app::kUsageError;
    case ico::app::CommandLine::Action::kRun: break;
  }

  std::optional<ico::terminal::Terminal> terminal;
  try {
    terminal.emplace();
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "icosahedral: %s\n", ico::text::Escaped(e.what()).c_str());
    return ico::app::kNoTerminal;
  }

  // Another program printing to the same file waits while a printout runs, and may print
  // whenever this one waits for the student.
  ico::terminal::FilePort port(ico::terminal::FilePort::DefaultPath());
  port.OnWaitForAnotherProgram([&terminal] { terminal->Present(); });
  terminal->OnKeyWait([&port] { port.Release(); });
  const auto search = ico::tables::DataFileSearch::Standard(ICO_INSTALLED_DATA_DIR,
                                                            std::getenv("ICOSAHEDRAL_DATA"));
  const ico::app::Outcome outcome = ico::app::RunToOutcome(*terminal, port, search);
  terminal.reset();  // the terminal is restored before the report is written
  if (outcome.report) std::fprintf(stderr, "icosahedral: %s\n", outcome.report->c_str());
  if (outcome.ending) PointOnwards(*outcome.ending);
  return outcome.status;
}
