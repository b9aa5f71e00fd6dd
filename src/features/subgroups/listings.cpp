#include "features/subgroups/listings.h"

#include <string>

#include "platform/printer.h"
#include "shell/output_habits.h"
#include "shell/paged_screen.h"

namespace ico::features::subgroups {

namespace {
constexpr shell::PageSettings kPaging{
    .row_limit = 21, .line_end_first = true, .prompt = " press any key to continue"};
}  // namespace

shell::ListingEnd SubgroupListScreen(shell::Context& ctx, tables::Group group) {
  const std::string rule(72, '-');
  ctx.screen().Clear();
  shell::PagedScreen paged(ctx, kPaging);
  paged.LineEnd();
  paged.Text("               SUBGROUPS OF THE POINT GROUP ");
  paged.Text(ctx.GroupName(group));
  paged.LineEnd();
  paged.Line(rule);
  paged.LineEnd();
  // No fit test of its own: a name too long for the rest of the row moves down by the
  // screen's own fit test.
  for (int j = 1; j <= ctx.tables.SubgroupCount(group); ++j) {
    paged.Text(ctx.SubgroupName(ctx.tables.GroupSubgroup(group, j)));
    paged.Zone();
    paged.EndOfItem();
  }
  paged.Close([&rule](platform::Output& out) {
    out.LineEnd();
    out.Line(rule);
    out.EmptyLines(3);
    out.Line("press any key to continue");
  });
  return shell::IsMainMenuKey(shell::WaitAnyKey(ctx)) ? shell::ListingEnd::kMainMenu
                                                      : shell::ListingEnd::kGoOn;
}

void WriteSubgroupHeading(platform::Output& out, const shell::Context& ctx, tables::Group group,
                          int j) {
  out.Text("THE ELEMENTS OF THE SUBGROUP ");
  out.Text(ctx.SubgroupName(ctx.tables.GroupSubgroup(group, j)));
  out.Text(" OF ");
  out.Text(ctx.GroupName(group));
  out.LineEnd();
}

void WriteSubgroupElements(platform::Output& out, const shell::Context& ctx, tables::Group group,
                           int j, int rule_length) {
  const std::string rule(static_cast<std::size_t>(rule_length), '-');
  out.Line(rule);
  for (const tables::Element element :
       ctx.tables.SubgroupElements(ctx.tables.GroupSubgroup(group, j))) {
    out.Text(ctx.Symbol(element));
    out.Zone();
  }
  out.Line(rule);
}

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
  printer.LineEnd();
  printer.Line(std::string(129, '-'));
}

}  // namespace ico::features::subgroups
