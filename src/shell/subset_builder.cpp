/*
 * Lets the student build an arbitrary subset of a point group one element at a time. A loop over
 * four steps alternates between choosing an element and asking whether to add another, and it ends
 * when either question is answered with No. The vector in BuildArbitrarySubset is the only thing
 * carried from step to step; the screen functions read it and draw from a cleared screen. Typed
 * numbers are positions in the group, which GroupElement turns into elements.
 */
#include "shell/subset_builder.h"

#include <algorithm>
#include <optional>

#include "shell/select_element.h"
#include "shell/dialogs.h"
#include "shell/number_entry.h"

namespace ico::shell {

namespace {

// The question has two steps because its wording differs: the first names a single element, the
// later one lists several. The later step is reached only through a push_back, so the subset then
// has at least two elements.
enum class Step { kFirstElement, kFirstQuestion, kAdditionalElement, kLaterQuestion };

constexpr std::string_view kAddQuestion =
    "DO YOU WISH TO ADD ADDITIONAL ELEMENTS TO THIS ARBITRARY SUBSET?";

void WriteSymbolsWithBlanks(shell::Context& ctx, const std::vector<tables::Element>& subset) {
  for (const tables::Element element : subset) {
    ctx.screen().Text(ctx.Symbol(element));
    ctx.screen().Text(" ");
  }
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

bool AskFirstQuestion(shell::Context& ctx, tables::Element element) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.LineEnd();
  screen.Text("THE ARBITRARY SUBSET CONTAINS THE ELEMENT ");
  screen.Text(ctx.Symbol(element));
  screen.LineEnd();
  screen.LineEnd();
  // Yes asks for another element.
  return AskYesNo(ctx, {kAddQuestion, ""});
}

bool AskLaterQuestion(shell::Context& ctx, const std::vector<tables::Element>& subset) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.LineEnd();
  screen.Text(" THE ARBITRARY SUBSET CONTAINS THE ELEMENTS ");
  WriteSymbolsWithBlanks(ctx, subset);
  screen.LineEnd();
  screen.EmptyLines(2);
  // Yes asks for another element.
  return AskYesNo(ctx, {kAddQuestion, ""});
}

void WriteAdditionalElementScreen(shell::Context& ctx, tables::Group group,
                                  const std::vector<tables::Element>& subset) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.LineEnd();
  if (subset.size() == 1) {
    screen.Text("THE ARBITRARY SUBSET CONTAINS THE ELEMENT ");
    screen.Text(ctx.Symbol(subset.front()));
    screen.LineEnd();
    screen.LineEnd();
  } else {
    screen.Text(" THE ARBITRARY SUBSET CONTAINS THE ELEMENTS ");
    WriteSymbolsWithBlanks(ctx, subset);
    screen.LineEnd();
  }
  screen.Text("       CHOOSE AN ADDITIONAL ELEMENT OF THE POINT GROUP ");
  screen.Text(ctx.GroupName(group));
  screen.LineEnd();
  screen.EmptyLines(2);
  // Elements already chosen are not listed, yet the others keep their numbers and a hidden number
  // can still be typed; the caller checks for that.
  WriteElementChoices(ctx, group, subset);
  screen.LineEnd();
  screen.Line("choose the number of the element to be added to the arbitrary subset");
  screen.Line("                        and press return");
  screen.LineEnd();
  screen.Line("or 0 to redefine arbitrary subset");
  screen.LineEnd();
}

/// What the student typed at an additional element.
struct AdditionalChoice {
  bool start_over = false;
  std::optional<tables::Element> element;  // a valid number, possibly already in the subset
};

AdditionalChoice ReadAdditionalChoice(shell::Context& ctx, tables::Group group) {
  const int order = ctx.tables.GroupOrder(group);
  for (;;) {
    const float typed = shell::ReadTypedNumber(ctx);
    // Zero is no position in the group, so it is free to mean a fresh start and is tested before
    // the match. In a group of order 12, 0 starts over, 5 gives the fifth element, and 13 beeps
    // and reads again.
    if (typed == 0.0f) return {.start_over = true, .element = std::nullopt};
    if (const auto k = shell::MatchWholeNumber(typed, order)) {
      return {.start_over = false, .element = ctx.tables.GroupElement(group, *k)};
    }
    ctx.console.Beep();
  }
}

}  // namespace

std::vector<tables::Element> BuildArbitrarySubset(shell::Context& ctx, tables::Group group) {
  std::vector<tables::Element> subset;
  // The subset never holds an element twice, so the order of the group bounds its size and later
  // push_backs need no new memory.
  subset.reserve(static_cast<std::size_t>(ctx.tables.GroupOrder(group)));
  Step step = Step::kFirstElement;
  for (;;) {
    switch (step) {
      case Step::kFirstElement:
        subset.assign(1, ChooseFirstElement(ctx, group));
        step = Step::kFirstQuestion;
        break;
      case Step::kFirstQuestion:
        // The step before has just stored exactly one element, so front() is valid here.
        if (!AskFirstQuestion(ctx, subset.front())) return subset;
        step = Step::kAdditionalElement;
        break;
      case Step::kAdditionalElement: {
        WriteAdditionalElementScreen(ctx, group, subset);
        // Either start_over is true or the element is set, so the dereferences in the branches
        // after the first are valid.
        const AdditionalChoice choice = ReadAdditionalChoice(ctx, group);
        if (choice.start_over) {
          // The first element goes too, and the next pass asks for a new one.
          subset.clear();
          step = Step::kFirstElement;
        } else if (std::find(subset.begin(), subset.end(), *choice.element) != subset.end()) {
          // The step does not change, so after the pause the list is drawn again and another
          // number is read.
          ctx.screen().Line(" this element is already in the arbitrary subset");
          ctx.console.Pause();
        } else {
          // Appending keeps the order of entry, which is the order the caller receives.
          subset.push_back(*choice.element);
          step = Step::kLaterQuestion;
        }
        break;
      }
      case Step::kLaterQuestion:
        if (!AskLaterQuestion(ctx, subset)) return subset;
        step = Step::kAdditionalElement;
        break;
    }
  }
}

}  // namespace ico::shell
