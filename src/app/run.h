#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/printer_port.h"
#include "shell/run.h"
#include "tables/data_file.h"
#include "tables/startup_error.h"
#include "text/escaped.h"

namespace ico::app {

/// The exit statuses every front end gives.
inline constexpr int kNormalEnd = 0;
inline constexpr int kNoTerminal = 1;
inline constexpr int kOutputError = 1;  // --help or --version could not write their text
inline constexpr int kDataError = 2;
inline constexpr int kUsageError = 2;  // the command line is wrong; nothing has started
inline constexpr int kPrinterFault = 3;
inline constexpr int kInternalError = 4;

/// The features behind main-menu keys 1 to 8.
shell::FeatureTable Features();

/// The whole program with every feature wired in; the data file is looked for when the tables
/// are loaded. Throws what shell::Run throws, and tables::StartupError when the search fails.
shell::Ending RunProgram(platform::Console& console, platform::PrinterPort& port,
                         const tables::DataFileSearch& mtable_search);
/// The same, reading exactly `mtable_path`.
shell::Ending RunProgram(platform::Console& console, platform::PrinterPort& port,
                         const std::filesystem::path& mtable_path);

/// How a run ended: the exit status, the report for the user when it ended early, and the
/// ending when it ended normally.
struct Outcome {
  int status = kNormalEnd;
  std::optional<std::string> report;  // one line, non-printable bytes escaped
  std::optional<shell::Ending> ending;
};

/// `program()`, which returns the run's shell::Ending, with every way it can fail turned into an
/// outcome: a bad data file, a printer fault, an internal error. Always inlined, so the catching
/// happens in the calling function itself: the browser build allows catching in one named
/// function only.
template <typename Program>
[[gnu::always_inline]] inline Outcome OutcomeOf(Program&& program) {
  try {
    return {.status = kNormalEnd, .report = std::nullopt, .ending = program()};
  } catch (const tables::StartupError& e) {
    return {.status = kDataError, .report = text::Escaped(e.what()), .ending = std::nullopt};
  } catch (const platform::PrinterFault& fault) {
    return {.status = kPrinterFault, .report = text::Escaped(fault.what()), .ending = std::nullopt};
  } catch (const std::exception& e) {  // out of memory, or a broken invariant
    return {.status = kInternalError,
            .report = text::Escaped(std::string("internal error: ") + e.what()),
            .ending = std::nullopt};
  }
}

/// RunProgram with every way it can fail turned into an outcome: a bad data file, a printer
/// fault, an internal error. The caller restores its console before it shows the report.
Outcome RunToOutcome(platform::Console& console, platform::PrinterPort& port,
                     const tables::DataFileSearch& mtable_search);
/// The same, reading exactly `mtable_path`.
Outcome RunToOutcome(platform::Console& console, platform::PrinterPort& port,
                     const std::filesystem::path& mtable_path);

}  // namespace ico::app
