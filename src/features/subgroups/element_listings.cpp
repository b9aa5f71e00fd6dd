/*
 * Lists the elements of one chosen subgroup, or of every subgroup of a chosen point group, on the
 * screen or the printer. Both listings ask their questions first, then build each block from
 * WriteSubgroupHeading and WriteSubgroupElements, with a longer rule on paper. The listing of all
 * subgroups can be stopped early and reports that through ListingEnd; the listing of one always
 * runs to its end and reports nothing.
 */
#include "features/subgroups/element_listings.h"

#include <string>

#include "features/subgroups/listings.h"
#include "platform/printer.h"
#include "shell/delivery.h"
#include "shell/dialogs.h"
#include "shell/output_habits.h"

namespace ico::features::subgroups {

namespace {

constexpr int kScreenRule = 73;
constexpr int kPrinterRule = 130;

// `whose` ends the first heading line, so both listings share one dialog: "SUBGROUP" for a single
// one, "SUBGROUPS" for all.
tables::Group ChooseGroup(shell::Context& ctx, const char* whose) {
  return shell::ChoosePointGroup(
      ctx,
      {.heading = {std::string("      CHOOSE WHICH OF THE ICOSAHEDRAL POINT GROUPS WHOSE ") + whose,
                   "                          YOU WISH TO LIST"}});
}

}  // namespace

void ListElementsOfOneSubgroup(shell::Context& ctx) {
  const tables::Group group = ChooseGroup(ctx, "SUBGROUP");
  const tables::SubgroupEntry entry = shell::ChooseSubgroup(
      ctx,
      {"",
       " CHOOSE THE SUBGROUP OF " + std::string(ctx.GroupName(group)) + " WHOSE ELEMENTS YOU WISH",
       "                            TO LIST"},
      group, shell::NumberedListSettings{});
  const shell::Device device = shell::ChooseOutputDevice(ctx);
  platform::Screen& screen = ctx.screen();
  // Cleared for the printer too, because the closing prompt below goes to the screen whichever
  // device was chosen.
  screen.Clear();
  if (device == shell::Device::kScreen) {
    screen.EmptyLines(2);
    WriteSubgroupHeading(screen, ctx, group, entry);
    screen.LineEnd();
    WriteSubgroupElements(screen, ctx, entry, kScreenRule);
    screen.EmptyLines(2);
  } else {
    shell::Print(ctx, {}, [&](platform::Printer& printer) {
      printer.EmptyLines(2);
      WriteSubgroupHeading(printer, ctx, group, entry);
      printer.LineEnd();
      WriteSubgroupElements(printer, ctx, entry, kPrinterRule);
    });
  }
  screen.Line("press any key to continue");
  shell::WaitAnyKey(ctx);
}

shell::ListingEnd ListElementsOfAllSubgroups(shell::Context& ctx) {
  const tables::Group group = ChooseGroup(ctx, "SUBGROUPS");
  platform::Screen& screen = ctx.screen();
  const shell::Device device = shell::ChooseOutputDevice(ctx);
  const int count = ctx.tables.SubgroupCount(group);
  if (device == shell::Device::kScreen) {
    // Entries count from 1 and the last equals `count`, so the progress line ends with, say, 5 OF
    // 5.
    for (tables::SubgroupEntry entry = 1; entry <= count; ++entry) {
      screen.Clear();
      screen.EmptyLines(2);
      WriteSubgroupHeading(screen, ctx, group, entry);
      screen.LineEnd();
      screen.Text("   SUBGROUP #");
      screen.Number(entry);
      screen.Text(" OF ");
      screen.Number(count);
      screen.Text(" SUBGROUPS");
      screen.LineEnd();
      screen.LineEnd();
      WriteSubgroupElements(screen, ctx, entry, kScreenRule);
      screen.EmptyLines(2);
      screen.Line("press any key to continue");
      // Only the main-menu key leaves early; another key shows the next subgroup. After the last
      // subgroup the main-menu key still counts, so the result is then kMainMenu, not kGoOn.
      if (shell::IsMainMenuKey(shell::WaitAnyKey(ctx))) return shell::ListingEnd::kMainMenu;
    }
    return shell::ListingEnd::kGoOn;
  }
  // The lambda returns nothing, so it reports an early stop by setting this captured variable.
  shell::ListingEnd end = shell::ListingEnd::kGoOn;
  const shell::PrintJob job{.message = "        printing", .empty_lines_before_message = 2};
  shell::Print(ctx, job, [&](platform::Printer& printer) {
    printer.LineEnd();
    printer.Text("                                             THE ELEMENTS OF THE SUBGROUPS OF ");
    printer.Text(ctx.GroupName(group));
    printer.LineEnd();
    printer.EmptyLines(2);
    for (tables::SubgroupEntry entry = 1; entry <= count; ++entry) {
      WriteSubgroupHeading(printer, ctx, group, entry);
      printer.LineEnd();
      WriteSubgroupElements(printer, ctx, entry, kPrinterRule);
      printer.EmptyLines(2);
      // A key typed while this subgroup printed ends the printout; its page is ended all the
      // same, so the next printout starts on a fresh sheet.
      if (shell::PollKey(ctx)) {
        end = shell::ListingEnd::kMainMenu;
        // Leaves the lambda only; shell::Print still gets control back before the function returns
        // `end`.
        return;
      }
    }
  });
  return end;
}

}  // namespace ico::features::subgroups
