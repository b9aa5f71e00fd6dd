/*
 * Shows a title screen, prepares the matrices and vertex permutations at the first entry only,
 * then lets the student choose between screen and printer listings until key 3 ends the feature.
 * The computed tables are members of the feature object, so a later entry goes from title to menu
 * without recalculating. Both listings take the same data and come back to the menu when done.
 */
#include "features/vectorrep/vectorrep.h"

#include "features/vectorrep/listings.h"
#include "shell/dialogs.h"
#include "shell/output_habits.h"

namespace ico::features::vectorrep {
namespace {

void TitleScreen(shell::Context& ctx) {
  // clang-format off
  shell::WriteMenu(
      ctx, {
          "",
          "",
          "                        CALCULATION OF",
          "",
          "                  THE VECTOR MATRIX REPRESENTATION",
          "                     OF THE ELEMENTS OF THE",
          "                        ICOSAHEDRAL GROUP",
          "                                _ _",
          "                            2/M 3 5 (Ih)",
          "",
          "                               AND",
          "",
          "                 THE PERMUTATIONS OF THE VERTICES",
          "                      OF THE ICOSAHEDRON",
          "",
          "",
          "",
          " press any key to begin ",
      });
  // clang-format on
}

// The count is redrawn in place and shown at once, so the student sees the work progress.
core::Countdown ShowCountdownAt(shell::Context& ctx, int column) {
  // The returned function keeps a reference to the context, so it must not outlive it; here it is
  // passed straight into a calculation. Row 5 is free because two empty lines and the heading end
  // on row 3.
  return [&ctx, column](int remaining) {
    platform::Screen& screen = ctx.screen();
    screen.Locate(5, column);
    // The trailing blank that Number writes wipes the old last digit when the count shrinks: at
    // column 2, going from 100 to 99 puts a blank over the final 0 in column 5.
    screen.Number(remaining);
    screen.LineEnd();
    ctx.console.Present();
  };
}

void DrawTypePrintMenu(shell::Context& ctx) {
  // clang-format off
  shell::WriteMenu(ctx, {
      "",
      "",
      "                            TYPE/PRINT MENU",
      "",
      "1) TYPE THE VECTOR REP AND PERMUTATIONS OF VERTICES TO THE SCREEN",
      "",
      "2) PRINT THE VECTOR REP AND PERMUTATION OF VERTICES TO THE PRINTER",
      "",
      "3) RETURN TO MAIN MENU",
      "",
      "",
      "",
      "",
      " press 1, 2, or 3",
  });
  // clang-format on
}

// Keys other than 1, 2 and 3 are passed over silently: this menu never beeps.
char ReadTypePrintKey(shell::Context& ctx) {
  for (;;) {
    const platform::Key key = shell::WaitAnyKey(ctx);
    // Function and cursor keys fail all three tests too, since Is() matches ordinary characters
    // only.
    if (key.Is('1') || key.Is('2') || key.Is('3')) return key.character;
  }
}

enum class Step { kMenu, kScreenListing, kPrinterListing, kMainMenu };

}  // namespace

void VectorRepresentation::Build(shell::Context& ctx) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.EmptyLines(2);
  screen.Line(" CALCULATING VECTOR MATRIX REPRESENTATION");
  matrices_ = core::BuildMatrices(ShowCountdownAt(ctx, 2));
  vertices_ = core::BuildIcosahedronVertices();

  screen.Clear();
  screen.EmptyLines(2);
  screen.Line("CALCULATING PERMUTATIONS OF THE VERTICES");
  // Needs both members filled above: each vertex is multiplied by each matrix and the image looked
  // up among the same vertices.
  permutations_ = core::ComputePermutations(matrices_, vertices_, ShowCountdownAt(ctx, 1));
}

void VectorRepresentation::operator()(shell::Context& ctx) {
  TitleScreen(ctx);
  shell::WaitAnyKey(ctx);
  ++representation_ready_;
  // The count is raised before the test, so it is 1 at the first entry only; at 2 and beyond the
  // stored tables are used again.
  if (representation_ready_ == 1) Build(ctx);

  const RepresentationData data{ctx.tables, matrices_, permutations_};
  Step step = Step::kMenu;
  while (step != Step::kMainMenu) {
    switch (step) {
      case Step::kMenu:
        DrawTypePrintMenu(ctx);
        switch (ReadTypePrintKey(ctx)) {
          case '1': step = Step::kScreenListing; break;
          case '2': step = Step::kPrinterListing; break;
          // Only '3' arrives here, because the key reader lets nothing else through.
          default: step = Step::kMainMenu; break;
        }
        break;
      case Step::kScreenListing:
        ScreenListing(ctx, data);
        step = Step::kMenu;
        break;
      case Step::kPrinterListing:
        PrinterListing(ctx, data);
        step = Step::kMenu;
        break;
      case Step::kMainMenu: break;
    }
  }
}

}  // namespace ico::features::vectorrep
