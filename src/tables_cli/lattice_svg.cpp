#include "tables_cli/lattice_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>

namespace ico::tables_cli {
namespace {

// The page is landscape A4 drawn in units of a quarter millimetre.
constexpr double kPageWidth = 297 * 4, kPageHeight = 210 * 4;
constexpr double kMargin = 24, kCaptionWidth = 84, kTitleHeight = 44;
// Boxes shrink their text to fit the widest row, but never below 2.5 mm (about 7 pt), which
// prints readably; the narrowest row of Ih at entry level needs no less.
constexpr double kLargestFont = 22, kSmallestFont = 10;
constexpr double kCharWidth = 0.62;  // of the font size, for the sans-serif digits and capitals
constexpr double kLineHeight = 1.2;

std::string Number(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", x);
  return text;
}

std::string XmlEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

struct Placed {
  const PictureNode* node = nullptr;
  double x = 0, y = 0;  // the centre of the box
};

// The rows, largest order first, each ordered so that a node sits near the mean position of
// its neighbours in the row above (then below), a few sweeps of the barycentre heuristic.
std::vector<std::vector<int>> Rows(const LatticePicture& picture,
                                   const std::vector<std::vector<int>>& neighbours_up,
                                   const std::vector<std::vector<int>>& neighbours_down) {
  std::map<int, std::vector<int>, std::greater<>> by_order;
  for (std::size_t i = 0; i < picture.nodes.size(); ++i) {
    by_order[picture.nodes[i].order].push_back(static_cast<int>(i));
  }
  std::vector<std::vector<int>> rows;
  for (auto& [order, row] : by_order) rows.push_back(row);
  std::vector<double> position(picture.nodes.size());
  const auto place = [&](const std::vector<int>& row) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      position[static_cast<std::size_t>(row[k])] =
          (static_cast<double>(k) + 0.5) / static_cast<double>(row.size());
    }
  };
  for (const auto& row : rows) place(row);
  const auto sweep = [&](std::vector<int>& row, const std::vector<std::vector<int>>& neighbours) {
    std::vector<std::pair<double, int>> keyed;
    for (const int i : row) {
      const auto& near = neighbours[static_cast<std::size_t>(i)];
      double key = position[static_cast<std::size_t>(i)];
      if (!near.empty()) {
        key = 0;
        for (const int j : near) key += position[static_cast<std::size_t>(j)];
        key /= static_cast<double>(near.size());
      }
      keyed.push_back({key, i});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < row.size(); ++k) row[k] = keyed[k].second;
    place(row);
  };
  for (int pass = 0; pass < 4; ++pass) {
    for (std::size_t r = 1; r < rows.size(); ++r) sweep(rows[r], neighbours_up);
    for (std::size_t r = rows.size() - 1; r-- > 0;) sweep(rows[r], neighbours_down);
  }
  return rows;
}

}  // namespace

