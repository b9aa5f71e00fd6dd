#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/context.h"
#include "shell/number_entry.h"
#include "shell/output_habits.h"
#include "shell/paged_screen.h"

namespace ico::shell {

/// Waits until one of `accepted` is pressed (exact comparison) and returns it; every other key,
/// function and cursor keys included, beeps once and nothing is redrawn.
char ReadMenuKey(Context& ctx, std::string_view accepted);

/// The texts of one instance of the point-group choice.
struct PointGroupDialog {
  std::vector<std::string> heading;  // the heading lines
  bool empty_line_before_heading = true;
  std::string prompt = " choose 1 - 2  and press return";
  bool empty_line_before_prompt = true;
};

/// ChoosePointGroup: clears the screen, lists both groups, returns the one typed (1 or 2).
tables::Group ChoosePointGroup(Context& ctx, const PointGroupDialog& dialog);

/// The settings of one numbered-item list.
struct NumberedListSettings {
  std::string_view separator = ")  ";
  /// Subgroup lists end the line before an item that would not fit (column + length + 6 > 80).
  bool fit_check = true;
  PageSettings page{.row_limit = 21, .line_end_first = true};
  std::string_view prompt_start = "choose a number 1 - ";
};

/// ChooseNumberedItem: clears the screen, writes the heading lines and an empty line, lists
/// items 1..n (`item_text(j)`), then the prompt line, and returns the chosen j.
int ChooseNumberedItem(Context& ctx, const std::vector<std::string>& heading, int n,
                       const std::function<std::string_view(int)>& item_text,
                       const NumberedListSettings& settings);

/// The subgroup form of ChooseNumberedItem for point group `group`: the j-th subgroup is the
/// entry j.
tables::SubgroupEntry ChooseSubgroup(Context& ctx, const std::vector<std::string>& heading,
                                     tables::Group group, const NumberedListSettings& settings);

/// The layout of one screen-or-printer menu, and whether it leads back to the main menu.
struct DeviceDialog {
  int empty_lines_before = 1;
  /// Where the two options start; the "OR" between them stands 8 columns further in.
  int indent = 19;
  int empty_lines_before_prompt = 3;
  /// "M" (either case) leaves for the main menu instead of beeping.
  bool main_menu_key = false;
};

/// The screen-or-printer menu on a cleared screen: key 1 the screen, key 2 the printer;
/// nullopt for "M" where the dialog takes it.
std::optional<Device> ChooseDevice(Context& ctx, const DeviceDialog& dialog);

/// The usual screen-or-printer menu, where "M" beeps.
Device ChooseOutputDevice(Context& ctx);

/// The yes/no question: the question's lines (an empty string is an empty line), then
/// " press Y for yes or N for no"; true for "Y" or "y", false for "N" or "n".
bool AskYesNo(Context& ctx, std::initializer_list<std::string_view> question);

/// Writes menu lines (an empty string is an empty line) on a cleared screen.
void WriteMenu(Context& ctx, std::initializer_list<std::string_view> lines);

}  // namespace ico::shell
