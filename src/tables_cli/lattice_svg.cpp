#include "tables_cli/lattice_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <span>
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

// Text that goes into the drawing with XML's special characters escaped.
struct Escaped {
  std::string_view text;
};

// The drawing's text, appended piece by piece into room made ahead: coordinates to a tenth of
// a unit, written without a floating-point format or a string of their own.
class SvgText {
 public:
  explicit SvgText(std::size_t expected) : text_(expected, '\0') {}
  template <std::size_t n>
  SvgText& operator<<(const char (&literal)[n]) {
    return Put(literal, n - 1);
  }
  SvgText& operator<<(std::string_view piece) { return Put(piece.data(), piece.size()); }
  SvgText& operator<<(double x) {
    // Rounded half away from zero, as the tenths of a length are usually read.
    const double tenths = x * 10;
    const long long rounded = static_cast<long long>(tenths < 0 ? tenths - 0.5 : tenths + 0.5);
    const unsigned long long size =
        static_cast<unsigned long long>(rounded < 0 ? -rounded : rounded);
    constexpr std::size_t kLongest = 24;
    char* const first = Room(kLongest);
    char* at = first;
    if (rounded < 0) *at++ = '-';
    at = std::to_chars(at, first + kLongest - 2, size / 10).ptr;
    *at++ = '.';
    *at++ = static_cast<char>('0' + size % 10);
    size_ += static_cast<std::size_t>(at - first);
    return *this;
  }
  SvgText& operator<<(Escaped escaped) {
    std::string_view rest = escaped.text;
    for (std::size_t special; (special = rest.find_first_of("&<>\"")) != rest.npos;) {
      *this << rest.substr(0, special);
      switch (rest[special]) {
        case '&': *this << "&amp;"; break;
        case '<': *this << "&lt;"; break;
        case '>': *this << "&gt;"; break;
        default: *this << "&quot;";
      }
      rest.remove_prefix(special + 1);
    }
    return *this << rest;
  }
  std::string Take() {
    text_.resize(size_);
    return std::move(text_);
  }

 private:
  // Room for n more characters, at the end of those written.
  char* Room(std::size_t n) {
    if (text_.size() - size_ < n) text_.resize(std::max(2 * text_.size(), size_ + n));
    return text_.data() + size_;
  }
  // Inlined, so that a literal's copy is a few moves.
  [[gnu::always_inline]] SvgText& Put(const char* piece, std::size_t n) {
    std::memcpy(Room(n), piece, n);
    size_ += n;
    return *this;
  }

  std::string text_;
  std::size_t size_ = 0;
};

// Lists of item numbers for every item, held in one array: item i's are
// list[start[i]] .. list[start[i + 1] - 1].
struct ItemLists {
  std::vector<int> start, list;
  std::span<const int> of(std::size_t i) const {
    return {list.data() + start[i], list.data() + start[i + 1]};
  }
};

// A layered drawing: the nodes in rows by order, largest on top, and for an edge that skips
// rows one bend point in each row between, which takes a place of its own in that row so that
// no box stands on the edge (an edge hidden behind a box would read as two edges).
struct Layout {
  std::vector<std::vector<int>> rows;  // items, row 0 on top
  std::vector<int> node_of;            // the picture node of an item, -1 for a bend point
  ItemLists up;                        // an item's neighbours in the row above
  ItemLists down;                      // and in the row below
  ItemLists chains;                    // per edge: its items from the lower box to the upper
};

// The neighbours along the chains, each list in the order of the edges.
void JoinChains(Layout& layout) {
  const std::size_t items = layout.node_of.size();
  for (ItemLists* lists : {&layout.up, &layout.down}) lists->start.assign(items + 1, 0);
  const auto links = [&](const auto& visit) {
    for (std::size_t e = 0; e + 1 < layout.chains.start.size(); ++e) {
      const std::span<const int> chain = layout.chains.of(e);
      for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        visit(static_cast<std::size_t>(chain[k]), static_cast<std::size_t>(chain[k + 1]));
      }
    }
  };
  links([&](std::size_t lower, std::size_t upper) {
    ++layout.up.start[lower + 1];
    ++layout.down.start[upper + 1];
  });
  for (ItemLists* lists : {&layout.up, &layout.down}) {
    for (std::size_t i = 0; i < items; ++i) lists->start[i + 1] += lists->start[i];
    lists->list.resize(static_cast<std::size_t>(lists->start[items]));
  }
  std::vector<int> up_filled(layout.up.start.begin(), layout.up.start.end() - 1),
      down_filled(layout.down.start.begin(), layout.down.start.end() - 1);
  links([&](std::size_t lower, std::size_t upper) {
    layout.up.list[static_cast<std::size_t>(up_filled[lower]++)] = static_cast<int>(upper);
    layout.down.list[static_cast<std::size_t>(down_filled[upper]++)] = static_cast<int>(lower);
  });
}

