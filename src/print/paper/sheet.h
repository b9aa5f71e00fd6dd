#pragma once

#include <optional>
#include <string_view>

#include "print/paper/page.h"

namespace ico::print {

/// Points per inch; every length on the sheet is in points.
inline constexpr double kPointsPerInch = 72.0;

/// A sheet of paper the printer is loaded with.
struct Paper {
  std::string_view name;
  double width = 0, height = 0;
};
inline constexpr Paper kA4{
    .name = "a4", .width = 210 / 25.4 * kPointsPerInch, .height = 297 / 25.4 * kPointsPerInch};
inline constexpr Paper kLetter{
    .name = "letter", .width = 8.5 * kPointsPerInch, .height = 11 * kPointsPerInch};

/// The paper called `name` ("a4", "letter", in any case); nullopt for any other.
std::optional<Paper> PaperNamed(std::string_view name);

/// How the printer puts a page on the sheet: lines 1/6 inch apart from the top of form, which
/// sits at the printer's smallest top margin, and the 8-inch line centred across the sheet.
inline constexpr double kLineHeight = kPointsPerInch / 6.0;
inline constexpr double kLineWidth = 8.0 * kPointsPerInch;
inline constexpr double kTopMargin = kPointsPerInch / 6.0;
inline constexpr double kBottomMargin = kPointsPerInch / 6.0;

/// Where column 1 starts, from the left edge.
inline double LeftMargin(const Paper& paper) { return (paper.width - kLineWidth) / 2; }
/// The width of one column at the pitch.
inline double ColumnWidth(Pitch pitch) { return kPointsPerInch / CharactersPerInch(pitch); }

/// A page placed on a sheet, measured from the top edge: the sheet's height (taller than the
/// paper only when printed lines would fall into its bottom margin) and the end of the
/// printable area, the last line the printer prints on before it skips over the perforation
/// or, when that lies lower, the sheet's bottom margin.
struct SheetPlacement {
  double height = 0;
  double printable_bottom = 0;
};
SheetPlacement PlaceOnSheet(const Paper& paper, const Page& page);

}  // namespace ico::print
