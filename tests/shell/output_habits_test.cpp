#include "shell/output_habits.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ico::shell
