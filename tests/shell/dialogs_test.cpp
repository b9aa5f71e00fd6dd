/*
 * Drives the menu, list, device and yes/no dialogs with scripted keys on a headless console, then
 * checks what they return, how often they beep and what the screen showed. Keys are queued before
 * the call that reads them, since a dialog goes on reading until it gets an answer it accepts. The
 * beep count runs on across the calls made on one console, so later expectations are totals. Rows
 * taken with support::Rows count from 0, while Trimmed and RowText count from 1.
 */
#include "shell/dialogs.h"

#include <gtest/gtest.h>

#include "support/headless.h"

namespace ico::shell {
namespace {

TEST(DialogsTest, ReadMenuKeyBeepsOnEveryOtherKeyWithoutRedrawing) {
  support::Headless h;
  h.ctx.screen().Line("menu");
  // Five keys are refused before M: the small m, the special key, RETURN, escape and 5. The
  // literal is split after \x1b because a hex escape would take the 5 as one more digit.
  h.console.Keys("m").Special().Keys(
      "\r\x1b"
      "5M");
  EXPECT_EQ(ReadMenuKey(h.ctx, "1234M"), 'M');
  EXPECT_EQ(h.console.beeps(), 5);
  for (const platform::Snapshot& s : h.console.snapshots()) EXPECT_EQ(s.Trimmed(1), "menu");
}

// A megabyte pasted at a menu: the refused key beeps once for the whole burst behind it, a key
// of the menu's inside the burst is chosen, and a key refused after the burst beeps again.
TEST(DialogsTest, APasteAtAMenuBeepsOncePerBurst) {
  support::Headless h;
  h.console.Keys("x").Typeahead(std::string(1'000'000, 'x') + "2").Keys("y").Typeahead("yy");
  h.console.Keys("3");
  EXPECT_EQ(ReadMenuKey(h.ctx, "123"), '2');
  EXPECT_EQ(h.console.beeps(), 1);
  // The y beeps, the two behind it are dropped silently, and 3 is chosen, which brings the total
  // to 2.
  EXPECT_EQ(ReadMenuKey(h.ctx, "123"), '3');
  EXPECT_EQ(h.console.beeps(), 2);
  EXPECT_EQ(h.console.keys_left(), 0u);
}

TEST(DialogsTest, ChoosePointGroupListsBothGroupsInTheCurrentNotation) {
  support::Headless h;
  h.ctx.notation = tables::Notation::kSchoenflies;
  h.console.Line("3").Line("0").Line("1.5").Line("2");
  const tables::Group group = ChoosePointGroup(
      h.ctx, {.heading = {"              CHOOSE ONE OF THE ICOSAHEDRAL POINT GROUPS"}});
  EXPECT_EQ(group, tables::Group::kIh);
  EXPECT_EQ(h.console.beeps(), 3);
  const auto rows = support::Rows(h.console.snapshots().front());
  const std::vector<std::string> expected = {
      "",
      "              CHOOSE ONE OF THE ICOSAHEDRAL POINT GROUPS",
      "",
      " 1 ) I",
      "",
      " 2 ) Ih",
      "",
      "",
      " choose 1 - 2  and press return",
      "?",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << i + 1;
  // The first ? stands in rows[9] and each refused line keeps its row, so after 3, 0 and 1.5 the
  // accepted 2 is in rows[12].
  EXPECT_EQ(support::Rows(h.console.last())[12], "? 2");
}

TEST(DialogsTest, CosetFormOfThePointGroupChoiceHasNoEmptyLines) {
  support::Headless h;
  h.console.Line("1");
  ChoosePointGroup(h.ctx, {.heading = {"HEADING"},
                           .empty_line_before_heading = false,
                           .prompt = "choose a number 1-2 and press return",
                           .empty_line_before_prompt = false});
  // Each setting turned off takes away one row: the heading moves from rows[1] to rows[0], and the
  // prompt from rows[8] to rows[6].
  const auto rows = support::Rows(h.console.snapshots().front());
  EXPECT_EQ(rows[0], "HEADING");
  EXPECT_EQ(rows[2], " 1 ) 235");
  EXPECT_EQ(rows[4], " 2 ) 2/M3-5-");
  EXPECT_EQ(rows[6], "choose a number 1-2 and press return");
}

TEST(DialogsTest, SubgroupListOfIhPagesAtRow21AndPromptsAfterTheLastItem) {
  support::Headless h;
  // Blanks left over from the page pauses would run into the typed number, where leading blanks do
  // not change its value.
  h.console.Keys("     ").Line("164").Line("0").Line("163");
  const int j = ChooseSubgroup(h.ctx, {"", " HEADING", ""}, tables::Group::kIh, {});
  EXPECT_EQ(j, 163);
  const auto& snaps = h.console.snapshots();
  // Every page pause shows the prompt on the row after the limit was reached.
  int pauses = 0;
  for (const platform::Snapshot& s : snaps) {
    if (s.Trimmed(s.cursor_row - 1) == "press any key to continue") {
      ++pauses;
      EXPECT_GE(s.cursor_row - 1, 21);
    }
  }
  EXPECT_GE(pauses, 2);
  // The pauses come first, one snapshot each, so the index equal to their count is the first wait
  // for a number.
  const platform::Snapshot& prompt = snaps[static_cast<std::size_t>(pauses)];
  EXPECT_EQ(prompt.Trimmed(prompt.cursor_row - 1), "choose a number 1 -  163  and press return");
  EXPECT_EQ(h.console.beeps(), 2);
}

TEST(DialogsTest, NumberedItemsRunInZonesAndTheFitCheckMovesLongNames) {
  support::Headless h;
  h.console.Keys("   ").Line("1");
  ChooseSubgroup(h.ctx, {""}, tables::Group::kI, {});
  const auto rows = support::Rows(h.console.snapshots().front());
  // An item that ends on a zone start skips that zone: the next one begins a zone later.
  EXPECT_EQ(rows[2], " 1 )  1" + std::string(7, ' ') + " 2 )  3(1 4 3)" + std::string(14, ' ') +
                         " 3 )  3(2 3 7)");
  // Item 3 ends in column 56, so item 4 would begin in column 71 and reach column 84; past 80 it
  // goes to the next row instead.
  EXPECT_EQ(rows[3].substr(0, 14), " 4 )  3(1 6 5)");
  for (const std::string& row : rows) EXPECT_LE(row.size(), 80u);
}

TEST(DialogsTest, OutputDeviceChoiceBeepsOnM) {
  support::Headless h;
  h.console.Keys("Mm3").Keys("2");
  EXPECT_EQ(ChooseOutputDevice(h.ctx), Device::kPrinter);
  EXPECT_EQ(h.console.beeps(), 3);
  const auto rows = support::Rows(h.console.last());
  EXPECT_EQ(rows[1], "                   1) TYPE TO SCREEN");
  EXPECT_EQ(rows[3], "                           OR");
  EXPECT_EQ(rows[5], "                   2) PRINT TO PRINTER");
  EXPECT_EQ(rows[9], " choose 1 or 2");
}

// The settings move the options and the prompt; only a dialog that takes M leaves with it.
TEST(DialogsTest, DeviceDialogLayoutsAndTheMainMenuKey) {
  support::Headless h;
  h.console.Keys("Mx1");
  // With main_menu_key set, M ends the dialog without a beep and without a device; x and 1 remain
  // for the second dialog.
  EXPECT_EQ(ChooseDevice(h.ctx, {.empty_lines_before = 2, .indent = 23, .main_menu_key = true}),
            std::nullopt);
  EXPECT_EQ(ChooseDevice(h.ctx, {.empty_lines_before = 2,
                                 .indent = 17,
                                 .empty_lines_before_prompt = 2,
                                 .main_menu_key = true}),
            Device::kScreen);
  EXPECT_EQ(h.console.beeps(), 1);
  // The last snapshot belongs to the second dialog, so the rows show indent 17, with OR 8 columns
  // further in.
  const auto rows = support::Rows(h.console.last());
  EXPECT_EQ(rows[2], "                 1) TYPE TO SCREEN");
  EXPECT_EQ(rows[4], "                         OR");
  EXPECT_EQ(rows[6], "                 2) PRINT TO PRINTER");
  EXPECT_EQ(rows[9], " choose 1 or 2");
}

TEST(DialogsTest, YesNoQuestionTakesBothCases) {
  support::Headless h;
  // Small letters answer here, unlike the small m at a menu; only the x beeps.
  h.console.Keys("xy");
  EXPECT_TRUE(AskYesNo(h.ctx, {"QUESTION?"}));
  h.console.Keys("n");
  EXPECT_FALSE(AskYesNo(h.ctx, {"QUESTION?"}));
  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_EQ(h.console.screen().RowText(2).substr(0, 28), " press Y for yes or N for no");
}

}  // namespace
}  // namespace ico::shell