Layout BuildLayout(const LatticePicture& picture) {
  std::map<int, std::size_t, std::greater<>> row_of_order;
  for (const PictureNode& node : picture.nodes) row_of_order[node.order] = 0;
  std::size_t next_row = 0;
  for (auto& [order, row] : row_of_order) row = next_row++;
  Layout layout;
  layout.rows.resize(row_of_order.size());
  std::vector<std::size_t> row_of;
  const auto add = [&](int node, std::size_t row) {
    const int item = static_cast<int>(layout.node_of.size());
    layout.node_of.push_back(node);
    row_of.push_back(row);
    layout.rows[row].push_back(item);
    return item;
  };
  int largest_id = 0;
  for (const PictureNode& node : picture.nodes) largest_id = std::max(largest_id, node.id);
  std::vector<int> item_of_id(static_cast<std::size_t>(largest_id) + 1, -1);
  for (std::size_t i = 0; i < picture.nodes.size(); ++i) {
    item_of_id[static_cast<std::size_t>(picture.nodes[i].id)] =
        add(static_cast<int>(i), row_of_order.at(picture.nodes[i].order));
  }
  layout.chains.start.reserve(picture.edges.size() + 1);
  layout.chains.start.push_back(0);
  for (const core::LatticeEdge& e : picture.edges) {
    const int lower = item_of_id.at(static_cast<std::size_t>(e.lower)),
              upper = item_of_id.at(static_cast<std::size_t>(e.upper));
    layout.chains.list.push_back(lower);
    const std::size_t top = row_of[static_cast<std::size_t>(upper)];
    for (std::size_t r = row_of[static_cast<std::size_t>(lower)] - 1; r > top; --r) {
      layout.chains.list.push_back(add(-1, r));
    }
    layout.chains.list.push_back(upper);
    layout.chains.start.push_back(static_cast<int>(layout.chains.list.size()));
  }
  JoinChains(layout);
  return layout;
}

double Mean(std::span<const int> items, const std::vector<double>& value, double otherwise) {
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
  // Each item is keyed by the mean place of its neighbours, ties keeping the present order
  // (a stable sort, which costs less than one with the place as a second key).
  struct Keyed {
    double mean;
    int item;
  };
  std::vector<Keyed> keyed;
  const auto sweep = [&](std::vector<int>& row, const ItemLists& neighbours) {
    keyed.clear();
    for (const int i : row) {
      const auto at = static_cast<std::size_t>(i);
      keyed.push_back({Mean(neighbours.of(at), place, place[at]), i});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.mean < b.mean; });
    for (std::size_t k = 0; k < row.size(); ++k) row[k] = keyed[k].item;
    number(row);
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t r = 1; r < layout.rows.size(); ++r) sweep(layout.rows[r], layout.up);
    for (std::size_t r = layout.rows.size() - 1; r-- > 0;) sweep(layout.rows[r], layout.down);
  }
}

// The items in their final order, row after row, so that the items of a row lie side by side
// and each item's neighbours are found without going through the item numbers.
struct Placement {
  std::vector<std::size_t> row_start;  // row r holds positions row_start[r] .. row_start[r + 1] - 1
  std::vector<int> position_of;        // per item
  std::vector<int> node_at;            // per position: the picture node, -1 for a bend point
  ItemLists neighbours;                // per position: those above, then those below, as positions
};

