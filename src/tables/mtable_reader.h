#pragma once

#include <array>
#include <istream>
#include <string_view>

#include "tables/element.h"

namespace ico::tables {

using RotationTable = std::array<std::array<Element, kOrderI>, kOrderI>;

/// Reads the 3600 numbers of the product table of I, row by row, from `in`. Numbers are
/// separated by commas or line ends; blanks and tabs around a number are skipped; nothing after
/// the 3600th number is read. Each number is rounded to the nearest integer and must be 1-60.
/// Throws StartupError naming `file_name`, the item number and what was found.
RotationTable ReadMultiplicationTable(std::istream& in, std::string_view file_name);

}  // namespace ico::tables
