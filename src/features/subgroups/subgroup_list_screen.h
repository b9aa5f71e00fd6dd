#pragma once

#include "shell/context.h"

namespace ico::features::subgroups {

/// Where a screen listing sends the student when its last key is read.
enum class AfterList { kGoOn, kMainMenu };

/// The names of the subgroups of point group `group` on a cleared screen in print zones,
/// paging at row 21, then "press any key to continue"; "M" or "m" there asks for the main menu.
AfterList SubgroupListScreen(shell::Context& ctx, tables::Group group);

}  // namespace ico::features::subgroups
