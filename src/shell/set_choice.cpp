/*
 * Turns the student's answers on the screen into the set of elements that a centralizer or
 * normalizer computation runs on. AskForSet picks one of three dialogs by kind and puts the result
 * into a ChosenSet, whose element list is filled in each case. The element dialog and the subset
 * builder share one numbered list, written through a PagedScreen, and the number typed is itself
 * the element's value. The subset builder loops through its questions until the student declines
 * to add more, carrying the subset from screen to screen.
 */
#include "shell/set_choice.h"

#include <algorithm>
#include <optional>
#include <string>

#include "shell/dialogs.h"
#include "shell/number_entry.h"
#include "shell/output_habits.h"

namespace ico::shell {

namespace {

// Clears the screen and writes the heading first, because SelectElement lists below whatever
// already stands there and does not clear.
tables::Element AskForElement(shell::Context& ctx, tables::Group group,
                              const SetQuestionTexts& texts) {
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

tables::SubgroupEntry AskForSubgroup(shell::Context& ctx, tables::Group group,
                                     const SetQuestionTexts& texts) {
  // The dialog takes whole heading lines; this one starts a cleared screen and fits in a row.
  std::string first = " CHOOSE THE SUBGROUP OF ";
  first += ctx.GroupName(group);
  first += texts.subgroup_heading_end;
  return shell::ChooseSubgroup(ctx, {first, "                          WANT TO DETERMINE"}, group,
                               shell::NumberedListSettings{});
}

}  // namespace

ChosenSet AskForSet(shell::Context& ctx, tables::Group group, SetKind kind,
                    const SetQuestionTexts& texts) {
  ChosenSet chosen;
  chosen.kind = kind;
  switch (kind) {
    case SetKind::kElement:
      chosen.element = AskForElement(ctx, group, texts);
      // A single element becomes a set of one, so the computation can read `elements` whatever the
      // kind.
      chosen.elements = {chosen.element};
      break;
    case SetKind::kSubset: chosen.elements = BuildArbitrarySubset(ctx, group); break;
    case SetKind::kSubgroup: {
      chosen.entry = AskForSubgroup(ctx, group, texts);
      const auto stored = ctx.tables.SubgroupElements(chosen.entry);
      // Copies the table's elements, so the chosen set owns its list as it does for the other
      // kinds.
      chosen.elements.assign(stored.begin(), stored.end());
      break;
    }
  }
  return chosen;
}

namespace {
constexpr PageSettings kElementChoicePages{.row_limit = 21, .line_end_first = false};
}  // namespace

// The caller supplies `paged` and goes on to call Close on it, so the list and its closing lines
// follow the same paging rules.
void WriteElementChoices(shell::PagedScreen& paged, const shell::Context& ctx, tables::Group group,
                         std::span<const tables::Element> left_out) {
  // Elements are numbered from 1, so the loop includes the group order. A left-out element keeps
  // its number: with 2 left out, the list runs 1, 3, 4, and the number typed still needs no
  // translation.
  for (int k = 1; k <= ctx.tables.GroupOrder(group); ++k) {
    const auto element = static_cast<tables::Element>(k);
    if (std::find(left_out.begin(), left_out.end(), element) != left_out.end()) continue;
    paged.Number(k);
    paged.Text(") ");
    paged.Text(ctx.Symbol(element));
    paged.Zone();
    paged.EndOfItem();
  }
}

tables::Element SelectElement(shell::Context& ctx, tables::Group group) {
  const int order = ctx.tables.GroupOrder(group);
  PagedScreen paged(ctx, kElementChoicePages);
  WriteElementChoices(paged, ctx, group);
  // Close is also given the entry prompt, which ReadNumberInRange writes only afterwards; without
  // it the room kept below the list would not count those characters.
  paged.Close(
      [order](platform::Output& out) {
        out.LineEnd();
        out.Text("choose 1 - ");
        out.Number(order);
        out.Text(" and press return");
        out.LineEnd();
      },
      kEntryPrompt);
  return static_cast<tables::Element>(shell::ReadNumberInRange(ctx, order));
}

namespace {

// The normal path goes from kFirstElement to kQuestion, then alternates between kAdditionalElement
// and kQuestion. A typed 0 leads back to kFirstElement, and a "no" at kQuestion ends the loop.
enum class Step { kFirstElement, kQuestion, kAdditionalElement };

constexpr std::string_view kAddQuestion =
    "DO YOU WISH TO ADD ADDITIONAL ELEMENTS TO THIS ARBITRARY SUBSET?";

// The line that shows the subset so far: one element is named on its own, more as a list.
void WriteSubset(shell::Context& ctx, const std::vector<tables::Element>& subset) {
  platform::Screen& screen = ctx.screen();
  if (subset.size() == 1) {
    screen.Text("THE ARBITRARY SUBSET CONTAINS THE ELEMENT ");
    screen.Text(ctx.Symbol(subset.front()));
  } else {
    screen.Text(" THE ARBITRARY SUBSET CONTAINS THE ELEMENTS ");
    WriteSymbols(screen, ctx.names(), subset, " ");
  }
  screen.LineEnd();
}

tables::Element ChooseFirstElement(shell::Context& ctx, tables::Group group) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.LineEnd();
  screen.Text("           CHOOSE AN ELEMENT OF THE POINT GROUP ");
  screen.Text(ctx.GroupName(group));
  screen.LineEnd();
  screen.EmptyLines(2);
  return SelectElement(ctx, group);
}

bool AskToAddMore(shell::Context& ctx, const std::vector<tables::Element>& subset) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.LineEnd();
  WriteSubset(ctx, subset);
  screen.EmptyLines(subset.size() == 1 ? 1 : 2);
  // Yes asks for another element.
  return AskYesNo(ctx, {kAddQuestion, ""});
}

void WriteAdditionalElementScreen(shell::Context& ctx, tables::Group group,
                                  const std::vector<tables::Element>& subset) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.LineEnd();
  WriteSubset(ctx, subset);
  if (subset.size() == 1) screen.LineEnd();
  screen.Text("       CHOOSE AN ADDITIONAL ELEMENT OF THE POINT GROUP ");
  screen.Text(ctx.GroupName(group));
  screen.LineEnd();
  screen.EmptyLines(2);
  PagedScreen paged(ctx, kElementChoicePages);
  WriteElementChoices(paged, ctx, group, subset);
  // Six closing lines and the entry's "? " below the list could push its last page, or the
  // subset line above it, off the top unread: the list then ends its page before them.
  paged.Close(
      [](platform::Output& out) {
        out.LineEnd();
        out.Line("choose the number of the element to be added to the arbitrary subset");
        out.Line("                        and press return");
        out.LineEnd();
        out.Line("or 0 to redefine arbitrary subset");
        out.LineEnd();
      },
      kEntryPrompt);
}

