/*
 * Selects the wording and spacing of a centralizer report by what was chosen: an element, a
 * subset, a subgroup or the whole group. The calculating line needs only the choice, while the
 * report form also needs the identification of the result, which supplies part of the heading and
 * decides between two spacings. Neither function computes a centralizer or prints; both return
 * texts and counts for the caller to use.
 */
#include "features/centralizers/centralizer_report.h"

namespace ico::features::centralizers {

namespace {

/// Line ends after the list on the screen and before the form feed, and the wait after
/// printing, for a matched set and for the whole group.
struct LineEnds {
  int screen_matched, screen_whole;
  int printer;
  std::optional<int> after_printing_matched, after_printing_whole;
};

// The values follow the field order of LineEnds. For an element, {2, 5, 0, 5, 5} means 2 line ends
// on the screen for a matched result and 5 for the whole group, none before the form feed, and 5
// after printing either way.
LineEnds LineEndsOf(shell::SetKind kind) {
  switch (kind) {
    case shell::SetKind::kElement: return {2, 5, 0, 5, 5};
    case shell::SetKind::kSubset: return {5, 5, 3, std::nullopt, std::nullopt};
    case shell::SetKind::kSubgroup: return {1, 2, 3, std::nullopt, std::nullopt};
    case shell::SetKind::kWholeGroup: return {2, 5, 0, 2, 5};
  }
  return {};
}

// `more` must not be `line` itself, because insert does not accept a range taken from the
// container it changes.
void Append(shell::ReportLine& line, const shell::ReportLine& more) {
  line.insert(line.end(), more.begin(), more.end());
}

}  // namespace

shell::ReportLine CentralizerCalculatingLine(const shell::Context& ctx, tables::Group group,
                                      const shell::ChosenSet& chosen) {
  switch (chosen.kind) {
    case shell::SetKind::kElement:
      return {"calculating centralizer of the element ", ctx.Symbol(chosen.element),
              " of the point group ", ctx.GroupName(group)};
    case shell::SetKind::kSubset:
      return {"calculating centralizer of arbitrary subset of ", ctx.GroupName(group)};
    case shell::SetKind::kSubgroup:
      return {"calculating centralizer of ", ctx.SubgroupName(chosen.entry), " in ",
              ctx.GroupName(group)};
    case shell::SetKind::kWholeGroup:
      return {"calculating center of ", ctx.GroupName(group)};
  }
  return {};
}

shell::ReportForm CentralizerReportForm(const shell::Context& ctx, tables::Group group, const shell::ChosenSet& chosen,
                                 const core::Identification& identification) {
  const shell::ReportLine is_part = shell::IsPart(ctx, group, identification);
  const std::string_view g = ctx.GroupName(group);
  shell::ReportForm form;
  form.list_title = " THE ELEMENTS OF THE CENTRALIZER ARE: ";
  form.printing_message = "printing centralizer, please wait";
  switch (chosen.kind) {
    case shell::SetKind::kElement:
      form.screen_heading = {
          {" THE CENTRALIZER OF THE ELEMENT ", ctx.Symbol(chosen.element), " IN THE POINT GROUP ", g},
          is_part};
      form.printer_heading = form.screen_heading;
      break;
    case shell::SetKind::kSubset: {
      // A subset is shown by the symbols of its elements, in the order they were chosen, and the
      // identification joins the same line instead of taking a second one. Each symbol brings a
      // space after it, so two spaces stand before IN.
      shell::ReportLine line{" THE CENTRALIZER OF THE ARBITRARY SUBSET "};
      for (const tables::Element element : chosen.elements) {
        line.push_back(ctx.Symbol(element));
        line.push_back(" ");
      }
      Append(line, {" IN THE POINT GROUP ", g});
      Append(line, is_part);
      form.screen_heading = {line};
      form.printer_heading = form.screen_heading;
      break;
    }
    case shell::SetKind::kSubgroup:
      form.screen_heading = {{" THE CENTRALIZER OF THE SUBGROUP ", ctx.SubgroupName(chosen.entry),
                              " IN THE POINT GROUP ", g},
                             is_part};
      form.printer_heading = form.screen_heading;
      break;
    case shell::SetKind::kWholeGroup: {
      const shell::ReportLine first{" THE CENTRALIZER (CENTER) OF THE POINT GROUP ", g};
      form.screen_heading = {first, is_part};
      // The printer gets the heading and the identification joined in one line, while the screen
      // keeps them as two. Joining works on a copy, so `first` stays as it is.
      shell::ReportLine one_line = first;
      Append(one_line, is_part);
      form.printer_heading = {one_line};
      form.list_title = " THE ELEMENTS OF THE CENTRALIZER (CENTER) ARE: ";
      form.printing_message = "printing center, please wait";
      break;
    }
  }
  const LineEnds ends = LineEndsOf(chosen.kind);
  // This speaks of the result, not of the choice. The identity, chosen as an element, commutes
  // with everything, so its centralizer is the whole group and the screen gets 5 line ends rather
  // than 2.
  const bool whole = identification.whole_group;
  form.screen_line_ends = whole ? ends.screen_whole : ends.screen_matched;
  form.printer_line_ends = ends.printer;
  // For a subset or a subgroup this is empty whichever way `whole` falls.
  form.line_ends_after_printing = whole ? ends.after_printing_whole : ends.after_printing_matched;
  return form;
}

}  // namespace ico::features::centralizers
