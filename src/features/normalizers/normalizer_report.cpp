/*
 * Words the normalizer feature's messages: the line shown during the calculation and the form of
 * the finished report. Both functions switch on the kind of the chosen set and assemble lines from
 * fragments, taking names and symbols from the context. The report form also carries the line ends
 * that follow on each device, which differ from kind to kind.
 */
#include "features/normalizers/normalizer_report.h"

namespace ico::features::normalizers {

using shell::ReportLine;
using shell::SetKind;

shell::ReportLine NormalizerCalculatingLine(const shell::Context& ctx, tables::Group group,
                                     const shell::ChosenSet& chosen) {
  switch (chosen.kind) {
    case shell::SetKind::kElement:
      return {"calculating normalizer of the element ", ctx.Symbol(chosen.element),
              " of the point group ", ctx.GroupName(group)};
    case shell::SetKind::kSubset:
      return {"calculating normalizer of arbitrary subset of ", ctx.GroupName(group)};
    case shell::SetKind::kSubgroup:
      return {"calculating normalizer of ", ctx.SubgroupName(chosen.entry), " in ",
              ctx.GroupName(group)};
    case shell::SetKind::kWholeGroup:
      break;  // the submenu's fourth entry lists normal subgroups instead
  }
  // Reached for the whole group, which has no calculating line; the result is then empty.
  return {};
}

// Fills in what the kinds share first, then lets the switch add headings and spacing. A field that
// a case leaves alone keeps the default of ReportForm, as line_ends_after_printing does for
// subsets and subgroups.
shell::ReportForm NormalizerReportForm(const shell::Context& ctx, tables::Group group,
                                              const shell::ChosenSet& chosen,
                                              const core::Identification& identification) {
  // The closing part of the heading, built from the identification; each kind that has a heading
  // ends with it.
  const shell::ReportLine is_part = shell::IsPart(ctx, group, identification);
  const std::string_view g = ctx.GroupName(group);
  const bool whole = identification.whole_group;
  shell::ReportForm form;
  form.list_title = " THE ELEMENTS OF THE NORMALIZER ARE: ";
  form.printing_message = "printing normalizer, please wait";
  switch (chosen.kind) {
    case shell::SetKind::kElement:
      form.screen_heading = {
          {" THE NORMALIZER OF THE ELEMENT ", ctx.Symbol(chosen.element), " IN THE POINT GROUP ", g},
          is_part};
      form.printer_heading = form.screen_heading;
      // For an element the screen spacing depends on the result: two line ends when the normalizer
      // is the whole group, otherwise none.
      form.screen_line_ends = whole ? 2 : 0;
      form.printer_line_ends = 0;
      form.line_ends_after_printing = 5;
      break;
    case shell::SetKind::kSubset: {
      shell::ReportLine first{" THE NORMALIZER OF THE ARBITRARY SUBSET "};
      for (const tables::Element element : chosen.elements) {
        first.push_back(ctx.Symbol(element));
        // Each symbol is followed by a space and the next text starts with one, so two elements A
        // and B read "SUBSET A B  IN THE POINT GROUP", with two spaces before IN.
        first.push_back(" ");
      }
      first.push_back(" IN THE POINT GROUP ");
      first.push_back(g);
      form.screen_heading = {first, is_part};
      // The screen shows the subset heading and is_part as two lines; the printer gets them joined
      // into one, which is why a copy is extended here.
      shell::ReportLine one_line = first;
      one_line.insert(one_line.end(), is_part.begin(), is_part.end());
      form.printer_heading = {one_line};
      form.screen_line_ends = 2;
      form.printer_line_ends = 3;
      break;
    }
    case shell::SetKind::kSubgroup:
      form.screen_heading = {{" THE NORMALIZER OF THE SUBGROUP ", ctx.SubgroupName(chosen.entry),
                              " IN THE POINT GROUP ", g},
                             is_part};
      form.printer_heading = form.screen_heading;
      form.screen_line_ends = 5;
      form.printer_line_ends = 3;
      break;
    // No headings are set for the whole group; the form keeps just the shared title and message.
    case shell::SetKind::kWholeGroup:
      break;
  }
  return form;
}

}  // namespace ico::features::normalizers
