#include "features/multiplication/product_screens.h"

#include <optional>
#include <string>

#include "features/multiplication/element_list.h"
#include "shell/dialogs.h"
#include "shell/number_entry.h"

namespace ico::features::multiplication {
namespace {

// ElementChoiceMode: the elements are chosen off a list typed on the screen, or off a list
// printed out earlier, so none is shown.
enum class ElementChoiceMode { kTypedList, kPrintedList };

// The calculator's own settings; the global notation is neither read nor changed.
struct ProductSettings {
  tables::Notation product_notation = tables::Notation::kInternational;
  ElementChoiceMode choice_mode = ElementChoiceMode::kTypedList;
};

tables::Notation Other(tables::Notation notation) {
  return notation == tables::Notation::kInternational ? tables::Notation::kSchoenflies
                                                      : tables::Notation::kInternational;
}

ElementChoiceMode Other(ElementChoiceMode mode) {
  return mode == ElementChoiceMode::kTypedList ? ElementChoiceMode::kPrintedList
                                               : ElementChoiceMode::kTypedList;
}

// Entries 2 and 3 name the change their key would make, so their wording follows the current
// settings. Clearing the screen is left to the caller.
void WriteGroupBody(platform::Screen& screen, tables::Group group,
                    const ProductSettings& settings) {
  const bool typed = settings.choice_mode == ElementChoiceMode::kTypedList;
  screen.EmptyLines(3);
  screen.Line(group == tables::Group::kI
                  ? " CALCULATION OF PRODUCTS FOR THE ICOSAHEDRAL GROUP 235"
                  : " CALCULATION OF PRODUCTS FOR THE ICOSAHEDRAL GROUP 2/M3-5- (Ih)");
  screen.LineEnd();
  screen.Line(" 1) CHOOSE THE ELEMENTS WHOSE PRODUCT YOU WISH TO CALCULATE");
  screen.Line(typed ? "    FROM LIST OF ELEMENTS TYPED ON SCREEN"
                    : "    FROM LIST OF ELEMENTS PREVIOUSLY PRINTED OUT");
  screen.LineEnd();
  screen.Line(settings.product_notation == tables::Notation::kInternational
                  ? " 2) CHANGE FROM INTERNATIONAL TO SCHONFLIES NOTATION"
                  : " 2) CHANGE FROM SCHONFLIES TO INTERNATIONAL NOTATION");
  screen.LineEnd();
  if (typed) {
    screen.Line(" 3) CHANGE FROM CHOOSING ELEMENTS OFF OF LIST ON THE SCREEN");
    screen.Line("    TO CHOOSING FROM LIST OF ELEMENTS PREVIOUSLY PRINTED OUT.");
  } else {
    screen.Line(" 3) CHANGE FROM CHOOSING ELEMENTS OFF OF LIST PREVIOUSLY PRINTED");
    screen.Line("    OUT TO CHOOSING FROM LIST TYPED ON SCREEN");
  }
  screen.LineEnd();
  screen.Line(" M) RETURN TO MULTIPLICATION MENU");
  screen.LineEnd();
  screen.Line(" P) RETURN TO PRODUCT MENU");
  screen.LineEnd();
  screen.Line(" R) RETURN TO MAIN MENU");
  screen.EmptyLines(2);
  screen.Line(" KEY IN 1, 2, 3, M, P, OR R");
}

// A factor is any element of the group; anything else beeps and is read again on the next
// row, the instruction line left standing above.
int ChooseFactor(shell::Context& ctx, tables::Group group, Factor factor,
                 const ProductSettings& settings) {
  const bool first = factor == Factor::kFirst;
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.Line(first ? "                        CHOOSE FIRST ELEMENT OF THE PRODUCT"
                    : "                        CHOOSE SECOND ELEMENT OF THE PRODUCT");
  if (settings.choice_mode == ElementChoiceMode::kTypedList) {
    // The plan depends on the factor as well as the group, and it also gives the spacing below the
    // list, so one plan must serve both uses.
    const ElementListPlan plan = ElementListPlanFor(group, factor);
    WriteElementList(ctx, plan, settings.product_notation);
    screen.EmptyLines(plan.empty_lines_after);
  } else {
    screen.LineEnd();
  }
  screen.Line(first ? " INKEY THE NUMBER OF THE FIRST ELEMENT AND THEN PRESS RETURN"
                    : " INKEY THE NUMBER OF THE SECOND ELEMENT AND THEN PRESS RETURN");
  return shell::ReadNumberInRange(ctx, ctx.tables.GroupOrder(group));
}

void ShowProduct(shell::Context& ctx, int first_factor, int second_factor,
                 tables::Notation notation) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.Text(" THE PRODUCT OF ");
  screen.Text(ctx.tables.Symbol(notation, first_factor));
  screen.Text(" TIMES ");
  screen.Text(ctx.tables.Symbol(notation, second_factor));
  screen.Text(" = ");
  // The order of the factors matters because these groups are not commutative: the first factor
  // goes first. The number found is then turned into a symbol in the same notation as the factors.
  screen.Text(ctx.tables.Symbol(notation, ctx.tables.Product(first_factor, second_factor)));
  screen.LineEnd();
  // The rule separates the result from the menu body that ProductCalculator writes below it next.
  screen.Line(" " + std::string(77, '-'));
}

}  // namespace

