/*
 * Writes the point groups as a table, each with its number and its international and Schoenflies
 * symbols, to the screen or the printer. One routine writes the rows for both devices through
 * platform::Output; the callback it runs after each row is the screen's page prompt in one case
 * and empty in the other.
 */
#include "features/pointgroups/symbol_list.h"

#include <functional>
#include <string>

#include "platform/printer.h"
#include "shell/output_habits.h"

namespace ico::features::pointgroups {

namespace {

constexpr shell::PageSettings kPaging{
    .row_limit = 21, .line_end_first = false, .prompt = "press any key to continue"};

// Heading, rule and one row per point group, each row followed by an empty line and then by
// `after_row` (the screen pages there; the printer does nothing).
void WriteSymbolTable(platform::Output& out, const tables::GroupTables& tables,
                      const std::function<void()>& after_row) {
  out.Line("  PG#                     INTERNATIONAL               SCHONFLIES");
  out.Line(std::string(76, '-'));
  out.LineEnd();
  for (const tables::Group group : tables::kGroups) {
    out.Text(" ");
    out.Number(tables::GroupNumber(group));
    out.Text(")");
    out.Zone();
    out.Zone();
    out.Text(tables.GroupName(group, tables::Notation::kInternational));
    out.Zone();
    out.Zone();
    out.Text(tables.GroupName(group, tables::Notation::kSchoenflies));
    out.LineEnd();
    out.LineEnd();
    // Runs after both line ends, so a page stop cannot fall between a row and its empty line.
    after_row();
  }
}

}  // namespace

void SymbolListScreen(shell::Context& ctx) {
  ctx.screen().Clear();
  WriteSymbolTable(ctx.screen(), ctx.tables, [&ctx] { shell::PagePrompt(ctx, kPaging); });
}

void SymbolListPrinter(shell::Context& ctx) {
  platform::Printer& printer = ctx.printer;
  // Set up before the first output, so the title prints under the same settings as the table.
  platform::PrinterSetupNormal(printer);
  printer.LineEnd();
  printer.Line("                   THE ICOSAHEDRAL POINT GROUPS");
  printer.EmptyLines(2);
  WriteSymbolTable(printer, ctx.tables, [] {});
  printer.FormFeed();
}

}  // namespace ico::features::pointgroups
