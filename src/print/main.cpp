// icosahedral-print: shows what the printer would have made of the program's printer stream.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "print/command_line.h"
#include "print/icosahedron_drawing.h"
#include "print/icosahedron_view.h"
#include "print/pdf_document.h"
#include "print/pdf_renderer.h"
#include "print/render_stream.h"
#include "print/text_renderer.h"

namespace {

using namespace ico::print;

// The library keeps the whole document until it is saved; beyond this many pages the input is
// not a printout of the program any more, and the PDF keeps only the first pages.
constexpr std::size_t kMaxPdfPages = 5000;

void Complain(const std::string& message) { std::fprintf(stderr, "icosahedral-print: %s\n", message.c_str()); }

int DrawIcosahedronPdf(const Request& request) {
  PdfDocument document;
  DrawIcosahedron(document, ViewIcosahedron(ObliqueView()));
  document.Save(*request.pdf);
  return 0;
}

int RenderPrintout(const Request& request) {
  std::FILE* input = std::fopen(request.input.c_str(), "rb");
  if (input == nullptr) {
    Complain("cannot open " + request.input + ": " + std::strerror(errno));
    return 1;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(input, &std::fclose);

  std::optional<PdfDocument> document;
  std::optional<PdfRenderer> pdf;
  std::optional<TextRenderer> text;
  std::vector<PageSink*> sinks;
  if (request.pdf) {
    document.emplace();
    pdf.emplace(*document, kMaxPdfPages);
    sinks.push_back(&*pdf);
  }
  if (request.text) {
    text.emplace(std::cout);
    sinks.push_back(&*text);
  }

  StreamReport report;
  try {
    report = RenderStream(input, sinks);
  } catch (const std::runtime_error& e) {
    Complain("cannot read " + request.input + ": " + e.what());
    return 1;
  }
  std::cout.flush();

  if (report.skipped_codes > 0) {
    Complain("skipped " + std::to_string(report.skipped_codes) + " control codes it does not interpret");
  }
  if (report.truncated) Complain(request.input + " ends inside an escape sequence; the sequence is ignored");
  if (report.pages == 0) {
    Complain(request.input + " holds no printed page; nothing written");
    return 1;
  }
  if (pdf) {
    if (pdf->pages_dropped() > 0) {
      Complain("the PDF keeps the first " + std::to_string(pdf->pages_drawn()) + " of " +
               std::to_string(report.pages) + " pages");
    }
    document->Save(*request.pdf);
    Complain(std::to_string(pdf->pages_drawn()) + (pdf->pages_drawn() == 1 ? " page" : " pages") +
             " written to " + *request.pdf);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Parsed parsed = ParseCommandLine(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
  if (parsed.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!parsed.request) {
    Complain(parsed.error);
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    return parsed.request->icosahedron ? DrawIcosahedronPdf(*parsed.request) : RenderPrintout(*parsed.request);
  } catch (const PdfError& e) {
    Complain(e.what());
    return 1;
  } catch (const std::bad_alloc&) {
    Complain("out of memory");
    return 1;
  }
}
