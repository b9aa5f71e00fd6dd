#pragma once

#include <hpdf.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace ico::print {

/// A libharu document with compressed streams, the built-in fonts only and no dates, so the
/// same input gives the same bytes on every machine. Errors of the library become PdfError.
class PdfDocument {
 public:
  PdfDocument();
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  /// Sets the title and the creator that PDF viewers show, each at most kLongestPdfText bytes;
  /// text beyond ASCII is taken as UTF-8 (a byte that is not is shown as U+FFFD) and written
  /// as the format wants it, UTF-16BE after a byte-order mark. Throws PdfError.
  void Describe(const std::string& title, const std::string& creator);
  /// A new page of the given size in points; throws PdfError.
  HPDF_Page AddPage(double width, double height);
  /// A built-in font in the Windows ANSI encoding (straight quotes); throws PdfError.
  HPDF_Font Font(const char* name);
  /// Throws PdfError when the library reported an error since the last check.
  void Check();
  /// The finished document's bytes; throws PdfError.
  std::string Bytes();

 private:
  static void OnError(HPDF_STATUS error, HPDF_STATUS detail, void* user_data);

  HPDF_Doc doc_ = nullptr;
  HPDF_STATUS error_ = HPDF_OK;
  HPDF_STATUS detail_ = HPDF_OK;
};

/// The longest text, in bytes, the library writes as one string (the title, say).
inline constexpr std::size_t kLongestPdfText = HPDF_LIMIT_MAX_STRING_LEN;

/// Helvetica's capitals stand this much of the font size above the baseline.
inline constexpr double kHelveticaCapHeight = 0.72;

class PdfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ico::print
