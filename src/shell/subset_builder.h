#pragma once

#include <vector>

#include "shell/context.h"
#include "tables/element.h"

namespace ico::shell {

/// BuildArbitrarySubset: lets the student build a subset of point group `group` element by
/// element and returns it in the order of entry once "N" is answered. The number 0 at an
/// additional element starts over; there is no way back to the caller's menu.
std::vector<tables::Element> BuildArbitrarySubset(shell::Context& ctx, tables::Group group);

}  // namespace ico::shell
