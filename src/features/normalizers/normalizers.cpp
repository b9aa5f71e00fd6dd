/*
 * Describes the normalizer feature to shell::RunSetOperation, which is handed the texts, the
 * spacing and two functions: one to compute a normalizer, one to run the fourth menu option.
 */
#include "features/normalizers/normalizers.h"

#include "core/set_operations.h"
#include "features/normalizers/normal_subgroups_listing.h"
#include "shell/set_operation.h"

namespace ico::features::normalizers {

void Normalizers(shell::Context& ctx) {
  // The fourth option runs ListNormalSubgroups instead of `compute`. Among the screen spacings,
  // just the one for elements depends on the result: 0 for a matched subgroup, 2 for the whole
  // group.
  shell::RunSetOperation(
      ctx, {
               .noun = "NORMALIZER",
               .lower_noun = "normalizer",
               .point_group_heading = "              CHOOSE ONE OF THE ICOSAHEDRAL POINT GROUPS",
               .fourth_option = "   4) DETERMINE THE NORMAL AND NON-NORMAL SUBGROUPS OF ",
               .run_fourth_option = ListNormalSubgroups,
               .compute = core::ComputeNormalizer,
               .subset_named_on_its_line = false,
               .element_spacing = {.screen_matched = 0,
                                   .screen_whole = 2,
                                   .printer = 0,
                                   .after_printing_matched = 5,
                                   .after_printing_whole = 5},
               .subset_spacing = {.screen_matched = 2, .screen_whole = 2, .printer = 3},
               .subgroup_spacing = {.screen_matched = 5, .screen_whole = 5, .printer = 3},
           });
}

}  // namespace ico::features::normalizers
