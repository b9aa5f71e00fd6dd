#pragma once

#include <string>

#include "tables_cli/lattice_picture.h"

namespace ico::tables_cli {

/// An SVG drawing of a lattice on a landscape A4 page: the nodes in rows by order, the largest
/// on top, each row captioned with its order, the boxes ordered within their rows to keep
/// edges short, each box with its description as a tooltip and the node's id in its group's
/// (`id="node-12"`), for a page that shows the drawing to find the node a box stands for.
std::string LatticeSvg(const LatticePicture& picture);

}  // namespace ico::tables_cli
