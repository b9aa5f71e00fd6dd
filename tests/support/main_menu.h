#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ico::support {

/// The prompt at the end of the main menu's last row: where it shows, the main menu is up.
inline constexpr std::string_view kMainMenuPrompt = "choose option 0 - 9";

/// The main menu's 23 rows, as the screen shows them with trailing blanks removed.
inline std::vector<std::string> MainMenuRows() {
  return {"                              MAIN MENU",
          "",
          "  1) THE ICOSAHEDRAL POINT GROUPS AND THEIR ELEMENTS",
          "",
          "  2) VECTOR REPRESENTATION AND PERMUTATIONS OF THE VERTICIES",
          "     OF AN ICOSAHEDRON",
          "",
          "  3) MULTIPLICATION TABLES AND PRODUCTS OF ELEMENTS",
          "",
          "  4) SUBGROUPS OF THE ICOSAHEDRAL POINT GROUPS",
          "",
          "  5) CONJUGATE SUBGROUPS OF THE ICOSAHEDRAL POINT GROUPS",
          "",
          "  6) CENTRALIZERS OF SUBSETS OF THE ICOSAHEDRAL POINT GROUPS",
          "",
          "  7) NORMALIZERS OF SUBSETS OF THE ICOSAHEDRAL POINT GROUPS",
          "",
          "  8) COSET AND DOUBLE COSET DECOMPOSTIONS OF THE ICOSAHEDRAL",
          "                       POINT GROUPS",
          "",
          "  9) CHANGE FROM INTERNATIONAL NOTATION TO SCHONFLIES NOTATION",
          "",
          "  0) QUIT THE PROGRAM                         " + std::string(kMainMenuPrompt)};
}

}  // namespace ico::support
