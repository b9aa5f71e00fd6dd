/*
 * Checks the normalizer menu for the point group 235, once as a list paged on the screen and once
 * as a printout. A shared helper leads both tests to the submenu, where one key picks the listing
 * and a later one picks screen or printer. The paging test follows the list to its last page, so
 * it depends on the order of the subgroups and on how long names wrap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tmux_harness.h"

namespace ico::support {
namespace {

// The sizes must agree before the loop, which indexes both vectors by the expected length. The
// number added to a failure counts rows from 1, while the at and [] checks elsewhere count from 0.
void ExpectScreen(TmuxSession& session, const std::vector<std::string>& expected) {
  const std::vector<std::string> screen = session.Screen();
  ASSERT_EQ(screen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(screen[i], expected[i]) << i + 1;
}

void OpenNormalizerSubmenuOfI(TmuxSession& session) {
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("7");
  ASSERT_TRUE(session.WaitFor(" choose 1 - 2  and press return"));
  // The group is chosen by a number that needs Enter, whereas the submenus around it act on a
  // single key.
  session.Type("1");
  session.Key("Enter");
  ASSERT_TRUE(session.WaitFor("choose 1 - 4"));
}

// Puts a name in the right-hand column, which starts at column 54. A name of 27 characters then
// fills columns 54 to 80, the full width of the screen.
const std::string kRight(53, ' ');

// In I only the trivial subgroup is normal: the first page holds 14 subgroups under the
// headings, the next one 21 after one empty row.
TEST(NormalizersTerminalTest, NormalSubgroupsOfIPageOnTheScreen) {
  TmuxSession session;
  OpenNormalizerSubmenuOfI(session);
  session.Type("4");
  ASSERT_TRUE(session.WaitFor(" choose 1 or 2"));
  session.Type("1");
  ASSERT_TRUE(session.WaitFor("press any key to continue"));
  ExpectScreen(session, {
                            "",
                            "NORMAL AND NON-NORMAL SUBGROUPS OF THE POINT GROUP 235",
                            "",
                            "",
                            "",
                            "     NORMAL SUBGROUPS                         NON-NORMAL SUBGROUPS",
                            std::string(71, '-'),
                            "",
                            "         1",
                            kRight + "3(1 4 3)",
                            kRight + "3(2 3 7)",
                            kRight + "3(1 6 5)",
                            kRight + "3(4 9 8)",
                            kRight + "3(4 5 9)",
                            kRight + "3(3 4 8)",
                            kRight + "3(1 5 4)",
                            kRight + "3(1 2 6)",
                            kRight + "3(1 3 2)",
                            kRight + "3(3 8 7)",
                            kRight + "5(1-12)",
                            kRight + "5(2-9)",
                            kRight + "5(3-10)",
                            "press any key to continue",
                            "",
                            "",
                        });
  session.Type(" ");
  // The prompt looks the same on every page checked here, so each step waits for a name that the
  // page before does not show. 5(4-11) is the first name after the three five-fold axes on page
  // one.
  ASSERT_TRUE(session.WaitFor("5(4-11)"));
  const std::vector<std::string> second = session.Screen();
  EXPECT_EQ(second[0], "");
  EXPECT_EQ(second[1], kRight + "5(4-11)");
  EXPECT_EQ(second[21], kRight + "3(1 6 5)2");
  EXPECT_EQ(second[22], "press any key to continue");
  // The names of 27 characters end in column 80 and leave empty rows; the third page's prompt
  // falls on row 24 and its line end scrolls the empty top row away.
  session.Type(" ");
  // The final 2 matters: 3(4 9 8) without it is already on the first page, as the axis and not the
  // dihedral group.
  ASSERT_TRUE(session.WaitFor("3(4 9 8)2"));
  const std::vector<std::string> third = session.Screen();
  EXPECT_EQ(third[0], kRight + "3(4 9 8)2");
  EXPECT_EQ(third[18], kRight + "23(4 9 8/1 6 5/2 3 7/1 4 3)");
  EXPECT_EQ(third[19], "");
  EXPECT_EQ(third[20], kRight + "23(2 3 7/1 2 6/3 4 8/1 5 4)");
  EXPECT_EQ(third[21], "");
  EXPECT_EQ(third[22], "press any key to continue");
  session.Type(" ");
  // This is the last name in the list, so the names above it are already on the screen when it is
  // found.
  ASSERT_TRUE(session.WaitFor("23(1 6 5/1 3 2/3 4 8/4 5 9)"));
  // clang-format off
  ExpectScreen(session, {
      "",
      kRight + "23(1 4 3/1 2 6/3 8 7/4 5 9)",
      "",
      kRight + "23(4 9 8/1 3 2/3 8 7/1 5 4)",
      "",
      kRight + "23(1 6 5/1 3 2/3 4 8/4 5 9)",
      "",
      "press any key to continue",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
  });
  // clang-format on
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor(" choose 1, 2, or M"));
  session.Type("M");
  EXPECT_TRUE(session.WaitForMainMenu());
}

// The normalizer of the three-fold axis 3(1 4 3) is the dihedral group around it; the printout
// lands in the printer file and the closing menu follows at once.
TEST(NormalizersTerminalTest, PrintedSubgroupNormalizerLandsInThePrinterFile) {
  TmuxSession session;
  OpenNormalizerSubmenuOfI(session);
  session.Type("3");
  ASSERT_TRUE(session.WaitFor("press any key to continue"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor("choose a number 1 -  58  and press return"));
  // The list begins with the trivial subgroup as number 1, so 2 is the axis 3(1 4 3).
  session.Type("2");
  session.Key("Enter");
  ASSERT_TRUE(session.WaitFor(" choose 1 or 2"));
  session.Type("2");
  ASSERT_TRUE(session.WaitFor(" choose 1, 2, or M"));
  // The printer file is read after the closing menu appears, when the printout is complete. The
  // normalizer has six elements, and 60 / 6 = 10 is the number of three-fold axes listed on the
  // first page of the test above. Each element is followed by a blank, the last one included.
  EXPECT_EQ(session.PrinterFile(),
            "\x1b"
            "CB\r\n\x1bN\n\r\n\x1b\x0f\r\n"
            "\r\n\r\n"
            " THE NORMALIZER OF THE SUBGROUP 3(1 4 3) IN THE POINT GROUP 235\r\n"
            " IS THE SUBGROUP 3(1 4 3)2\r\n"
            "\r\n\r\n"
            " THE ELEMENTS OF THE NORMALIZER ARE: 1 3(1 4 3) 3(2)(1 4 3) 2(2 7) 2(2 6) 2(5 6) \r\n"
            "\r\n\r\n"
            "\x0c\r\n");
}

}  // namespace
}  // namespace ico::support
