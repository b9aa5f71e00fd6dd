/*
 * Wraps a libharu document and turns the library's error reports into exceptions. OnError only
 * records the first error, and Check later throws it from ordinary C++ code, so a run of drawing
 * calls needs a Check after it.
 */
#include "print/pdf_document.h"

#include <cstdio>
#include <string>

namespace ico::print {

// The library keeps this pointer for its callback, so the object must stay at its address while
// doc_ is in use.
PdfDocument::PdfDocument() {
  doc_ = HPDF_New(&PdfDocument::OnError, this);
  if (doc_ == nullptr) throw PdfError("cannot start a PDF document (out of memory)");
  HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
  Check();
}

PdfDocument::~PdfDocument() { HPDF_Free(doc_); }

void PdfDocument::OnError(HPDF_STATUS error, HPDF_STATUS detail, void* user_data) {
  auto* self = static_cast<PdfDocument*>(user_data);
  // Keep the first error: later ones are usually its consequences.
  if (self->error_ == HPDF_OK) {
    self->error_ = error;
    self->detail_ = detail;
  }
}

void PdfDocument::Check() {
  if (error_ == HPDF_OK) return;
  char code[64];
  std::snprintf(code, sizeof code, "0x%04X (detail %u)", static_cast<unsigned>(error_),
                static_cast<unsigned>(detail_));
  // Cleared before the throw, so that the next Check does not report the same error again.
  error_ = HPDF_OK;
  HPDF_ResetError(doc_);
  throw PdfError(std::string("PDF library error ") + code);
}

HPDF_Page PdfDocument::AddPage(double width, double height) {
  HPDF_Page page = HPDF_AddPage(doc_);
  Check();
  HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(width));
  HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(height));
  Check();
  return page;
}

HPDF_Font PdfDocument::Font(const char* name) {
  HPDF_Font font = HPDF_GetFont(doc_, name, "WinAnsiEncoding");
  Check();
  return font;
}

void PdfDocument::Save(const std::filesystem::path& path) {
  // An error still recorded from earlier calls also makes the save count as failed.
  if (HPDF_SaveToFile(doc_, path.c_str()) != HPDF_OK || error_ != HPDF_OK) {
    error_ = HPDF_OK;
    HPDF_ResetError(doc_);
    throw PdfError("cannot write " + path.string());
  }
}

}  // namespace ico::print
