/*
 * Writes the finished conjugate tables to the screen: a heading and a rule, then three lines for
 * each conjugate, with a page test after each. It computes nothing itself and leaves the screen
 * cleared after the last key.
 */
#include <span>
#include <string>

#include "features/conjugates/conjugate_listing.h"
#include "shell/output_habits.h"

namespace ico::features::conjugates {

namespace {

constexpr shell::PageSettings kPage{.row_limit = 20, .line_end_first = false};

// Each symbol and its blank are separate items, so a symbol is never split at the right edge.
void WriteSymbols(shell::Context& ctx, std::span<const tables::Element> elements) {
  platform::Screen& screen = ctx.screen();
  for (tables::Element e : elements) {
    screen.Text(ctx.Symbol(e));
    screen.Text(" ");
  }
}

}  // namespace

void ShowConjugates(shell::Context& ctx, tables::Group group, int entry, const core::ConjugateWork& work) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.EmptyLines(2);
  screen.Text("                  POINT GROUP = ");
  screen.Text(ctx.GroupName(group));
  screen.LineEnd();
  screen.LineEnd();
  screen.Text("                     SUBGROUP = ");
  screen.Text(ctx.SubgroupName(entry));
  screen.LineEnd();
  screen.Line(std::string(72, '-'));
  screen.LineEnd();

  for (int c = 1; c <= work.n(); ++c) {
    const bool first = c == 1;
    // Both labels are 20 characters wide, so the names start in column 21 in either case.
    screen.Text(first ? "          SUBGROUP: " : "CONJUGATE SUBGROUP: ");
    const int name = work.ConjugateName(c);
    // Entry 0 means that no subgroup entry matched; the label then stands alone and 0 is never
    // looked up.
    screen.Text(name == 0 ? std::string_view{} : ctx.SubgroupName(name));
    screen.LineEnd();

    screen.Text(first ? "          ELEMENTS OF SUBGROUP: " : "ELEMENTS OF CONJUGATE SUBGROUP: ");
    WriteSymbols(ctx, work.ConjugateRow(c));
    screen.LineEnd();

    screen.Text("CONJUGATING ELEMENTS: ");
    WriteSymbols(ctx, work.ConjugatorRow(c));
    screen.LineEnd();

    // Tested once the three lines are complete and before the gap, so a prompt comes between
    // conjugates, not within one.
    shell::PagePrompt(ctx, kPage);
    screen.EmptyLines(2);
  }

  screen.EmptyLines(2);
  screen.Text("press any key to continue");
  shell::WaitAnyKey(ctx);
  screen.Clear();
}

}  // namespace ico::features::conjugates
