#pragma once

#include "core/conjugates.h"
#include "shell/context.h"

namespace ico::features::conjugates {

/// The conjugates of `entry` in point group `group` on the screen, paging at row 20; ends
/// after the last page's key, with the screen cleared.
void ShowConjugates(shell::Context& ctx, tables::Group group, tables::SubgroupEntry entry,
                    const core::ConjugateWork& work);

/// The same listing on the printer, from the condensed set-up to the form feed; the screen
/// shows a progress message meanwhile and is cleared at the end. Waits for no key.
void PrintConjugates(shell::Context& ctx, tables::Group group, tables::SubgroupEntry entry,
                     const core::ConjugateWork& work);

}  // namespace ico::features::conjugates