Placement PlaceInRows(const Layout& layout) {
  Placement placement;
  const std::size_t items = layout.node_of.size();
  placement.position_of.resize(items);
  placement.node_at.reserve(items);
  placement.row_start.push_back(0);
  for (const auto& row : layout.rows) {
    for (const int i : row) {
      placement.position_of[static_cast<std::size_t>(i)] =
          static_cast<int>(placement.node_at.size());
      placement.node_at.push_back(layout.node_of[static_cast<std::size_t>(i)]);
    }
    placement.row_start.push_back(placement.node_at.size());
  }
  ItemLists& neighbours = placement.neighbours;
  neighbours.start.reserve(items + 1);
  neighbours.list.reserve(layout.up.list.size() + layout.down.list.size());
  neighbours.start.push_back(0);
  for (const auto& row : layout.rows) {
    for (const int i : row) {
      for (const ItemLists* lists : {&layout.up, &layout.down}) {
        for (const int j : lists->of(static_cast<std::size_t>(i))) {
          neighbours.list.push_back(placement.position_of[static_cast<std::size_t>(j)]);
        }
      }
      neighbours.start.push_back(static_cast<int>(neighbours.list.size()));
    }
  }
  return placement;
}

}  // namespace

std::string LatticeSvg(const LatticePicture& picture) {
  Layout layout = BuildLayout(picture);
  OrderRows(layout);
  const std::size_t rows = layout.rows.size();

  const Placement placement = PlaceInRows(layout);
  const auto row_items = [&](std::size_t r) {
    return std::pair{placement.row_start[r], placement.row_start[r + 1]};
  };
  const auto is_box = [&](std::size_t p) { return placement.node_at[p] >= 0; };

  std::size_t widest_row = 1, longest_label = 1, label_lines = 1;
  for (std::size_t r = 0; r < rows; ++r) {
    const auto [first, end] = row_items(r);
    std::size_t boxes = 0;
    for (std::size_t p = first; p < end; ++p) boxes += is_box(p) ? 1 : 0;
    widest_row = std::max(widest_row, boxes);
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
  // Positions, not items, index these.
  constexpr double kBendRoom = 5;
  const double box_margin = std::clamp((slot - box_width) / 2, 0.0, 4.0);
  const double left = kMargin + kCaptionWidth, right = kPageWidth - kMargin;
  const std::size_t items = layout.node_of.size();
  std::vector<double> half(items);
  for (std::size_t r = 0; r < rows; ++r) {
    const auto [first, end] = row_items(r);
    double fixed = 0, bends = 0;
    for (std::size_t p = first; p < end; ++p) (is_box(p) ? fixed : bends) += 1;
    fixed *= box_width + 2 * box_margin;
    const double share =
        bends == 0 ? 0 : std::clamp((row_width - fixed) / (bends * 2 * kBendRoom), 0.0, 1.0);
    for (std::size_t p = first; p < end; ++p) {
      half[p] = is_box(p) ? box_width / 2 + box_margin : kBendRoom * share;
    }
  }
  // Rows start side by side in the middle; then each item is pulled towards the mean place of
  // its neighbours, keeping its row's order, the room of each item and the page's edges.
  std::vector<double> x(items);
  for (std::size_t r = 0; r < rows; ++r) {
    const auto [first, end] = row_items(r);
    double width = 0;
    for (std::size_t p = first; p < end; ++p) width += 2 * half[p];
    double at = left + (row_width - width) / 2;
    for (std::size_t p = first; p < end; ++p) {
      at += half[p];
      x[p] = at;
      at += half[p];
    }
  }
  // apart[p]: how far item p keeps from the item before it in its row.
  std::vector<double> apart(items);
  for (std::size_t p = 1; p < items; ++p) apart[p] = half[p - 1] + half[p];
  const auto keep_apart = [&](std::size_t r) {
    const auto [first, end] = row_items(r);
    x[first] = std::max(x[first], left + half[first]);
    for (std::size_t p = first + 1; p < end; ++p) x[p] = std::max(x[p], x[p - 1] + apart[p]);
    x[end - 1] = std::min(x[end - 1], right - half[end - 1]);
    for (std::size_t p = end - 1; p-- > first;) x[p] = std::min(x[p], x[p + 1] - apart[p + 1]);
  };
  for (int pass = 0; pass < 12; ++pass) {
    for (std::size_t r = 0; r < rows; ++r) {
      const auto [first, end] = row_items(r);
      for (std::size_t p = first; p < end; ++p) {
        const std::span<const int> neighbours = placement.neighbours.of(p);
        if (neighbours.empty()) continue;
        double sum = 0;
        for (const int q : neighbours) sum += x[static_cast<std::size_t>(q)];
        x[p] = (x[p] + sum / static_cast<double>(neighbours.size())) / 2;
      }
      keep_apart(r);
    }
  }
  // The pull narrows the drawing; stretch it back over the width the rows may use.
  double narrowest = right, widest = left;
  for (std::size_t p = 0; p < items; ++p) {
    narrowest = std::min(narrowest, x[p] - half[p]);
    widest = std::max(widest, x[p] + half[p]);
  }
  if (widest - narrowest > 1) {
    const double scale = std::max(1.0, row_width / (widest - narrowest));
    for (double& xp : x) xp = left + (xp - narrowest) * scale;
    for (std::size_t r = 0; r < rows; ++r) keep_apart(r);
  }
  const auto row_y = [&](std::size_t r) {
    return kMargin + kTitleHeight + (static_cast<double>(r) + 0.5) * row_pitch;
  };
  std::vector<double> y(items);
  for (std::size_t r = 0; r < rows; ++r) {
    const auto [first, end] = row_items(r);
    std::fill(y.begin() + static_cast<std::ptrdiff_t>(first),
              y.begin() + static_cast<std::ptrdiff_t>(end), row_y(r));
  }

  // Room for the whole text at once: a box's text and some 200 characters around it, some 16
  // for each point of an edge and 24 around them.
  std::size_t expected = 4096 + 24 * picture.edges.size() + 16 * layout.chains.list.size();
  for (const PictureNode& node : picture.nodes) {
    expected += 200 + node.description.size();
    for (const std::string& line : node.label) expected += 100 + line.size();
  }
  SvgText svg(expected);
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"297mm\" height=\"210mm\" viewBox=\"0 0 "
      << kPageWidth << " " << kPageHeight
      << "\" font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << "<text x=\"" << kPageWidth / 2 << "\" y=\"" << kMargin + 24
      << "\" font-size=\"26\" text-anchor=\"middle\">" << Escaped{picture.title} << "</text>\n";
  for (std::size_t r = 0; r < rows; ++r) {
    auto [box, end] = row_items(r);
    while (!is_box(box)) ++box;
    const int order = picture.nodes[static_cast<std::size_t>(placement.node_at[box])].order;
    svg << "<text x=\"" << kMargin << "\" y=\"" << row_y(r) + 6
        << "\" font-size=\"18\" fill=\"#444444\">order " << std::to_string(order) << "</text>\n";
  }
  const auto position = [&](int item) {
    return static_cast<std::size_t>(placement.position_of[static_cast<std::size_t>(item)]);
  };
  // Each edge runs from the top of the lower box through its bend points to the bottom of
  // the upper box.
  svg << "<g stroke=\"#777777\" stroke-width=\"0.8\" fill=\"none\">\n";
  for (std::size_t e = 0; e < picture.edges.size(); ++e) {
    const std::span<const int> chain = layout.chains.of(e);
    const auto point_y = [&](std::size_t k) {
      const double shift = k == 0 ? -box_height / 2 : (k + 1 == chain.size() ? box_height / 2 : 0);
      return y[position(chain[k])] + shift;
    };
    const auto point_x = [&](std::size_t k) { return x[position(chain[k])]; };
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
  // The boxes in the picture's order of nodes, which are the first items.
  for (std::size_t n = 0; n < picture.nodes.size(); ++n) {
    const PictureNode& node = picture.nodes[n];
    const std::size_t i = position(static_cast<int>(n));
    svg << "<g id=\"node-" << std::to_string(node.id) << "\"><title>" << Escaped{node.description}
        << "</title>"
        << "<rect x=\"" << x[i] - box_width / 2 << "\" y=\"" << y[i] - box_height / 2
        << "\" width=\"" << box_width << "\" height=\"" << box_height
        << "\" rx=\"4\" fill=\"white\" stroke=\"black\" stroke-width=\"1\"/>";
    const double first_baseline =
        y[i] - kLineHeight * font * (static_cast<double>(node.label.size()) - 1) / 2 + font * 0.35;
    // The lines of a box apart, so that its text reads as words ("D5 6 entries") wherever the
    // drawing's text is read out.
    for (std::size_t l = 0; l < node.label.size(); ++l) {
      if (l > 0) svg << "\n";
      svg << "<text x=\"" << x[i] << "\" y=\""
          << first_baseline + kLineHeight * font * static_cast<double>(l) << "\" font-size=\""
          << font << "\" text-anchor=\"middle\">" << Escaped{node.label[l]} << "</text>";
    }
    svg << "</g>\n";
  }
  svg << "</svg>\n";
  return svg.Take();
}

}  // namespace ico::tables_cli
