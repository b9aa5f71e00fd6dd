#include "shell/paged_screen.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/printer_port.h"
#include "shell/dialogs.h"
#include "support/headless.h"

namespace ico::shell {
namespace {

TEST(PagedScreenTest, EndOfItemPagesOnlyAtTheRowLimit) {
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
    PagedScreen paged(h.ctx, {.row_limit = 21, .line_end_first = c.line_end_first});
    EXPECT_EQ(paged.EndOfItem(), c.pauses);
    if (!c.pauses) continue;
    // Without a line end first the prompt follows the last item on its row.
    const std::string indent(c.line_end_first ? 0 : 19, ' ');
    EXPECT_EQ(h.console.last().Trimmed(c.prompt_row), indent + "press any key to continue");
    EXPECT_EQ(h.console.screen().Row(), 1);  // cleared for the next page
  }
}

TEST(PagedScreenTest, APromptOnTheLastScrollRowScrollsThePageByItsLineEnd) {
  support::Headless h;
  h.console.Keys("x");
  platform::Screen& screen = h.ctx.screen();
  screen.Line("first row of the page");
  screen.Line("second row of the page");
  screen.Locate(23, 30);
  PagedScreen paged(h.ctx, {.row_limit = 23, .line_end_first = true});
  EXPECT_TRUE(paged.EndOfItem());
  EXPECT_EQ(h.console.last().Trimmed(1), "second row of the page");
  EXPECT_EQ(h.console.last().Trimmed(23), "press any key to continue");
  EXPECT_EQ(h.console.last().Trimmed(24), "");
}

TEST(PagedScreenTest, NewPagesCanStartBelowEmptyLines) {
  support::Headless h;
  h.console.Keys("x");
  h.ctx.screen().Locate(23, 1);
  PagedScreen paged(h.ctx, {.row_limit = 23, .empty_lines_after_clear = 1});
  paged.EndOfItem();
  EXPECT_EQ(h.ctx.screen().Row(), 2);
}

// A listing that stays on the screen comes out exactly as written; a longer one pages at the
// last row from which its prompt still fits, so no written row scrolls away unread.
TEST(PagedScreenTest, PagesOnlyWhereARowWouldOtherwiseScrollAwayUnread) {
  for (const int lines : {22, 23, 40}) {
    SCOPED_TRACE(lines);
    support::Headless h;
    h.console.Keys("xx");
    PagedScreen paged(h.ctx, {});
    for (int i = 1; i <= lines; ++i) paged.Line("line " + std::to_string(i));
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

// Closing lines, and what the answer writes after them, get their room: the page ends before
// them only when they would push an unread row off the top.
TEST(PagedScreenTest, ClosingLinesEndThePageFirstOnlyWhenTheyWouldNotFit) {
  const auto closing = [](platform::Output& out) {
    out.LineEnd();
    out.Line("choose 1 - 60 and press return");
  };
  struct Case {
    int listed_lines;
    bool paged;
  };
  // After 21 listed lines the closing lines end on row 23 and "? " stands on row 24, all in
  // view; after 22 the closing line's own line end would scroll "item 1" away unread.
  for (const Case c : {Case{20, false}, Case{21, false}, Case{22, true}}) {
    SCOPED_TRACE(c.listed_lines);
    support::Headless h;
    h.console.Keys("x");
    PagedScreen paged(h.ctx, {.row_limit = 30});
    for (int i = 1; i <= c.listed_lines; ++i) paged.Line("item " + std::to_string(i));
    paged.Close(closing, "? ");
    h.ctx.screen().Text("? ");
    EXPECT_EQ(h.console.snapshots().size(), c.paged ? 1u : 0u);
    EXPECT_EQ(h.ctx.screen().unseen_rows_lost(), 0);
  }
}

// A console that is not the scripted one: keys from a list, the screen kept at every wait.
// It does nothing about which rows were seen; the key wait every console shares does that.
class ListConsole : public platform::Console {
 public:
  explicit ListConsole(std::string keys) : keys_(keys.begin(), keys.end()) {}
  platform::Screen& screen() override { return screen_; }
  std::optional<platform::Key> PollKey() override { return std::nullopt; }
  void Beep() override {}
  void Pause() override {}
  void Present() override {}

  std::vector<std::vector<std::string>> screens;

 private:
  platform::Key AwaitKey() override {
    std::vector<std::string> rows;
    for (int r = 1; r <= platform::Screen::kRows; ++r) rows.push_back(screen_.RowText(r));
    screens.push_back(std::move(rows));
    if (keys_.empty()) throw platform::ScriptExhausted();
    const platform::Key key = platform::Key::Char(keys_.front());
    keys_.pop_front();
    return key;
  }

  platform::Screen screen_;
  std::deque<char> keys_;
};

std::vector<std::vector<std::string>> ScreensOf(const platform::ScriptedConsole& console) {
  std::vector<std::vector<std::string>> screens;
  for (const platform::Snapshot& snapshot : console.snapshots()) {
    screens.emplace_back(snapshot.rows.begin(), snapshot.rows.end());
  }
  return screens;
}

// A listing that follows a key wait on the same screen, then a subgroup list, until the keys
// run out: the rows shown at the wait may scroll away, those written after it may not.
template <typename Console>
void RunListings(Console& console) try {
  platform::MemoryPort port;
  platform::Printer printer(port);
  Context ctx{console, printer, support::TestTables(), tables::Notation::kInternational};
  for (int i = 1; i <= 20; ++i) ctx.screen().Line("read before the wait " + std::to_string(i));
  console.WaitKey();
  PagedScreen paged(ctx, {.row_limit = 30});
  for (int i = 1; i <= 30; ++i) paged.Line("listed after it " + std::to_string(i));
  paged.Close([](platform::Output& out) { out.Text("press any key to continue"); });
  console.WaitKey();
  ChooseSubgroup(ctx, {"CHOOSE A SUBGROUP"}, tables::Group::kIh, NumberedListSettings{});
} catch (const platform::ScriptExhausted&) {
}

TEST(PagedScreenTest, EveryConsolePagesAListingAlike) {
  platform::ScriptedConsole scripted;
  const std::string keys(12, 'x');
  scripted.Keys(keys);
  RunListings(scripted);
  ListConsole other(keys);
  RunListings(other);
  const auto scripted_screens = ScreensOf(scripted);
  ASSERT_EQ(scripted_screens.size(), other.screens.size());
  for (std::size_t wait = 0; wait < other.screens.size(); ++wait) {
    EXPECT_EQ(scripted_screens[wait], other.screens[wait]) << "key wait " << wait + 1;
    if (scripted_screens[wait] != other.screens[wait]) break;
  }
  EXPECT_GE(other.screens.size(), 6u);  // the subgroup list of Ih took pages too
  EXPECT_EQ(other.screen().unseen_rows_lost(), 0);
  // The lines read at the first wait made room for the listing: its first page holds its
  // first 22 lines, not one line and a prompt.
  ASSERT_GE(other.screens.size(), 2u);
  EXPECT_EQ(other.screens[1][21].substr(0, 19), "listed after it 22 ");
  EXPECT_EQ(other.screens[1][22].substr(0, 25), "press any key to continue");
}

}  // namespace
}  // namespace ico::shell