Step ShowProductMenu(shell::Context& ctx) {
  shell::WriteMenu(ctx,
                   {
                       "",
                       "",
                       "",
                       "                              PRODUCT MENU",
                       "",
                       "",
                       "  CALCULATION OF THE PRODUCT OF TWO ELEMENTS OF THE ICOSAHEDRAL GROUPS",
                       "",
                       "",
                       "          WHICH ICOSAHEDRAL GROUP DO YOU WISH TO CONSIDER?",
                       "",
                       "                        1) 235 (I)",
                       "",
                       "                        2) 2/M3-5- (Ih)",
                       "",
                       "              OTHER OPTIONS",
                       "",
                       "                        M) RETURN TO MULTIPLICATION MENU",
                       "",
                       "                        R) RETURN TO MAIN MENU",
                       "",
                       "",
                       " KEY IN 1, 2, M, OR R",
                   });
  switch (shell::ReadMenuKey(ctx, "12MmRr")) {
    case '1': return Step::kProductOfI;
    case '2': return Step::kProductOfIh;
    case 'M':
    case 'm': return Step::kMultiplicationMenu;
    default: return Step::kMainMenu;
  }
}

Step ProductCalculator(shell::Context& ctx, tables::Group group) {
  ProductSettings settings;
  bool clear = true;  // after a product the body goes below the result instead
  // Every pass writes the menu again, because the settings may have changed; only the return
  // statements leave the loop.
  for (;;) {
    if (clear) ctx.screen().Clear();
    WriteGroupBody(ctx.screen(), group, settings);
    // Set back on every pass, so a result stays for one menu only: after a product, key 2 or 3
    // brings the menu back on a cleared screen.
    clear = true;
    switch (shell::ReadMenuKey(ctx, "123MmPpRr")) {
      case '1': {
        // Two statements fix the order of the prompts; as arguments of one call, C++ could
        // evaluate the second factor first.
        const int first_factor = ChooseFactor(ctx, group, Factor::kFirst, settings);
        const int second_factor = ChooseFactor(ctx, group, Factor::kSecond, settings);
        ShowProduct(ctx, first_factor, second_factor, settings.product_notation);
        clear = false;
        break;
      }
      // The next pass shows the menu with the opposite wording, and the new notation also applies
      // to the typed element lists.
      case '2': settings.product_notation = Other(settings.product_notation); break;
      case '3': settings.choice_mode = Other(settings.choice_mode); break;
      case 'P':
      case 'p': return Step::kProductMenu;
      case 'M':
      case 'm': return Step::kMultiplicationMenu;
      default: return Step::kMainMenu;
    }
  }
}

}  // namespace ico::features::multiplication
