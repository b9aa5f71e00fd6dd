#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/identify_subgroup.h"
#include "shell/context.h"

namespace ico::shell {

/// One line of a report, as the separate items that are written one by one.
using ReportLine = std::vector<std::string_view>;

/// The form of one centralizer or normalizer report; the two features and their options differ
/// only in texts and line ends.
struct ReportForm {
  std::vector<ReportLine> screen_heading;
  std::vector<ReportLine> printer_heading;
  std::string_view list_title;
  std::string_view printing_message;
  int screen_line_ends = 0;   // after the element list, before "press any key to continue"
  int printer_line_ends = 0;  // after the element list, before the form feed
  /// After printing: the line ends on a cleared screen before "press any key to continue",
  /// or nothing when the closing menu follows at once.
  std::optional<int> line_ends_after_printing;
};

/// The IS part of a heading: " IS THE SUBGROUP " and the entry's name, or " IS THE POINT GROUP "
/// and the point group's symbol.
ReportLine IsPart(const shell::Context& ctx, tables::Group group, const core::Identification& identification);

/// Clears the screen and shows the line that stands while the computation runs.
void ShowCalculatingLine(shell::Context& ctx, const ReportLine& line);

/// Asks for the screen or the printer and writes the report there.
void DeliverReport(shell::Context& ctx, const ReportForm& form,
                   std::span<const tables::Element> listed);

/// The report on the screen, ending with the wait for a key.
void ShowReport(shell::Context& ctx, const ReportForm& form,
                std::span<const tables::Element> listed);

/// The report on the printer, with the progress message on the screen and the wait that
/// some forms ask for afterwards.
void PrintReport(shell::Context& ctx, const ReportForm& form,
                 std::span<const tables::Element> listed);

}  // namespace ico::shell
