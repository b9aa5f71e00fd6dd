/*
 * Draws the fixed texts of the launcher, the two instruction screens, the title screen and the
 * closing screen. Apart from the banner, each is written from the top of a cleared screen, so the
 * count of empty lines alone decides the row a text lands on. LauncherMenu is the one function
 * here that also reads keys. TitleScreen and LoadedBanner belong together: the banner finds its
 * row from where the title screen left the cursor.
 */
#include "shell/start_screens.h"

#include "shell/refused_keys.h"

namespace ico::shell {
namespace {

constexpr std::string_view kTitle = "                  THE ICOSAHEDRAL POINT GROUPS";

void Lines(platform::Screen& screen, std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) screen.Line(line);
}

void Credits(platform::Screen& screen) {
  for (const std::string_view line : kCreditLines) screen.Line(line);
}

// Rows 1-5 of the title screen and of the closing screen.
void TitleLines(platform::Screen& screen) {
  // clang-format off
  Lines(screen, {
      kTitle,
      "",
      "                  NOTATION, ELEMENTS, SUBGROUPS,",
      "                  CENTRALIZERS, NORMALIZERS, AND",
      "               COSET AND DOUBLE COSET DECOMPOSITIONS",
  });
  // clang-format on
}

}  // namespace

LauncherChoice LauncherMenu(platform::Console& console) {
  platform::Screen& screen = console.screen();
  screen.Clear();
  Lines(screen, {kTitle, ""});
  Credits(screen);
  // clang-format off
  Lines(screen, {
      "",
      "1) RUN THE PROGRAM",
      "",
      "",
      "2) READ THE INTRODUCTION TO THE PROGRAM",
      "",
      "",
      "3) VIEW AN ICOSAHEDRON AND THE INDEXING OF ITS VERTICES",
      "",
      "",
      "",
      " key in 1, 2, or 3",
  });
  // clang-format on
  RefusedKeys keys(console);
  // Only 1, 2 and 3 leave the loop; any other key is refused and the next one awaited, without
  // drawing the menu again.
  for (;;) {
    const platform::Key key = keys.Next();
    if (key.Is('1')) return LauncherChoice::kRun;
    if (key.Is('2')) return LauncherChoice::kIntroduction;
    if (key.Is('3')) return LauncherChoice::kViewer;
    keys.Refuse();
  }
}

void IntroductionScreen(platform::Screen& screen) {
  screen.Clear();
  // clang-format off
  Lines(screen, {
      "",
      "",
      "",
      "  to read the introduction to the icosahedral point group program",
      "",
      "                        press the 1 key",
      "",
      "                       then press RETURN",
  });
  // clang-format on
}

void ViewerScreen(platform::Screen& screen) {
  screen.Clear();
  // The letters run down the left column from A to K, then down the right one from L to W. The
  // text for K is wider than the left column, so V starts one row lower.
  Lines(screen, {"              TO VIEW ICOSAHEDRON INSCRIBED IN CUBE",
                 "        AND INDEXING OF THE VERTICES OF THE ICOSAHEDRON",
                 "",
                 " Choose a letter A - W corresponding to your video controller",
                 "",
                 "A = CGA 4 COLOR               L = VGA/MCGA 320X200 256 COLOR",
                 "B = PCjr/TANDY 16 COLOR       M = VGA 640X480 16 COLOR",
                 "C = CGA 640X200 2 COLOR       N = HERCULES INCOLOR 720X348 16 COLOR",
                 "D = EGA 640X200 16 COLOR      O = VGA/MCGA 640X480 2 COLOR",
                 "E = EGA 640X350 2 COLOR       P = EGA/VGA 800X600 2 COLOR",
                 "F = EGA 640X350 4 COLOR       Q = EGA/VGA 800X600 16 COLOR",
                 "G = EGA 640X350 16 COLOR      R = S-VGA 640X400 256 COLOR",
                 "H = HERCULES 720X348 2 COLOR  S = S-VGA 640X480 256 COLOR",
                 "I = PLANTRONICS 16 COLOR      T = S-VGA 800X600 256 COLOR",
                 "J = EGA 320X200 16 COLOR      U = S-VGA 1024X768 2 COLOR",
                 "K = AT&T/TOSHIBA 640X400 2 COLOR",
                 "                              V = S-VGA 1024X768 16 COLOR",
                 "                              W = VGA 360X480 256 COLOR",
                 "",
                 " key in the letter A - W and then press return"});
}

void TitleScreen(platform::Screen& screen) {
  screen.Clear();
  TitleLines(screen);
  // Five title lines and these nine put the credits on rows 15 to 18 and the loading message on
  // row 22, which leaves the cursor on row 23. A change in any of these counts moves the message.
  for (int i = 0; i < 9; ++i) screen.LineEnd();
  Credits(screen);
  Lines(screen, {"", "", "", "                  loading data arrays, please wait"});
}

void LoadedBanner(platform::Screen& screen) {
  // Right after TitleScreen this is row 22, where the loading message stands, so nothing may move
  // the cursor in between. The banner is longer than the message and covers it without clearing
  // the row.
  screen.Locate(screen.Row() - 1, 1);
  screen.Text("   ******************** press any key to continue ********************");
}

void QuitScreen(platform::Screen& screen) {
  screen.Clear();
  TitleLines(screen);
  // Five title lines and these six put the credits on rows 12 to 15 and the termination line on
  // row 18.
  for (int i = 0; i < 6; ++i) screen.LineEnd();
  Credits(screen);
  // clang-format off
  Lines(screen, {
      "",
      "",
      " ///////////////////the program has been terminated////////////////////",
      "",
      "        (type in MENU and press RETURN to goto Master Menu)",
  });
  // clang-format on
}

}  // namespace ico::shell