std::string LatticeSvg(const LatticePicture& picture) {
  std::map<int, std::size_t> index;
  for (std::size_t i = 0; i < picture.nodes.size(); ++i) index[picture.nodes[i].id] = i;
  std::vector<std::vector<int>> up(picture.nodes.size()), down(picture.nodes.size());
  for (const core::LatticeEdge& e : picture.edges) {
    up[index.at(e.lower)].push_back(static_cast<int>(index.at(e.upper)));
    down[index.at(e.upper)].push_back(static_cast<int>(index.at(e.lower)));
  }
  const std::vector<std::vector<int>> rows = Rows(picture, up, down);

  std::size_t widest_row = 1, longest_label = 1, label_lines = 1;
  for (const auto& row : rows) widest_row = std::max(widest_row, row.size());
  for (const PictureNode& node : picture.nodes) {
    label_lines = std::max(label_lines, node.label.size());
    for (const std::string& line : node.label) longest_label = std::max(longest_label, line.size());
  }
  const double row_width = kPageWidth - 2 * kMargin - kCaptionWidth;
  const double row_pitch =
      (kPageHeight - 2 * kMargin - kTitleHeight) / static_cast<double>(rows.size());
  const double slot = row_width / static_cast<double>(widest_row);
  const double font =
      std::clamp(std::min((slot * 0.9 - 6) / (kCharWidth * static_cast<double>(longest_label)),
                          (row_pitch * 0.6 - 6) / (kLineHeight * static_cast<double>(label_lines))),
                 kSmallestFont, kLargestFont);
  const double box_width = kCharWidth * font * static_cast<double>(longest_label) + 6;
  const double box_height = kLineHeight * font * static_cast<double>(label_lines) + 6;

  // Start from evenly spread rows, then pull each box towards the mean position of its
  // neighbours, keeping the order within the row, a gap between boxes and the page's edges.
  const double left = kMargin + kCaptionWidth + box_width / 2;
  const double right = kPageWidth - kMargin - box_width / 2;
  const double gap = row_width / static_cast<double>(widest_row);
  std::vector<double> x(picture.nodes.size());
  for (const auto& row : rows) {
    const double pitch = row_width / static_cast<double>(row.size());
    for (std::size_t k = 0; k < row.size(); ++k) {
      x[static_cast<std::size_t>(row[k])] =
          kMargin + kCaptionWidth + (static_cast<double>(k) + 0.5) * pitch;
    }
  }
  for (int pass = 0; pass < 12; ++pass) {
    for (const auto& row : rows) {
      for (const int n : row) {
        const auto i = static_cast<std::size_t>(n);
        double sum = 0;
        for (const int j : up[i]) sum += x[static_cast<std::size_t>(j)];
        for (const int j : down[i]) sum += x[static_cast<std::size_t>(j)];
        const std::size_t count = up[i].size() + down[i].size();
        if (count != 0) x[i] = (x[i] + sum / static_cast<double>(count)) / 2;
      }
      for (std::size_t k = 0; k < row.size(); ++k) {
        const auto i = static_cast<std::size_t>(row[k]);
        x[i] = std::max(x[i], k == 0 ? left : x[static_cast<std::size_t>(row[k - 1])] + gap);
      }
      for (std::size_t k = row.size(); k-- > 0;) {
        const auto i = static_cast<std::size_t>(row[k]);
        x[i] = std::min(
            x[i], k + 1 == row.size() ? right : x[static_cast<std::size_t>(row[k + 1])] - gap);
      }
    }
  }
  // The pull narrows the drawing; stretch it back over the width the rows may use.
  const auto [narrowest, widest] = std::minmax_element(x.begin(), x.end());
  if (*widest - *narrowest > 1) {
    const double low = *narrowest, scale = (right - left) / (*widest - *narrowest);
    for (double& xi : x) xi = left + (xi - low) * scale;
  }
  std::vector<Placed> placed(picture.nodes.size());
  std::vector<std::size_t> row_of(picture.nodes.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (const int n : rows[r]) row_of[static_cast<std::size_t>(n)] = r;
    const double y = kMargin + kTitleHeight + (static_cast<double>(r) + 0.5) * row_pitch;
    for (const int n : rows[r]) {
      const auto i = static_cast<std::size_t>(n);
      placed[i] = {.node = &picture.nodes[i], .x = x[i], .y = y};
    }
  }

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg +=
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"297mm\" height=\"210mm\" viewBox=\"0 0 " +
      Number(kPageWidth) + " " + Number(kPageHeight) +
      "\" font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += "<text x=\"" + Number(kPageWidth / 2) + "\" y=\"" + Number(kMargin + 24) +
         "\" font-size=\"26\" text-anchor=\"middle\">" + XmlEscaped(picture.title) + "</text>\n";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const double y = kMargin + kTitleHeight + (static_cast<double>(r) + 0.5) * row_pitch;
    svg += "<text x=\"" + Number(kMargin) + "\" y=\"" + Number(y + 6) +
           "\" font-size=\"18\" fill=\"#444444\">order " +
           std::to_string(picture.nodes[static_cast<std::size_t>(rows[r].front())].order) +
           "</text>\n";
  }
  svg += "<g stroke=\"#777777\" stroke-width=\"0.8\">\n";
  // An edge that skips rows would run behind the boxes of the rows between and look like two
  // edges; such an edge bends sideways, by the least offset at which it clears every box.
  const auto clears_boxes = [&](const Placed& lower, const Placed& upper, std::size_t from,
                                std::size_t to, double bend) {
    const double x0 = lower.x, y0 = lower.y - box_height / 2;
    const double x1 = upper.x, y1 = upper.y + box_height / 2;
    const double cx = (x0 + x1) / 2 + bend, cy = (y0 + y1) / 2;
    for (int step = 1; step < 64; ++step) {
      const double t = step / 64.0;
      const double px = (1 - t) * (1 - t) * x0 + 2 * t * (1 - t) * cx + t * t * x1;
      const double py = (1 - t) * (1 - t) * y0 + 2 * t * (1 - t) * cy + t * t * y1;
      for (std::size_t r = to + 1; r < from; ++r) {
        for (const int n : rows[r]) {
          const Placed& box = placed[static_cast<std::size_t>(n)];
          if (std::abs(px - box.x) < box_width / 2 + 2 &&
              std::abs(py - box.y) < box_height / 2 + 2) {
            return false;
          }
        }
      }
    }
    return true;
  };
  for (const core::LatticeEdge& e : picture.edges) {
    const std::size_t lower_index = index.at(e.lower), upper_index = index.at(e.upper);
    const Placed& lower = placed[lower_index];
    const Placed& upper = placed[upper_index];
    const std::size_t from = row_of[lower_index], to = row_of[upper_index];
    // A bend wider than a few boxes would wander over the drawing: then the edge stays straight.
    double bend = 0;
    for (int k = 1; k <= 6 && !clears_boxes(lower, upper, from, to, bend); ++k) {
      bend = (k % 2 == 1 ? 1 : -1) * box_width * 0.75 * static_cast<double>((k + 1) / 2);
    }
    if (!clears_boxes(lower, upper, from, to, bend)) bend = 0;
    const double x0 = lower.x, y0 = lower.y - box_height / 2;
    const double x1 = upper.x, y1 = upper.y + box_height / 2;
    if (bend == 0) {
      svg += "<line x1=\"" + Number(x0) + "\" y1=\"" + Number(y0) + "\" x2=\"" + Number(x1) +
             "\" y2=\"" + Number(y1) + "\"/>\n";
    } else {
      svg += "<path fill=\"none\" d=\"M " + Number(x0) + " " + Number(y0) + " Q " +
             Number((x0 + x1) / 2 + bend) + " " + Number((y0 + y1) / 2) + " " + Number(x1) + " " +
             Number(y1) + "\"/>\n";
    }
  }
  svg += "</g>\n";
  for (const Placed& p : placed) {
    svg += "<g><title>" + XmlEscaped(p.node->description) + "</title>";
    svg += "<rect x=\"" + Number(p.x - box_width / 2) + "\" y=\"" + Number(p.y - box_height / 2) +
           "\" width=\"" + Number(box_width) + "\" height=\"" + Number(box_height) +
           "\" rx=\"4\" fill=\"white\" stroke=\"black\" stroke-width=\"1\"/>";
    const double first_baseline =
        p.y - kLineHeight * font * (static_cast<double>(p.node->label.size()) - 1) / 2 +
        font * 0.35;
    for (std::size_t l = 0; l < p.node->label.size(); ++l) {
      svg += "<text x=\"" + Number(p.x) + "\" y=\"" +
             Number(first_baseline + kLineHeight * font * static_cast<double>(l)) +
             "\" font-size=\"" + Number(font) + "\" text-anchor=\"middle\">" +
             XmlEscaped(p.node->label[l]) + "</text>";
    }
    svg += "</g>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace ico::tables_cli
