#pragma once

#include "shell/chosen_set.h"
#include "core/identify_subgroup.h"
#include "shell/result_report.h"

namespace ico::features::centralizers {

/// The line shown while the centralizer of `chosen` is computed.
shell::ReportLine CentralizerCalculatingLine(const shell::Context& ctx, tables::Group group,
                                      const shell::ChosenSet& chosen);

/// The texts and line ends of the centralizer report for `chosen` and its identification.
shell::ReportForm CentralizerReportForm(const shell::Context& ctx, tables::Group group, const shell::ChosenSet& chosen,
                                 const core::Identification& identification);

}  // namespace ico::features::centralizers
