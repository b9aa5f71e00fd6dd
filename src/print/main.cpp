// icosahedral-print: shows what the printer would have made of the program's printer stream.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>

#include "print/command_line.h"
#include "print/output_file.h"
#include "print/page_choice.h"
#include "print/page_index.h"
#include "print/paper/icosahedron_view.h"
#include "print/pdf/icosahedron_drawing.h"
#include "print/pdf/pdf_document.h"
#include "print/pdf/pdf_renderer.h"
#include "print/render_stream.h"
#include "print/system_paper.h"
#include "print/text_renderer.h"
#include "text/escaped.h"

namespace {

using namespace ico::print;

constexpr char kCreator[] = "icosahedral-print " ICO_VERSION;

// The library keeps the whole document until it is saved; beyond this many pages the input is
// not a printout of the program any more, and the PDF keeps only the first pages.
constexpr std::size_t kMaxPdfPages = 5000;

// A report names what the user gave (the input's name, a paper size, $PAPERSIZE): its bytes are
// escaped as the program's own reports escape them, so none reaches the terminal raw.
void Complain(const std::string& message) {
  std::fprintf(stderr, "icosahedral-print: %s\n", ico::text::Escaped(message).c_str());
}

std::string PageCount(std::size_t pages) {
  return std::to_string(pages) + (pages == 1 ? " page" : " pages");
}

Paper ChosenPaper(const Request& request) {
  if (request.paper) return *request.paper;
  const SystemPaper system = FindSystemPaper();
  if (!system.note.empty()) Complain(system.note);
  return system.paper;
}

bool ToStandardOutput(const Request& request) { return !request.output || *request.output == "-"; }

OutputFile OpenOutput(const Request& request) {
  return ToStandardOutput(request) ? OutputFile::StandardOutput()
                                   : OutputFile::Replacing(*request.output);
}

std::string OutputName(const Request& request) {
  return ToStandardOutput(request) ? "standard output" : *request.output;
}

int DrawIcosahedronPdf(const Request& request) {
  OutputFile output = OpenOutput(request);
  PdfDocument document;
  document.Describe(request.title.value_or("The numbered icosahedron"), kCreator);
  DrawIcosahedron(document, ViewIcosahedron(), ChosenPaper(request));
  output.Write(document.Bytes());
  output.Commit();
  return 0;
}

/// The printer stream being rendered, which can be read again from its start.
class Input {
 public:
  explicit Input(std::string name)
      : name_(std::move(name)), file_(std::fopen(name_.c_str(), "rb"), &std::fclose) {
    if (!file_) throw ReadError("cannot open " + name_ + ": " + std::strerror(errno));
  }

  int fd() const { return fileno(file_.get()); }

  /// Renders the whole stream into the sink; what the interpreter skipped is said on the first
  /// reading only. Throws ReadError.
  StreamReport Render(PageSink& sink) {
    if (readings_ > 0 && std::fseek(file_.get(), 0, SEEK_SET) != 0) {
      throw ReadError(
          "cannot read " + name_ +
          " a second time, as --index, --last and --page-numbers need: " + std::strerror(errno));
    }
    StreamReport report;
    try {
      report = RenderStream(file_.get(), sink);
    } catch (const ReadError& e) {
      throw ReadError("cannot read " + name_ + ": " + e.what());
    }
    if (readings_++ > 0) return report;
    if (report.skipped_codes > 0) {
      Complain("skipped " + std::to_string(report.skipped_codes) +
               " control codes it does not interpret");
    }
    if (report.truncated)
      Complain(name_ + " ends inside an escape sequence; the sequence is ignored");
    return report;
  }

