/*
 * Puts questions on the screen and turns the answers into typed values. Single-key answers go
 * through ReadMenuKey and numbers ended with RETURN through ReadNumberInRange; both keep reading
 * until the answer fits, so a caller has no bad input to handle. ChooseSubgroup and
 * ChooseOutputDevice are narrower forms of ChooseNumberedItem and ChooseDevice. WriteMenu just
 * draws, and its caller reads the key.
 */
#include "shell/dialogs.h"

#include "shell/refused_keys.h"

namespace ico::shell {

char ReadMenuKey(Context& ctx, std::string_view accepted) {
  RefusedKeys keys(ctx.console);
  for (;;) {
    const platform::Key key = keys.Next();
    if (!key.IsSpecial() && key.character != '\0' &&
        accepted.find(key.character) != std::string_view::npos) {
      // No Take() is needed here, since the burst state lives in `keys` and ends with this call.
      return key.character;
    }
    keys.Refuse();
  }
}

tables::Group ChoosePointGroup(Context& ctx, const PointGroupDialog& dialog) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  if (dialog.empty_line_before_heading) screen.LineEnd();
  for (const std::string& line : dialog.heading) screen.Line(line);
  screen.LineEnd();
  for (const tables::Group group : tables::kGroups) {
    screen.Number(tables::GroupNumber(group));
    screen.Text(") ");
    screen.Text(ctx.GroupName(group));
    screen.LineEnd();
    screen.LineEnd();
  }
  if (dialog.empty_line_before_prompt) screen.LineEnd();
  screen.Line(dialog.prompt);
  return tables::GroupOfNumber(ReadNumberInRange(ctx, 2));
}

// n must be at least 1: with 0 no typed number can match and the entry would ask without end.
int ChooseNumberedItem(Context& ctx, const std::vector<std::string>& heading, int n,
                       const std::function<std::string_view(int)>& item_text,
                       const NumberedListSettings& settings) {
  ctx.screen().Clear();
  PagedScreen paged(ctx, settings.page);
  for (const std::string& line : heading) paged.Line(line);
  paged.LineEnd();
  for (int j = 1; j <= n; ++j) {
    const std::string_view text = item_text(j);
    // Ends the line early so that an item is not split over two rows. At column 59 a text of 15
    // characters gives 59 + 15 + 6 = 80 and stays; at column 60 the sum is 81 and the item starts
    // the next line.
    if (settings.fit_check &&
        paged.Column() + static_cast<int>(text.size()) + 6 > platform::Screen::kColumns) {
      paged.LineEnd();
    }
    paged.Number(j);
    paged.Text(settings.separator);
    paged.Text(text);
    paged.Zone();
    paged.EndOfItem();
  }
  // kEntryPrompt is passed along because ReadNumberInRange writes it right after these lines, so
  // it must find room on the same page.
  paged.Close(
      [&](platform::Output& out) {
        out.LineEnd();
        out.Text(settings.prompt_start);
        out.Number(n);
        out.Text(" and press return");
        out.LineEnd();
      },
      kEntryPrompt);
  return ReadNumberInRange(ctx, n);
}

tables::SubgroupEntry ChooseSubgroup(Context& ctx, const std::vector<std::string>& heading,
                                     tables::Group group, const NumberedListSettings& settings) {
  return ChooseNumberedItem(
      ctx, heading, ctx.tables.SubgroupCount(group),
      [&](tables::SubgroupEntry entry) { return ctx.SubgroupName(entry); }, settings);
}

std::optional<Device> ChooseDevice(Context& ctx, const DeviceDialog& dialog) {
  platform::Screen& screen = ctx.screen();
  const std::string indent(static_cast<std::size_t>(dialog.indent), ' ');
  screen.Clear();
  screen.EmptyLines(dialog.empty_lines_before);
  screen.Line(indent + "1) TYPE TO SCREEN");
  screen.LineEnd();
  screen.Line(indent + "        OR");
  screen.LineEnd();
  screen.Line(indent + "2) PRINT TO PRINTER");
  screen.EmptyLines(dialog.empty_lines_before_prompt);
  screen.Line(" choose 1 or 2");
  switch (ReadMenuKey(ctx, dialog.main_menu_key ? "12Mm" : "12")) {
    case '1': return Device::kScreen;
    case '2': return Device::kPrinter;
    default: return std::nullopt;
  }
}

// The dereference holds because the default dialog has main_menu_key false: ReadMenuKey then
// accepts just 1 and 2, and the nullopt case cannot be reached.
Device ChooseOutputDevice(Context& ctx) { return *ChooseDevice(ctx, {}); }

bool AskYesNo(Context& ctx, std::initializer_list<std::string_view> question) {
  for (const std::string_view line : question) ctx.screen().Line(line);
  ctx.screen().Line(" press Y for yes or N for no");
  const char answer = ReadMenuKey(ctx, "YyNn");
  return answer == 'Y' || answer == 'y';
}

void WriteMenu(Context& ctx, std::initializer_list<std::string_view> lines) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  for (const std::string_view line : lines) screen.Line(line);
}

}  // namespace ico::shell
