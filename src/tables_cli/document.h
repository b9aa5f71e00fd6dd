#pragma once

#include <string>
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

  /// Aligned columns, a rule under each table's header.
  std::string Text() const;
  /// GitHub-flavoured Markdown: "## " headings and pipe tables.
  std::string Markdown() const;
  /// A tabular for each table, with math-mode cells, headings in bold.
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
