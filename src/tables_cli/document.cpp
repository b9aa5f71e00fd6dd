#include "tables_cli/document.h"

#include <algorithm>

#include "tables_cli/labels.h"

namespace ico::tables_cli {
namespace {

// Columns are aligned by what a terminal shows: one column per code point.
std::size_t Width(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string Padded(const std::string& text, std::size_t width) {
  return text + std::string(width - std::min(width, Width(text)), ' ');
}

// Lines of prose follow each other without an empty line between them.
class TextWriter : public Document::Writer {
 public:
  bool Separated(const Block& block) const override { return block.kind != Block::Kind::kLine; }
  std::string Heading(const Block& block) const override { return block.text + "\n"; }
  std::string Line(const Block& block) const override { return block.text + "\n"; }
  std::string Table(const Block& block) const override {
    std::vector<std::size_t> widths;
    for (const auto& row : block.rows) {
      widths.resize(std::max(widths.size(), row.size()));
      for (std::size_t c = 0; c < row.size(); ++c)
        widths[c] = std::max(widths[c], Width(row[c].text));
    }
    std::string out;
    for (std::size_t r = 0; r < block.rows.size(); ++r) {
      std::string line;
      for (std::size_t c = 0; c < block.rows[r].size(); ++c) {
        line += (c ? "  " : "") + Padded(block.rows[r][c].text, widths[c]);
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      out += line + "\n";
      if (r == 0 && block.rows.size() > 1) {
        std::size_t total = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) total += widths[c] + (c ? 2 : 0);
        out += std::string(total, '-') + "\n";
      }
    }
    return out;
  }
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
    const std::size_t columns = block.rows.empty() ? 1 : block.rows.front().size();
    std::string out = "\\begin{tabular}{l|" + std::string(columns - 1, 'c') + "}\n\\hline\n";
    for (std::size_t r = 0; r < block.rows.size(); ++r) {
      std::string line;
      for (std::size_t c = 0; c < block.rows[r].size(); ++c) {
        line += (c ? " & " : "") + block.rows[r][c].latex;
      }
      out += line + " \\\\\n";
      if (r == 0) out += "\\hline\n";
    }
    return out + "\\hline\n\\end{tabular}\n";
  }
};

}  // namespace

Cell TextCell(const std::string& text) { return {.text = text, .latex = LatexEscaped(text)}; }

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

std::string Document::Text() const { return Written(TextWriter()); }
std::string Document::Markdown() const { return Written(MarkdownWriter()); }
std::string Document::Latex() const { return Written(LatexWriter()); }

}  // namespace ico::tables_cli
