#pragma once

#include "features/centralizers/chosen_set.h"
#include "features/centralizers/identify_subgroup.h"
#include "features/centralizers/result_report.h"

namespace ico::features::normalizers {

/// The line shown while the normalizer of `chosen` is computed.
centralizers::ReportLine NormalizerCalculatingLine(const shell::Context& ctx, int group,
                                                   const centralizers::ChosenSet& chosen);

/// The texts and line ends of the normalizer report for `chosen` (an element, a subset or a
/// subgroup) and its identification.
centralizers::ReportForm NormalizerReportForm(const shell::Context& ctx, int group,
                                              const centralizers::ChosenSet& chosen,
                                              const centralizers::Identification& identification);

}  // namespace ico::features::normalizers
