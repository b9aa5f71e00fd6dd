#pragma once

#include <array>
#include <functional>
#include <istream>
#include <string_view>

#include "tables/element.h"

namespace ico::tables {

using RotationTable = std::array<std::array<Element, kOrderI>, kOrderI>;

/// Called between the steps of loading the tables, each a few hundredths of the whole: where a
/// front end that must stay responsive (a web page) hands its event loop a turn.
using LoadingTurn = std::function<void()>;

/// Reads the 3600 numbers of the product table of I, row by row, from `in`. Numbers are
/// separated by commas or line ends; blanks and tabs around a number are skipped; nothing after
/// the 3600th number is read. Each number is rounded to the nearest integer and must be 1-60.
/// Throws StartupError naming `file_name`, the item number and what was found. `turn` is called
/// after each row.
RotationTable ReadMultiplicationTable(
    std::istream& in, std::string_view file_name, const LoadingTurn& turn = [] {});

}  // namespace ico::tables
