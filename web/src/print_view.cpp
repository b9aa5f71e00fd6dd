// The printout viewer of the web page: the printer's paper model turns the bytes of LPT1.PRN
// into pages, which the page lays out for the browser's own Print or Save as PDF. The module
// also links icosahedron_view.cpp, the view of the numbered icosahedron.

#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <optional>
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

// One printout laid out slice by slice, so the page can show its progress and stay responsive
// however long the printout is: each slice of bytes gives back the pages it finished, as JSON
// [{"height", "caption", "lines": [{"cells": "...", "condensed": false}, ...]}, ...], every
// length in hundredths of a point and the caption the page's first line of text (PageCaption).
class SlicedLayout : public ico::print::PageSink {
 public:
  explicit SlicedLayout(const ico::print::Paper& paper) : paper_(paper), printer_(*this) {
    pages_.BeginArray();
  }

  // The sheet's measures: {"width", "lineHeight", "topMargin", "leftMargin", "picaColumn",
  // "condensedColumn"}.
  std::string Sheet() const {
    using namespace ico::print;
    ico::text::JsonWriter json;
    json.BeginObject();
    json.Key("width").Number(Hundredths(paper_.width));
    json.Key("lineHeight").Number(Hundredths(kLineHeight));
    json.Key("topMargin").Number(Hundredths(kTopMargin));
    json.Key("leftMargin").Number(Hundredths(LeftMargin(paper_)));
    json.Key("picaColumn").Number(Hundredths(ColumnWidth(Pitch::kPica)));
    json.Key("condensedColumn").Number(Hundredths(ColumnWidth(Pitch::kCondensed)));
    return json.EndObject().text();
  }

  std::string Feed(std::span<const std::uint8_t> bytes) {
    printer_.Feed(bytes);
    return TakePages();
  }
  std::string Finish() {
    printer_.Finish();
    return TakePages();
  }

  void AddPage(const Page& page) override {
    pages_.BeginObject()
        .Key("height")
        .Number(Hundredths(ico::print::PlaceOnSheet(paper_, page).height))
        .Key("caption")
        .Bytes(ico::print::PageCaption(page))
        .Key("lines")
        .BeginArray();
    for (const auto& line : page.lines) {
      pages_.BeginObject()
          .Key("cells")
          .Bytes(line.cells)
          .Key("condensed")
          .Bool(line.pitch == Pitch::kCondensed)
          .EndObject();
    }
    pages_.EndArray().EndObject();
  }

 private:
  std::string TakePages() {
    std::string json = pages_.EndArray().text();
    pages_ = ico::text::JsonWriter();
    pages_.BeginArray();
    return json;
  }

  ico::print::Paper paper_;
  ico::print::EscpInterpreter printer_;
  ico::text::JsonWriter pages_;  // an open array of the pages finished since the last slice
};

std::string g_result;                  // read by the page right after the call
std::optional<SlicedLayout> g_layout;  // the printout being laid out

}  // namespace

extern "C" {

/// Starts laying out a printout on the paper called `paper` ("a4" or "letter"; Letter for any
/// other name), in place of any layout not finished; gives the sheet's measures as JSON.
EMSCRIPTEN_KEEPALIVE const char* ico_layout_begin(const char* paper) {
  g_layout.emplace(ico::print::PaperNamed(paper).value_or(ico::print::kLetter));
  g_result = g_layout->Sheet();
  return g_result.c_str();
}

/// The next `length` bytes of the printout: the pages they finished, as JSON.
EMSCRIPTEN_KEEPALIVE const char* ico_layout_feed(const std::uint8_t* bytes, std::size_t length) {
  g_result = g_layout->Feed(std::span<const std::uint8_t>(bytes, length));
  return g_result.c_str();
}

/// The end of the printout: its last pages, as JSON.
EMSCRIPTEN_KEEPALIVE const char* ico_layout_finish() {
  g_result = g_layout->Finish();
  g_layout.reset();
  return g_result.c_str();
}

}  // extern "C"
