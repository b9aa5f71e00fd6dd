// Picking pages out of a printer file that holds several of the program's printouts, as a
// teacher preparing handouts does: the index, page ranges, the last printout, page numbers and
// the PDF's metadata, read back with poppler's pdftotext and pdfinfo.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "print/paper/sheet.h"
#include "support/print.h"

namespace ico::print::testing {
namespace {

namespace fs = std::filesystem;

/// Three printouts appended to one file, as three runs of the program leave it: the numbering
/// scheme (pages 1-3, from a page length set-up), the table of I (pages 4-10, from its own)
/// and the vector representation listing, which sends no set-up and so continues the table's
/// printout with its form (pages 11-130: each element's 66 lines fill one sheet's 61 and feed
/// a blank one).
struct Handouts {
  fs::path dir;
  std::vector<PageLines> text_pages;  // of the whole file
};

/// Made once a process, in a folder named after the test that makes it: ctest runs each test
/// in a process of its own, side by side.
const Handouts& ThreePrintouts() {
  static const Handouts handouts = [] {
    Handouts h{.dir = ScratchDir(std::string("handouts ") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name())};
    const std::string bytes = ProgramPrintout({"3", "1", " "}) +
                              ProgramPrintout({"3", "2", "1", " ", " "}) +
                              ProgramPrintout({"2", " ", "2"});
    WriteFile(h.dir / "LPT1.PRN", bytes);
    h.text_pages = TextPages(Shell("cd '" + h.dir.string() + "' && '" ICO_PRINT_BINARY "' --text"));
    return h;
  }();
  return handouts;
}

std::string Tool(const std::string& arguments) {
  return Shell("cd '" + ThreePrintouts().dir.string() + "' && '" ICO_PRINT_BINARY "' " + arguments +
               " 2>/dev/null");
}

/// The first line of the page with more on it than blanks and rule characters.
std::string FirstLineOfText(const PageLines& page) {
  for (const std::string& line : page) {
    if (line.find_first_not_of(" -=_*") != std::string::npos)
      return line.substr(line.find_first_not_of(' '));
  }
  return "";
}

/// The whole file's text pages with these numbers (from 1).
std::vector<PageLines> WholeFilePages(const std::vector<int>& numbers) {
  std::vector<PageLines> pages;
  for (const int n : numbers)
    pages.push_back(ThreePrintouts().text_pages.at(static_cast<std::size_t>(n - 1)));
  return pages;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

/// One page of a PDF as pdftotext reads it in its layout mode.
std::string PdfPageText(const fs::path& pdf, std::size_t page) {
  return Shell("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) +
               " '" + pdf.string() + "' -");
}

std::size_t PdfPages(const fs::path& pdf) {
  std::smatch m;
  const std::string info = Shell("pdfinfo '" + pdf.string() + "'");
  return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoul(m[1]) : 0;
}

TEST(HandoutsTest, TheIndexGivesEachPageItsNumberAndFirstLineOfText) {
  const Handouts& h = ThreePrintouts();
  ASSERT_EQ(h.text_pages.size(), 130U);
  const std::vector<std::string> index = SplitLines(Tool("--index"));
  ASSERT_EQ(index.size(), h.text_pages.size());
  for (std::size_t page = 0; page < index.size(); ++page) {
    SCOPED_TRACE(page + 1);
    std::string number = std::to_string(page + 1);
    number.insert(0, 3 - number.size(), ' ');
    const std::string first_line = FirstLineOfText(h.text_pages[page]);
    EXPECT_EQ(index[page], number + "  " + (first_line.empty() ? "(blank page)" : first_line));
  }
  EXPECT_EQ(index[0], "  1  NUMBERING SCHEME FOR THE ELEMENTS OF THE ICOSAHEDRAL GROUPS");
  EXPECT_EQ(index[11], " 12  (blank page)");

  const std::vector<std::string> last = SplitLines(Tool("--index --last"));
  ASSERT_EQ(last.size(), 127U);
  EXPECT_EQ(last.front().substr(0, 4), "  4 ");
  EXPECT_EQ(std::vector<std::string>(index.begin() + 3, index.end()), last);
}

TEST(HandoutsTest, ChosenPagesAreThoseOfTheWholeRendering) {
  struct Case {
    const char* choice;
    std::vector<int> pages;
  };
  const Case cases[] = {
      {"--pages 2-3,9", {2, 3, 9}},
      {"--pages 9,2-3", {2, 3, 9}},  // always in the order of the file
      {"--pages 128-", {128, 129, 130}},
      {"--last", Range(4, 130)},
      {"--last --pages 1-5", {4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    const std::vector<PageLines> expected = WholeFilePages(c.pages);
    EXPECT_EQ(TextPages(Tool(std::string(c.choice) + " --text")), expected);

    const fs::path whole = ThreePrintouts().dir / "whole.pdf";
    const fs::path chosen = ThreePrintouts().dir / "chosen.pdf";
    Tool("-o '" + whole.string() + "'");
    Tool(std::string(c.choice) + " -o '" + chosen.string() + "'");
    ASSERT_EQ(PdfPages(chosen), c.pages.size());
    for (std::size_t i = 0; i < c.pages.size(); ++i) {
      SCOPED_TRACE(c.pages[i]);
      EXPECT_EQ(PdfPageText(chosen, i + 1),
                PdfPageText(whole, static_cast<std::size_t>(c.pages[i])));
    }
  }
}

TEST(HandoutsTest, PageNumbersStandBelowTheLastPrintableLine) {
  const fs::path pdf = ThreePrintouts().dir / "numbered.pdf";
  for (const Paper& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.name);
    Tool("--pages 1,10-11 --page-numbers --paper " + std::string(paper.name) + " -o '" +
         pdf.string() + "'");
    ASSERT_EQ(PdfPages(pdf), 3U);
    // Every form is 66 lines with a 5-line skip over the perforation: the vector
    // representation keeps the table's.
    const int printable_lines = 61;
    for (std::size_t page = 1; page <= 3; ++page) {
      SCOPED_TRACE(page);
      std::vector<Word> words = PdfWords(pdf, page);
      ASSERT_GE(words.size(), 4U);
      const std::vector<Word> label(words.end() - 4, words.end());
      words.resize(words.size() - 4);
      EXPECT_EQ(label[0].text + " " + label[1].text + " " + label[2].text + " " + label[3].text,
                "page " + std::to_string(page) + " of 3");
      const double printable_bottom = kTopMargin + printable_lines * kLineHeight;
      for (const Word& w : words) ASSERT_LE(w.y_max, printable_bottom) << w.text;
      for (const Word& w : label) {
        EXPECT_GE(w.y_min, std::min(printable_bottom, PdfPageHeight(pdf, page) - kTopMargin))
            << w.text;
        EXPECT_LE(w.y_max, PdfPageHeight(pdf, page)) << w.text;
      }
      EXPECT_NEAR((label.front().x_min + label.back().x_max) / 2, paper.width / 2, 1.0);
    }
  }
}

TEST(HandoutsTest, ThePdfCarriesTitleAndCreatorAndNoDate) {
  const fs::path dir = ThreePrintouts().dir;
  struct Case {
    const char* arguments;
    const char* title;
  };
  const Case cases[] = {
      {"--last --page-numbers -o a.pdf", "LPT1.PRN"},
      {"--title 'Cosets of C5' -o b.pdf", "Cosets of C5"},
      {"--icosahedron -o c.pdf", "The numbered icosahedron"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const std::string pdf =
        std::string(c.arguments).substr(std::string(c.arguments).rfind(' ') + 1);
    Tool(c.arguments);
    const std::string info = Shell("pdfinfo '" + (dir / pdf).string() + "'");
    EXPECT_NE(info.find("Title:           " + std::string(c.title) + "\n"), std::string::npos)
        << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Creator: +icosahedral-print "))) << info;
    EXPECT_EQ(info.find("CreationDate"), std::string::npos) << info;
    EXPECT_EQ(info.find("ModDate"), std::string::npos) << info;
    // The same input gives the same bytes.
    const std::string first = ReadFile(dir / pdf);
    Tool(c.arguments);
    EXPECT_EQ(ReadFile(dir / pdf), first);
  }
}

}  // namespace
}  // namespace ico::print::testing
