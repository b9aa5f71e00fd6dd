#include "tables_cli/document.h"

#include <algorithm>
#include <string_view>

#include "tables_cli/labels.h"

namespace ico::tables_cli {
namespace {

constexpr std::size_t kColumnGap = 2;  // blanks between two columns of a text table
// A column is wrapped beside others only when it keeps at least this many columns.
constexpr std::size_t kNarrowestWrap = 20;
// What a LaTeX table may hold across the page, in the characters of its text spelling: a
// character of the A4 line is about half an em, with room for the column gaps.
constexpr std::size_t kLatexLine = 80;

// Columns are aligned by what a terminal shows: one column per code point.
std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The min stops the unsigned subtraction from wrapping when the text is wider than the column; it
// then gets no padding.
std::string Padded(const std::string& text, std::size_t width) {
  return text + std::string(width - std::min(width, Width(text)), ' ');
}

std::size_t LongestWord(std::string_view text) {
  std::size_t longest = 0;
  for (std::size_t from = 0; from <= text.size();) {
    const std::size_t to = std::min(text.find(' ', from), text.size());
    longest = std::max(longest, Width(text.substr(from, to - from)));
    from = to + 1;
  }
  return longest;
}

}  // namespace

std::vector<std::string> Wrapped(std::string_view text, std::size_t width, std::size_t hanging) {
  std::vector<std::string> lines;
  std::string indent;
  while (true) {
    // The last blank after the first word that keeps the line within the width, else the
    // first blank after it: a word longer than the line stands on a line of its own.
    const std::size_t first_word = std::min(text.find_first_not_of(' '), text.size());
    std::size_t cut = std::string_view::npos;
    std::size_t shown = Width(indent);
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == ' ' && i > first_word && text[i - 1] != ' ') {
        if (shown <= width || cut == std::string_view::npos) cut = i;
        if (shown > width) break;
      }
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++shown;
    }
    if (shown <= width || cut == std::string_view::npos) {
      lines.push_back(indent + std::string(text));
      return lines;
    }
    lines.push_back(indent + std::string(text.substr(0, cut)));
    text.remove_prefix(std::min(text.find_first_not_of(' ', cut), text.size()));
    indent = std::string(hanging, ' ');
  }
}

std::vector<ColumnBlock> ColumnBlocks(const std::vector<std::size_t>& widths,
                                      const std::vector<std::size_t>& longest_words,
                                      std::size_t width) {
  std::vector<ColumnBlock> blocks;
  if (widths.size() < 2) return {{.first = 1, .last = widths.size()}};
  const std::size_t names = widths[0];
  ColumnBlock block{.first = 1, .last = 1};
  std::size_t left = width > names ? width - names : 0;  // after the row names
  for (std::size_t c = 1; c < widths.size();) {
    const std::size_t room = left > kColumnGap ? left - kColumnGap : 0;
    const bool wrappable = longest_words[c] < widths[c];
    const bool fresh = block.last == block.first;
    if (widths[c] <= room) {
      left -= kColumnGap + widths[c];
      block.last = ++c;
      continue;
    }
    // A column of several words wraps where it stands when that keeps enough room; one
    // that begins a block wraps to fit it.
    const bool wrap_here = wrappable && room >= std::max(longest_words[c], kNarrowestWrap);
    if (wrap_here || fresh) {
      block.wrap = std::max(room, longest_words[c]);
      block.last = ++c;
    }
    blocks.push_back(block);
    block = {.first = block.last, .last = block.last};
    left = width > names ? width - names : 0;
  }
  if (block.last > block.first) blocks.push_back(block);
  return blocks;
}

