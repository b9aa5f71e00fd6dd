#pragma once

#include "shell/chosen_set.h"
#include "core/identify_subgroup.h"
#include "shell/result_report.h"

namespace ico::features::normalizers {

/// The line shown while the normalizer of `chosen` is computed.
shell::ReportLine NormalizerCalculatingLine(const shell::Context& ctx, tables::Group group,
                                                   const shell::ChosenSet& chosen);

/// The texts and line ends of the normalizer report for `chosen` (an element, a subset or a
/// subgroup) and its identification.
shell::ReportForm NormalizerReportForm(const shell::Context& ctx, tables::Group group,
                                              const shell::ChosenSet& chosen,
                                              const core::Identification& identification);

}  // namespace ico::features::normalizers
