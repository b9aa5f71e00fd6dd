// The program's own printouts, rendered by the built icosahedral-print, read back with poppler's
// pdftotext: the PDF shows on each page what the text rendering shows, page for page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "print/paper/sheet.h"
#include "support/print.h"

namespace ico::print::testing {
namespace {

/// Without the empty lines at the top and the bottom, which pdftotext does not reproduce.
PageLines Trimmed(PageLines lines) {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  const auto first =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
  lines.erase(lines.begin(), first);
  return lines;
}

/// One PDF page as pdftotext lays it out at the given character pitch, with the left margin
/// (the blanks every line has) taken off.
PageLines PdfPageText(const std::filesystem::path& pdf, std::size_t page, Pitch pitch) {
  std::ostringstream command;
  command << "pdftotext -layout -fixed " << 72.0 / CharactersPerInch(pitch) << " -f " << page
          << " -l " << page << " '" << pdf.string() << "' -";
  PageLines lines = SplitLines(Shell(command.str()));
  for (std::string& line : lines)
    line.erase(std::remove(line.begin(), line.end(), '\f'), line.end());
  lines = Trimmed(lines);
  std::size_t margin = std::string::npos;
  for (const std::string& line : lines) {
    if (!line.empty()) margin = std::min(margin, line.find_first_not_of(' '));
  }
  for (std::string& line : lines) line = line.empty() ? line : line.substr(margin);
  return lines;
}

std::size_t LeadingBlanks(const PageLines& lines) {
  std::size_t blanks = std::string::npos;
  for (const std::string& line : lines) {
    if (!line.empty()) blanks = std::min(blanks, line.find_first_not_of(' '));
  }
  return blanks;
}

struct Rendering {
  std::vector<PageLines> text_pages;
  std::filesystem::path pdf;
  std::size_t pdf_pages = 0;
};

Rendering RenderWithTheTool(const std::string& name, const std::string& bytes,
                            const Paper& paper = kA4) {
  const std::filesystem::path dir = ScratchDir(name);
  WriteFile(dir / "LPT1.PRN", bytes);
  const std::string tool = ICO_PRINT_BINARY;
  Rendering r;
  r.text_pages = TextPages(Shell("cd '" + dir.string() + "' && '" + tool + "' --text 2>/dev/null"));
  Shell("cd '" + dir.string() + "' && '" + tool + "' --paper " + std::string(paper.name) +
        " -o out.pdf 2>/dev/null");
  r.pdf = dir / "out.pdf";
  std::smatch m;
  const std::string info = Shell("pdfinfo '" + r.pdf.string() + "'");
  if (std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) r.pdf_pages = std::stoul(m[1]);
  return r;
}

/// Without the empty lines, whose count pdftotext guesses from the font size.
PageLines WithoutEmptyLines(PageLines lines) {
  std::erase(lines, std::string());
  return lines;
}

/// Every word of the PDF page stands on the line and in the columns where the text page holds
/// it: lines 12 points (6 per inch) apart, columns one character width of the pitch apart.
void ExpectWordsInTheirCells(const std::vector<Word>& words, const PageLines& text, Pitch pitch,
                             const Paper& paper) {
  const double column_width = 72.0 / CharactersPerInch(pitch);
  ASSERT_FALSE(words.empty());
  std::size_t first_line = 0;
  while (text.at(first_line).empty()) ++first_line;
  const double top = words.front().y_min - 12.0 * static_cast<double>(first_line);
  for (const Word& w : words) {
    const double line = (w.y_min - top) / 12.0;
    ASSERT_NEAR(line, std::round(line), 0.05) << w.text;
    const auto index = static_cast<std::size_t>(std::lround(line));
    ASSERT_LT(index, text.size()) << w.text;
    const double column = (w.x_min - LeftMargin(paper)) / column_width;
    ASSERT_NEAR(column, std::round(column), 0.05) << w.text;
    ASSERT_EQ(
        text[index].compare(static_cast<std::size_t>(std::lround(column)), w.text.size(), w.text),
        0)
        << w.text << " on line " << index + 1 << ", column " << std::lround(column) + 1;
    ASSERT_NEAR(w.x_max - w.x_min, static_cast<double>(w.text.size()) * column_width, 0.05)
        << w.text;
  }
}

struct Printout {
  const char* what;
  std::vector<std::string> keys;
  Pitch pitch;
  std::size_t form_feeds;       // 0 where only the stream tells
  std::size_t lines_per_sheet;  // the page length less the skip over the perforation
};

/// The sheets a stream of form-fed chunks fills: a chunk with n line ends before its form
/// feed spills onto n / lines_per_sheet further sheets. Setting the page length (ESC C B)
/// makes its line the top of the form.
std::size_t SheetsFor(const std::string& bytes, std::size_t lines_per_sheet) {
  std::size_t sheets = 0, feeds = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes.compare(i, 3,
                      "\x1b"
                      "CB") == 0)
      feeds = 0;
    if (bytes.compare(i, 2, "\r\n") == 0) ++feeds;
    if (bytes.compare(i, 3, "\f\r\n") == 0) {
      sheets += feeds / lines_per_sheet + 1;
      feeds = 0;
    }
  }
  return sheets;
}

