// Every screen listing of the program, in both notations and both groups, for every subgroup
// entry and every element a listing takes: no row with writing on it scrolls off the top before
// the student has had it in front of them at a key wait.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/run.h"
#include "support/student.h"
#include "support/tables.h"

namespace ico::app {
namespace {

using tables::Group;

struct Choice {
  bool line;
  std::string text;
};

Choice L(int number) { return {true, std::to_string(number)}; }
Choice K(std::string keys) { return {false, std::move(keys)}; }

// Keys for prompts the student does not turn by themselves (other wording, no line end); spare
// ones only beep at the closing menu, and the run ends where the script does.
const Choice kSpareKeys = K(std::string(130, ' '));

// Runs main-menu feature `key` in `notation` on `choices`, turning every page on the way, and
// returns the text of the first row lost, "" when none was, or a note when no key wait
// showed `reached`, the text of the listing the choices lead to.
std::string FirstRowLost(int key, int notation, std::string_view reached,
                         const std::vector<Choice>& choices) {
  support::Headless h;
  h.ctx.notation = support::NotationOf(notation);
  long lost = 0;
  std::string first;
  bool reached_listing = false;
  support::Student student(h.console);
  student.Watch([&](const platform::Screen& screen) {
    if (lost == 0 && screen.unseen_rows_lost() > 0) first = screen.last_unseen_row_lost();
    lost = screen.unseen_rows_lost();
    for (int row = 1; row <= platform::Screen::kRows && !reached_listing; ++row) {
      reached_listing = screen.RowText(row).find(reached) != std::string::npos;
    }
  });
  {
    for (const Choice& choice : choices) {
      if (choice.line) {
        student.Line(choice.text);
      } else {
        student.Keys(choice.text);
      }
    }
    student.Keys(kSpareKeys.text);
    try {
      Features().at(static_cast<std::size_t>(key - 1))(h.ctx);
    } catch (const platform::ScriptExhausted&) {
    }
  }
  if (first.empty() && h.console.screen().unseen_rows_lost() > 0) {
    first = h.console.screen().last_unseen_row_lost();
  }
  if (!reached_listing) return "(never reached '" + std::string(reached) + "')";
  first.erase(first.find_last_not_of(' ') + 1);
  return first.empty() && h.console.screen().unseen_rows_lost() > 0 ? "(blank)" : first;
}

// The pages of a list whose prompt the student does not turn by themselves; the keys left
// over go into the number entry as leading blanks, which it skips.
const Choice kTurnPagesOfTheList = K(std::string(12, ' '));

int Number(Group group) { return tables::GroupNumber(group); }
int Subgroups(Group group) { return support::TestTables().SubgroupCount(group); }
int Order(Group group) { return support::TestTables().GroupOrder(group); }

#define EXPECT_KEEPS_EVERY_ROW(key, notation, ...)                                             \
  do {                                                                                         \
    const std::string lost = FirstRowLost(key, notation, __VA_ARGS__);                         \
    EXPECT_EQ(lost, "") << "feature " << (key) << ", notation " << (notation) << ": '" << lost \
                        << "' scrolled away unread";                                           \
  } while (false)

TEST(ListingsKeepEveryRowTest, PointGroupAndSubgroupListings) {
  for (const int n : {1, 2}) {
    EXPECT_KEEPS_EVERY_ROW(1, n, "SCHONFLIES", {K("1"), K("1")});
    EXPECT_KEEPS_EVERY_ROW(1, n, "POINT GROUP NUMBER  2 ", {K("2"), K("2"), K("1")});
    EXPECT_KEEPS_EVERY_ROW(4, n, "press 1 or M", {K("2"), K("1")});
    for (const Group g : tables::kGroups) {
      SCOPED_TRACE(testing::Message() << "group " << g);
      EXPECT_KEEPS_EVERY_ROW(1, n, "ELEMENTS OF THE POINT GROUP NUMBER",
                             {K("2"), K("1"), L(Number(g)), K("1")});
      EXPECT_KEEPS_EVERY_ROW(4, n, "press 1, 2, or M", {K("1"), L(Number(g)), K("1")});
      EXPECT_KEEPS_EVERY_ROW(4, n, "CHOOSE ANOTHER POINTGROUP",
                             {K("4"), L(Number(g)), K("1"), K(std::string(170, ' '))});
      for (int j = 1; j <= Subgroups(g); ++j) {
        SCOPED_TRACE(j);
        EXPECT_KEEPS_EVERY_ROW(4, n, "THE ELEMENTS OF THE SUBGROUP",
                               {K("3"), L(Number(g)), L(j), K("1")});
      }
    }
  }
}

TEST(ListingsKeepEveryRowTest, VectorRepresentationAndMultiplicationScreens) {
  for (const int n : {1, 2}) {
    EXPECT_KEEPS_EVERY_ROW(2, n, " 120 ", {K(" "), K("1"), K(std::string(125, ' '))});
    EXPECT_KEEPS_EVERY_ROW(3, n, "MULTIPLICATION MENU", {K("1")});
    EXPECT_KEEPS_EVERY_ROW(3, n, "MAKE SURE THE PRINTER IS READY", {K("2"), K("1")});
    EXPECT_KEEPS_EVERY_ROW(3, n, "MAKE SURE THE PRINTER IS READY", {K("2"), K("2")});
    for (const Group g : tables::kGroups) {
      for (const int a : {1, 2, 61, Order(g)}) {
        EXPECT_KEEPS_EVERY_ROW(
            3, n, " THE PRODUCT OF ",
            {K("3"), K(std::to_string(Number(g))), K("1"), L(a), L(Order(g) + 1 - a)});
      }
    }
  }
}

TEST(ListingsKeepEveryRowTest, ConjugatesOfEverySubgroup) {
  for (const int n : {1, 2}) {
    for (const Group g : tables::kGroups) {
      for (int j = 1; j <= Subgroups(g); ++j) {
        SCOPED_TRACE(testing::Message() << "group " << g << ", entry " << j);
        EXPECT_KEEPS_EVERY_ROW(5, n, "CONJUGATING ELEMENTS:", {L(Number(g)), L(j), K("1")});
      }
    }
  }
}

// The subset builder's cases: a few elements, the Ih subset that once lost the inversion's row
// of the list, the I subsets whose subset line once scrolled away, and the full subset.
std::vector<Choice> SubsetOf(int size) {
  std::vector<Choice> choices = {K("2")};
  for (int k = 1; k <= size; ++k) {
    choices.push_back(L(k));
    choices.push_back(K(k < size ? "Y" : "N"));
  }
  choices.push_back(K("1"));
  return choices;
}

TEST(ListingsKeepEveryRowTest, CentralizersAndNormalizersOfEveryElementSubgroupAndSubset) {
  for (const int feature : {6, 7}) {
    for (const int n : {1, 2}) {
      for (const Group g : tables::kGroups) {
        SCOPED_TRACE(testing::Message() << "feature " << feature << ", group " << g);
        for (int k = 1; k <= Order(g); ++k) {
          EXPECT_KEEPS_EVERY_ROW(feature, n, " ARE: ", {L(Number(g)), K("1"), L(k), K("1")});
        }
        for (int j = 1; j <= Subgroups(g); ++j) {
          EXPECT_KEEPS_EVERY_ROW(feature, n, " ARE: ", {L(Number(g)), K("3"), L(j), K("1")});
        }
        EXPECT_KEEPS_EVERY_ROW(feature, n, feature == 6 ? " ARE: " : " NORMAL ",
                               {L(Number(g)), K("4"), K("1")});
        for (const int size : {1, 2, 11, 19, 20, 21, 22, 23, 24, 40, 59, Order(g)}) {
          SCOPED_TRACE(size);
          std::vector<Choice> choices = {L(Number(g))};
          for (const Choice& c : SubsetOf(size)) choices.push_back(c);
          EXPECT_KEEPS_EVERY_ROW(feature, n, " ARE: ", choices);
        }
      }
    }
  }
}

TEST(ListingsKeepEveryRowTest, CosetDecompositionsOfEverySubgroup) {
  for (const int n : {1, 2}) {
    for (const Group g : tables::kGroups) {
      for (int j = 1; j <= Subgroups(g); ++j) {
        SCOPED_TRACE(testing::Message() << "group " << g << ", entry " << j);
        EXPECT_KEEPS_EVERY_ROW(
            8, n, "SUBGROUP = ", {L(Number(g)), K("1"), kTurnPagesOfTheList, L(j), K("1")});
      }
    }
  }
}

}  // namespace
}  // namespace ico::app
