#pragma once

#include <array>
#include <filesystem>
#include <functional>

#include "platform/console.h"
#include "platform/printer_port.h"
#include "shell/context.h"

namespace ico::shell {

/// A feature: runs from its first screen until the student goes back to the main menu.
using Feature = std::function<void(Context&)>;

/// The features behind main-menu keys 1 to 8 (an empty one beeps).
using FeatureTable = std::array<Feature, 8>;

/// How the program ended.
enum class Ending {
  kQuit,          // main-menu option 0, the closing screen is up
  kIntroduction,  // launcher key 2, the introduction's instruction screen is up
  kViewer,        // launcher key 3, the viewer's instruction screen is up
};

/// Gives the path of the data file when the tables are about to be loaded.
using DataFileFinder = std::function<std::filesystem::path()>;

/// The whole program from the launcher on. Throws tables::StartupError when the tables cannot
/// be built and platform::PrinterFault when the printer fails.
Ending Run(platform::Console& console, platform::PrinterPort& port,
           const DataFileFinder& find_mtable, const FeatureTable& features);

}  // namespace ico::shell
