/*
 * Checks the icosahedron view as projected geometry, then as a printed page. The first test turns
 * the vertices and compares the view with projections worked out by hand, using the unturned view
 * as reference for the cube. The second draws the default view into a PDF for each paper, reads
 * the words back with pdftotext and finds the vertex closest to each number through PlaceDrawing's
 * mapping.
 */
#include "print/paper/icosahedron_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "print/pdf/icosahedron_drawing.h"
#include "print/pdf/pdf_document.h"
#include "support/print.h"

namespace ico::print::testing {
namespace {

// The view draws each vertex where it has moved to, and the cube where it always is.
TEST(IcosahedronViewTest, VerticesAreDrawnWhereTheyHaveMovedAndTheCubeStays) {
  const geometry::ViewBasis view = geometry::ObliqueView();
  geometry::Positions turned = geometry::RestPositions();
  for (geometry::Vec3& p : turned) p = {-p.x, -p.y, p.z};  // a half turn about z
  const IcosahedronView rest = ViewIcosahedron(), moved = ViewIcosahedron(view, turned);
  for (std::size_t i = 0; i < turned.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const geometry::Vec3& p = turned[i];
    EXPECT_NEAR(moved.vertices[i].x, p.x * view.right.x + p.y * view.right.y + p.z * view.right.z,
                1e-12);
    EXPECT_NEAR(moved.vertices[i].y, p.x * view.up.x + p.y * view.up.y + p.z * view.up.z, 1e-12);
  }
  ASSERT_EQ(moved.edges.size(), 30U);
  const std::vector<bool> hidden = geometry::HiddenEdges(view, turned);
  // The turn must change which edges are hidden, or the loop below would also pass for a view that
  // ignored the moved positions.
  ASSERT_NE(hidden, geometry::HiddenEdges(view, geometry::RestPositions()));
  for (std::size_t e = 0; e < moved.edges.size(); ++e) {
    EXPECT_EQ(moved.edges[e].hidden, hidden[e]);
  }
  ASSERT_EQ(moved.cube_edges.size(), 12U);
  for (std::size_t e = 0; e < moved.cube_edges.size(); ++e) {
    const Segment &a = moved.cube_edges[e], &b = rest.cube_edges[e];
    EXPECT_TRUE(a.from.x == b.from.x && a.from.y == b.from.y && a.to.x == b.to.x &&
                a.to.y == b.to.y);
  }
}

TEST(IcosahedronViewTest, EveryLabelStandsNextToItsOwnVertexInThePdf) {
  const IcosahedronView view = ViewIcosahedron();
  for (const Paper& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.name);
    const std::filesystem::path pdf = ScratchDir("icosahedron") / "icosahedron.pdf";
    {
      PdfDocument document;
      DrawIcosahedron(document, view, paper);
      // The temporary stream closes at the end of this statement, so the file is complete before
      // pdftotext opens it.
      std::ofstream(pdf, std::ios::binary) << document.Bytes();
    }
    const DrawingPlacement place = PlaceDrawing(view, paper);
    const std::string boxes = RunCommand("pdftotext -bbox '" + pdf.string() + "' -").output;
    const std::regex word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
        "yMax=\"([0-9.]+)\">([0-9]+)</word>");
    std::set<int> labels;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word);
         it != std::sregex_iterator(); ++it) {
      const int label = std::stoi((*it)[5]);
      SCOPED_TRACE(label);
      ASSERT_TRUE(label >= 1 && label <= 12);
      // A repeated number fails here; with the range check above and the final count of 12, each
      // number from 1 to 12 appears exactly once.
      ASSERT_TRUE(labels.insert(label).second);
      const double x = (std::stod((*it)[1]) + std::stod((*it)[3])) / 2;
      // pdftotext measures y down from the top, the page up from the bottom: on a sheet 800 high,
      // 100 to 110 becomes 695.
      const double y = paper.height - (std::stod((*it)[2]) + std::stod((*it)[4])) / 2;
      std::size_t nearest = 0;
      double nearest_distance = 1e9;
      for (std::size_t v = 0; v < 12; ++v) {
        const geometry::Point2 p = place.ToPage(view.vertices[v]);
        const double d = std::hypot(p.x - x, p.y - y);
        if (d < nearest_distance) {
          nearest = v;
          nearest_distance = d;
        }
      }
      EXPECT_EQ(nearest + 1, static_cast<std::size_t>(label));
      // Some vertex is nearest however far a label strays, so the distance needs its own limit.
      EXPECT_LT(nearest_distance, 20.0);
    }
    EXPECT_EQ(labels.size(), 12U);
    std::string text = RunCommand("pdftotext '" + pdf.string() + "' -").output;
    EXPECT_NE(text.find(kSymbolLegend), std::string::npos);
  }
}

}  // namespace
}  // namespace ico::print::testing
