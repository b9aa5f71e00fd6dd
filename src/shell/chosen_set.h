#pragma once

#include <string_view>
#include <vector>

#include "shell/context.h"
#include "tables/element.h"

namespace ico::shell {

/// The kinds of set whose centralizer or normalizer the student can ask for.
enum class SetKind { kElement, kSubset, kSubgroup };

/// The set the computation runs on, with what its report names.
struct ChosenSet {
  SetKind kind = SetKind::kElement;
  std::vector<tables::Element> elements;  // in the order the computation tests them
  tables::Element element = 0;            // kElement: the chosen element
  int entry = 0;                          // kSubgroup: the chosen subgroup entry
};

/// The ends of the question headings that name what is computed.
struct SetQuestionTexts {
  std::string_view element_heading_end;   // after " CHOOSE THE ELEMENT OF THE POINT GROUP " G
  std::string_view subgroup_heading_end;  // after " CHOOSE THE SUBGROUP OF " G
};

/// Asks the question of `kind` and returns the set.
ChosenSet AskForSet(shell::Context& ctx, tables::Group group, SetKind kind, const SetQuestionTexts& texts);

}  // namespace ico::shell
