/*
 * Checks the lattice pictures and the two writers that turn them into DOT and SVG text.
 * EveryPicture() builds the entry and class pictures for both groups; the tests then write each
 * one out, read nodes, rows, edges and boxes back with regular expressions, and compare them with
 * the picture. Two small hand-made pictures cover the escaping of special characters. The patterns
 * depend on the exact layout of the output, so a change of spacing or attribute order in a writer
 * needs a change here.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/tables.h"
#include "tables_cli/lattice_dot.h"
#include "tables_cli/lattice_svg.h"

namespace ico::tables_cli {
namespace {

using tables::Group;
using tables::Notation;

const tables::GroupTables& T() { return ico::support::TestTables(); }

// Both pictures of both groups, the way the command line draws them.
std::vector<LatticePicture> EveryPicture() {
  std::vector<LatticePicture> pictures;
  for (const Group group : tables::kGroups) {
    const core::SubgroupLattice lattice = core::BuildSubgroupLattice(T(), group);
    pictures.push_back(EntryPicture(T(), lattice, Notation::kInternational));
    pictures.push_back(
        ClassPicture(T(), core::BuildClassLattice(T(), lattice), Notation::kSchoenflies));
  }
  return pictures;
}

// The matches hold iterators into text, not copies, so the string passed in must outlive the
// returned vector. Callers pass named strings for that reason; the pattern is needed during the
// call only.
std::vector<std::smatch> AllMatches(const std::string& text, const std::regex& pattern) {
  std::vector<std::smatch> matches;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    matches.push_back(*it);
  }
  return matches;
}

TEST(LatticePictureTest, EntryNodesShowNumberAndTypeAndClassNodesTheirSize) {
  const core::SubgroupLattice lattice = core::BuildSubgroupLattice(T(), Group::kIh);
  const LatticePicture entries = EntryPicture(T(), lattice, Notation::kInternational);
  // The 163 subgroup entries and the group itself as node 0, so a node's index equals its entry
  // number.
  ASSERT_EQ(entries.nodes.size(), 164u);
  EXPECT_EQ(entries.nodes[75].label, (std::vector<std::string>{"75", "C2h"}));
  EXPECT_NE(entries.nodes[75].description.find("2(4 5)/M"), std::string::npos)
      << entries.nodes[75].description;
  EXPECT_EQ(entries.nodes[0].label, (std::vector<std::string>{"0", "Ih"}));
  const LatticePicture classes =
      ClassPicture(T(), core::BuildClassLattice(T(), lattice), Notation::kSchoenflies);
  ASSERT_EQ(classes.nodes.size(), 22u);
  EXPECT_EQ(classes.nodes.front().label, (std::vector<std::string>{"C1", "1 entry"}));
  EXPECT_EQ(classes.nodes.back().label, (std::vector<std::string>{"Ih", "the group"}));
  for (const PictureNode& node : classes.nodes) {
    if (node.label[0] == "C2v") {
      EXPECT_EQ(node.label[1], "15 entries");
    }
  }
}

// Reads the DOT source back: node labels, rows and edges.
TEST(LatticeDotTest, EveryNodeEdgeAndRowIsInTheSource) {
  for (const LatticePicture& picture : EveryPicture()) {
    SCOPED_TRACE(picture.title);
    const std::string dot = LatticeDot(picture);
    // Searching backwards from position 0 can match at the very start only, which makes this a
    // test of the prefix.
    EXPECT_EQ(dot.rfind("digraph lattice {\n", 0), 0u);
    EXPECT_NE(dot.find("rankdir=BT"), std::string::npos);
    std::map<int, std::string> labels;
    for (const auto& m : AllMatches(dot, std::regex(R"re(  n(\d+) \[label="([^"]*)")re"))) {
      EXPECT_TRUE(labels.emplace(std::stoi(m[1]), m[2]).second) << "node " << m[1] << " twice";
    }
    ASSERT_EQ(labels.size(), picture.nodes.size());
    std::map<int, int> order_of;
    for (const PictureNode& node : picture.nodes) {
      // The source holds a backslash followed by the letter n, DOT's own line break, and not a
      // newline character.
      EXPECT_EQ(labels[node.id], node.label[0] + "\\n" + node.label[1]);
      order_of[node.id] = node.order;
    }
    // Collects the nodes seen in any row. A failed insert means a node stands in two rows, and the
    // final size shows whether one was left out.
    std::set<int> ranked;
    for (const auto& m : AllMatches(dot, std::regex(R"re(\{ rank=same;([^}]*)\})re"))) {
      std::set<int> orders;
      // A named copy, because the inner matches point into it while the loop runs.
      const std::string members = m[1];
      for (const auto& n : AllMatches(members, std::regex(R"re(n(\d+);)re"))) {
        const int id = std::stoi(n[1]);
        EXPECT_TRUE(ranked.insert(id).second) << "node " << id << " in two rows";
        orders.insert(order_of[id]);
      }
      EXPECT_EQ(orders.size(), 1u) << "a row mixes orders: " << members;
    }
    EXPECT_EQ(ranked.size(), picture.nodes.size());
    std::set<std::pair<int, int>> edges;
    for (const auto& m : AllMatches(dot, std::regex(R"re(  n(\d+) -> n(\d+);)re")))
      edges.insert({std::stoi(m[1]), std::stoi(m[2])});
    // As sets, the edges compare equal whatever order the source writes them in.
    std::set<std::pair<int, int>> expected;
    for (const core::LatticeEdge& e : picture.edges) expected.insert({e.lower, e.upper});
    EXPECT_EQ(edges, expected);
  }
}

TEST(LatticeDotTest, QuotesAndBackslashesInTextAreEscaped) {
  const LatticePicture picture{
      .title = "a \"quoted\" \\ title",
      .nodes = {{.id = 1, .order = 1, .label = {"x\"y", "z"}, .description = "d"}}};
  const std::string dot = LatticeDot(picture);
  EXPECT_NE(dot.find(R"re(label="a \"quoted\" \\ title")re"), std::string::npos) << dot;
  // In a raw literal \n is two characters, so this expects the escaped quote and the DOT line
  // break exactly as they stand in the file.
  EXPECT_NE(dot.find(R"re(n1 [label="x\"y\nz")re"), std::string::npos) << dot;
}

struct Box {
  double x, y, width, height;
};

// The drawing on the page: boxes inside the A4 page and apart from one another, larger orders
// higher up, text no smaller than 2.5 mm, and one line or curve per edge from box to box.
TEST(LatticeSvgTest, BoxesFitThePageApartInRowsByOrderWithReadableText) {
  for (const LatticePicture& picture : EveryPicture()) {
    SCOPED_TRACE(picture.title);
    const std::string svg = LatticeSvg(picture);
    EXPECT_NE(svg.find(R"re(width="297mm" height="210mm" viewBox="0 0 1188.0 840.0")re"),
              std::string::npos);
    const auto boxes_found = AllMatches(
        svg,
        std::regex(
            R"re(<g id="node-(\d+)"><title>[^<]*</title><rect x="([\d.]+)" y="([\d.]+)" width="([\d.]+)" height="([\d.]+)")re"));
    ASSERT_EQ(boxes_found.size(), picture.nodes.size());
    // Box i belongs to picture.nodes[i], which the id check below confirms; the later comparisons
    // of order rely on it.
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < boxes_found.size(); ++i) {
      const auto& m = boxes_found[i];
      EXPECT_EQ(std::stoi(m[1]), picture.nodes[i].id) << "box " << i << " names another node";
      boxes.push_back({std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), std::stod(m[5])});
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& a = boxes[i];
      EXPECT_GE(a.x, 0);
      EXPECT_GE(a.y, 0);
      EXPECT_LE(a.x + a.width, 1188);
      EXPECT_LE(a.y + a.height, 840);
      for (std::size_t j = 0; j < i; ++j) {
        const Box& b = boxes[j];
        // Two boxes are apart if a vertical or a horizontal line separates them. Boxes that just
        // touch pass, because the comparisons allow equality.
        const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                           b.y + b.height <= a.y;
        EXPECT_TRUE(apart) << "boxes " << picture.nodes[i].id << " and " << picture.nodes[j].id
                           << " overlap";
        // SVG's y axis points down, so the box of a larger order must have the smaller y.
        if (picture.nodes[i].order > picture.nodes[j].order) {
          EXPECT_LT(a.y, b.y);
        } else if (picture.nodes[i].order == picture.nodes[j].order) {
          EXPECT_EQ(a.y, b.y);
        }
      }
    }
    // The view box puts 1188 units on 297 mm, 4 units to the millimetre, so 2.5 mm of text height
    // is a font size of 10.
    for (const auto& m : AllMatches(svg, std::regex(R"re(font-size="([\d.]+)")re")))
      EXPECT_GE(std::stod(m[1]), 10.0);
    const auto lines = AllMatches(svg, std::regex(R"re(<line |<path )re"));
    EXPECT_EQ(lines.size(), picture.edges.size());
    for (const PictureNode& node : picture.nodes) {
      for (const std::string& line : node.label)
        EXPECT_NE(svg.find(">" + line + "</text>"), std::string::npos) << line;
    }
  }
}

TEST(LatticeSvgTest, TextIsEscapedForXml) {
  const LatticePicture picture{
      .title = "a < b & c",
      .nodes = {{.id = 1, .order = 1, .label = {"\"x\"", ">"}, .description = "d&"}}};
  const std::string svg = LatticeSvg(picture);
  EXPECT_NE(svg.find("a &lt; b &amp; c"), std::string::npos);
  EXPECT_NE(svg.find("&quot;x&quot;</text>"), std::string::npos);
  EXPECT_NE(svg.find("<title>d&amp;</title>"), std::string::npos);
  // The raw character must be gone as well; finding the escaped form alone would not show that.
  EXPECT_EQ(svg.find("< b"), std::string::npos);
}

}  // namespace
}  // namespace ico::tables_cli
