/*
 * Prints the element list of one group; the set-up is kept apart so that a longer printout can
 * send it once and then add several blocks.
 */
#include "features/pointgroups/element_list_printer.h"

#include <string>

#include "features/pointgroups/element_heading.h"
#include "platform/printer.h"

namespace ico::features::pointgroups {

void ElementListPrinter(shell::Context& ctx, tables::Group group) {
  platform::PrinterSetupCondensed(ctx.printer);
  ElementListBlock(ctx, group);
}

void ElementListBlock(shell::Context& ctx, tables::Group group) {
  platform::Printer& printer = ctx.printer;
  const std::string rule(130, '-');
  printer.LineEnd();
  WriteElementHeading(printer, ctx, group);
  printer.Line(rule);
  printer.LineEnd();
  for (int k = 1; k <= ctx.tables.GroupOrder(group); ++k) {
    printer.Text(ctx.Symbol(ctx.tables.GroupElement(group, k)));
    printer.Zone();
  }
  // Ends the last row, which may be part full: 60 symbols at nine to a line leave six there.
  printer.LineEnd();
  printer.Line(rule);
  printer.EmptyLines(2);
}

}  // namespace ico::features::pointgroups
