#pragma once

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tables/builtin_data.h"
#include "tables/element.h"

namespace ico::reference::plain {

/// The product and inverse tables as plain 1-based arrays (index 0 unused).
struct ProductTables {
  std::array<std::array<tables::Element, tables::kOrderIh + 1>, tables::kOrderIh + 1> mult{};
  std::array<tables::Element, tables::kOrderIh + 1> inverse{};
};

/// The product and inverse tables as the loading steps go: the 3600 numbers of the data file
/// read one by one with the stream's number input (a comma after a number is passed over),
/// the three extension loops over a and b, then the 60 built-in inverses and their images.
inline ProductTables LoadProductTables(const std::filesystem::path& mtable_path) {
  ProductTables t;
  std::ifstream in(mtable_path);
  if (!in) throw std::runtime_error("cannot open " + mtable_path.string());
  for (int a = 1; a <= tables::kOrderI; ++a) {
    for (int b = 1; b <= tables::kOrderI; ++b) {
      double value = 0;
      if (!(in >> value)) throw std::runtime_error(mtable_path.string() + " ends early");
      if (in.peek() == ',') in.get();
      t.mult[a][b] = static_cast<tables::Element>(std::lround(value));
    }
  }
  for (int a = 1; a <= tables::kOrderI; ++a) {
    for (int b = 1; b <= tables::kOrderI; ++b) t.mult[60 + a][60 + b] = t.mult[a][b];
  }
  for (int a = 1; a <= tables::kOrderI; ++a) {
    for (int b = 1; b <= tables::kOrderI; ++b) {
      t.mult[60 + a][b] = static_cast<tables::Element>(60 + t.mult[a][b]);
      t.mult[a][60 + b] = static_cast<tables::Element>(60 + t.mult[a][b]);
    }
  }
  // The inverses follow the 4 group names and the four runs of 60 element symbols in the
  // built-in data.
  tables::DataSequenceReader data(tables::BuiltinDataSequence());
  data.NextTexts(4);
  for (int run = 0; run < 4; ++run) data.NextTexts(tables::kOrderI);
  const auto inverses = data.NextNumbers(tables::kOrderI);
  for (int k = 1; k <= tables::kOrderI; ++k)
    t.inverse[k] = inverses[static_cast<std::size_t>(k - 1)];
  for (int k = 1; k <= tables::kOrderI; ++k) {
    t.inverse[60 + k] = static_cast<tables::Element>(60 + t.inverse[k]);
  }
  return t;
}

}  // namespace ico::reference::plain
