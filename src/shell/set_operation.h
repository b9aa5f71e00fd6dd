#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/set_operations.h"
#include "shell/context.h"
#include "shell/set_choice.h"

namespace ico::shell {

/// One line of a report, as the separate items that are written one by one.
using ReportLine = std::vector<std::string>;

/// Where the report of one kind of set puts its blank lines.
struct ReportSpacing {
  int screen_matched = 0;  // after the element list on the screen, when a subgroup matched
  int screen_whole = 0;    // the same when the result is the whole point group
  int printer = 0;         // after the element list on paper, before the form feed
  /// After printing: the line ends on a cleared screen before "press any key to continue", or
  /// nothing when the closing menu follows at once.
  std::optional<int> after_printing_matched, after_printing_whole;
};

/// A computation on a chosen set of elements (the centralizer, the normalizer) as its submenu,
/// questions and reports present it. Options 1 to 3 ask for an element, an arbitrary subset or
/// a subgroup; option 4 is the operation's own.
struct SetOperation {
  std::string_view noun;        // "CENTRALIZER"
  std::string_view lower_noun;  // "centralizer", in the calculating line and printing message
  std::string_view point_group_heading;
  std::string_view fourth_option;  // the submenu text before the point group's name
  std::function<void(Context&, tables::Group)> run_fourth_option;
  core::ComputedSet (*compute)(const tables::GroupTables&, tables::Group,
                               std::span<const tables::Element>);
  /// The subset report heads the screen with one line holding the subset and its name, or
  /// with the subset and its name on two lines (the printer always takes one line).
  bool subset_named_on_its_line;
  ReportSpacing element_spacing, subset_spacing, subgroup_spacing;
};

/// The form of one report: its heading lines on each device, the list title, the messages and
/// the blank lines.
struct ReportForm {
  std::vector<ReportLine> screen_heading;
  std::vector<ReportLine> printer_heading;
  std::string list_title;
  std::string printing_message;
  int screen_line_ends = 0;
  int printer_line_ends = 0;
  std::optional<int> line_ends_after_printing;
};

/// The operation from the choice of point group until the student goes to the main menu:
/// submenu, question, calculation, report on screen or printer, closing menu.
void RunSetOperation(Context& ctx, const SetOperation& operation);

/// The IS part of a heading: " IS THE SUBGROUP " and the entry's name, or " IS THE POINT GROUP "
/// and the point group's symbol.
ReportLine IsPart(const Context& ctx, tables::Group group,
                  const core::Identification& identification);

/// Clears the screen and shows the line that stands while a computation runs.
void ShowCalculatingLine(Context& ctx, const ReportLine& line);

/// Asks for the screen or the printer and writes the report there, listing `listed`.
void DeliverReport(Context& ctx, const ReportForm& form, std::span<const tables::Element> listed);

}  // namespace ico::shell
