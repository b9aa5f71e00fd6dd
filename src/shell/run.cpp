#include "shell/run.h"

#include <memory>

#include "core/product_check.h"

#include "shell/main_menu.h"
#include "shell/output_habits.h"
#include "shell/start_screens.h"

namespace ico::shell {

Ending Run(platform::Console& console, platform::PrinterPort& port,
           const DataFileFinder& find_mtable, const FeatureTable& features) {
  switch (LauncherMenu(console)) {
    case LauncherChoice::kIntroduction:
      IntroductionScreen(console.screen());
      console.Present();
      return Ending::kIntroduction;
    case LauncherChoice::kViewer:
      ViewerScreen(console.screen());
      console.Present();
      return Ending::kViewer;
    case LauncherChoice::kRun: break;
  }

  TitleScreen(console.screen());
  console.Present();
  // The title stays up while the tables load; a console that must answer its window system
  // meanwhile gets the chance between the loading's steps.
  const tables::LoadingTurn turn = [&console] { console.Present(); };
  const std::filesystem::path mtable = find_mtable();
  const auto tables = std::make_unique<const tables::GroupTables>(tables::LoadTables(mtable, turn));
  core::CheckProductsAreMatrixProducts(*tables, mtable.string(), turn);
  // A printout appended to the data file would spoil it for every later run.
  port.NeverWriteTo(mtable);
  LoadedBanner(console.screen());

  platform::Printer printer(port);
  Context ctx{console, printer, *tables, tables::Notation::kInternational};
  WaitAnyKey(ctx);
  MainMenu(ctx, features);
  QuitScreen(console.screen());
  console.Present();
  return Ending::kQuit;
}

}  // namespace ico::shell