TEST(PrintoutsTest, EveryPdfPageShowsTheTextPageAndEveryFormFeedEndsOne) {
  const Printout printouts[] = {
      {"numbering scheme", {"3", "1", " "}, Pitch::kCondensed, 3, 61},
      {"table of I", {"3", "2", "1", " ", " "}, Pitch::kCondensed, 7, 61},
      {"cosets of every subgroup of I", {"8", "1\n", "2", "2"}, Pitch::kCondensed, 0, 56},
      {"vector representation", {"2", " ", "2"}, Pitch::kPica, 60, 66},
  };
  for (const Printout& p : printouts) {
    SCOPED_TRACE(p.what);
    const std::string bytes = ProgramPrintout(p.keys);
    // The program sends each form feed as a line of its own; a 12 among the tab stops is none.
    std::size_t form_feeds = 0;
    for (std::size_t at = bytes.find("\f\r\n"); at != std::string::npos;
         at = bytes.find("\f\r\n", at + 1)) {
      ++form_feeds;
    }
    ASSERT_GT(form_feeds, 0U);
    if (p.form_feeds != 0) {
      ASSERT_EQ(form_feeds, p.form_feeds);
    }
    const std::size_t sheets = SheetsFor(bytes, p.lines_per_sheet);
    ASSERT_GE(sheets, form_feeds);

    const Rendering r = RenderWithTheTool(p.what, bytes);
    ASSERT_EQ(r.text_pages.size(), sheets);
    ASSERT_EQ(r.pdf_pages, sheets);

    const Rendered pages = Render(bytes);
    for (std::size_t page = 0; page < sheets; ++page) {
      SCOPED_TRACE("page " + std::to_string(page + 1));
      for (const PrintedLine& line : pages.pages[page].lines) {
        if (line.cells.find_first_not_of(' ') != std::string::npos) {
          ASSERT_EQ(line.pitch, p.pitch);
        }
      }
      PageLines text = WithoutEmptyLines(r.text_pages[page]);
      const std::size_t indent = LeadingBlanks(text);
      for (std::string& line : text) line = line.substr(indent);
      ASSERT_EQ(WithoutEmptyLines(PdfPageText(r.pdf, page + 1, p.pitch)), text);
      ExpectWordsInTheirCells(PdfWords(r.pdf, page + 1), r.text_pages[page], p.pitch, kA4);
    }
  }
}

// The least a printer leaves blank at the edges of a sheet, 3 mm: the 8-inch line leaves just
// over that on A4.
constexpr double kMinimumMargin = 3 / 25.4 * 72;

