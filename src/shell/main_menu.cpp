#include "shell/main_menu.h"

#include "shell/dialogs.h"

namespace ico::shell {
namespace {

void DrawMainMenu(Context& ctx) {
  const std::string_view option9 =
      ctx.notation == tables::Notation::kInternational
          ? "  9) CHANGE FROM INTERNATIONAL NOTATION TO SCHONFLIES NOTATION"
          : "  9) CHANGE FROM SCHONFLIES NOTATION TO INTERNATIONAL NOTATION";
  WriteMenu(ctx, {"                              MAIN MENU",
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
                  option9,
                  "",
                  "  0) QUIT THE PROGRAM                         choose option 0 - 9 "});
}

void ToggleNotation(Context& ctx) {
  ctx.notation = ctx.notation == tables::Notation::kInternational
                     ? tables::Notation::kSchoenflies
                     : tables::Notation::kInternational;
}

}  // namespace

void MainMenu(Context& ctx, const FeatureTable& features) {
  for (;;) {
    DrawMainMenu(ctx);
    for (;;) {
      const char key = ReadMenuKey(ctx, "0123456789");
      if (key == '0') return;
      if (key == '9') {
        ToggleNotation(ctx);
        break;
      }
      const Feature& feature = features[static_cast<std::size_t>(key - '1')];
      if (!feature) {
        ctx.console.Beep();
        continue;
      }
      feature(ctx);
      break;
    }
  }
}

}  // namespace ico::shell
