#include "features/subgroups/listings.h"

#include <string>

#include "platform/printer.h"
#include "shell/delivery.h"
#include "shell/output_habits.h"
#include "shell/paged_screen.h"

namespace ico::features::subgroups {

namespace {

constexpr shell::PageSettings kPaging{
    .row_limit = 21, .line_end_first = true, .prompt = " press any key to continue"};

// How a device frames the list of subgroup names.
struct NameListFrame {
  int line_ends_before;
  std::string_view title;  // followed by the group's name
  int line_ends_after_title;
  int opening_rule;
  int closing_rule;
};

constexpr NameListFrame kScreenFrame{1, "               SUBGROUPS OF THE POINT GROUP ", 1, 72, 72};
constexpr NameListFrame kPrinterFrame{
    2, "                                               SUBGROUPS OF THE POINT GROUP ", 2, 128, 129};

// The title, a rule, every subgroup name in print zones with `after_name` behind each (the
// screen's page test), and the closing rule on a line of its own. No fit test of its own: a
// name too long for the rest of the row moves down by the device's own fit test.
void WriteSubgroupNames(platform::Output& out, const shell::Context& ctx, tables::Group group,
                        const NameListFrame& frame, const shell::Pager& after_name) {
  out.EmptyLines(frame.line_ends_before);
  out.Text(frame.title);
  out.Text(ctx.GroupName(group));
  out.EmptyLines(frame.line_ends_after_title);
  out.Line(std::string(static_cast<std::size_t>(frame.opening_rule), '-'));
  out.LineEnd();
  for (tables::SubgroupEntry entry = 1; entry <= ctx.tables.SubgroupCount(group); ++entry) {
    out.Text(ctx.SubgroupName(entry));
    out.Zone();
    after_name();
  }
  out.LineEnd();
  out.Line(std::string(static_cast<std::size_t>(frame.closing_rule), '-'));
}

}  // namespace

shell::ListingEnd SubgroupListScreen(shell::Context& ctx, tables::Group group) {
  ctx.screen().Clear();
  shell::PagedScreen paged(ctx, kPaging);
  WriteSubgroupNames(paged, ctx, group, kScreenFrame, paged.pager());
  return shell::PressAnyKey(paged, {.line_ends_before = 3, .own_line = true});
}

void WriteSubgroupHeading(platform::Output& out, const shell::Context& ctx, tables::Group group,
                          tables::SubgroupEntry entry) {
  out.Text("THE ELEMENTS OF THE SUBGROUP ");
  out.Text(ctx.SubgroupName(entry));
  out.Text(" OF ");
  out.Text(ctx.GroupName(group));
  out.LineEnd();
}

void WriteSubgroupElements(platform::Output& out, const shell::Context& ctx,
                           tables::SubgroupEntry entry, int rule_length) {
  const std::string rule(static_cast<std::size_t>(rule_length), '-');
  out.Line(rule);
  for (const tables::Element element : ctx.tables.SubgroupElements(entry)) {
    out.Text(ctx.Symbol(element));
    out.Zone();
  }
  out.Line(rule);
}

void SubgroupListPrinter(shell::Context& ctx, tables::Group group) {
  WriteSubgroupNames(ctx.printer, ctx, group, kPrinterFrame, [] {});
}

}  // namespace ico::features::subgroups