TEST(PrintoutsTest, FullLinesOfBothPitchesLieCentredOnTheSheetFromTheTopOfForm) {
  // Line 1 at the top of form, line 66 the form's last; pica, then condensed on the next form.
  std::string bytes = std::string(80, 'N') + "\r\n";
  for (int line = 2; line < 66; ++line) bytes += "\r\n";
  bytes += std::string(80, 'L') + "\r\n\x0f" + std::string(136, 'C') + "\r\n\x0c";
  struct Expected {
    char letter;
    int columns;
    double characters_per_inch;
    std::size_t line;  // from the top of form, from 0
  };
  const Expected expected[] = {{'N', 80, 10.0, 0}, {'L', 80, 10.0, 65}, {'C', 136, 17.1, 0}};
  for (const Paper& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.name);
    const Rendering r = RenderWithTheTool("full lines", bytes, paper);
    ASSERT_EQ(r.pdf_pages, 2U);
    std::vector<Word> words = PdfWords(r.pdf, 1);
    const std::vector<Word> second = PdfWords(r.pdf, 2);
    words.insert(words.end(), second.begin(), second.end());
    ASSERT_EQ(words.size(), 3U);
    for (std::size_t i = 0; i < words.size(); ++i) {
      const Word& w = words[i];
      SCOPED_TRACE(w.text.substr(0, 1));
      EXPECT_EQ(w.text,
                std::string(static_cast<std::size_t>(expected[i].columns), expected[i].letter));
      EXPECT_NEAR(w.x_max - w.x_min, expected[i].columns * 72.0 / expected[i].characters_per_inch,
                  0.5);
      // The 8-inch line is centred: its first column starts as far from the left edge as its
      // last pica column ends from the right one.
      EXPECT_NEAR(w.x_min, (paper.width - 8 * 72.0) / 2, 0.05);
      EXPECT_GE(w.x_min, kMinimumMargin);
      EXPECT_LE(w.x_max, paper.width - kMinimumMargin);
      // Lines stand 12 points apart below the top margin, and all stay on the sheet.
      const double line_top = kTopMargin + 12.0 * static_cast<double>(expected[i].line);
      EXPECT_GE(w.y_min, line_top - 0.5);
      EXPECT_LE(w.y_max, line_top + 12.0 + 0.5);
      EXPECT_GE(w.y_min, kMinimumMargin);
      EXPECT_LE(w.y_max, PdfPageHeight(r.pdf, i == 2 ? 2 : 1));
    }
  }
}

TEST(PrintoutsTest, EveryGlyphOfCondensedAndNormalPrintoutsIsInsideTheSheet) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"numbering scheme", {"3", "1", " "}},
      {"table of I", {"3", "2", "1", " ", " "}},
      {"vector representation", {"2", " ", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = ProgramPrintout(c.keys);
    for (const Paper& paper : {kA4, kLetter}) {
      SCOPED_TRACE(paper.name);
      const Rendering r = RenderWithTheTool(std::string("inside ") + c.what, bytes, paper);
      for (std::size_t page = 1; page <= std::min<std::size_t>(r.pdf_pages, 8); ++page) {
        SCOPED_TRACE(page);
        ASSERT_NEAR(PdfPageHeight(r.pdf, page), paper.height, 0.01);
        const std::vector<Word> words = PdfWords(r.pdf, page);
        ASSERT_FALSE(words.empty());
        for (const Word& w : words) {
          ASSERT_GE(w.x_min, kMinimumMargin) << w.text;
          ASSERT_LE(w.x_max, paper.width - kMinimumMargin) << w.text;
          ASSERT_GE(w.y_min, kMinimumMargin) << w.text;
          ASSERT_LE(w.y_max, paper.height - kMinimumMargin) << w.text;
        }
      }
    }
  }
  // The numbering scheme's rule is the widest condensed line the program prints.
  const Rendering r = RenderWithTheTool("numbering rule", ProgramPrintout({"3", "1", " "}), kA4);
  const std::vector<Word> words = PdfWords(r.pdf);
  const auto rule = std::find_if(words.begin(), words.end(),
                                 [](const Word& w) { return w.text == std::string(122, '-'); });
  ASSERT_NE(rule, words.end());
  EXPECT_NEAR(rule->x_max - rule->x_min, 122 * 72.0 / 17.1, 0.5);
}

}  // namespace
}  // namespace ico::print::testing
