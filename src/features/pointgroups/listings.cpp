/*
 * Produces the point group listings: the elements of one or both groups, and the table of group
 * symbols. Each kind of list has one writer that takes an Output and a callback, so screen and
 * printer share the layout; the screen passes its pager and the printer an empty function. The
 * functions for both groups loop over the element list and handle the keys between groups.
 * Clearing the screen, waiting for keys and sending the form feed are divided between these
 * functions and their callers.
 */
#include "features/pointgroups/listings.h"

#include <string>

#include "platform/printer.h"
#include "shell/delivery.h"
#include "shell/output_habits.h"
#include "shell/paged_screen.h"

namespace ico::features::pointgroups {

void WriteElementHeading(platform::Output& out, const shell::Context& ctx, tables::Group group) {
  out.Text(" ELEMENTS OF THE POINT GROUP NUMBER ");
  out.Number(tables::GroupNumber(group));
  out.Text(" THE POINT GROUP ");
  out.Text(ctx.GroupName(group));
  out.LineEnd();
}

namespace {

constexpr shell::PageSettings kElementListPaging{
    .row_limit = 21, .line_end_first = false, .prompt = " press any key to continue"};

// How a device frames the element list.
struct ElementListFrame {
  // Number of dashes in the rule: 130 on paper, 73 on the screen.
  int rule_length;
  bool line_end_before_closing_rule;  // the printer ends the last row itself
};

// The heading, a rule, every symbol in print zones with `after_symbol` behind each (the
// screen's page test), and the rule again.
void WriteElementList(platform::Output& out, const shell::Context& ctx, tables::Group group,
                      const ElementListFrame& frame, const shell::Pager& after_symbol) {
  const std::string rule(static_cast<std::size_t>(frame.rule_length), '-');
  WriteElementHeading(out, ctx, group);
  out.Line(rule);
  out.LineEnd();
  for (int k = 1; k <= ctx.tables.GroupOrder(group); ++k) {
    out.Text(ctx.Symbol(k));
    out.Zone();
    // Runs after Zone, so the page test sees the position where the next symbol would go.
    after_symbol();
  }
  // On paper the last row can be part full (60 symbols at nine to a line leave six), so it must be
  // ended before the rule. At five to a row on the screen, 60 and 120 both come out even.
  if (frame.line_end_before_closing_rule) out.LineEnd();
  out.Line(rule);
}

}  // namespace

void ElementListBlock(shell::Context& ctx, tables::Group group) {
  // Neither set-up nor form feed is sent here, so blocks can follow each other in one printout.
  ctx.printer.LineEnd();
  WriteElementList(ctx.printer, ctx, group,
                   {.rule_length = 130, .line_end_before_closing_rule = true}, [] {});
  ctx.printer.EmptyLines(2);
}

void ElementListScreen(shell::Context& ctx, tables::Group group) {
  // Does not clear the screen; the heading starts wherever the caller left the cursor.
  shell::PagedScreen paged(ctx, kElementListPaging);
  paged.LineEnd();  // row 1 stays empty
  WriteElementList(paged, ctx, group, {.rule_length = 73, .line_end_before_closing_rule = false},
                   paged.pager());
  // Writes the prompt but does not wait, so the caller has to read the key before it clears the
  // screen.
  paged.Close([](platform::Output& out) { out.Line("press any key to continue"); });
}

void BothGroupsScreen(shell::Context& ctx) {
  for (const tables::Group group : tables::kGroups) {
    ElementListScreen(ctx, group);
    const platform::Key key = shell::WaitAnyKey(ctx);
    if (group == tables::Group::kIh || shell::IsMainMenuKey(key)) return;
    ctx.screen().Clear();
  }
}

void BothGroupsPrinter(shell::Context& ctx) {
  platform::Printer& printer = ctx.printer;
  platform::Screen& screen = ctx.screen();
  // One set-up covers both blocks.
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
    // Shows the notice before the printing of this group begins.
    ctx.console.Present();
    ElementListBlock(ctx, group);
    // A key typed while this group printed stops the printout here.
    if (shell::PollKey(ctx)) break;
    // Removes the notice of this group before the next one is written; after a break it stays.
    screen.Clear();
  }
  // Placed behind the loop so that a printout stopped by a key also ejects its page.
  printer.FormFeed();
}

namespace {

constexpr shell::PageSettings kSymbolTablePaging{
    .row_limit = 21, .line_end_first = false, .prompt = "press any key to continue"};

// Heading, rule and one row per point group, each row followed by an empty line and then by
// `after_row` (the screen pages there; the printer does nothing).
void WriteSymbolTable(platform::Output& out, const tables::GroupTables& tables,
                      const shell::Pager& after_row) {
  out.Line("  PG#                     INTERNATIONAL               SCHONFLIES");
  out.Line(std::string(76, '-'));
  out.LineEnd();
  for (const tables::Group group : tables::kGroups) {
    out.Text(" ");
    out.Number(tables::GroupNumber(group));
    out.Text(")");
    out.Zone();
    out.Zone();
    // Both notations are named outright, so the table does not depend on the one currently set.
    out.Text(tables.GroupName(group, tables::Notation::kInternational));
    out.Zone();
    out.Zone();
    out.Text(tables.GroupName(group, tables::Notation::kSchoenflies));
    out.LineEnd();
    // The first line end closes the row, this one leaves the empty line; the page test follows
    // both.
    out.LineEnd();
    after_row();
  }
}

}  // namespace

void SymbolListScreen(shell::Context& ctx) {
  // Cleared here, unlike in ElementListScreen, so callers need not do it.
  ctx.screen().Clear();
  shell::PagedScreen paged(ctx, kSymbolTablePaging);
  WriteSymbolTable(paged, ctx.tables, paged.pager());
}

void SymbolListPrinter(shell::Context& ctx) {
  // The title is written here, outside WriteSymbolTable, because the screen version has none.
  shell::Print(ctx, {.condensed = false}, [&ctx](platform::Printer& printer) {
    printer.LineEnd();
    printer.Line("                   THE ICOSAHEDRAL POINT GROUPS");
    printer.EmptyLines(2);
    WriteSymbolTable(printer, ctx.tables, [] {});
  });
}

}  // namespace ico::features::pointgroups