/// What the student typed at an additional element.
struct AdditionalChoice {
  bool start_over = false;
  // Empty exactly when `start_over` is set.
  std::optional<tables::Element> element;  // a valid number, possibly already in the subset
};

AdditionalChoice ReadAdditionalChoice(shell::Context& ctx, tables::Group group) {
  const int order = ctx.tables.GroupOrder(group);
  // A line that spells no number counts as 0 here, which lies below the range 1..order and so
  // never matches. Fractions fail too: "4.0" gives 4, "4.5" nothing.
  const auto element = [order](std::optional<float> typed) {
    return shell::MatchWholeNumber(typed.value_or(0.0f), order);
  };
  // Only a typed 0 throws the subset away: an empty line or a slip onto the letters, which
  // spell no number, is refused like any other invalid entry.
  const std::optional<float> typed = shell::ReadNumberUntil(
      ctx, [&](std::optional<float> t) { return t == 0.0f || element(t).has_value(); });
  // Zero must be handled before the last return, which dereferences the match: the accepted
  // entries are 0 or a whole number in 1..order, and only the latter has a match.
  if (typed == 0.0f) return {.start_over = true, .element = std::nullopt};
  return {.start_over = false, .element = static_cast<tables::Element>(*element(typed))};
}

}  // namespace

std::vector<tables::Element> BuildArbitrarySubset(shell::Context& ctx, tables::Group group) {
  std::vector<tables::Element> subset;
  subset.reserve(static_cast<std::size_t>(ctx.tables.GroupOrder(group)));
  Step step = Step::kFirstElement;
  for (;;) {
    switch (step) {
      case Step::kFirstElement:
        // Replaces the whole content with the one element, so a restart keeps nothing of the
        // earlier subset.
        subset.assign(1, ChooseFirstElement(ctx, group));
        step = Step::kQuestion;
        break;
      case Step::kQuestion:
        if (!AskToAddMore(ctx, subset)) return subset;
        step = Step::kAdditionalElement;
        break;
      case Step::kAdditionalElement: {
        WriteAdditionalElementScreen(ctx, group, subset);
        const AdditionalChoice choice = ReadAdditionalChoice(ctx, group);
        if (choice.start_over) {
          subset.clear();
          step = Step::kFirstElement;
        } else if (std::find(subset.begin(), subset.end(), *choice.element) != subset.end()) {
          ctx.screen().Line(" this element is already in the arbitrary subset");
          ctx.console.Pause();
        } else {
          subset.push_back(*choice.element);
          step = Step::kQuestion;
        }
        break;
      }
    }
  }
}

}  // namespace ico::shell
