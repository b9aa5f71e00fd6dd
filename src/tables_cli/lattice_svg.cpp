#include "tables_cli/lattice_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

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

// The drawing's text, appended piece by piece: coordinates to a tenth of a unit, written
// without a floating-point format or a string of their own.
class SvgText {
 public:
  explicit SvgText(std::size_t expected) { text_.reserve(expected); }
  SvgText& operator<<(std::string_view piece) {
    text_ += piece;
    return *this;
  }
  SvgText& operator<<(double x) {
    const long long tenths = std::llround(x * 10);
    const long long size = tenths < 0 ? -tenths : tenths;
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, size / 10).ptr;
    if (tenths < 0) text_ += '-';
    text_.append(digits, end);
    text_ += '.';
    text_ += static_cast<char>('0' + size % 10);
    return *this;
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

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

// A layered drawing: the nodes in rows by order, largest on top, and for an edge that skips
// rows one bend point in each row between, which takes a place of its own in that row so that
// no box stands on the edge (an edge hidden behind a box would read as two edges).
struct Layout {
  std::vector<std::vector<int>> rows;    // items, row 0 on top
  std::vector<int> node_of;              // the picture node of an item, -1 for a bend point
  std::vector<std::vector<int>> up;      // an item's neighbours in the row above
  std::vector<std::vector<int>> down;    // and in the row below
  std::vector<std::vector<int>> chains;  // per edge: its items from the lower box to the upper
};

Layout BuildLayout(const LatticePicture& picture) {
  std::map<int, std::size_t, std::greater<>> row_of_order;
  for (const PictureNode& node : picture.nodes) row_of_order[node.order] = 0;
  std::size_t next_row = 0;
  for (auto& [order, row] : row_of_order) row = next_row++;
  Layout layout;
  layout.rows.resize(row_of_order.size());
  std::vector<std::size_t> row_of;
  // At most one bend point per edge in each row.
  const std::size_t items = picture.nodes.size() + picture.edges.size() * row_of_order.size();
  for (auto* list : {&layout.up, &layout.down}) list->reserve(items);
  layout.node_of.reserve(items);
  row_of.reserve(items);
  const auto add = [&](int node, std::size_t row) {
    const int item = static_cast<int>(layout.node_of.size());
    layout.node_of.push_back(node);
    row_of.push_back(row);
    layout.up.emplace_back();
    layout.down.emplace_back();
    layout.rows[row].push_back(item);
    return item;
  };
  std::map<int, int> item_of_id;
  for (std::size_t i = 0; i < picture.nodes.size(); ++i) {
    item_of_id[picture.nodes[i].id] =
        add(static_cast<int>(i), row_of_order.at(picture.nodes[i].order));
  }
  for (const core::LatticeEdge& e : picture.edges) {
    const int lower = item_of_id.at(e.lower), upper = item_of_id.at(e.upper);
    std::vector<int> chain = {lower};
    const std::size_t top = row_of[static_cast<std::size_t>(upper)];
    for (std::size_t r = row_of[static_cast<std::size_t>(lower)] - 1; r > top; --r) {
      chain.push_back(add(-1, r));
    }
    chain.push_back(upper);
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
      layout.up[static_cast<std::size_t>(chain[k])].push_back(chain[k + 1]);
      layout.down[static_cast<std::size_t>(chain[k + 1])].push_back(chain[k]);
    }
    layout.chains.push_back(std::move(chain));
  }
  return layout;
}

double Mean(const std::vector<int>& items, const std::vector<double>& value, double otherwise) {
  if (items.empty()) return otherwise;
  double sum = 0;
  for (const int i : items) sum += value[static_cast<std::size_t>(i)];
  return sum / static_cast<double>(items.size());
}

// Orders each row so that an item sits near the mean place of its neighbours in the row above
// (then below): a few sweeps of the barycentre heuristic.
void OrderRows(Layout& layout) {
  std::vector<double> place(layout.node_of.size());
  const auto number = [&](const std::vector<int>& row) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      place[static_cast<std::size_t>(row[k])] =
          (static_cast<double>(k) + 0.5) / static_cast<double>(row.size());
    }
  };
  for (const auto& row : layout.rows) number(row);
  // Each item is keyed by the mean place of its neighbours, ties keeping the present order.
  std::vector<std::pair<double, double>> keys(layout.node_of.size());
  const auto sweep = [&](std::vector<int>& row, const std::vector<std::vector<int>>& neighbours) {
    for (const int i : row) {
      const auto at = static_cast<std::size_t>(i);
      keys[at] = {Mean(neighbours[at], place, place[at]), place[at]};
    }
    std::sort(row.begin(), row.end(), [&](int a, int b) {
      return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    number(row);
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t r = 1; r < layout.rows.size(); ++r) sweep(layout.rows[r], layout.up);
    for (std::size_t r = layout.rows.size() - 1; r-- > 0;) sweep(layout.rows[r], layout.down);
  }
}

}  // namespace

