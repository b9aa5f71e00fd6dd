#include "features/conjugates/subgroup_choice.h"

#include <string>
#include <vector>

#include "shell/dialogs.h"

namespace ico::features::conjugates {

int ChooseSubgroupToConjugate(shell::Context& ctx, tables::Group group) {
  const std::vector<std::string> heading = {
      "",
      " CHOOSE THE SUBGROUP OF " + std::string(ctx.GroupName(group)) +
          " WHOSE CONJUGATE SUBGROUPS YOU",
      "                          WANT TO DETERMINE",
  };
  return shell::ChooseSubgroup(ctx, heading, group,
                               {.page = {.row_limit = 23, .line_end_first = true}});
}

}  // namespace ico::features::conjugates
