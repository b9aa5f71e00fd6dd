// icosahedral-tables: the chemist's tables of I and Ih from the teaching program's own data.

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <span>
#include <string>

#include "core/operations.h"
#include "tables/data_file.h"
#include "tables/group_tables.h"
#include "tables/startup_error.h"
#include "tables_cli/command_line.h"
#include "tables_cli/operands.h"
#include "tables_cli/reports.h"
#include "tables_cli/text_width.h"
#include "text/escaped.h"
#include "text/standard_output.h"

namespace {

// Carries one command line through to one text on standard output and an exit status. main parses
// the arguments and answers help, version and refused requests at once; only a run loads the
// tables, builds the operations from them and prints the report. Print and Complain hand back the
// status that main returns: 0 once the text is written, otherwise one of these constants.
constexpr int kOutputLost = 1;
constexpr int kWrongInput = 2;
constexpr int kInternalError = 4;

int Complain(const std::string& message, int status) {
  std::fprintf(stderr, "icosahedral-tables: %s\n", message.c_str());
  return status;
}

// What a request printed, or the one line saying why it could not go out.
int Print(const std::string& text) {
  // The optional holds the reason for a failed write; empty means success.
  if (const std::optional<std::string> failure = ico::text::WriteStandardOutput(text)) {
    return Complain("cannot write to standard output: " + *failure, kOutputLost);
  }
  return 0;
}

// What standard output holds: a terminal's width, or none.
std::size_t StandardOutputWidth() {
  const bool terminal = isatty(STDOUT_FILENO) == 1;
  std::optional<std::size_t> window;
  // ioctl is called only for a terminal, so window stays empty when output goes to a pipe or file,
  // or when the call fails.
  if (winsize size{}; terminal && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
    window = size.ws_col;
  }
  return ico::tables_cli::TextWidth(terminal, std::getenv("COLUMNS"), window);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ico::tables_cli;
  Request request =
      ParseCommandLine(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
  request.width = StandardOutputWidth();
  switch (request.action) {
    case Request::Action::kHelp: return Print(UsageText(ICO_INSTALLED_DATA_DIR));
    case Request::Action::kVersion: return Print("icosahedral-tables " ICO_VERSION "\n");
    case Request::Action::kRefuse: return Complain(request.refusal, kWrongInput);
    case Request::Action::kRun: break;
  }
  try {
    auto search = ico::tables::DataFileSearch::Standard(ICO_INSTALLED_DATA_DIR,
                                                        std::getenv("ICOSAHEDRAL_DATA"));
    search.AddSourceTreeOf(ICO_BUILD_FOLDER, ICO_SOURCE_DATA_FOLDER);
    const ico::tables::GroupTables tables = ico::tables::LoadTables(search.Find());
    const ico::core::Operations ops = ico::core::BuildOperations(tables);
    // Report returns its whole text before Print writes any of it, so an exception thrown while
    // the report is built leaves standard output empty.
    return Print(Report(ops, request));
  } catch (const OperandError& e) {
    return Complain(e.what(), kWrongInput);
  } catch (const ico::tables::StartupError& e) {
    return Complain(ico::text::Escaped(e.what()), kWrongInput);
  } catch (const std::exception& e) {
    // Handlers are tried in order, so this general one has to stay last.
    return Complain(std::string("internal error: ") + ico::text::Escaped(e.what()), kInternalError);
  }
}
