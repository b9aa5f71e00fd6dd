#pragma once

#include <optional>

#include "shell/context.h"
#include "shell/output_habits.h"

namespace ico::features::cosets {

/// The point-group choice of this feature; returns 1 or 2.
tables::Group ChooseGroup(shell::Context& ctx);

/// Where a key at one of this feature's menus leads.
enum class MenuChoice {
  kOneSubgroup,
  kAllSubgroups,
  kAnotherSubgroup,
  kAnotherPointGroup,
  kMainMenu
};

/// One subgroup of `group` or all of them: kOneSubgroup, kAllSubgroups or kMainMenu.
MenuChoice ChooseOneOrAll(shell::Context& ctx, tables::Group group);

/// The subgroup list of `group`; returns the chosen table entry.
tables::SubgroupEntry ChooseEntry(shell::Context& ctx, tables::Group group);

/// Screen or printer; nullopt for the main menu.
std::optional<shell::Device> ChooseScreenOrPrinter(shell::Context& ctx);

/// The closing menu after one subgroup: kAnotherSubgroup, kAnotherPointGroup or kMainMenu.
MenuChoice ClosingMenuAfterOne(shell::Context& ctx, tables::Group group);

/// The closing menu after all subgroups: kAnotherPointGroup or kMainMenu.
MenuChoice ClosingMenuAfterAll(shell::Context& ctx);

}  // namespace ico::features::cosets
