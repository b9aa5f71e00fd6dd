/*
 * Shows or prints the element lists of both point groups in turn, leaving the layout of each list
 * to the element list functions. The screen version waits for a key after each group, while the
 * printer version merely polls for one.
 */
#include "features/pointgroups/both_groups.h"

#include "features/pointgroups/element_list_printer.h"
#include "features/pointgroups/element_list_screen.h"
#include "platform/printer.h"
#include "shell/output_habits.h"

namespace ico::features::pointgroups {

void BothGroupsScreen(shell::Context& ctx) {
  for (const tables::Group group : tables::kGroups) {
    ElementListScreen(ctx, group);
    ctx.screen().Line("press any key to continue");
    const platform::Key key = shell::WaitAnyKey(ctx);
    if (group == tables::Group::kIh || shell::IsMainMenuKey(key)) return;
    // The next list expects a cleared screen.
    ctx.screen().Clear();
  }
}

void BothGroupsPrinter(shell::Context& ctx) {
  platform::Printer& printer = ctx.printer;
  platform::Screen& screen = ctx.screen();
  // Sent once for the whole printout, since ElementListBlock sends no set-up.
  platform::PrinterSetupCondensed(printer);
  printer.LineEnd();
  printer.Line("                                  ELEMENTS OF THE ICOSAHEDRAL POINT GROUPS");
  printer.LineEnd();
  for (const tables::Group group : tables::kGroups) {
    screen.Text("printing elements of point group number ");
    screen.Number(tables::GroupNumber(group));
    screen.Text(" ,the point group ");
    screen.Text(ctx.GroupName(group));
    screen.LineEnd();
    ctx.console.Present();
    ElementListBlock(ctx, group);
    // A key typed while this group printed stops the printout here.
    if (shell::PollKey(ctx)) break;
    screen.Clear();
  }
  printer.FormFeed();
}

}  // namespace ico::features::pointgroups
