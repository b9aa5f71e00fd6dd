/*
 * Runs the program with one launcher key at a time against the fixture's search result, and checks
 * that keys 2 and 3 end normally while key 1 ends with a data error whose report names the file
 * looked for.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/run.h"
#include "platform/printer_port.h"
#include "platform/scripted_console.h"
#include "support/data_folders.h"

namespace ico::app {
namespace {

using DataFileTest = support::DataFolders;

TEST_F(DataFileTest, TheLauncherInstructionsNeedNoDataFileAndRunningReportsTheSearch) {
  struct Case {
    const char* keys;
    int status;
    bool reported;
  };
  for (const Case& c :
       {Case{"2", kNormalEnd, false}, Case{"3", kNormalEnd, false}, Case{"1", kDataError, true}}) {
    SCOPED_TRACE(c.keys);
    platform::ScriptedConsole console;
    platform::MemoryPort port;
    console.Keys(c.keys);
    const Outcome outcome = RunToOutcome(console, port, Search());
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.report.has_value(), c.reported);
    // EXPECT_EQ does not stop the test, so this guard keeps an unset report from being
    // dereferenced.
    if (outcome.report) {
      EXPECT_NE(outcome.report->find("MTABLE.DTA not found; looked in"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace ico::app
