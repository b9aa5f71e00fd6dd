/*
 * Writes the heading through platform::Output, which lets one function serve screen and printer,
 * and ends the line itself.
 */
#include "features/pointgroups/element_heading.h"

namespace ico::features::pointgroups {

void WriteElementHeading(platform::Output& out, const shell::Context& ctx, tables::Group group) {
  out.Text(" ELEMENTS OF THE POINT GROUP NUMBER ");
  out.Number(tables::GroupNumber(group));
  out.Text(" THE POINT GROUP ");
  out.Text(ctx.GroupName(group));
  out.LineEnd();
}

}  // namespace ico::features::pointgroups
