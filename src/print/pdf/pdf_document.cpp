#include "print/pdf/pdf_document.h"

#include <array>
#include <cstdio>

namespace ico::print {
namespace {

bool IsAscii(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The text with every byte that does not belong to a well-formed UTF-8 sequence replaced by
// U+FFFD, so that the library's conversion to UTF-16 never meets one.
std::string WellFormedUtf8(const std::string& text) {
  std::string result;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    bool well_formed = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; well_formed && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      // The second byte's range excludes overlong forms, surrogates and code points past 10FFFF.
      const unsigned char low = k > 1 ? 0x80 : lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
      const unsigned char high = k > 1 ? 0xBF : lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
      well_formed = next >= low && next <= high;
    }
    if (well_formed) {
      result.append(text, i, length);
      i += length;
    } else {
      result += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return result;
}

}  // namespace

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
  if (IsAscii(title)) {
    HPDF_SetInfoAttr(doc_, HPDF_INFO_TITLE, title.c_str());
  } else {
    // Strings made while the UTF-8 encoder is the current one are written as UTF-16BE.
    HPDF_UseUTFEncodings(doc_);
    HPDF_SetCurrentEncoder(doc_, "UTF-8");
    HPDF_SetInfoAttr(doc_, HPDF_INFO_TITLE, WellFormedUtf8(title).c_str());
  }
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
