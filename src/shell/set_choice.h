#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "shell/context.h"
#include "shell/paged_screen.h"
#include "tables/element.h"

namespace ico::shell {

/// The kinds of set whose centralizer or normalizer the student can ask for.
enum class SetKind { kElement, kSubset, kSubgroup };

/// The set the computation runs on, with what its report names.
struct ChosenSet {
  SetKind kind = SetKind::kElement;
  std::vector<tables::Element> elements;  // in the order the computation tests them
  tables::Element element = 0;            // kElement: the chosen element
  tables::SubgroupEntry entry = 0;        // kSubgroup: the chosen subgroup entry
};

/// The ends of the question headings that name what is computed.
struct SetQuestionTexts {
  std::string_view element_heading_end;   // after " CHOOSE THE ELEMENT OF THE POINT GROUP " G
  std::string_view subgroup_heading_end;  // after " CHOOSE THE SUBGROUP OF " G
};

/// Asks the question of `kind` and returns the set.
ChosenSet AskForSet(shell::Context& ctx, tables::Group group, SetKind kind,
                    const SetQuestionTexts& texts);

/// Lists the elements of point group `group` as "k) symbol" in print zones on `paged`, leaving
/// out every element of `left_out` (neither printed nor followed by the row test).
void WriteElementChoices(shell::PagedScreen& paged, const shell::Context& ctx, tables::Group group,
                         std::span<const tables::Element> left_out = {});

/// SelectElement: below the caller's heading, lists the elements, writes the prompt line and
/// reads a number until it is one of 1..order; returns that element.
tables::Element SelectElement(shell::Context& ctx, tables::Group group);

/// BuildArbitrarySubset: lets the student build a subset of point group `group` element by
/// element and returns it in the order of entry once "N" is answered. The number 0 at an
/// additional element starts over; there is no way back to the caller's menu.
std::vector<tables::Element> BuildArbitrarySubset(shell::Context& ctx, tables::Group group);

}  // namespace ico::shell
