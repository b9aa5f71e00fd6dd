// icosahedral: the icosahedral point groups I and Ih, taught through text menus.
//
// Exit status: 0 the program ended normally (closing screen or an instruction screen);
// 1 no usable terminal; 2 the data file MTABLE.DTA is missing or bad; 3 the printer failed;
// 4 an internal error.
// SIGINT, SIGTERM and SIGHUP restore the terminal and end with 128 + the signal number.

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "app/run.h"
#include "platform/printer_port.h"
#include "platform/terminal.h"

int main() {
  std::optional<ico::platform::Terminal> terminal;
  try {
    terminal.emplace();
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "icosahedral: %s\n", ico::app::Escaped(e.what()).c_str());
    return ico::app::kNoTerminal;
  }

  ico::platform::FilePort port(ico::platform::FilePort::DefaultPath());
  const ico::app::Outcome outcome = ico::app::RunToOutcome(*terminal, port, "MTABLE.DTA");
  terminal.reset();  // the terminal is restored before the report is written
  if (outcome.report) std::fprintf(stderr, "icosahedral: %s\n", outcome.report->c_str());
  return outcome.status;
}
