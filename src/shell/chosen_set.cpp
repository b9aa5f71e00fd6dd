/*
 * Asks the user for an element, a subset or a subgroup and returns the answer as a ChosenSet.
 * AskForSet picks the dialog by kind, and each branch fills the elements list, so a caller can
 * work from that list whatever the kind. The element and entry fields keep their default 0 unless
 * their own kind was asked for.
 */
#include "shell/chosen_set.h"

#include <string>

#include "shell/select_element.h"
#include "shell/subset_builder.h"
#include "shell/dialogs.h"

namespace ico::shell {

namespace {

tables::Element AskForElement(shell::Context& ctx, tables::Group group, const SetQuestionTexts& texts) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.LineEnd();
  screen.Text(" CHOOSE THE ELEMENT OF THE POINT GROUP ");
  screen.Text(ctx.GroupName(group));
  screen.Text(texts.element_heading_end);
  screen.LineEnd();
  screen.Line("                   YOU WANT TO CALCULATE");
  screen.EmptyLines(2);
  return SelectElement(ctx, group);
}

int AskForSubgroup(shell::Context& ctx, tables::Group group, const SetQuestionTexts& texts) {
  // The dialog takes whole heading lines; this one starts a cleared screen and fits in a row.
  std::string first = " CHOOSE THE SUBGROUP OF ";
  first += ctx.GroupName(group);
  first += texts.subgroup_heading_end;
  const int j = shell::ChooseSubgroup(ctx, {first, "                          WANT TO DETERMINE"},
                                      group, shell::NumberedListSettings{});
  // The dialog's answer j is numbered within this group; the lookup turns it into the entry that
  // SubgroupElements takes.
  return ctx.tables.GroupSubgroup(group, j);
}

}  // namespace

ChosenSet AskForSet(shell::Context& ctx, tables::Group group, SetKind kind, const SetQuestionTexts& texts) {
  ChosenSet chosen;
  chosen.kind = kind;
  switch (kind) {
    case SetKind::kElement:
      chosen.element = AskForElement(ctx, group, texts);
      chosen.elements = {chosen.element};
      break;
    case SetKind::kSubset:
      chosen.elements = BuildArbitrarySubset(ctx, group);
      break;
    case SetKind::kSubgroup: {
      chosen.entry = AskForSubgroup(ctx, group, texts);
      const auto stored = ctx.tables.SubgroupElements(chosen.entry);
      // Copied into the vector, so the result holds its own elements.
      chosen.elements.assign(stored.begin(), stored.end());
      break;
    }
  }
  return chosen;
}

}  // namespace ico::shell
