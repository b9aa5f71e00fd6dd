#include "print/pdf/pdf_document.h"

#include <array>
#include <cstdio>

namespace ico::print {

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
  error_ = HPDF_OK;
  HPDF_ResetError(doc_);
  throw PdfError(std::string("PDF library error ") + code);
}

void PdfDocument::Describe(const std::string& title, const std::string& creator) {
  HPDF_SetInfoAttr(doc_, HPDF_INFO_TITLE, title.c_str());
  HPDF_SetInfoAttr(doc_, HPDF_INFO_CREATOR, creator.c_str());
  Check();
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

std::string PdfDocument::Bytes() {
  // The library writes into a stream of its own; the caller writes the bytes, so that a
  // failed write can say why.
  HPDF_SaveToStream(doc_);
  Check();
  std::string bytes;
  bytes.reserve(HPDF_GetStreamSize(doc_));
  std::array<HPDF_BYTE, 1 << 16> buffer;
  for (;;) {
    HPDF_UINT32 size = buffer.size();
    const HPDF_STATUS status = HPDF_ReadFromStream(doc_, buffer.data(), &size);
    bytes.append(reinterpret_cast<const char*>(buffer.data()), size);
    if (status == HPDF_STREAM_EOF) break;
    Check();
    if (status != HPDF_OK) throw PdfError("cannot read the finished PDF back");
  }
  error_ = HPDF_OK;  // the end of the stream is reported as an error too
  HPDF_ResetError(doc_);
  return bytes;
}

}  // namespace ico::print
