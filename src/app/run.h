#pragma once

#include <filesystem>

#include "platform/console.h"
#include "platform/printer_port.h"
#include "shell/run.h"

namespace ico::app {

/// The features behind main-menu keys 1 to 8.
shell::FeatureTable Features();

/// The whole program with every feature wired in.
shell::Ending RunProgram(platform::Console& console, platform::PrinterPort& port,
                         const std::filesystem::path& mtable_path);

}  // namespace ico::app
