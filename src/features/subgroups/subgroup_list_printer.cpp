/*
 * Prints the names of a group's subgroups in print zones between two rules, writing straight to
 * the context's printer.
 */
#include "features/subgroups/subgroup_list_printer.h"

#include <string>

#include "platform/printer.h"

namespace ico::features::subgroups {

void SubgroupListPrinter(shell::Context& ctx, tables::Group group) {
  platform::Printer& printer = ctx.printer;
  printer.EmptyLines(2);
  printer.Text("                                               SUBGROUPS OF THE POINT GROUP ");
  printer.Text(ctx.GroupName(group));
  printer.LineEnd();
  printer.LineEnd();
  printer.Line(std::string(128, '-'));
  printer.LineEnd();
  for (int j = 1; j <= ctx.tables.SubgroupCount(group); ++j) {
    printer.Text(ctx.SubgroupName(ctx.tables.GroupSubgroup(group, j)));
    printer.Zone();
  }
  // Ends the row of names, which the last zone advance may leave open, so the rule starts on its
  // own line.
  printer.LineEnd();
  printer.Line(std::string(129, '-'));
}

}  // namespace ico::features::subgroups