 private:
  std::string name_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  int readings_ = 0;
};

/// False, with the reason on standard error, when the rendering holds no page to write; says
/// when the chosen page numbers run past the stream's end.
bool HasPagesToWrite(const Request& request, const StreamReport& report, std::size_t pages_taken) {
  if (report.pages == 0) {
    Complain(request.input + " holds no printed page; nothing written");
    return false;
  }
  const auto& ranges = request.choice.ranges;
  const auto highest =
      std::max_element(ranges.begin(), ranges.end(),
                       [](const PageRange& a, const PageRange& b) { return a.first < b.first; });
  if (highest != ranges.end() && static_cast<std::size_t>(highest->first) > report.pages) {
    Complain(request.input + " has " + PageCount(report.pages) + "; there is no page " +
             std::to_string(highest->first));
  }
  if (pages_taken == 0) {
    Complain("no page of " + request.input + " (" + PageCount(report.pages) +
             ") is chosen; nothing written");
    return false;
  }
  return true;
}

int RenderPrintout(const Request& request) {
  Input input(request.input);
  const std::filesystem::path output_path = ToStandardOutput(request) ? "" : *request.output;
  if (WouldOverwrite(input.fd(), ToStandardOutput(request) ? nullptr : &output_path)) {
    Complain("will not write " + OutputName(request) + " over its own input " + request.input +
             "; name another output with -o");
    return 1;
  }

  // A first pass counts, in constant memory, what the second needs to know before it writes:
  // the last printout for --last, the pages of the PDF for --page-numbers, the width of the
  // index's page numbers. The second pass holds one page at a time.
  StreamSummary summary(request.choice);
  const bool two_passes =
      request.product == Product::kIndex || request.choice.last_printout || request.page_numbers;
  if (two_passes) {
    const StreamReport report = input.Render(summary);
    if (!HasPagesToWrite(request, report, summary.pages_chosen())) return 1;
  }

  // The output is opened before the rendering, so that a folder that cannot be written is
  // reported before the work.
  OutputFile output = OpenOutput(request);
  const auto write = [&output](std::string_view piece) { output.Write(piece); };
  if (request.product == Product::kIndex) {
    IndexWriter index(write, NumberWidth(summary.last_page_chosen()));
    ChosenPageSink chosen(index, request.choice, summary.last_printout());
    input.Render(chosen);
    output.Commit();
    return 0;
  }
  if (request.product == Product::kText) {
    TextRenderer text(write);
    ChosenPageSink chosen(text, request.choice, summary.last_printout());
    const StreamReport report = input.Render(chosen);
    if (!two_passes && !HasPagesToWrite(request, report, chosen.pages_taken())) return 1;
    output.Commit();
    return 0;
  }

  PdfDocument document;
  document.Describe(
      request.title.value_or(std::filesystem::path(request.input).filename().string()), kCreator);
  const PdfLayout layout{.paper = ChosenPaper(request),
                         .page_numbers = request.page_numbers,
                         .total_pages = std::min(summary.pages_chosen(), kMaxPdfPages)};
  PdfRenderer pdf(document, layout, kMaxPdfPages);
  ChosenPageSink chosen(pdf, request.choice, summary.last_printout());
  const StreamReport report = input.Render(chosen);
  if (!two_passes && !HasPagesToWrite(request, report, chosen.pages_taken())) return 1;
  if (pdf.pages_dropped() > 0) {
    Complain("the PDF keeps the first " + std::to_string(pdf.pages_drawn()) + " of " +
             PageCount(chosen.pages_taken()));
  }
  output.Write(document.Bytes());
  output.Commit();
  Complain(PageCount(pdf.pages_drawn()) + " written to " + OutputName(request));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Parsed parsed =
      ParseCommandLine(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
  if (parsed.help) {
    std::fputs(kUsage, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (parsed.version) {
    std::puts(kCreator);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (!parsed.request) {
    Complain(parsed.error);
    return 2;
  }
  try {
    return parsed.request->product == Product::kIcosahedron ? DrawIcosahedronPdf(*parsed.request)
                                                            : RenderPrintout(*parsed.request);
  } catch (const ReadError& e) {
    Complain(e.what());
  } catch (const WriteError& e) {
    Complain(e.what());
  } catch (const PdfError& e) {
    Complain(e.what());
  } catch (const std::bad_alloc&) {
    Complain("out of memory");
  }
  return 1;
}
