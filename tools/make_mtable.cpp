// Writes the product table of the rotation group I, the data file MTABLE.DTA, from the 3 x 3
// matrices of its elements. To regenerate the committed file, from the repository root:
//
//   cmake --build build --target make_mtable && build/tools/make_mtable data/MTABLE.DTA
//
// With no argument it writes to standard output.
//
// The file holds numbers only; change the generator, never the data by hand.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "mtable_generator.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: make_mtable [OUTPUT]\n");
    return 2;
  }
  try {
    const std::string text = ico::tools::FormatProductTable(
        ico::tools::ComputeProductTable(ico::tools::RotationMatrices()));
    if (argc == 1) {
      std::cout << text;
      return std::cout.flush() ? 0 : 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    if (!(out << text) || !out.flush()) {
      std::fprintf(stderr, "make_mtable: cannot write %s: %s\n", argv[1], std::strerror(errno));
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_mtable: %s\n", e.what());
    return 1;
  }
  return 0;
}
