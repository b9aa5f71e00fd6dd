// The program's own printouts, rendered by the built icosahedral-print, read back with poppler's
// pdftotext: the PDF shows on each page what the text rendering shows, page for page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/printer_port.h"
#include "platform/scripted_console.h"
#include "print/print_test_support.h"
#include "print/pdf_renderer.h"
#include "print/text_renderer.h"
#include "support/headless.h"
#include "support/program.h"

namespace ico::print::testing {
namespace {

using PageLines = std::vector<std::string>;

/// The printer bytes of one run of the program: run, dismiss the banner, then `keys`.
std::string ProgramPrintout(const std::vector<std::string>& keys) {
  platform::ScriptedConsole console;
  platform::MemoryPort port;
  console.Keys("1").Keys(" ");
  for (const std::string& k : keys) {
    if (k.size() > 1 && k.back() == '\n') {
      console.Line(k.substr(0, k.size() - 1));
    } else {
      console.Keys(k);
    }
  }
  EXPECT_TRUE(ico::support::RunWholeProgram(console, port));
  return port.text();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Shell(const std::string& command) {
  const CommandResult result = RunCommand(command);
  EXPECT_EQ(result.status, 0) << command;
  return result.output;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// Without the empty lines at the top and the bottom, which pdftotext does not reproduce.
PageLines Trimmed(PageLines lines) {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
  lines.erase(lines.begin(), first);
  return lines;
}

std::vector<PageLines> TextPages(const std::string& text) {
  std::vector<PageLines> pages(1);
  for (const std::string& line : SplitLines(text)) {
    if (line == std::string(kPageSeparator)) {
      pages.emplace_back();
    } else {
      pages.back().push_back(line);
    }
  }
  return pages;
}

/// One PDF page as pdftotext lays it out at the given character pitch, with the left margin
/// (the blanks every line has) taken off.
PageLines PdfPageText(const std::filesystem::path& pdf, std::size_t page, Pitch pitch) {
  std::ostringstream command;
  command << "pdftotext -layout -fixed " << 72.0 / CharactersPerInch(pitch) << " -f " << page << " -l " << page
          << " '" << pdf.string() << "' -";
  PageLines lines = SplitLines(Shell(command.str()));
  for (std::string& line : lines) line.erase(std::remove(line.begin(), line.end(), '\f'), line.end());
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

Rendering RenderWithTheTool(const std::string& name, const std::string& bytes) {
  const std::filesystem::path dir = ScratchDir(name);
  WriteFile(dir / "LPT1.PRN", bytes);
  const std::string tool = ICO_PRINT_BINARY;
  Rendering r;
  r.text_pages = TextPages(Shell("cd '" + dir.string() + "' && '" + tool + "' --text 2>/dev/null"));
  Shell("cd '" + dir.string() + "' && '" + tool + "' -o out.pdf 2>/dev/null");
  r.pdf = dir / "out.pdf";
  std::smatch m;
  const std::string info = Shell("pdfinfo '" + r.pdf.string() + "'");
  if (std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) r.pdf_pages = std::stoul(m[1]);
  return r;
}

struct Word {
  std::string text;
  double x_min = 0, x_max = 0, y_min = 0;
};

std::string Unescaped(std::string text) {
  const std::pair<std::string, std::string> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, entity.size(), character);
    }
  }
  return text;
}

/// The words of the PDF, or of one page of it, with their boxes (y grows down the page).
std::vector<Word> PdfWords(const std::filesystem::path& pdf, std::size_t page = 0) {
  const std::string pages = page == 0 ? "" : " -f " + std::to_string(page) + " -l " + std::to_string(page);
  const std::string html = Shell("pdftotext -bbox" + pages + " '" + pdf.string() + "' -");
  const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>");
  std::vector<Word> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
    words.push_back({Unescaped((*it)[4]), std::stod((*it)[1]), std::stod((*it)[3]), std::stod((*it)[2])});
  }
  return words;
}

/// Without the empty lines, whose count pdftotext guesses from the font size.
PageLines WithoutEmptyLines(PageLines lines) {
  std::erase(lines, std::string());
  return lines;
}

/// Every word of the PDF page stands on the line and in the columns where the text page holds
/// it: lines 12 points (6 per inch) apart, columns one character width of the pitch apart.
void ExpectWordsInTheirCells(const std::vector<Word>& words, const PageLines& text, Pitch pitch) {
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
    const double column = (w.x_min - kLeftMargin) / column_width;
    ASSERT_NEAR(column, std::round(column), 0.05) << w.text;
    ASSERT_EQ(text[index].compare(static_cast<std::size_t>(std::lround(column)), w.text.size(), w.text), 0)
        << w.text << " on line " << index + 1 << ", column " << std::lround(column) + 1;
    ASSERT_NEAR(w.x_max - w.x_min, static_cast<double>(w.text.size()) * column_width, 0.05) << w.text;
  }
}

struct Printout {
  const char* what;
  std::vector<std::string> keys;
  Pitch pitch;
  std::size_t form_feeds;  // 0 where only the stream tells
  std::size_t lines_per_sheet;  // the page length less the skip over the perforation
};

/// The sheets a stream of form-fed chunks fills: a chunk with n line ends before its form
/// feed spills onto n / lines_per_sheet further sheets. Setting the page length (ESC C B)
/// makes its line the top of the form.
std::size_t SheetsFor(const std::string& bytes, std::size_t lines_per_sheet) {
  std::size_t sheets = 0, feeds = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes.compare(i, 3, "\x1b" "CB") == 0) feeds = 0;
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
    for (std::size_t at = bytes.find("\f\r\n"); at != std::string::npos; at = bytes.find("\f\r\n", at + 1)) {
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
      ExpectWordsInTheirCells(PdfWords(r.pdf, page + 1), r.text_pages[page], p.pitch);
    }
  }
}

// What a printer leaves blank at the edges of the sheet, a fifth of an inch.
constexpr double kMinimumMargin = 14.4;

TEST(PrintoutsTest, FullLinesOfBothPitchesFitTheLetterPage) {
  const std::string bytes = std::string(80, 'N') + "\r\n\x0c\x0f" + std::string(136, 'C') + "\r\n\x0c";
  const Rendering r = RenderWithTheTool("full lines", bytes);
  const std::vector<Word> words = PdfWords(r.pdf);
  ASSERT_EQ(words.size(), 2U);
  struct Expected {
    int columns;
    double characters_per_inch;
  };
  const Expected expected[] = {{80, 10.0}, {136, 17.1}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(words[i].text.substr(0, 1));
    EXPECT_EQ(words[i].text.size(), static_cast<std::size_t>(expected[i].columns));
    EXPECT_NEAR(words[i].x_max - words[i].x_min, expected[i].columns * 72.0 / expected[i].characters_per_inch, 0.5);
    EXPECT_GE(words[i].x_min, kMinimumMargin);
    EXPECT_LE(words[i].x_max, 8.5 * 72 - kMinimumMargin);
  }
}

TEST(PrintoutsTest, TheNumberingSchemeRuleHasTheCondensedPitch) {
  const Rendering r = RenderWithTheTool("numbering rule", ProgramPrintout({"3", "1", " "}));
  const std::vector<Word> words = PdfWords(r.pdf);
  const auto rule = std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == std::string(122, '-'); });
  ASSERT_NE(rule, words.end());
  EXPECT_NEAR(rule->x_max - rule->x_min, 122 * 72.0 / 17.1, 0.5);
  for (const Word& w : words) ASSERT_LE(w.x_max, 8.5 * 72 - kMinimumMargin) << w.text;
}

}  // namespace
}  // namespace ico::print::testing
