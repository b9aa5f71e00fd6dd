#include "platform/scripted_console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ico::platform {
namespace {

TEST(ScriptedConsoleTest, WaitKeyTakesScriptedKeysInOrderThenThrows) {
  ScriptedConsole console;
  console.Keys("a1").Line("13").Special().Keys("M");
  const Key expected[] = {Key::Char('a'),     Key::Char('1'), Key::Char('1'), Key::Char('3'),
                          Key::Char(kReturn), Key::Special(), Key::Char('M')};
  for (const Key& key : expected) EXPECT_EQ(console.WaitKey(), key);
  EXPECT_EQ(console.keys_left(), 0U);
  EXPECT_THROW(console.WaitKey(), ScriptExhausted);
}

TEST(ScriptedConsoleTest, EveryKeyWaitRecordsTheScreenEvenWhenTheScriptHasRunOut) {
  ScriptedConsole console;
  console.Keys("x");
  console.screen().Text("first screen");
  console.WaitKey();
  console.screen().Clear();
  console.screen().Locate(25, 3);
  console.screen().Text("last");
  EXPECT_THROW(console.WaitKey(), ScriptExhausted);

  ASSERT_EQ(console.snapshots().size(), 2U);
  EXPECT_EQ(console.snapshots()[0].Trimmed(1), "first screen");
  EXPECT_EQ(console.snapshots()[0].cursor_column, 13);
  const Snapshot& last = console.last();
  EXPECT_EQ(last.Trimmed(1), "");
  EXPECT_EQ(last.rows[24], "  last" + std::string(74, ' '));
  EXPECT_EQ(last.Trimmed(25), "  last");
  EXPECT_EQ(last.cursor_row, 25);
  EXPECT_EQ(last.cursor_column, 7);
}

TEST(ScriptedConsoleTest, PollKeyFindsOnlyKeysTypedAhead) {
  ScriptedConsole console;
  console.Keys("a").Typeahead("bc").Keys("d");
  EXPECT_EQ(console.PollKey(), std::nullopt);  // "a" is pressed only when a key is awaited
  EXPECT_EQ(console.keys_left(), 4U);
  EXPECT_EQ(console.WaitKey(), Key::Char('a'));
  EXPECT_EQ(console.PollKey(), Key::Char('b'));
  EXPECT_EQ(console.WaitKey(), Key::Char('c'));  // a typed-ahead key also serves a key wait
  EXPECT_EQ(console.PollKey(), std::nullopt);
  EXPECT_EQ(console.WaitKey(), Key::Char('d'));
  EXPECT_EQ(console.PollKey(), std::nullopt);
}

TEST(ScriptedConsoleTest, TheWaitHookSeesEachWaitAndSnapshotsCanBeSwitchedOff) {
  ScriptedConsole console;
  console.Keys("ab");
  std::vector<std::string> seen;
  console.OnWait([&](const Screen& screen) { seen.push_back(screen.RowText(1).substr(0, 1)); });
  console.KeepSnapshots(false);
  console.screen().Text("1");
  console.WaitKey();
  console.screen().Text("2");
  console.screen().Locate(1, 1);
  console.screen().Text("3");
  console.WaitKey();
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "3"}));
  EXPECT_TRUE(console.snapshots().empty());
}

// A row counts as lost only when it scrolls off with writing on it that no key wait showed:
// blank rows, rows shown at a wait and cleared screens lose nothing.
TEST(ScriptedConsoleTest, RowsScrolledOffUnseenAreCountedAndSeenOrBlankOnesAreNot) {
  ScriptedConsole console;
  console.Keys("x");
  Screen& screen = console.screen();
  screen.LineEnd();  // row 1 stays blank
  screen.Line("shown at a wait");
  screen.Line("written after it");
  for (int row = 4; row < 24; ++row) screen.LineEnd();
  EXPECT_EQ(screen.Row(), 24);
  screen.LineEnd();  // the blank row 1 goes
  EXPECT_EQ(screen.unseen_rows_lost(), 0);

  console.WaitKey();
  screen.LineEnd();  // "shown at a wait" goes, seen
  EXPECT_EQ(screen.unseen_rows_lost(), 0);
  screen.Text("more");  // row 24, after the wait
  for (int i = 0; i < 23; ++i) screen.LineEnd();
  EXPECT_EQ(screen.unseen_rows_lost(), 0);
  screen.LineEnd();  // "more" goes, never shown
  EXPECT_EQ(screen.unseen_rows_lost(), 1);
  EXPECT_EQ(screen.last_unseen_row_lost().substr(0, 4), "more");

  screen.Text("cleared away");
  screen.Clear();
  for (int i = 0; i < 30; ++i) screen.LineEnd();
  EXPECT_EQ(screen.unseen_rows_lost(), 1);
}

}  // namespace
}  // namespace ico::platform
