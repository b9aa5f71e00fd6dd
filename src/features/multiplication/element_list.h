#pragma once

#include <vector>

#include "shell/context.h"

namespace ico::features::multiplication {

enum class Factor { kFirst, kSecond };

/// One page of the element list: lines k = first_k..last_k, each beside element k + offset.
struct ElementListPage {
  int empty_lines_before = 0;  // written after the pause that opens the page
  int first_k = 0;
  int last_k = 0;
  int offset = 0;
};

/// The pages of the list for a factor of group 1 or 2, and the empty lines between the list
/// and the instruction line.
struct ElementListPlan {
  std::vector<ElementListPage> pages;
  int empty_lines_after = 0;
};

ElementListPlan ElementListPlanFor(tables::Group group, Factor factor);

/// Writes the element list in `notation`, pausing between its pages.
void WriteElementList(shell::Context& ctx, const ElementListPlan& plan, tables::Notation notation);

}  // namespace ico::features::multiplication
