/*
 * Wires the features into the shell and turns the way a run ends into an exit status and a report.
 * The overloads that take a path wrap it in a DataFileSearch and hand it on, and RunToOutcome goes
 * through RunProgram, so a run by any of these entries reaches the same shell::Run call.
 */
#include "app/run.h"

#include "features/centralizers/centralizers.h"
#include "features/conjugates/conjugates.h"
#include "features/cosets/cosets.h"
#include "features/multiplication/multiplication.h"
#include "features/normalizers/normalizers.h"
#include "features/pointgroups/pointgroups.h"
#include "features/subgroups/subgroups.h"
#include "features/vectorrep/vectorrep.h"

namespace ico::app {

shell::FeatureTable Features() {
  return {
      features::pointgroups::PointGroupMenu,         // 1
      features::vectorrep::VectorRepresentation{},   // 2
      features::multiplication::MultiplicationMenu,  // 3
      features::subgroups::SubgroupMenu,             // 4
      features::conjugates::ConjugateSubgroups,      // 5
      features::centralizers::Centralizers,          // 6
      features::normalizers::Normalizers,            // 7
      features::cosets::CosetDecompositions,         // 8
  };
}

shell::Ending RunProgram(platform::Console& console, platform::PrinterPort& port,
                         const tables::DataFileSearch& mtable_search) {
  // The search is passed as a callback, so a missing file shows up inside shell::Run and not
  // before it.
  return shell::Run(
      console, port, [&mtable_search] { return mtable_search.Find(); }, Features());
}

shell::Ending RunProgram(platform::Console& console, platform::PrinterPort& port,
                         const std::filesystem::path& mtable_path) {
  // The temporary search lives until this return expression is done, which covers the reference
  // the callback holds.
  return RunProgram(console, port, tables::DataFileSearch(mtable_path));
}

Outcome RunToOutcome(platform::Console& console, platform::PrinterPort& port,
                     const tables::DataFileSearch& mtable_search) {
  return OutcomeOf([&] { return RunProgram(console, port, mtable_search); });
}

Outcome RunToOutcome(platform::Console& console, platform::PrinterPort& port,
                     const std::filesystem::path& mtable_path) {
  return RunToOutcome(console, port, tables::DataFileSearch(mtable_path));
}

}  // namespace ico::app
