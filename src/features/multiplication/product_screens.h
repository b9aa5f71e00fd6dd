#pragma once

#include "features/multiplication/step.h"
#include "shell/context.h"

namespace ico::features::multiplication {

/// The PRODUCT MENU: the choice of a point group, or a way back.
Step ShowProductMenu(shell::Context& ctx);

/// The group screen of group 1 or 2 and the products computed from it, until the student
/// leaves for the product menu, the multiplication menu or the main menu. Its notation and
/// element-choice settings start at 1 on every call.
Step ProductCalculator(shell::Context& ctx, tables::Group group);

}  // namespace ico::features::multiplication
