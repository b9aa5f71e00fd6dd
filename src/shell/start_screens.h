#pragma once

#include <array>
#include <string_view>

#include "platform/console.h"

namespace ico::shell {

/// The four credit lines of the launcher, the title screen and the closing screen.
inline constexpr std::array<std::string_view, 4> kCreditLines = {
    "                      A PROGRAM FOR THE STUDY OF SYMMETRY",
    "                       COURSE IN CRYSTALLOGRAPHIC GROUPS",
    "                            TEACHING SOFTWARE SERIES",
    "                          FREE FOR TEACHING AND STUDY",
};

/// What the launcher's key asks for.
enum class LauncherChoice { kRun, kIntroduction, kViewer };

/// LauncherMenu: draws the launcher and returns the choice of key 1, 2 or 3.
LauncherChoice LauncherMenu(platform::Console& console);
/// The instruction screen for the outside introduction program.
void IntroductionScreen(platform::Screen& screen);
/// The instruction screen for the outside icosahedron viewer.
void ViewerScreen(platform::Screen& screen);
/// TitleScreen up to the loading message; the cursor ends at the start of row 23.
void TitleScreen(platform::Screen& screen);
/// Covers the loading message with the banner of asterisks.
void LoadedBanner(platform::Screen& screen);
/// QuitScreen: the closing screen.
void QuitScreen(platform::Screen& screen);

}  // namespace ico::shell
