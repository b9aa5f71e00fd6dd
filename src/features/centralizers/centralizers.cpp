/*
 * Runs the centralizer feature by handing the shared set operation its texts, its spacing and
 * ComputeCentralizer as the computation. The centre is passed in as a function of its own for the
 * fourth option. That function announces the work, computes, and only then builds its report,
 * because the identification of the result decides the heading, the spacing and the list.
 */
#include "features/centralizers/centralizers.h"

#include <vector>

#include "core/set_operations.h"
#include "shell/set_operation.h"

namespace ico::features::centralizers {

namespace {

// The centre: the centralizer of the whole point group, with texts of its own.
void RunCenter(shell::Context& ctx, tables::Group group) {
  const std::string g(ctx.GroupName(group));
  shell::ShowCalculatingLine(ctx, {"calculating center of ", g});
  // The centre holds the elements that commute with every element, so the whole group goes in as
  // the set. In Ih that leaves element 1, the identity, and element 61, its negative.
  std::vector<tables::Element> all;
  for (int k = 1; k <= ctx.tables.GroupOrder(group); ++k)
    all.push_back(static_cast<tables::Element>(k));
  const core::ComputedSet centre = core::ComputeCentralizer(ctx.tables, group, all);
  const core::Identification& named = centre.identification();
  const shell::ReportLine is_part = shell::IsPart(ctx, group, named);
  shell::ReportLine first{" THE CENTRALIZER (CENTER) OF THE POINT GROUP ", g};
  shell::ReportLine one_line = first;
  one_line.insert(one_line.end(), is_part.begin(), is_part.end());
  // These texts and line ends agree with the kWholeGroup case of CentralizerReportForm, so a
  // change to one has to be carried to the other to keep them alike.
  const shell::ReportForm form{
      .screen_heading = {first, is_part},
      .printer_heading = {one_line},
      .list_title = " THE ELEMENTS OF THE CENTRALIZER (CENTER) ARE: ",
      .printing_message = "printing center, please wait",
      .screen_line_ends = named.whole_group ? 5 : 2,
      .printer_line_ends = 0,
      .line_ends_after_printing = named.whole_group ? 5 : 2,
  };
  // The list is made from the identification, not from the elements that `centre` holds.
  shell::DeliverReport(ctx, form, core::ListedElements(ctx.tables, group, named));
}

}  // namespace

void Centralizers(shell::Context& ctx) {
  // Designated initializers must keep the order in which the members are declared. A member left
  // out takes its default, as the two after-printing values do for the subset and the subgroup.
  shell::RunSetOperation(
      ctx, {
               .noun = "CENTRALIZER",
               .lower_noun = "centralizer",
               .point_group_heading = "              CHOOSE ONE OF ICOSAHEDRAL POINT GROUPS",
               .fourth_option = "   4) DETERMINE THE CENTRALIZER (CENTER) OF ",
               .run_fourth_option = RunCenter,
               .compute = core::ComputeCentralizer,
               .subset_named_on_its_line = true,
               .element_spacing = {.screen_matched = 2,
                                   .screen_whole = 5,
                                   .printer = 0,
                                   .after_printing_matched = 5,
                                   .after_printing_whole = 5},
               .subset_spacing = {.screen_matched = 5, .screen_whole = 5, .printer = 3},
               .subgroup_spacing = {.screen_matched = 1, .screen_whole = 2, .printer = 3},
           });
}

}  // namespace ico::features::centralizers
