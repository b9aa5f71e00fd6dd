#include "shell/output_habits.h"

#include <gtest/gtest.h>

#include <string>

#include "support/headless.h"

namespace ico::shell {
namespace {

TEST(PagePromptTest, PausesOnlyAtTheRowLimit) {
  struct Case {
    int row;
    bool line_end_first;
    bool pauses;
    int prompt_row;
  };
  const Case cases[] = {
      {20, false, false, 0},
      {21, false, true, 21},
      {21, true, true, 22},
      {23, false, true, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    support::Headless h;
    h.console.Keys("x");
    h.ctx.screen().Locate(c.row, 20);
    EXPECT_EQ(PagePrompt(h.ctx, {.row_limit = 21, .line_end_first = c.line_end_first}), c.pauses);
    if (!c.pauses) continue;
    // Without a line end first the prompt follows the last item on its row.
    const std::string indent(c.line_end_first ? 0 : 19, ' ');
    EXPECT_EQ(h.console.last().Trimmed(c.prompt_row), indent + "press any key to continue");
    EXPECT_EQ(h.console.screen().Row(), 1);  // cleared for the next page
  }
}

TEST(PagePromptTest, APromptOnTheLastScrollRowScrollsThePageByItsLineEnd) {
  support::Headless h;
  h.console.Keys("x");
  platform::Screen& screen = h.ctx.screen();
  screen.Line("first row of the page");
  screen.Line("second row of the page");
  screen.Locate(23, 30);
  EXPECT_TRUE(PagePrompt(h.ctx, {.row_limit = 23, .line_end_first = true}));
  EXPECT_EQ(h.console.last().Trimmed(1), "second row of the page");
  EXPECT_EQ(h.console.last().Trimmed(23), "press any key to continue");
  EXPECT_EQ(h.console.last().Trimmed(24), "");
}

TEST(PagePromptTest, NewPagesCanStartBelowEmptyLines) {
  support::Headless h;
  h.console.Keys("x");
  h.ctx.screen().Locate(23, 1);
  PagePrompt(h.ctx, {.row_limit = 23, .empty_lines_after_clear = 1});
  EXPECT_EQ(h.ctx.screen().Row(), 2);
}

// The guard leaves a listing that stays on the screen exactly as written, and pages a longer
// one at the last row from which its prompt still fits, so no written row scrolls away unread.
TEST(ScrollGuardTest, PagesOnlyWhereARowWouldOtherwiseScrollAwayUnread) {
  for (const int lines : {22, 23, 40}) {
    SCOPED_TRACE(lines);
    support::Headless h;
    h.console.Keys("xx");
    ScrollGuard guarded(h.ctx, {});
    for (int i = 1; i <= lines; ++i) guarded.Line("line " + std::to_string(i));
    EXPECT_EQ(h.console.screen().unseen_rows_lost(), 0);
    const auto& shots = h.console.snapshots();
    if (lines == 22) {
      EXPECT_TRUE(shots.empty());
      EXPECT_EQ(h.console.screen().RowText(22).substr(0, 8), "line 22 ");
      continue;
    }
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].Trimmed(1), "line 1");
    EXPECT_EQ(shots[0].Trimmed(22), "line 22");
    EXPECT_EQ(shots[0].Trimmed(23), "press any key to continue");
    EXPECT_EQ(h.console.screen().RowText(1).substr(0, 8), "line 23 ");
  }
}

}  // namespace
}  // namespace ico::shell
