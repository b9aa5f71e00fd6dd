/*
 * Drives the product calculator with scripted keys and typed lines and compares the screens found
 * in the console's snapshots. ShowProductMenu and ProductCalculator are called directly and return
 * the next step; one test goes through MultiplicationMenu to follow the settings from screen to
 * screen. A calculation takes key 1 on the group screen, a number for each factor and a RETURN
 * after each, and its result then stands above the group menu. While the elements are listed on
 * the screen, the list pauses need keys too, so several scripts press 3 first to switch the list
 * off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/multiplication/multiplication.h"
#include "features/multiplication/product_screens.h"
#include "support/headless.h"
#include "support/screen_rows.h"

namespace ico::features::multiplication {
namespace {

using support::ExpectRows;
using support::Placed;
using support::TrimRight;

using support::Headless;

const std::string kFirstHeading = "                        CHOOSE FIRST ELEMENT OF THE PRODUCT";
const std::string kSecondHeading = "                        CHOOSE SECOND ELEMENT OF THE PRODUCT";
const std::string kFirstInstruction =
    " INKEY THE NUMBER OF THE FIRST ELEMENT AND THEN PRESS RETURN";
const std::string kSecondInstruction =
    " INKEY THE NUMBER OF THE SECOND ELEMENT AND THEN PRESS RETURN";
const std::string kResultRule = " " + std::string(77, '-');

// The group screen's body for the given settings (1 international / typed list).
std::vector<std::string> GroupBody(int group, int product_notation, int choice_mode) {
  const bool typed = choice_mode == 1;
  std::vector<std::string> rows = {
      "",
      "",
      "",
      group == 1 ? " CALCULATION OF PRODUCTS FOR THE ICOSAHEDRAL GROUP 235"
                 : " CALCULATION OF PRODUCTS FOR THE ICOSAHEDRAL GROUP 2/M3-5- (Ih)",
      "",
      " 1) CHOOSE THE ELEMENTS WHOSE PRODUCT YOU WISH TO CALCULATE",
      typed ? "    FROM LIST OF ELEMENTS TYPED ON SCREEN"
            : "    FROM LIST OF ELEMENTS PREVIOUSLY PRINTED OUT",
      "",
      product_notation == 1 ? " 2) CHANGE FROM INTERNATIONAL TO SCHONFLIES NOTATION"
                            : " 2) CHANGE FROM SCHONFLIES TO INTERNATIONAL NOTATION",
      "",
      typed ? " 3) CHANGE FROM CHOOSING ELEMENTS OFF OF LIST ON THE SCREEN"
            : " 3) CHANGE FROM CHOOSING ELEMENTS OFF OF LIST PREVIOUSLY PRINTED",
      typed ? "    TO CHOOSING FROM LIST OF ELEMENTS PREVIOUSLY PRINTED OUT."
            : "    OUT TO CHOOSING FROM LIST TYPED ON SCREEN",
      "",
      " M) RETURN TO MULTIPLICATION MENU",
      "",
      " P) RETURN TO PRODUCT MENU",
      "",
      " R) RETURN TO MAIN MENU",
      "",
      "",
      " KEY IN 1, 2, 3, M, P, OR R",
  };
  return rows;
}

// The snapshots taken while the group screen showed a result.
std::vector<platform::Snapshot> ResultScreens(const platform::ScriptedConsole& console) {
  std::vector<platform::Snapshot> results;
  for (const platform::Snapshot& s : console.snapshots()) {
    // On a group screen without a result, row 1 is empty and the title stands on row 4, so the
    // first row is enough to recognize a result.
    if (s.Trimmed(1).starts_with(" THE PRODUCT OF ")) results.push_back(s);
  }
  return results;
}

// The last snapshot whose first row is `heading`: the factor screen as the valid number is
// about to be entered.
platform::Snapshot LastWith(const platform::ScriptedConsole& console, const std::string& heading) {
  // Later matches overwrite earlier ones. If no screen has the heading, a default snapshot is
  // returned and the row comparison in the caller has to catch it.
  platform::Snapshot found;
  for (const platform::Snapshot& s : console.snapshots()) {
    if (s.Trimmed(1) == heading) found = s;
  }
  return found;
}

TEST(ProductTest, ProductMenuScreenAndKeys) {
  struct Case {
    const char* keys;
    Step next;
    int beeps;
  };
  // In xP32 the keys x, P and 3 are refused with a beep each and 2 is accepted. P belongs to the
  // group screen, not to this menu.
  for (const Case& c :
       {Case{"1", Step::kProductOfI, 0}, Case{"xP32", Step::kProductOfIh, 3},
        Case{"M", Step::kMultiplicationMenu, 0}, Case{"m", Step::kMultiplicationMenu, 0},
        Case{"R", Step::kMainMenu, 0}, Case{"r", Step::kMainMenu, 0}}) {
    SCOPED_TRACE(c.keys);
    Headless h;
    h.console.Keys(c.keys);
    EXPECT_EQ(ShowProductMenu(h.ctx), c.next);
    EXPECT_EQ(h.console.beeps(), c.beeps);
    ExpectRows(h.console.last(),
               {"",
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
                ""});
  }
}

TEST(ProductTest, GroupScreenKeysLeaveTheCalculator) {
  struct Case {
    int group;
    const char* keys;
    Step next;
    int beeps;
  };
  for (const Case& c :
       {Case{1, "P", Step::kProductMenu, 0}, Case{2, "xp", Step::kProductMenu, 1},
        Case{1, "M", Step::kMultiplicationMenu, 0}, Case{2, "m", Step::kMultiplicationMenu, 0},
        Case{1, "4R", Step::kMainMenu, 1}, Case{2, "r", Step::kMainMenu, 0}}) {
    SCOPED_TRACE(c.keys);
    Headless h;
    h.console.Keys(c.keys);
    EXPECT_EQ(ProductCalculator(h.ctx, tables::GroupOfNumber(c.group)), c.next);
    EXPECT_EQ(h.console.beeps(), c.beeps);
    // A newly opened group screen starts with international notation and the list on the screen,
    // whichever group is chosen.
    ExpectRows(h.console.last(), GroupBody(c.group, 1, 1));
  }
}

TEST(ProductTest, ThirteenTimesThirteenIsElementTwentyFiveBelowWhichTheMenuStands) {
  Headless h;
  // The list of this group pauses once before a number can be typed, so a blank precedes each 13.
  h.console.Keys("1").Keys(" ").Line("13").Keys(" ").Line("13").Keys("R");
  EXPECT_EQ(ProductCalculator(h.ctx, tables::Group::kI), Step::kMainMenu);
  // Ties the literal text below to the tables: element 13 is 5(1-12) and its square, element 25,
  // is 5(2)(1-12).
  ASSERT_EQ(h.ctx.tables.Product(13, 13), 25);
  std::vector<std::string> expected = {" THE PRODUCT OF 5(1-12) TIMES 5(1-12) = 5(2)(1-12)",
                                       kResultRule};
  const std::vector<std::string> body = GroupBody(1, 1, 1);
  // The result and its rule push the whole menu down by two rows, so its title moves from row 4 to
  // row 6.
  expected.insert(expected.end(), body.begin(), body.end());
  expected.push_back("");
  ExpectRows(h.console.last(), expected);
}

TEST(ProductTest, FactorsInTheOtherOrderGiveTheOtherProduct) {
  const tables::GroupTables& t = support::TestTables();
  // The order of the factors can only be checked with two elements that do not commute.
  ASSERT_NE(t.Product(2, 5), t.Product(5, 2));
  Headless h;
  // Key 3 is pressed once and holds for both calculations, so the second one starts with 1 and its
  // numbers follow without a pause.
  h.console.Keys("3").Keys("1").Line("2").Line("5").Keys("1").Line("5").Line("2").Keys("R");
  EXPECT_EQ(ProductCalculator(h.ctx, tables::Group::kI), Step::kMainMenu);
  const std::vector<platform::Snapshot> results = ResultScreens(h.console);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].Trimmed(1), " THE PRODUCT OF 2(4 5) TIMES 3(1 4 3) = 3(2)(1 6 5)");
  EXPECT_EQ(results[1].Trimmed(1), " THE PRODUCT OF 3(1 4 3) TIMES 2(4 5) = 3(2)(4 9 8)");
  EXPECT_EQ(t.Symbol(tables::Notation::kInternational, t.Product(2, 5)), "3(2)(1 6 5)");
  EXPECT_EQ(t.Symbol(tables::Notation::kInternational, t.Product(5, 2)), "3(2)(4 9 8)");
}

TEST(ProductTest, InvalidFactorsBeepAndAreReadAgainBelowTheInstruction) {
  struct Case {
    int group;
    std::vector<std::string> invalid;
    std::string valid;
    std::string result;  // the product of the valid number and itself
  };
  // The upper limit depends on the group: 61 is refused among 60 elements but is the inversion
  // among 120, where 121 is the first number too high. A fraction such as 7.5 is refused, while
  // 1.0 counts as 1, and text after a leading number is ignored. An empty line is refused as well.
  const Case cases[] = {
      // The identity squared, and the inversion squared, are the identity.
      {1, {"61", "0", "-3", "7.5", "abc", ""}, "1.0", " THE PRODUCT OF 1 TIMES 1 = 1"},
      {2, {"121", "2.5"}, "61", " THE PRODUCT OF 1- TIMES 1- = 1"},
      {1, {"121"}, " 1 and more", " THE PRODUCT OF 1 TIMES 1 = 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.valid);
    Headless h;
    h.console.Keys("3").Keys("1");
    for (const std::string& typed : c.invalid) h.console.Line(typed);
    h.console.Line(c.valid);
    // The wrong entries are typed again for the second factor, because both factors are read under
    // the same rules. That doubles the beeps: six wrong entries in the first case give 12.
    for (const std::string& typed : c.invalid) h.console.Line(typed);
    h.console.Line(c.valid).Keys("R");
    EXPECT_EQ(ProductCalculator(h.ctx, tables::GroupOfNumber(c.group)), Step::kMainMenu);
    EXPECT_EQ(h.console.beeps(), 2 * static_cast<int>(c.invalid.size()));

    for (const auto& [heading, instruction] : {std::pair{kFirstHeading, kFirstInstruction},
                                               std::pair{kSecondHeading, kSecondInstruction}}) {
      std::vector<std::string> rows = {heading, "", instruction};
      // A refused entry stays on the screen and the next question mark appears on the row below
      // it. An empty entry leaves only the question mark once the trailing blank is trimmed.
      for (const std::string& typed : c.invalid) rows.push_back(TrimRight("? " + typed));
      // The number is echoed as it was typed, so the row reads 1.0 and not 1.
      rows.push_back("? " + c.valid);
      rows.push_back("");
      ExpectRows(LastWith(h.console, heading), rows);
    }
    const std::vector<platform::Snapshot> results = ResultScreens(h.console);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Trimmed(1), c.result);
  }
}

TEST(ProductTest, SevenPointZeroIsSeven) {
  Headless h;
  // Multiplying by element 1, the identity, gives the first factor back, so the result shows which
  // element 7.0 was taken for.
  h.console.Keys("3").Keys("1").Line("7.0").Line("1").Keys("R");
  ProductCalculator(h.ctx, tables::Group::kI);
  EXPECT_EQ(h.console.beeps(), 0);
  ASSERT_EQ(ResultScreens(h.console).size(), 1u);
  EXPECT_EQ(ResultScreens(h.console)[0].Trimmed(1), " THE PRODUCT OF 3(2 3 7) TIMES 1 = 3(2 3 7)");
}

TEST(ProductTest, SettingsSurviveProductsAndResetWhenAGroupIsChosenAgain) {
  Headless h;
  h.ctx.notation = tables::Notation::kSchoenflies;  // the calculator ignores the global setting
  h.console.Keys("3");                              // multiplication menu: the product menu
  h.console.Keys("1").Keys("2");                    // group 1, then Schoenflies
  // Key 3 switches to the printed list, so the two numbers follow at once. The first result is
  // therefore expected with both settings at 2.
  h.console.Keys("3").Keys("1").Line("13").Line("13");
  // Keys 3 and 2 switch both settings back before the second calculation, and the list with its
  // pause returns for each factor.
  h.console.Keys("3").Keys("2").Keys("1").Keys(" ").Line("13").Keys(" ").Line("13");
  // Key p goes to the product menu, the first 1 opens the group again and the second 1 starts the
  // calculation.
  h.console.Keys("p").Keys("1").Keys("1").Keys(" ").Line("13").Keys(" ").Line("13");
  h.console.Keys("R");
  MultiplicationMenu(h.ctx);
  EXPECT_EQ(h.console.keys_left(), 0u);
  // Key 2 changes the notation of the calculator only; the setting in the context must come out as
  // it went in.
  EXPECT_EQ(h.ctx.notation, tables::Notation::kSchoenflies);

  const std::vector<platform::Snapshot> results = ResultScreens(h.console);
  // Three calculations give exactly three screens with a result, although keys 3 and 2 are pressed
  // after the first one: changing a setting redraws the group screen without the old result.
  ASSERT_EQ(results.size(), 3u);
  struct Expected {
    std::string result;
    int product_notation, choice_mode;
  };
  const Expected expected[] = {
      {" THE PRODUCT OF C5(1-12) TIMES C5(1-12) = C5(2)(1-12)", 2, 2},
      {" THE PRODUCT OF 5(1-12) TIMES 5(1-12) = 5(2)(1-12)", 1, 1},
      {" THE PRODUCT OF 5(1-12) TIMES 5(1-12) = 5(2)(1-12)", 1, 1},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    std::vector<std::string> rows = {expected[i].result, kResultRule};
    const std::vector<std::string> body =
        GroupBody(1, expected[i].product_notation, expected[i].choice_mode);
    rows.insert(rows.end(), body.begin(), body.end());
    ExpectRows(results[i], rows);
  }
}

// One row of the element list: number k, its symbol, number m, its symbol.
std::string ListLine(int k, int m, int notation) {
  const tables::GroupTables& t = support::TestTables();
  // For k = 1 and m = 21 the row has "1 )" at column 2 and "21 )" at column 44, with the symbols
  // at columns 15 and 57. The numbers are aligned on the left.
  return Placed({{2, std::to_string(k) + " )"},
                 {15, std::string(t.Symbol(support::NotationOf(notation), k))},
                 {44, std::to_string(m) + " )"},
                 {57, std::string(t.Symbol(support::NotationOf(notation), m))}});
}

// The offset is the distance between the two halves of a row. ListLines(1, 20, 20) shows 1 to 20
// beside 21 to 40, and ListLines(41, 50, 10) shows 41 to 50 beside 51 to 60.
std::vector<std::string> ListLines(int first_k, int last_k, int offset, int notation = 1) {
  std::vector<std::string> rows;
  for (int k = first_k; k <= last_k; ++k) rows.push_back(ListLine(k, k + offset, notation));
  return rows;
}

// Puts the parts of a screen one below the other; a heading passes as a list of one row.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> rows;
  for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

TEST(ProductTest, ElementListPagesOfEachGroupAndFactor) {
  const std::vector<std::string> pause = {"", " PRESS ANY KEY TO CONTINUE", ""};
  const std::vector<std::string> empty3 = {"", "", ""};
  struct Case {
    const char* name;
    int group;
    bool schoenflies;
    std::vector<std::vector<std::string>> first_factor_screens;  // the pauses, then the entry
    std::vector<std::vector<std::string>> second_factor_screens;
  };
  // Group 1 needs two pages, 40 elements and then 20, and group 2 three pages of 40, which gives
  // 60 and 120. An empty list for the second factor means that the case ends after the first
  // number.
  const Case cases[] = {
      {"group 1",
       1,
       false,
       {Join({{kFirstHeading}, ListLines(1, 20, 20), pause}),
        Join({empty3, ListLines(41, 50, 10), {"", kFirstInstruction, "?"}})},
       {Join({{kSecondHeading}, ListLines(1, 20, 20), pause}),
        Join({empty3, ListLines(41, 50, 10), {"", kSecondInstruction, "?"}})}},
      {"group 1 in Schoenflies",
       1,
       true,
       {Join({{kFirstHeading}, ListLines(1, 20, 20, 2), pause}),
        Join({empty3, ListLines(41, 50, 10, 2), {"", kFirstInstruction, "?"}})},
       {}},
      {"group 2",
       2,
       false,
       {Join({{kFirstHeading}, ListLines(1, 20, 20), pause}), Join({ListLines(41, 60, 20), pause}),
        Join({ListLines(81, 100, 20), {"", "", kFirstInstruction, "?", ""}})},
       // The last page of the second factor runs off the bottom: two rows scroll away.
       {Join({{kSecondHeading}, ListLines(1, 20, 20), pause}), Join({ListLines(41, 60, 20), pause}),
        Join({{""}, ListLines(81, 100, 20), {"", kSecondInstruction, "?", ""}})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Headless h;
    if (c.schoenflies) h.console.Keys("2");
    h.console.Keys("1");
    // The last screen of a factor is the one where the number is typed, so there is one pause
    // fewer than there are screens. The first factor needs at least one screen here, or the
    // unsigned subtraction would wrap around.
    const std::size_t first_pauses = c.first_factor_screens.size() - 1;
    for (std::size_t i = 0; i < first_pauses; ++i) h.console.Keys(" ");
    h.console.Line("1");
    // Written as i + 1 < size() because the list may be empty, and size() - 1 would then wrap
    // around to a huge count.
    for (std::size_t i = 0; i + 1 < c.second_factor_screens.size(); ++i) h.console.Keys(" ");
    if (!c.second_factor_screens.empty()) h.console.Line("1").Keys("R");
    // Without a second factor the script has neither a number nor an R left, so the calculator
    // cannot return and the console throws at the next wait. The snapshots taken up to then are
    // still there to be compared.
    try {
      ProductCalculator(h.ctx, tables::GroupOfNumber(c.group));
    } catch (const platform::ScriptExhausted&) {
      // the case without a second factor stops on its list
    }
    // Key 2 brings up the group screen a second time, so the Schoenflies case has two snapshots
    // before the list begins.
    const std::size_t start = c.schoenflies ? 2 : 1;  // after the group screen(s)
    const std::vector<platform::Snapshot>& snaps = h.console.snapshots();
    for (std::size_t i = 0; i < c.first_factor_screens.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "first factor screen " << i);
      ExpectRows(snaps.at(start + i), c.first_factor_screens[i]);
    }
    // The entry takes two waits: the "1" and the RETURN.
    const std::size_t second = start + c.first_factor_screens.size() + 1;
    for (std::size_t i = 0; i < c.second_factor_screens.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "second factor screen " << i);
      // at() throws if the calculator showed fewer screens than expected, where operator[] would
      // read past the end.
      ExpectRows(snaps.at(second + i), c.second_factor_screens[i]);
    }
  }
}

}  // namespace
}  // namespace ico::features::multiplication
