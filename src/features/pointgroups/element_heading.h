#pragma once

#include "platform/output.h"
#include "shell/context.h"

namespace ico::features::pointgroups {

/// The heading line of an element list, the same on the screen and the printer:
/// " ELEMENTS OF THE POINT GROUP NUMBER ", g, " THE POINT GROUP ", the name of g.
void WriteElementHeading(platform::Output& out, const shell::Context& ctx, tables::Group group);

}  // namespace ico::features::pointgroups
