#pragma once

#include "app/run.h"
#include "platform/printer_port.h"
#include "platform/scripted_console.h"

namespace ico::support {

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

}  // namespace ico::support
