// Any data file: the reader returns a table of element numbers 1-60 or refuses the file with
// a one-line report of bounded length that names it; nothing else may come out of it.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "tables/mtable_reader.h"
#include "tables/startup_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    const ico::tables::RotationTable table = ico::tables::ReadMultiplicationTable(in, "MTABLE.DTA");
    for (const auto& row : table) {
      for (const ico::tables::Element entry : row) {
        if (entry < 1 || entry > 60) __builtin_trap();
      }
    }
  } catch (const ico::tables::StartupError& e) {
    const std::string report = e.what();
    // A bad item is quoted only in part (64 bytes, each at most 4 characters once escaped),
    // however long it is, and control bytes are escaped so the report stays on one line.
    if (report.rfind("MTABLE.DTA ", 0) != 0 || report.size() > 400) __builtin_trap();
    for (const char c : report) {
      if (static_cast<unsigned char>(c) < 0x20) __builtin_trap();
    }
  }
  return 0;
}
