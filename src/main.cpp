// icosahedral: the icosahedral point groups I and Ih, taught through text menus.
//
// Exit status: 0 the program ended normally (closing screen or an instruction screen);
// 1 no usable terminal; 2 the data file MTABLE.DTA is missing or bad; 3 the printer failed;
// 4 an internal error.
// SIGINT, SIGTERM and SIGHUP restore the terminal and end with 128 + the signal number.

#include <cstdio>
#include <optional>
#include <exception>
#include <stdexcept>
#include <string>

#include "app/run.h"
#include "platform/printer_port.h"
#include "platform/terminal.h"
#include "tables/startup_error.h"

namespace {

constexpr int kNoTerminal = 1;
constexpr int kDataError = 2;
constexpr int kPrinterFault = 3;
constexpr int kInternalError = 4;

}  // namespace

int main() {
  std::optional<ico::platform::Terminal> terminal;
  try {
    terminal.emplace();
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "icosahedral: %s\n", e.what());
    return kNoTerminal;
  }

  ico::platform::FilePort port(ico::platform::FilePort::DefaultPath());
  std::optional<std::string> report;
  int status = 0;
  try {
    ico::app::RunProgram(*terminal, port, "MTABLE.DTA");
  } catch (const ico::tables::StartupError& e) {
    report = e.what();
    status = kDataError;
  } catch (const ico::platform::PrinterFault& fault) {
    report = fault.what();
    status = kPrinterFault;
  } catch (const std::exception& e) {  // out of memory, or a broken invariant
    report = std::string("internal error: ") + e.what();
    status = kInternalError;
  }
  terminal.reset();  // the terminal is restored before the report is written
  if (report) std::fprintf(stderr, "icosahedral: %s\n", report->c_str());
  return status;
}
