/*
 * The drawing of the icosahedron is checked in two stages: first the computed view against
 * geometry worked out independently from a vertex table, then the PDF made from that view. The
 * projection test compares each drawn vertex with dot products along the view's axes, and the
 * hidden-line test rebuilds the faces to learn which edges must be hidden. The PDF test reads the
 * labels back with pdftotext and matches each to the nearest vertex placed on the page. Table rows
 * count from 0, while edges and labels number the vertices from 1.
 */
#include "print/paper/icosahedron_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "print/pdf/icosahedron_drawing.h"
#include "print/pdf/pdf_document.h"
#include "support/print.h"

namespace ico::print::testing {
namespace {

// The vertex table as the program numbers it, written out again here.
const double kT = static_cast<double>(0.618034f);
const std::array<std::array<double, 3>, 12> kVertices = {{
    {kT, 0, 1},
    {-kT, 0, 1},
    {0, 1, kT},
    {1, kT, 0},
    {1, -kT, 0},
    {0, -1, kT},
    {-1, kT, 0},
    {0, 1, -kT},
    {kT, 0, -1},
    {0, -1, -kT},
    {-1, -kT, 0},
    {-kT, 0, -1},
}};

double Dot(const std::array<double, 3>& a, const Vec3& b) {
  return a[0] * b.x + a[1] * b.y + a[2] * b.z;
}

TEST(IcosahedronViewTest, VerticesAreTheProjectionsOfTheVertexTable) {
  const ViewBasis view = ObliqueView();
  const Vec3 axes[] = {view.right, view.up, view.toward_viewer};
  for (const Vec3& a : axes) {
    EXPECT_NEAR(a.x * a.x + a.y * a.y + a.z * a.z, 1.0, 1e-12);
  }
  EXPECT_NEAR(view.right.x * view.up.x + view.right.y * view.up.y + view.right.z * view.up.z, 0.0,
              1e-12);
  const IcosahedronView drawn = ViewIcosahedron(view);
  // Starts above any possible distance: every vertex lies about 1.18 from the centre, so no two
  // projections are more than about 2.35 apart.
  double closest = 10;
  for (std::size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_NEAR(drawn.vertices[i].x, Dot(kVertices[i], view.right), 1e-9);
    EXPECT_NEAR(drawn.vertices[i].y, Dot(kVertices[i], view.up), 1e-9);
    for (std::size_t j = 0; j < i; ++j) {
      closest = std::min(closest, std::hypot(drawn.vertices[i].x - drawn.vertices[j].x,
                                             drawn.vertices[i].y - drawn.vertices[j].y));
    }
  }
  EXPECT_GT(closest, 0.2);  // a fifth of the cube's half-width: no two vertices near each other
  EXPECT_EQ(drawn.cube_edges.size(), 12U);
}

TEST(IcosahedronViewTest, ExactlyTheEdgesBetweenFacesTurnedAwayAreHidden) {
  using V = std::array<double, 3>;
  const auto minus = [](const V& a, const V& b) {
    return V{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  };
  const auto cross = [](const V& a, const V& b) {
    return V{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  };
  const auto length2 = [](const V& a) { return a[0] * a[0] + a[1] * a[1] + a[2] * a[2]; };
  // Two vertices share an edge when their squared distance is 4 * kT * kT, about 1.528, as for
  // vertices 1 and 2, which differ by 2 * kT in x alone. The next squared distance is about 4, so
  // the tolerance absorbs the rounding of kT without admitting other pairs.
  const auto neighbours = [&](int i, int j) {
    return std::abs(length2(minus(kVertices[i], kVertices[j])) - 4 * kT * kT) < 1e-4;
  };
  const ViewBasis view = ObliqueView();

  // Faces with their outward normals; count, for each edge, the faces that look at the viewer.
  std::map<std::pair<int, int>, int> facing_viewer;
  int faces = 0;
  for (int i = 0; i < 12; ++i) {
    for (int j = i + 1; j < 12; ++j) {
      // Enters the edge with count 0, so that an edge whose two faces both look away is still in
      // the map. An edge may already be there: face 1-2-3 is visited before edge 2-3 has its turn,
      // and try_emplace then keeps the count.
      if (neighbours(i, j)) facing_viewer.try_emplace({i + 1, j + 1}, 0);
      for (int k = j + 1; k < 12; ++k) {
        if (!neighbours(i, j) || !neighbours(j, k) || !neighbours(i, k)) continue;
        ++faces;
        V normal = cross(minus(kVertices[j], kVertices[i]), minus(kVertices[k], kVertices[i]));
        // The solid is centred on the origin, so an outward normal has a positive dot product with
        // any corner of its face; a negative one means the corners were taken in the opposite
        // turn.
        if (normal[0] * kVertices[i][0] + normal[1] * kVertices[i][1] +
                normal[2] * kVertices[i][2] <
            0) {
          normal = {-normal[0], -normal[1], -normal[2]};
        }
        const double toward = Dot(normal, view.toward_viewer);
        ASSERT_GT(std::abs(toward), 1e-3);  // no face seen edge-on
        if (toward > 0) {
          ++facing_viewer[{i + 1, j + 1}];
          ++facing_viewer[{j + 1, k + 1}];
          ++facing_viewer[{i + 1, k + 1}];
        }
      }
    }
  }
  ASSERT_EQ(faces, 20);
  ASSERT_EQ(facing_viewer.size(), 30U);

  std::set<std::pair<int, int>> expected_hidden, hidden, drawn_edges;
  for (const auto& [edge, count] : facing_viewer) {
    // A count of 1 is an edge of the outline, with one face towards the viewer, and counts as
    // visible just as 2 does.
    if (count == 0) expected_hidden.insert(edge);
  }
  for (const ViewEdge& e : ViewIcosahedron(view).edges) {
    // The sets compare ordered pairs, so a hidden edge matches only if its smaller vertex number
    // is in a, as in the keys above.
    drawn_edges.insert({e.a, e.b});
    if (e.hidden) hidden.insert({e.a, e.b});
  }
  EXPECT_EQ(drawn_edges.size(), 30U);
  EXPECT_EQ(hidden, expected_hidden);
  EXPECT_FALSE(hidden.empty());
}

TEST(IcosahedronViewTest, EveryLabelStandsNextToItsOwnVertexInThePdf) {
  const IcosahedronView view = ViewIcosahedron(ObliqueView());
  for (const Paper& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.name);
    const std::filesystem::path pdf = ScratchDir("icosahedron") / "icosahedron.pdf";
    {
      PdfDocument document;
      DrawIcosahedron(document, view, paper);
      // The stream is a temporary, closed at the end of this statement, so the file is complete
      // before pdftotext opens it.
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
      ASSERT_TRUE(labels.insert(label).second);
      const double x = (std::stod((*it)[1]) + std::stod((*it)[3])) / 2;
      // pdftotext measures y downwards from the top of the sheet, while the placed points count
      // upwards from the bottom, hence the subtraction from the paper's height.
      const double y = paper.height - (std::stod((*it)[2]) + std::stod((*it)[4])) / 2;
      std::size_t nearest = 0;
      double nearest_distance = 1e9;
      for (std::size_t v = 0; v < 12; ++v) {
        const Point2 p = place.ToPage(view.vertices[v]);
        const double d = std::hypot(p.x - x, p.y - y);
        if (d < nearest_distance) {
          nearest = v;
          nearest_distance = d;
        }
      }
      EXPECT_EQ(nearest + 1, static_cast<std::size_t>(label));
      EXPECT_LT(nearest_distance, 20.0);
    }
    EXPECT_EQ(labels.size(), 12U);
    std::string text = RunCommand("pdftotext '" + pdf.string() + "' -").output;
    EXPECT_NE(text.find(kSymbolLegend), std::string::npos);
  }
}

}  // namespace
}  // namespace ico::print::testing
