#pragma once

namespace ico::features::multiplication {

/// The screens of the multiplication feature. Each screen returns the step that follows, so
/// the jumps between the three menus are a loop in MultiplicationMenu, never nested calls.
enum class Step {
  kMultiplicationMenu,
  kNumberingScheme,
  kTableMenu,
  kTableOfI,
  kTableOfIh,
  kProductMenu,
  kProductOfI,
  kProductOfIh,
  kMainMenu,
};

}  // namespace ico::features::multiplication
