#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/printer.h"
#include "platform/printer_port.h"
#include "platform/scripted_console.h"
#include "shell/context.h"
#include "shell/run.h"
#include "support/tables.h"

namespace ico::support {

/// A feature's world without a terminal: scripted keys, a memory printer, the real tables.
struct Headless {
  platform::ScriptedConsole console;
  platform::MemoryPort port;
  platform::Printer printer{port};
  shell::Context ctx{console, printer, TestTables(), tables::Notation::kInternational};
};

/// Runs the program from the launcher with only `feature` behind main-menu key `key`, until
/// the script runs out; true when it did run out, false when the program ended by itself.
inline bool RunProgramWith(platform::ScriptedConsole& console, platform::PrinterPort& port, int key,
                           shell::Feature feature) {
  shell::FeatureTable features;
  features.at(key - 1) = std::move(feature);
  try {
    shell::Run(
        console, port, [] { return std::filesystem::path(ICO_DATA_DIR "/MTABLE.DTA"); }, features);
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

/// The printer stream cut into lines at CR LF (the CR LF removed); bytes after the last CR LF,
/// if any, form the last line.
inline std::vector<std::string> PrinterLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

}  // namespace ico::support
