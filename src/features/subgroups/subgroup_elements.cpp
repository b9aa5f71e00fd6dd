/*
 * Writes the heading and the ruled element list for subgroup j of a group; j counts within the
 * group, and GroupSubgroup turns it into the table entry that the name and element lookups take.
 */
#include "features/subgroups/subgroup_elements.h"

#include <string>

namespace ico::features::subgroups {

void WriteSubgroupHeading(platform::Output& out, const shell::Context& ctx, tables::Group group, int j) {
  out.Text("THE ELEMENTS OF THE SUBGROUP ");
  out.Text(ctx.SubgroupName(ctx.tables.GroupSubgroup(group, j)));
  out.Text(" OF ");
  out.Text(ctx.GroupName(group));
  out.LineEnd();
}

void WriteSubgroupElements(platform::Output& out, const shell::Context& ctx, tables::Group group, int j,
                           int rule_length) {
  // rule_length must not be negative: the cast would make it a huge size and the string
  // constructor would throw.
  const std::string rule(static_cast<std::size_t>(rule_length), '-');
  out.Line(rule);
  for (const tables::Element element :
       ctx.tables.SubgroupElements(ctx.tables.GroupSubgroup(group, j))) {
    out.Text(ctx.Symbol(element));
    out.Zone();
  }
  out.Line(rule);
}

}  // namespace ico::features::subgroups
