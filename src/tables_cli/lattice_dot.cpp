#include "tables_cli/lattice_dot.h"

#include <functional>
#include <map>

namespace ico::tables_cli {
namespace {

// A DOT string in double quotes; a line break becomes the escape \n, which centres the line.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '\n') {
      quoted += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

std::string Label(const PictureNode& node) {
  std::string label;
  for (const std::string& line : node.label) label += (label.empty() ? "" : "\n") + line;
  return Quoted(label);
}

std::string NodeName(int id) { return "n" + std::to_string(id); }

}  // namespace

std::string LatticeDot(const LatticePicture& picture) {
  std::string dot = "digraph lattice {\n";
  dot += "  label=" + Quoted(picture.title) + ";\n  labelloc=t;\n";
  // Edges point from the smaller group up, so the largest order is drawn on top.
  dot += "  rankdir=BT;\n  node [shape=box, style=rounded, fontname=\"Helvetica\"];\n";
  dot += "  edge [arrowhead=none, color=\"#555555\"];\n";
  std::map<int, std::vector<int>, std::greater<>> rows;
  for (const PictureNode& node : picture.nodes) {
    dot += "  " + NodeName(node.id) + " [label=" + Label(node) +
           ", tooltip=" + Quoted(node.description) + "];\n";
    rows[node.order].push_back(node.id);
  }
  for (const auto& [order, ids] : rows) {
    dot += "  { rank=same;";
    for (const int id : ids) dot += " " + NodeName(id) + ";";
    dot += " }  // order " + std::to_string(order) + "\n";
  }
  for (const core::LatticeEdge& edge : picture.edges) {
    dot += "  " + NodeName(edge.lower) + " -> " + NodeName(edge.upper) + ";\n";
  }
  return dot + "}\n";
}

}  // namespace ico::tables_cli
