/*
 * Lists which subgroups of a point group are normal. The device is chosen first, then the flags
 * are computed under a notice, and one vector of flags feeds either the screen or the printer.
 * Both go through WriteList, so they share layout and order and differ just in what runs after
 * each name.
 */
#include "features/normalizers/normal_subgroups_listing.h"

#include <string_view>
#include <vector>

#include "core/set_operations.h"
#include "platform/printer.h"
#include "shell/delivery.h"
#include "shell/dialogs.h"
#include "shell/output_habits.h"
#include "shell/paged_screen.h"

namespace ico::features::normalizers {

namespace {

constexpr std::string_view kTitle = "NORMAL AND NON-NORMAL SUBGROUPS OF THE POINT GROUP ";
constexpr std::string_view kColumnHeadings =
    "     NORMAL SUBGROUPS                         NON-NORMAL SUBGROUPS";
constexpr std::string_view kRule =
    "-----------------------------------------------------------------------";
// Normal names start in column 10, non-normal ones in column 54.
constexpr std::string_view kNormalIndent = "         ";
constexpr std::string_view kNonNormalIndent =
    "                                                     ";
// The indents set the columns of the names, so a changed space count stops the build: 9 spaces
// lead to column 10, 53 to column 54.
static_assert(kNormalIndent.size() == 9 && kNonNormalIndent.size() == 53);

constexpr shell::PageSettings kPages{
    .row_limit = 23, .line_end_first = false, .empty_lines_after_clear = 1};

// The title, the column headings and every subgroup in its column; `after_line` runs after
// each subgroup (the screen's page test).
void WriteList(platform::Output& out, const shell::Context& ctx, tables::Group group,
               const std::vector<bool>& flags, const shell::Pager& after_line) {
  // On the screen, below the empty first row, the title takes row 2, the headings row 6, the rule
  // row 7, and the first name row 9.
  out.Text(kTitle);
  out.Text(ctx.GroupName(group));
  out.LineEnd();
  out.EmptyLines(3);
  out.Line(kColumnHeadings);
  out.Line(kRule);
  out.LineEnd();
  for (std::size_t i = 0; i < flags.size(); ++i) {
    out.Text(flags[i] ? kNormalIndent : kNonNormalIndent);
    // Flags count from 0 and subgroup entries from 1, so flags[0] belongs to entry 1.
    out.Text(ctx.SubgroupName(static_cast<tables::SubgroupEntry>(i) + 1));
    out.LineEnd();
    after_line();
  }
}

void ShowList(shell::Context& ctx, tables::Group group, const std::vector<bool>& flags) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  // Leaves row 1 empty on the first page, in step with empty_lines_after_clear in kPages.
  screen.LineEnd();
  shell::PagedScreen paged(ctx, kPages);
  // The list has to be written through `paged`, whose own pager is run after each name.
  WriteList(paged, ctx, group, flags, paged.pager());
  shell::PressAnyKey(paged);
}

void PrintList(shell::Context& ctx, tables::Group group, const std::vector<bool>& flags) {
  // Paper needs no page test, so the callback is empty.
  shell::Print(ctx, {.message = "printing normal and non-normal subgroups"},
               [&](platform::Printer& printer) { WriteList(printer, ctx, group, flags, [] {}); });
}

}  // namespace

void ListNormalSubgroups(shell::Context& ctx, tables::Group group) {
  const shell::Device device = shell::ChooseOutputDevice(ctx);
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.LineEnd();
  screen.Text("calculating normal subgroups of ");
  screen.Text(ctx.GroupName(group));
  screen.LineEnd();
  // Presented before the calculation starts, so that the notice is up while it runs.
  ctx.console.Present();
  const std::vector<bool> flags = core::NormalityFlags(ctx.tables, group);
  if (device == shell::Device::kScreen) {
    ShowList(ctx, group, flags);
  } else {
    PrintList(ctx, group, flags);
  }
}

}  // namespace ico::features::normalizers
