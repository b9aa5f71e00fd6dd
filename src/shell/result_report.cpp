/*
 * Delivers one report, a heading and a list of elements, to the screen or the printer as the user
 * chooses. Both paths take their texts and line ends from the same ReportForm and share WriteLines
 * and WriteSymbols, which work on either output. IsPart supplies heading items, and
 * ShowCalculatingLine fills the screen before a computation starts.
 */
#include "shell/result_report.h"

#include "platform/printer.h"
#include "shell/dialogs.h"
#include "shell/output_habits.h"

namespace ico::shell {

namespace {

constexpr std::string_view kPressAnyKey = "press any key to continue";

// A line without items comes out as an empty line.
void WriteLines(platform::Output& out, const std::vector<ReportLine>& lines) {
  for (const ReportLine& line : lines) {
    for (const std::string_view item : line) out.Text(item);
    out.LineEnd();
  }
}

// Each element as its symbol and then a blank, two items, so a symbol ending in column 80
// pushes its blank to the next row.
void WriteSymbols(const shell::Context& ctx, platform::Output& out,
                  std::span<const tables::Element> elements) {
  for (const tables::Element element : elements) {
    out.Text(ctx.Symbol(element));
    out.Text(" ");
  }
}

}  // namespace

// The items are views, not copies, so the names behind them must outlive the returned line. The
// identification's entry is read just when it is not the whole group.
ReportLine IsPart(const shell::Context& ctx, tables::Group group, const core::Identification& identification) {
  if (identification.whole_group) return {" IS THE POINT GROUP ", ctx.GroupName(group)};
  return {" IS THE SUBGROUP ", ctx.SubgroupName(identification.entry)};
}

void ShowReport(shell::Context& ctx, const ReportForm& form,
                std::span<const tables::Element> listed) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.LineEnd();
  WriteLines(screen, form.screen_heading);
  screen.EmptyLines(2);
  screen.Text(form.list_title);
  WriteSymbols(ctx, screen, listed);
  screen.EmptyLines(form.screen_line_ends);
  screen.Text(kPressAnyKey);
  // The key is dropped, so "M" has no special meaning at the end of a report.
  shell::WaitAnyKey(ctx);
}

void PrintReport(shell::Context& ctx, const ReportForm& form,
                 std::span<const tables::Element> listed) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.Line(form.printing_message);
  // The message must be visible before printing starts, because no key wait comes in between.
  ctx.console.Present();

  platform::Printer& printer = ctx.printer;
  platform::PrinterSetupCondensed(printer);
  printer.EmptyLines(2);
  WriteLines(printer, form.printer_heading);
  printer.EmptyLines(2);
  printer.Text(form.list_title);
  WriteSymbols(ctx, printer, listed);
  printer.EmptyLines(form.printer_line_ends);
  printer.FormFeed();

  // An unset value and 0 differ: unset returns at once and leaves the printing message standing,
  // while 0 still clears the screen, shows the prompt and waits for a key.
  if (form.line_ends_after_printing) {
    screen.Clear();
    screen.EmptyLines(*form.line_ends_after_printing);
    screen.Text(kPressAnyKey);
    shell::WaitAnyKey(ctx);
  }
}

void ShowCalculatingLine(shell::Context& ctx, const ReportLine& line) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  for (const std::string_view item : line) screen.Text(item);
  screen.LineEnd();
  // Needed because the caller goes on to compute without waiting for a key, and the line should
  // stand meanwhile.
  ctx.console.Present();
}

void DeliverReport(shell::Context& ctx, const ReportForm& form,
                   std::span<const tables::Element> listed) {
  if (ChooseOutputDevice(ctx) == Device::kScreen) {
    ShowReport(ctx, form, listed);
  } else {
    PrintReport(ctx, form, listed);
  }
}

}  // namespace ico::shell
