// The printout viewer of the web page: the printer's paper model turns the bytes of LPT1.PRN
// into pages, which the page lays out for the browser's own Print or Save as PDF. The module
// also links icosahedron_view.cpp, the view of the numbered icosahedron.

#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "print/paper/escp_interpreter.h"
#include "print/paper/page.h"
#include "print/paper/sheet.h"
#include "text/json.h"

namespace {

using ico::print::Page;
using ico::print::Pitch;

// Lengths for the page, in hundredths of a point.
std::int64_t Hundredths(double points) { return std::llround(points * 100); }

// The pages as JSON, placed on `paper` as the renderer places them: {"sheet": {"width",
// "lineHeight", "topMargin", "leftMargin", "picaColumn", "condensedColumn"}, "pages":
// [{"height", "lines": [{"cells": "...", "condensed": false}, ...]}, ...]}, every length in
// hundredths of a point.
class JsonPages : public ico::print::PageSink {
 public:
  explicit JsonPages(const ico::print::Paper& paper) : paper_(paper) {
    using namespace ico::print;
    json_.BeginObject().Key("sheet").BeginObject();
    json_.Key("width").Number(Hundredths(paper.width));
    json_.Key("lineHeight").Number(Hundredths(kLineHeight));
    json_.Key("topMargin").Number(Hundredths(kTopMargin));
    json_.Key("leftMargin").Number(Hundredths(LeftMargin(paper)));
    json_.Key("picaColumn").Number(Hundredths(ColumnWidth(Pitch::kPica)));
    json_.Key("condensedColumn").Number(Hundredths(ColumnWidth(Pitch::kCondensed)));
    json_.EndObject().Key("pages").BeginArray();
  }

  void AddPage(const Page& page) override {
    json_.BeginObject()
        .Key("height")
        .Number(Hundredths(ico::print::PlaceOnSheet(paper_, page).height))
        .Key("lines")
        .BeginArray();
    for (const auto& line : page.lines) {
      json_.BeginObject()
          .Key("cells")
          .Bytes(line.cells)
          .Key("condensed")
          .Bool(line.pitch == Pitch::kCondensed)
          .EndObject();
    }
    json_.EndArray().EndObject();
  }
  std::string Finish() { return json_.EndArray().EndObject().text(); }

 private:
  ico::print::Paper paper_;
  ico::text::JsonWriter json_;
};

std::string g_result;  // read by the page right after the call

}  // namespace

extern "C" {

/// The pages printed from `length` bytes of printer stream on the paper called `paper` ("a4"
/// or "letter"; Letter for any other name), as JSON.
EMSCRIPTEN_KEEPALIVE const char* ico_render_pages(const std::uint8_t* bytes, std::size_t length,
                                                  const char* paper) {
  JsonPages pages(ico::print::PaperNamed(paper).value_or(ico::print::kLetter));
  ico::print::EscpInterpreter printer(pages);
  printer.Feed(std::span<const std::uint8_t>(bytes, length));
  printer.Finish();
  g_result = pages.Finish();
  return g_result.c_str();
}

}  // extern "C"
