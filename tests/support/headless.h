#pragma once

#include <string>
#include <vector>

#include "app/run.h"
#include "platform/printer.h"
#include "platform/printer_port.h"
#include "platform/scripted_console.h"
#include "shell/context.h"
#include "tables/group_tables.h"

namespace ico::testing {

/// The tables built from the committed data file, loaded once for all tests.
inline const tables::GroupTables& TestTables() {
  static const tables::GroupTables tables = tables::LoadTables(ICO_DATA_DIR "/MTABLE.DTA");
  return tables;
}

/// A feature's world without a terminal: scripted keys, a memory printer, the real tables.
struct Headless {
  platform::ScriptedConsole console;
  platform::MemoryPort port;
  platform::Printer printer{port};
  shell::Context ctx{console, printer, TestTables(), shell::kInternational};
};

/// Runs the whole program from the launcher until the script runs out; true when it did run
/// out (the program was still waiting for a key), false when the program ended by itself.
inline bool RunWholeProgram(platform::ScriptedConsole& console, platform::PrinterPort& port) {
  try {
    app::RunProgram(console, port, ICO_DATA_DIR "/MTABLE.DTA");
    return false;
  } catch (const platform::ScriptExhausted&) {
    return true;
  }
}

/// The rows of a snapshot with trailing blanks removed; element 0 is row 1.
inline std::vector<std::string> Rows(const platform::Snapshot& snapshot) {
  std::vector<std::string> rows;
  for (int r = 1; r <= platform::Screen::kRows; ++r) rows.push_back(snapshot.Trimmed(r));
  return rows;
}

}  // namespace ico::testing
