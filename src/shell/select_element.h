#pragma once

#include <span>

#include "shell/context.h"
#include "tables/element.h"

namespace ico::shell {

/// Lists the elements of point group `group` as "k) symbol" in print zones, paging at row 21,
/// leaving out every element of `left_out` (neither printed nor followed by the row test).
void WriteElementChoices(shell::Context& ctx, tables::Group group,
                         std::span<const tables::Element> left_out = {});

/// SelectElement: below the caller's heading, lists the elements, writes the prompt line and
/// reads a number until it is one of 1..order; returns that element.
tables::Element SelectElement(shell::Context& ctx, tables::Group group);

}  // namespace ico::shell
