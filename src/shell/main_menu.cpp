#include "shell/main_menu.h"

#include <array>
#include <string>
#include <string_view>

#include "shell/dialogs.h"

namespace ico::shell {
namespace {

// What a main-menu key does: one of the features 1 to 8, the notation switch, or the end.
enum class Action { kFeature, kToggleNotation, kQuit };

// One option of the main menu: its key, its label (with a second line where it runs on) and
// what the key does. Option 9's label names the notation it switches to.
struct Option {
  char key;
  std::string_view label;
  std::string_view label_continued = {};
  Action action = Action::kFeature;
};

constexpr std::string_view kToSchoenflies =
    "  9) CHANGE FROM INTERNATIONAL NOTATION TO SCHONFLIES NOTATION";
constexpr std::string_view kToInternational =
    "  9) CHANGE FROM SCHONFLIES NOTATION TO INTERNATIONAL NOTATION";

// The label stored for option 9 is the one for international notation; Label swaps it in the other
// case.
constexpr std::array<Option, 10> kOptions = {{
    {'1', "  1) THE ICOSAHEDRAL POINT GROUPS AND THEIR ELEMENTS"},
    {'2', "  2) VECTOR REPRESENTATION AND PERMUTATIONS OF THE VERTICIES", "     OF AN ICOSAHEDRON"},
    {'3', "  3) MULTIPLICATION TABLES AND PRODUCTS OF ELEMENTS"},
    {'4', "  4) SUBGROUPS OF THE ICOSAHEDRAL POINT GROUPS"},
    {'5', "  5) CONJUGATE SUBGROUPS OF THE ICOSAHEDRAL POINT GROUPS"},
    {'6', "  6) CENTRALIZERS OF SUBSETS OF THE ICOSAHEDRAL POINT GROUPS"},
    {'7', "  7) NORMALIZERS OF SUBSETS OF THE ICOSAHEDRAL POINT GROUPS"},
    {'8', "  8) COSET AND DOUBLE COSET DECOMPOSTIONS OF THE ICOSAHEDRAL",
     "                       POINT GROUPS"},
    {'9', kToSchoenflies, {}, Action::kToggleNotation},
    {'0', "  0) QUIT THE PROGRAM                         choose option 0 - 9 ", {}, Action::kQuit},
}};

// Must keep the order of kOptions, because a key's position here is the index there: '9' is at 8
// and '0' at 9.
constexpr std::string_view kKeys = "1234567890";

std::string_view Label(const Option& option, tables::Notation notation) {
  const bool switches_back =
      option.action == Action::kToggleNotation && notation == tables::Notation::kSchoenflies;
  return switches_back ? kToInternational : option.label;
}

void DrawMainMenu(Context& ctx) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.Line("                              MAIN MENU");
  for (const Option& option : kOptions) {
    screen.LineEnd();
    screen.Line(Label(option, ctx.notation));
    if (!option.label_continued.empty()) screen.Line(option.label_continued);
  }
}

void ToggleNotation(Context& ctx) {
  ctx.notation = ctx.notation == tables::Notation::kInternational
                     ? tables::Notation::kSchoenflies
                     : tables::Notation::kInternational;
}

// The keys of the options there are: a feature that is not wired in is refused as any other key.
std::string OfferedKeys(const FeatureTable& features) {
  std::string keys;
  for (const Option& option : kOptions) {
    if (option.action != Action::kFeature || features[static_cast<std::size_t>(option.key - '1')]) {
      keys.push_back(option.key);
    }
  }
  return keys;
}

}  // namespace

void MainMenu(Context& ctx, const FeatureTable& features) {
  const std::string offered = OfferedKeys(features);
  for (;;) {
    DrawMainMenu(ctx);
    const char key = ReadMenuKey(ctx, offered);
    const Option& option = kOptions[kKeys.find(key)];
    if (option.action == Action::kQuit) return;
    if (option.action == Action::kToggleNotation) {
      ToggleNotation(ctx);
    } else {
      features[static_cast<std::size_t>(key - '1')](ctx);
    }
  }
}

}  // namespace ico::shell