std::string LatticeSvg(const LatticePicture& picture) {
  Layout layout = BuildLayout(picture);
  OrderRows(layout);
  const std::size_t rows = layout.rows.size();

  std::size_t widest_row = 1, longest_label = 1, label_lines = 1;
  for (const auto& row : layout.rows) {
    const auto boxes = std::count_if(row.begin(), row.end(), [&](int i) {
      return layout.node_of[static_cast<std::size_t>(i)] >= 0;
    });
    widest_row = std::max(widest_row, static_cast<std::size_t>(boxes));
  }
  for (const PictureNode& node : picture.nodes) {
    label_lines = std::max(label_lines, node.label.size());
    for (const std::string& line : node.label) longest_label = std::max(longest_label, line.size());
  }
  const double row_width = kPageWidth - 2 * kMargin - kCaptionWidth;
  const double row_pitch = (kPageHeight - 2 * kMargin - kTitleHeight) / static_cast<double>(rows);
  const double slot = row_width / static_cast<double>(widest_row);
  const double font =
      std::clamp(std::min((slot * 0.9 - 6) / (kCharWidth * static_cast<double>(longest_label)),
                          (row_pitch * 0.6 - 6) / (kLineHeight * static_cast<double>(label_lines))),
                 kSmallestFont, kLargestFont);
  const double box_width = kCharWidth * font * static_cast<double>(longest_label) + 6;
  const double box_height = kLineHeight * font * static_cast<double>(label_lines) + 6;

  // Half the room each item keeps beside it: a box its half width and a margin, a bend point a
  // little, less where the row is crowded, down to none (it still keeps off the boxes).
  constexpr double kBendRoom = 5;
  const double box_margin = std::clamp((slot - box_width) / 2, 0.0, 4.0);
  const double left = kMargin + kCaptionWidth, right = kPageWidth - kMargin;
  std::vector<double> half(layout.node_of.size());
  for (const auto& row : layout.rows) {
    double fixed = 0, bends = 0;
    for (const int i : row) {
      (layout.node_of[static_cast<std::size_t>(i)] >= 0 ? fixed : bends) += 1;
    }
    fixed *= box_width + 2 * box_margin;
    const double share =
        bends == 0 ? 0 : std::clamp((row_width - fixed) / (bends * 2 * kBendRoom), 0.0, 1.0);
    for (const int i : row) {
      const auto at = static_cast<std::size_t>(i);
      half[at] = layout.node_of[at] >= 0 ? box_width / 2 + box_margin : kBendRoom * share;
    }
  }
  // Rows start side by side in the middle; then each item is pulled towards the mean place of
  // its neighbours, keeping its row's order, the room of each item and the page's edges.
  std::vector<double> x(layout.node_of.size());
  for (const auto& row : layout.rows) {
    double width = 0;
    for (const int i : row) width += 2 * half[static_cast<std::size_t>(i)];
    double at = left + (row_width - width) / 2;
    for (const int i : row) {
      at += half[static_cast<std::size_t>(i)];
      x[static_cast<std::size_t>(i)] = at;
      at += half[static_cast<std::size_t>(i)];
    }
  }
  const auto keep_apart = [&](const std::vector<int>& row) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      const auto i = static_cast<std::size_t>(row[k]);
      const double least = k == 0 ? left + half[i]
                                  : x[static_cast<std::size_t>(row[k - 1])] +
                                        half[static_cast<std::size_t>(row[k - 1])] + half[i];
      x[i] = std::max(x[i], least);
    }
    for (std::size_t k = row.size(); k-- > 0;) {
      const auto i = static_cast<std::size_t>(row[k]);
      const double most = k + 1 == row.size()
                              ? right - half[i]
                              : x[static_cast<std::size_t>(row[k + 1])] -
                                    half[static_cast<std::size_t>(row[k + 1])] - half[i];
      x[i] = std::min(x[i], most);
    }
  };
  for (int pass = 0; pass < 12; ++pass) {
    for (const auto& row : layout.rows) {
      for (const int n : row) {
        const auto i = static_cast<std::size_t>(n);
        double sum = 0;
        for (const int j : layout.up[i]) sum += x[static_cast<std::size_t>(j)];
        for (const int j : layout.down[i]) sum += x[static_cast<std::size_t>(j)];
        const std::size_t count = layout.up[i].size() + layout.down[i].size();
        if (count != 0) x[i] = (x[i] + sum / static_cast<double>(count)) / 2;
      }
      keep_apart(row);
    }
  }
  // The pull narrows the drawing; stretch it back over the width the rows may use.
  double narrowest = right, widest = left;
  for (std::size_t i = 0; i < x.size(); ++i) {
    narrowest = std::min(narrowest, x[i] - half[i]);
    widest = std::max(widest, x[i] + half[i]);
  }
  if (widest - narrowest > 1) {
    const double scale = std::max(1.0, row_width / (widest - narrowest));
    for (double& xi : x) xi = left + (xi - narrowest) * scale;
    for (const auto& row : layout.rows) keep_apart(row);
  }
  std::vector<double> y(layout.node_of.size());
  for (std::size_t r = 0; r < rows; ++r) {
    for (const int i : layout.rows[r]) {
      y[static_cast<std::size_t>(i)] =
          kMargin + kTitleHeight + (static_cast<double>(r) + 0.5) * row_pitch;
    }
  }

  SvgText svg(96 * (picture.nodes.size() + layout.node_of.size()) + 4096);
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"297mm\" height=\"210mm\" viewBox=\"0 0 "
      << kPageWidth << " " << kPageHeight
      << "\" font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << "<text x=\"" << kPageWidth / 2 << "\" y=\"" << kMargin + 24
      << "\" font-size=\"26\" text-anchor=\"middle\">" << XmlEscaped(picture.title) << "</text>\n";
  for (std::size_t r = 0; r < rows; ++r) {
    const double row_y = kMargin + kTitleHeight + (static_cast<double>(r) + 0.5) * row_pitch;
    const int first_box = *std::find_if(layout.rows[r].begin(), layout.rows[r].end(), [&](int i) {
      return layout.node_of[static_cast<std::size_t>(i)] >= 0;
    });
    const int order =
        picture.nodes[static_cast<std::size_t>(layout.node_of[static_cast<std::size_t>(first_box)])]
            .order;
    svg << "<text x=\"" << kMargin << "\" y=\"" << row_y + 6
        << "\" font-size=\"18\" fill=\"#444444\">order " << std::to_string(order) << "</text>\n";
  }
  // Each edge runs from the top of the lower box through its bend points to the bottom of
  // the upper box.
  svg << "<g stroke=\"#777777\" stroke-width=\"0.8\" fill=\"none\">\n";
  for (const std::vector<int>& chain : layout.chains) {
    const auto point_y = [&](std::size_t k) {
      const double shift = k == 0 ? -box_height / 2 : (k + 1 == chain.size() ? box_height / 2 : 0);
      return y[static_cast<std::size_t>(chain[k])] + shift;
    };
    const auto point_x = [&](std::size_t k) { return x[static_cast<std::size_t>(chain[k])]; };
    if (chain.size() == 2) {
      svg << "<line x1=\"" << point_x(0) << "\" y1=\"" << point_y(0) << "\" x2=\"" << point_x(1)
          << "\" y2=\"" << point_y(1) << "\"/>\n";
      continue;
    }
    svg << "<path d=\"M";
    for (std::size_t k = 0; k < chain.size(); ++k) svg << " " << point_x(k) << " " << point_y(k);
    svg << "\"/>\n";
  }
  svg << "</g>\n";
  for (std::size_t i = 0; i < layout.node_of.size(); ++i) {
    if (layout.node_of[i] < 0) continue;
    const PictureNode& node = picture.nodes[static_cast<std::size_t>(layout.node_of[i])];
    svg << "<g><title>" << XmlEscaped(node.description) << "</title>"
        << "<rect x=\"" << x[i] - box_width / 2 << "\" y=\"" << y[i] - box_height / 2
        << "\" width=\"" << box_width << "\" height=\"" << box_height
        << "\" rx=\"4\" fill=\"white\" stroke=\"black\" stroke-width=\"1\"/>";
    const double first_baseline =
        y[i] - kLineHeight * font * (static_cast<double>(node.label.size()) - 1) / 2 + font * 0.35;
    for (std::size_t l = 0; l < node.label.size(); ++l) {
      svg << "<text x=\"" << x[i] << "\" y=\""
          << first_baseline + kLineHeight * font * static_cast<double>(l) << "\" font-size=\""
          << font << "\" text-anchor=\"middle\">" << XmlEscaped(node.label[l]) << "</text>";
    }
    svg << "</g>\n";
  }
  svg << "</svg>\n";
  return svg.Take();
}

}  // namespace ico::tables_cli
