#include "features/conjugates/subgroup_choice.h"

#include <string>
#include <vector>

#include "shell/dialogs.h"

namespace ico::features::conjugates {

tables::SubgroupEntry ChooseSubgroupToConjugate(shell::Context& ctx, tables::Group group) {
  const std::vector<std::string> heading = {
      "",
      " CHOOSE THE SUBGROUP OF " + std::string(ctx.GroupName(group)) +
          " WHOSE CONJUGATE SUBGROUPS YOU",
      "                          WANT TO DETERMINE",
  };
  // Paging at row 21 as the other subgroup lists do leaves room for the line end, the prompt
  // and its line end even when an item has just started a new row; deeper, the prompt's line
  // end would scroll the page's first row away before the key is read.
  return shell::ChooseSubgroup(ctx, heading, group, shell::NumberedListSettings{});
}

}  // namespace ico::features::conjugates
