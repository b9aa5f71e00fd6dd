#pragma once

#include "features/centralizers/chosen_set.h"
#include "features/centralizers/identify_subgroup.h"
#include "features/centralizers/result_report.h"

namespace ico::features::centralizers {

/// The line shown while the centralizer of `chosen` is computed.
ReportLine CentralizerCalculatingLine(const shell::Context& ctx, int group,
                                      const ChosenSet& chosen);

/// The texts and line ends of the centralizer report for `chosen` and its identification.
ReportForm CentralizerReportForm(const shell::Context& ctx, int group, const ChosenSet& chosen,
                                 const Identification& identification);

}  // namespace ico::features::centralizers
