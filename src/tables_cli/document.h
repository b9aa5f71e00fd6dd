#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ico::tables_cli {

/// A table cell in the two spellings the outputs need: for a reader (plain text and Markdown)
/// and for a LaTeX tabular (math in $...$, text escaped).
struct Cell {
  std::string text;
  std::string latex;
};

/// A cell of text, escaped for LaTeX.
Cell TextCell(const std::string& text);
/// A cell of mathematics: `latex` is set in math mode.
Cell MathCell(const std::string& text, const std::string& latex);

/// What a request prints, before it is written in one of the formats: headings, lines of
/// prose, and tables whose first row is the header.
struct Block {
  enum class Kind { kHeading, kLine, kTable };
  Kind kind = Kind::kLine;
  std::string text;                     // heading or line
  std::string latex;                    // the line for LaTeX, when not the text escaped
  std::vector<std::vector<Cell>> rows;  // table
};

/// `text` as lines of at most `width` columns (one per code point), broken at blanks; the lines
/// after the first start with `hanging` blanks. A word longer than a line has a line of its own.
std::vector<std::string> Wrapped(std::string_view text, std::size_t width, std::size_t hanging);

/// Columns [first, last) of a table, shown after its first column, which names the rows; when
/// `wrap` is not 0 the block's last column is wrapped to that many columns.
struct ColumnBlock {
  std::size_t first = 1;
  std::size_t last = 1;
  std::size_t wrap = 0;
};

/// A table with columns of `widths` (their longest words `longest_words`) in blocks of at most
/// `width` columns, each repeating the first: as many columns to a block as fit, in order. A
/// column too wide for what is left of a block wraps there when that leaves it room for its
/// longest word and twenty columns; else it begins the next block, wrapped to fit it.
std::vector<ColumnBlock> ColumnBlocks(const std::vector<std::size_t>& widths,
                                      const std::vector<std::size_t>& longest_words,
                                      std::size_t width);

class Document {
 public:
  void Heading(std::string text) {
    blocks_.push_back({.kind = Block::Kind::kHeading, .text = std::move(text)});
  }
  void Line(std::string text, std::string latex = "") {
    blocks_.push_back(
        {.kind = Block::Kind::kLine, .text = std::move(text), .latex = std::move(latex)});
  }
  void Table(std::vector<std::vector<Cell>> rows) {
    blocks_.push_back({.kind = Block::Kind::kTable, .rows = std::move(rows)});
  }

  /// Aligned columns, a rule under each table's header, fitted to `width` columns: lines wrap
  /// at blanks and a table too wide is split into column blocks (see ColumnBlocks).
  std::string Text(std::size_t width) const;
  /// GitHub-flavoured Markdown: "## " headings and pipe tables.
  std::string Markdown() const;
  /// A LaTeX document for pdflatex: a longtable for each table, with math-mode cells,
  /// headings in bold.
  std::string Latex() const;

  /// How one format writes the blocks.
  class Writer {
   public:
    virtual ~Writer() = default;
    /// Whether an empty line goes before `block` when it follows another.
    virtual bool Separated(const Block& block) const = 0;
    virtual std::string Heading(const Block& block) const = 0;
    virtual std::string Line(const Block& block) const = 0;
    virtual std::string Table(const Block& block) const = 0;
  };
  /// The blocks in order, each as `writer` writes it.
  std::string Written(const Writer& writer) const;

 private:
  std::vector<Block> blocks_;
};

}  // namespace ico::tables_cli
