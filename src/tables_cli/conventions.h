#pragma once

#include <string>

#include "core/character_table.h"
#include "core/point_group_type.h"
#include "tables/element.h"

namespace ico::tables_cli {

/// The convention behind a table's labels, in words: which axis is z, which mirror a class is
/// named by, how the powers and the rotoreflections are named.
std::string AxesText(core::PointGroupType type);

/// The basis in which IrreducibleMatrices writes the representation `label` of `group`.
std::string BasisText(tables::Group group, const core::IrrepLabel& label);

}  // namespace ico::tables_cli
