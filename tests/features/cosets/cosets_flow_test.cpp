/*
 * Drives the coset feature from its first menu to its exit with scripted keys, then checks the
 * screens shown and the text printed. The path runs from point group to one or all subgroups, to
 * screen or printer, and on to a closing menu that loops back or leaves. Two results recur:
 * keys_left at zero shows that the script matched the waits, and the beep count shows how many
 * keys were refused. Most tests use the ready-made headless context, while two build their own
 * console and port.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "features/cosets/cosets.h"
#include "support/headless.h"
#include "support/watching_port.h"

namespace ico::features::cosets {
namespace {

using support::Headless;
using support::Rows;

// Pads the expected rows with empty strings to the full screen height, so a test lists only the
// top rows and still requires the rest to be blank.
std::vector<std::string> Screen(std::vector<std::string> rows) {
  rows.resize(platform::Screen::kRows);
  return rows;
}

// The first snapshot at or after `from` whose row `row` reads `text`; size() when none does.
std::size_t FindSnapshot(const std::vector<platform::Snapshot>& shots, int row,
                         const std::string& text, std::size_t from = 0) {
  // Rows count from 1 here, as Trimmed takes them. The size() result serves both ways: tests
  // require less than size() for a screen that must appear, and equality with it for one that must
  // not.
  for (std::size_t i = from; i < shots.size(); ++i) {
    if (shots[i].Trimmed(row) == text) return i;
  }
  return shots.size();
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // The search resumes one character after each match, so overlapping matches would count
  // separately. The form feed sequence counted below cannot overlap itself.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(CosetsFlowTest, PointGroupAndOneOrAllMenusShowTheirTexts) {
  Headless h;
  // The \"M\" is pressed at the one-or-all menu, which makes that menu the last snapshot.
  h.console.Line("2").Keys("M");
  CosetDecompositions(h.ctx);
  const auto& shots = h.console.snapshots();
  EXPECT_EQ(Rows(shots.front()),
            Screen({
                "      CHOOSE WHICH OF THE ICOSAHEDRAL POINT GROUPS YOU WISH TO",
                "                               CONSIDER:",
                "",
                " 1 ) 235",
                "",
                " 2 ) 2/M3-5-",
                "",
                "choose a number 1-2 and press return",
                "?",
            }));
  EXPECT_EQ(Rows(shots.back()), Screen({
                                    "",
                                    "",
                                    "                  1) FOR A SPECIFIC SUBGROUP OF 2/M3-5- ?",
                                    "",
                                    "                                OR",
                                    "",
                                    "                  2) FOR ALL SUBGROUPS OF 2/M3-5- ?",
                                    "",
                                    "",
                                    "",
                                    "   choose 1 or 2",
                                }));
}

TEST(CosetsFlowTest, AnotherSubgroupReturnsToTheListWithoutAskingOneOrAll) {
  Headless h;
  h.console.Line("1").Keys("1");
  h.console.Keys("x").Line("12").Keys("2");  // list page, entry 12, printer
  h.console.Keys("1");                       // closing menu: another subgroup
  // No \"1\" is queued ahead of this \"x\". If the one-or-all menu came up again, it would refuse
  // the \"x\" and beep, and the zero beep count above would fail.
  h.console.Keys("x").Line("49").Keys("2");
  h.console.Keys("M");
  CosetDecompositions(h.ctx);
  EXPECT_EQ(h.console.keys_left(), 0U);
  EXPECT_EQ(h.console.beeps(), 0);

  const auto& shots = h.console.snapshots();
  const std::size_t device = FindSnapshot(shots, 3, "                       1) TYPE TO SCREEN");
  ASSERT_LT(device, shots.size());
  EXPECT_EQ(Rows(shots[device]), Screen({
                                     "",
                                     "",
                                     "                       1) TYPE TO SCREEN",
                                     "",
                                     "                               OR",
                                     "",
                                     "                       2) PRINT TO PRINTER",
                                     "",
                                     "",
                                     "",
                                     " choose 1 or 2",
                                 }));
  // Printing waits for no key, so the snapshot right after the device menu is already the closing
  // menu.
  const std::size_t closing = device + 1;
  ASSERT_LT(closing, shots.size());
  EXPECT_EQ(Rows(shots[closing]), Screen({
                                      "",
                                      "",
                                      "                  1) CHOOSE ANOTHER SUBGROUP OF 235",
                                      "",
                                      "                  2) CHOOSE ANOTHER POINT GROUP",
                                      "",
                                      "                  M) RETURN TO MAIN MENU",
                                      "",
                                      "",
                                      "",
                                      " choose 1, 2, or M",
                                  }));
  ASSERT_LT(closing + 1, shots.size());
  EXPECT_EQ(shots[closing + 1].Trimmed(2), "    CHOOSE SUBGROUP OF 235:");

  const std::string printed = h.port.text();
  // Each printed subgroup ends its page with one form feed, so two of them mean two complete
  // printouts.
  EXPECT_EQ(Count(printed, "\x0c\r\n"), 2U);
  const std::size_t first = printed.find("SUBGROUP = 5(1-12)\r\n");
  const std::size_t second = printed.find("SUBGROUP = 2(4 5)2(3 8)2(1 2)\r\n");
  EXPECT_NE(first, std::string::npos);
  EXPECT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
}

TEST(CosetsFlowTest, MenusAcceptTheMainMenuKeyAndBeepOnOthers) {
  // Each script chooses point group 1, reaches one menu, presses a refused key and then "M"
  // or "m" there; the feature must end with one beep and no key left over.
  auto to_one_or_all = [](platform::ScriptedConsole& c) { c.Line("1"); };
  // These helpers only queue keys, and nothing runs until CosetDecompositions is called. Each must
  // stop exactly at its menu, or the refused key would be taken somewhere else.
  auto to_one_device = [](platform::ScriptedConsole& c) {
    c.Line("1").Keys("1").Keys("x").Line("5");  // one subgroup, the list page, entry 5
  };
  auto to_all_device = [](platform::ScriptedConsole& c) { c.Line("1").Keys("2"); };
  auto to_closing = [&](platform::ScriptedConsole& c) {
    to_one_device(c);
    c.Keys("2");  // printer
  };
  struct Case {
    const char* menu;
    std::function<void(platform::ScriptedConsole&)> reach;
    const char* keys;
  };
  // Each menu gets \"M\" or \"m\" after a key it does not offer; between them the refused keys
  // cover a letter and digits on both sides of 1 and 2.
  const Case cases[] = {
      {"one or all", to_one_or_all, "xM"},
      {"one or all", to_one_or_all, "3m"},
      {"screen or printer for one", to_one_device, "9M"},
      {"screen or printer for one", to_one_device, "0m"},
      {"screen or printer for all", to_all_device, "xM"},
      {"screen or printer for all", to_all_device, "3m"},
      {"closing after one", to_closing, "3m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.menu << " " << c.keys);
    Headless h;
    c.reach(h.console);
    h.console.Keys(c.keys);
    CosetDecompositions(h.ctx);
    EXPECT_EQ(h.console.keys_left(), 0U);
    EXPECT_EQ(h.console.beeps(), 1);
  }
}

TEST(CosetsFlowTest, AllSubgroupsPrintoutCoversEverySubgroupThenOffersAnotherPointGroup) {
  Headless h;
  h.console.Line("1").Keys("2").Keys("2");  // point group 1, all subgroups, printer
  // The closing menu takes two keys: the \"x\" costs the one expected beep, and the \"1\" leads
  // back to the point group choice.
  h.console.Keys("x1");                     // refused key, then another point group
  h.console.Line("2").Keys("M");
  CosetDecompositions(h.ctx);
  EXPECT_EQ(h.console.keys_left(), 0U);
  EXPECT_EQ(h.console.beeps(), 1);

  const std::string printed = h.port.text();
  const auto& t = support::TestTables();
  EXPECT_EQ(Count(printed, "\x0c\r\n"), 58U);
  // The position carries over from one search to the next, so the names must occur in entry order.
  // The line end in the search text stops a short name from matching the start of a longer one,
  // such as 2(4 5) within 2(4 5)2(3 8)2(1 2).
  std::size_t at = 0;
  for (int j = 1; j <= 58; ++j) {
    SCOPED_TRACE(j);
    at = printed.find(
        "SUBGROUP = " + std::string(t.SubgroupName(tables::Notation::kInternational, j)) + "\r\n",
        at);
    ASSERT_NE(at, std::string::npos);
  }

  const auto& shots = h.console.snapshots();
  const std::size_t closing =
      FindSnapshot(shots, 3, "                  1) CHOOSE ANOTHER POINT GROUP");
  // Two more snapshots must follow: the refused key leaves a second wait at the closing menu, at
  // closing + 1, and the point group choice comes at closing + 2.
  ASSERT_LT(closing + 2, shots.size());
  EXPECT_EQ(Rows(shots[closing]), Screen({
                                      "",
                                      "",
                                      "                  1) CHOOSE ANOTHER POINT GROUP",
                                      "",
                                      "                  M) RETURN TO MAIN MENU",
                                      "",
                                      "",
                                      "",
                                      " choose 1 or M",
                                  }));
  EXPECT_EQ(shots[closing + 2].Trimmed(1),
            "      CHOOSE WHICH OF THE ICOSAHEDRAL POINT GROUPS YOU WISH TO");
}

TEST(CosetsFlowTest, KeyTypedDuringAllSubgroupsPrintoutStopsAfterThatSubgroup) {
  WatchingPort port;
  platform::ScriptedConsole console;
  platform::Printer printer{port};
  // The context is assembled by hand so that the printer writes to the watching port, whose
  // callback can act in the middle of a printout.
  shell::Context ctx{console, printer, support::TestTables(), tables::Notation::kInternational};
  console.Line("1").Keys("2").Keys("2");
  constexpr int kStopAfter = 3;
  int form_feeds = 0;
  // Only a write containing byte 12, the form feed, advances the count, because && skips the
  // increment otherwise. The third such write queues one key, which is therefore waiting when
  // subgroup 3 is finished. The callback holds references to locals that outlive the call.
  port.on_write = [&](std::span<const std::uint8_t> bytes) {
    // The key is typed while subgroup 3 is being printed.
    if (std::count(bytes.begin(), bytes.end(), 12) > 0 && ++form_feeds == kStopAfter) {
      console.Typeahead("q");
    }
  };

  CosetDecompositions(ctx);
  EXPECT_EQ(console.keys_left(), 0U);
  const std::string printed = port.text();
  // The key does not cut a printout short: subgroup 3 keeps its form feed, and subgroup 4 is not
  // begun.
  EXPECT_EQ(Count(printed, "\x0c\r\n"), 3U);
  EXPECT_NE(printed.find("SUBGROUP = 3(2 3 7)\r\n"), std::string::npos);
  EXPECT_EQ(printed.find("SUBGROUP = 3(1 6 5)\r\n"), std::string::npos);
  // Stopping by key also leaves out the closing menu, so no further key is scripted for it.
  EXPECT_EQ(FindSnapshot(console.snapshots(), 3, "                  1) CHOOSE ANOTHER POINT GROUP"),
            console.snapshots().size());
}

TEST(CosetsFlowTest, SecondKeyWaitingAfterAScreenListingEndsTheAllSubgroupsRun) {
  Headless h;
  h.console.Line("1").Keys("2").Keys("1");
  h.console.Keys("abcdefg").Typeahead("z");  // six page pauses and the final wait of entry 1
  CosetDecompositions(h.ctx);
  EXPECT_EQ(h.console.keys_left(), 0U);
  // This is the heading of entry 2. Its absence shows that the run ended after entry 1, because
  // the \"z\" was still waiting once the final wait had taken \"g\".
  EXPECT_EQ(FindSnapshot(h.console.snapshots(), 3, "SUBGROUP = 3(1 4 3)"),
            h.console.snapshots().size());
}

TEST(CosetsFlowTest, MAtTheFinalWaitOfAnAllSubgroupsRunGoesToTheMainMenu) {
  platform::ScriptedConsole console;
  platform::MemoryPort port;
  console.Keys("1").Keys(" ").Keys("8");  // run, dismiss the banner, main-menu option 8
  console.Line("1").Keys("2").Keys("1");  // point group 1, all subgroups, screen
  // The \"M\" falls on the final wait of entry 1, where the test before this one gave an ordinary
  // key. It is taken there as the way out, so no second waiting key is needed.
  console.Keys("abcdef").Keys("M");       // six page pauses of entry 1, then "M"
  ASSERT_TRUE(support::RunProgramWith(console, port, 8, CosetDecompositions));
  EXPECT_EQ(console.beeps(), 0);
  const auto& shots = console.snapshots();
  EXPECT_EQ(FindSnapshot(shots, 3, "SUBGROUP = 3(1 4 3)"), shots.size());
  const auto rows = Rows(console.last());
  // The option row belongs to the main menu, so finding it in the last snapshot shows that the
  // feature returned there. The whole row must match, character by character.
  EXPECT_NE(std::find(rows.begin(), rows.end(),
                      "  8) COSET AND DOUBLE COSET DECOMPOSTIONS OF THE ICOSAHEDRAL"),
            rows.end());
}

}  // namespace
}  // namespace ico::features::cosets
