#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/conjugates/conjugates.h"
#include "support/headless.h"

namespace ico::features::conjugates {
namespace {

using ico::support::Rows;

const std::vector<std::string> kClosingMenu = {
    "",
    "",
    "              1) CHOOSE ANOTHER SUBGROUP",
    "",
    "              2) CHOOSE ANOTHER POINT GROUP",
    "",
    "              M) GOTO MAIN MENU",
    "",
    "",
    " choose 1, 2, or M",
};

bool IsClosingMenu(const platform::Snapshot& shot) {
  const std::vector<std::string> rows = Rows(shot);
  return std::equal(kClosingMenu.begin(), kClosingMenu.end(), rows.begin()) &&
         std::all_of(rows.begin() + 10, rows.end(), [](const std::string& r) { return r.empty(); });
}

// The screen the student sees right after leaving the n-th closing menu (counting from 0;
// repeated waits on the same menu count once).
const platform::Snapshot* AfterClosingMenu(const std::vector<platform::Snapshot>& shots, int n) {
  for (std::size_t i = 0; i + 1 < shots.size(); ++i) {
    if (IsClosingMenu(shots[i]) && !IsClosingMenu(shots[i + 1]) && n-- == 0) return &shots[i + 1];
  }
  return nullptr;
}

TEST(ConjugateFlowTest, ClosingMenuReturnsToTheSubgroupListOrThePointGroupChoice) {
  platform::ScriptedConsole console;
  platform::MemoryPort port;
  console.Keys("1").Keys(" ").Keys("5");    // run, dismiss the banner, main-menu option 5
  console.Line("2").Keys("  ").Line("1");   // Ih, two pages of subgroups, entry 1
  console.Keys("2").Keys("x").Keys("1");    // printer; a refused key; another subgroup
  console.Keys("  ").Line("59").Keys("2");  // the same group's list again, entry 59, printer
  console.Keys("2");                        // another point group
  console.Line("1").Keys(" ").Line("12");   // I, one page of subgroups, entry 12
  console.Keys("2").Keys("m");              // printer, then the main menu
  ASSERT_TRUE(support::RunProgramWith(console, port, 5, ConjugateSubgroups));
  EXPECT_EQ(console.keys_left(), 0u);
  EXPECT_EQ(console.beeps(), 1);

  const auto& shots = console.snapshots();
  const platform::Snapshot* subgroup_list = AfterClosingMenu(shots, 0);
  ASSERT_NE(subgroup_list, nullptr);
  EXPECT_EQ(Rows(*subgroup_list)[1],
            " CHOOSE THE SUBGROUP OF 2/M3-5- WHOSE CONJUGATE SUBGROUPS YOU");

  const platform::Snapshot* group_choice = AfterClosingMenu(shots, 1);
  ASSERT_NE(group_choice, nullptr);
  const std::vector<std::string> expected = {
      "",
      "              CHOOSE ONE OF THE ICOSAHEDRAL POINT GROUPS",
      "",
      " 1 ) 235",
      "",
      " 2 ) 2/M3-5-",
      "",
      "",
      " choose 1 - 2  and press return",
      "?",
  };
  const std::vector<std::string> rows = Rows(*group_choice);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << i + 1;

  EXPECT_NE(Rows(console.last())[0].find("MAIN MENU"), std::string::npos);

  // Three printouts, one per pass, in the order chosen.
  const std::string printed = port.text();
  const std::size_t first = printed.find("SUBGROUP  1 IN THE POINT GROUP  2/M3-5- .");
  const std::size_t second = printed.find("SUBGROUP  1- IN THE POINT GROUP  2/M3-5- .");
  const std::size_t third = printed.find("SUBGROUP  5(1-12) IN THE POINT GROUP  235 .");
  ASSERT_NE(third, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\x0c'), 3);
}

}  // namespace
}  // namespace ico::features::conjugates
