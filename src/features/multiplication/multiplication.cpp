#include "features/multiplication/multiplication.h"

#include "features/multiplication/numbering_scheme.h"
#include "features/multiplication/product_screens.h"
#include "features/multiplication/step.h"
#include "features/multiplication/table_printout.h"
#include "shell/dialogs.h"

namespace ico::features::multiplication {
namespace {

Step ShowMultiplicationMenu(shell::Context& ctx) {
  shell::WriteMenu(ctx, {
                            "",
                            "",
                            "",
                            "                       MULTIPLICATION MENU",
                            "",
                            "",
                            "       1) PRINT OUT THE NUMBERING SCHEME FOR ELEMENTS OF THE",
                            "                      ICOSAHEDRAL GROUPS",
                            "",
                            "       2) PRINT OUT THE MULTIPLICATION TABLES OF THE",
                            "                      ICOSAHEDRAL GROUPS",
                            "",
                            "       3) CALCULATE THE PRODUCT OF TWO ELEMENTS OF THE",
                            "                      ICOSAHEDRAL GROUPS",
                            "",
                            "       R) RETURN TO MAIN MENU",
                            "",
                            "",
                            "",
                            " KEY IN 1, 2, 3, OR R",
                        });
  // R and r take the default branch, so a key added to the string without a case of its own would
  // also leave for the main menu.
  switch (shell::ReadMenuKey(ctx, "123Rr")) {
    case '1': return Step::kNumberingScheme;
    case '2': return Step::kTableMenu;
    case '3': return Step::kProductMenu;
    default: return Step::kMainMenu;
  }
}

Step RunStep(shell::Context& ctx, Step step) {
  // There is no default label, so compilers that check switches over enums can report a step left
  // without a case.
  switch (step) {
    case Step::kMultiplicationMenu: return ShowMultiplicationMenu(ctx);
    case Step::kNumberingScheme: return NumberingSchemePrintout(ctx);
    case Step::kTableMenu: return ShowTableMenu(ctx);
    case Step::kTableOfI: return TablePrintout(ctx, tables::Group::kI);
    case Step::kTableOfIh: return TablePrintout(ctx, tables::Group::kIh);
    case Step::kProductMenu: return ShowProductMenu(ctx);
    case Step::kProductOfI: return ProductCalculator(ctx, tables::Group::kI);
    case Step::kProductOfIh: return ProductCalculator(ctx, tables::Group::kIh);
    // Completes the switch: MultiplicationMenu tests for kMainMenu before it calls RunStep.
    case Step::kMainMenu: break;
  }
  return Step::kMainMenu;
}

}  // namespace

void MultiplicationMenu(shell::Context& ctx) {
  for (Step step = Step::kMultiplicationMenu; step != Step::kMainMenu;) step = RunStep(ctx, step);
}

}  // namespace ico::features::multiplication