namespace {

// The widths of a table's columns, and of the longest word in each.
struct ColumnWidths {
  std::vector<std::size_t> widths, words;
};

ColumnWidths Measured(const Block& block) {
  ColumnWidths measured;
  for (const auto& row : block.rows) {
    measured.widths.resize(std::max(measured.widths.size(), row.size()));
    measured.words.resize(measured.widths.size());
    for (std::size_t c = 0; c < row.size(); ++c) {
      measured.widths[c] = std::max(measured.widths[c], Width(row[c].text));
      measured.words[c] = std::max(measured.words[c], LongestWord(row[c].text));
    }
  }
  return measured;
}

// The columns a block shows: the row names, then its own.
std::vector<std::size_t> ShownColumns(const ColumnBlock& block) {
  std::vector<std::size_t> columns = {0};
  for (std::size_t c = block.first; c < block.last; ++c) columns.push_back(c);
  return columns;
}

// Lines of prose follow each other without an empty line between them; a line too long for
// the width goes on under itself, indented two more than it.
class TextWriter : public Document::Writer {
 public:
  explicit TextWriter(std::size_t width) : width_(width) {}

  bool Separated(const Block& block) const override { return block.kind != Block::Kind::kLine; }
  std::string Heading(const Block& block) const override { return Paragraph(block.text); }
  std::string Line(const Block& block) const override { return Paragraph(block.text); }
  std::string Table(const Block& block) const override {
    const ColumnWidths measured = Measured(block);
    std::string out;
    for (const ColumnBlock& columns : ColumnBlocks(measured.widths, measured.words, width_)) {
      if (!out.empty()) out += "\n";
      out += TableBlock(block, measured.widths, columns);
    }
    return out;
  }

 private:
  std::string Paragraph(const std::string& text) const {
    const std::size_t indent = std::min(text.find_first_not_of(' '), text.size());
    std::string out;
    for (const std::string& line : Wrapped(text, width_, indent + 2)) out += line + "\n";
    return out;
  }

  static std::string TableBlock(const Block& block, std::vector<std::size_t> widths,
                                const ColumnBlock& columns) {
    const std::vector<std::size_t> shown = ShownColumns(columns);
    const std::size_t wrapped = columns.wrap > 0 ? columns.last - 1 : widths.size();
    // Each row's cells as the lines they take, the wrapped column's at its width.
    std::vector<std::vector<std::vector<std::string>>> cells;
    for (const auto& row : block.rows) {
      std::vector<std::vector<std::string>> lines;
      for (const std::size_t c : shown) {
        const std::string text = c < row.size() ? row[c].text : "";
        lines.push_back(c == wrapped ? Wrapped(text, columns.wrap, 0)
                                     : std::vector<std::string>{text});
      }
      cells.push_back(std::move(lines));
    }
    if (wrapped < widths.size()) {
      widths[wrapped] = 0;
      for (const auto& row : cells) {
        for (const std::string& line : row.back()) {
          widths[wrapped] = std::max(widths[wrapped], Width(line));
        }
      }
    }
    std::string out;
    for (std::size_t r = 0; r < cells.size(); ++r) {
      std::size_t height = 0;
      for (const auto& lines : cells[r]) height = std::max(height, lines.size());
      for (std::size_t k = 0; k < height; ++k) {
        std::string line;
        for (std::size_t s = 0; s < shown.size(); ++s) {
          const std::string text = k < cells[r][s].size() ? cells[r][s][k] : "";
          line += (s ? std::string(kColumnGap, ' ') : "") + Padded(text, widths[shown[s]]);
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
      }
      if (r == 0 && cells.size() > 1) {
        std::size_t total = 0;
        for (std::size_t s = 0; s < shown.size(); ++s)
          total += widths[shown[s]] + (s ? kColumnGap : 0);
        out += std::string(total, '-') + "\n";
      }
    }
    return out;
  }

  std::size_t width_;
};

class MarkdownWriter : public Document::Writer {
 public:
  bool Separated(const Block&) const override { return true; }
  std::string Heading(const Block& block) const override { return "## " + block.text + "\n"; }
  std::string Line(const Block& block) const override { return block.text + "\n"; }
  std::string Table(const Block& block) const override {
    std::string out;
    for (std::size_t r = 0; r < block.rows.size(); ++r) {
      std::string line = "|";
      for (const Cell& cell : block.rows[r]) {
        std::string text;
        for (const char ch : cell.text) text += ch == '|' ? std::string("\\|") : std::string(1, ch);
        line += " " + text + " |";
      }
      out += line + "\n";
      if (r == 0) {
        out += "|";
        for (std::size_t c = 0; c < block.rows[r].size(); ++c) out += c == 0 ? " --- |" : " ---: |";
        out += "\n";
      }
    }
    return out;
  }
};

// A document of its own for pdflatex, on A4. A table too wide is split into column blocks
// like the text, a column too wide for any block set as a paragraph that wraps; a table too
// long for a page is a longtable, which runs over pages with its header repeated, its columns
// of fixed widths so that its pages align in one run.
class LatexWriter : public Document::Writer {
 public:
  bool Separated(const Block&) const override { return true; }
  std::string Heading(const Block& block) const override {
    return "\\noindent\\textbf{" + LatexEscaped(block.text) + "}\n";
  }
  std::string Line(const Block& block) const override {
    return "\\noindent " + (block.latex.empty() ? LatexEscaped(block.text) : block.latex) + "\n";
  }
  std::string Table(const Block& block) const override {
    const ColumnWidths measured = Measured(block);
    std::string out;
    for (const ColumnBlock& columns : ColumnBlocks(measured.widths, measured.words, kLatexLine)) {
      if (!out.empty()) out += "\n";
      out += TableBlock(block, measured.widths, columns);
    }
    return out;
  }

 private:
  static constexpr std::size_t kRowsOnAPage = 40;

  // A column of `characters` as wide as they set: about half an em each.
  static std::string Paragraph(std::size_t characters) {
    return "p{" + std::to_string((characters + 1) / 2) + (characters % 2 == 0 ? ".5" : "") + "em}";
  }

  static std::string TableBlock(const Block& block, const std::vector<std::size_t>& widths,
                                const ColumnBlock& columns) {
    const std::vector<std::size_t> shown = ShownColumns(columns);
    const bool long_table = block.rows.size() > kRowsOnAPage;
    std::string column_format;
    for (std::size_t s = 0; s < shown.size(); ++s) {
      const std::size_t c = shown[s];
      const bool wrapped = columns.wrap > 0 && c + 1 == columns.last;
      column_format += wrapped      ? Paragraph(columns.wrap)
                       : long_table ? Paragraph(widths[c])
                       : s == 0     ? "l"
                                    : "c";
      if (s == 0) column_format += "|";
    }
    const std::string environment = long_table ? "longtable" : "tabular";
    std::string out = "\\begin{" + environment + "}{" + column_format + "}\n\\hline\n";
    for (std::size_t r = 0; r < block.rows.size(); ++r) {
      std::string line;
      for (std::size_t s = 0; s < shown.size(); ++s) {
        const std::size_t c = shown[s];
        line += (s ? " & " : "") + (c < block.rows[r].size() ? block.rows[r][c].latex : "");
      }
      out += line + " \\\\\n";
      if (r == 0) out += long_table ? "\\hline\n\\endhead\n\\hline\n\\endfoot\n" : "\\hline\n";
    }
    return out + (long_table ? "" : "\\hline\n") + "\\end{" + environment + "}\n";
  }
};

}  // namespace

Cell TextCell(const std::string& text) { return {.text = text, .latex = LatexEscaped(text)}; }

// `latex` goes in unescaped and must not bring its own dollar signs.
Cell MathCell(const std::string& text, const std::string& latex) {
  return {.text = text, .latex = "$" + latex + "$"};
}

std::string Document::Written(const Writer& writer) const {
  std::string out;
  for (std::size_t b = 0; b < blocks_.size(); ++b) {
    const Block& block = blocks_[b];
    if (b > 0 && writer.Separated(block)) out += "\n";
    switch (block.kind) {
      case Block::Kind::kHeading: out += writer.Heading(block); break;
      case Block::Kind::kLine: out += writer.Line(block); break;
      case Block::Kind::kTable: out += writer.Table(block); break;
    }
  }
  return out;
}

std::string Document::Text(std::size_t width) const { return Written(TextWriter(width)); }
std::string Document::Markdown() const { return Written(MarkdownWriter()); }
std::string Document::Latex() const {
  return "\\documentclass{article}\n"
         "\\usepackage[a4paper,margin=2cm]{geometry}\n"
         "\\usepackage{longtable}\n"
         "\\begin{document}\n" +
         Written(LatexWriter()) + "\\end{document}\n";
}

}  // namespace ico::tables_cli
