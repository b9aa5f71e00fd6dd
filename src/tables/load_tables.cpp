#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "tables/builtin_data.h"
#include "tables/group_tables.h"
#include "tables/mtable_reader.h"
#include "tables/startup_error.h"

namespace ico::tables {

/// Fills a GroupTables from the built-in data sequence and the data file, in the fixed order
/// of the sequence: element tables, product and inverse tables, subgroup table.
class TableLoader {
 public:
  TableLoader(GroupTables& tables, DataSequenceReader& data) : t_(tables), data_(data) {}

  void LoadElementTables() {
    const auto group_names = data_.NextTexts(4);
    for (std::size_t k = 0; k < group_names.size(); ++k) t_.group_names_[k / 2][k % 2] = group_names[k];
    t_.group_order_ = {kOrderI, kOrderIh};
    for (int g = 0; g < 2; ++g) {
      for (int k = 1; k <= t_.group_order_[g]; ++k) t_.group_elements_[g][k - 1] = Element(k);
    }
    t_.table_set_ = {1, 1};
    // The symbols come in four runs: Schoenflies 1-60, international 1-60, international
    // 61-120, Schoenflies 61-120.
    auto read_symbols = [&](int notation, int first) {
      const auto symbols = data_.NextTexts(kOrderI);
      std::copy(symbols.begin(), symbols.end(), t_.symbols_[notation - 1].begin() + (first - 1));
    };
    read_symbols(2, 1);
    read_symbols(1, 1);
    read_symbols(1, 61);
    read_symbols(2, 61);
  }

  void LoadProductTables(const RotationTable& rotations) {
    for (int a = 0; a < kOrderI; ++a) {
      for (int b = 0; b < kOrderI; ++b) t_.mult_[a][b] = rotations[a][b];
    }
    // The inversion commutes with everything and squares to 1: (-a)(-b) = ab,
    // (-a)b = a(-b) = -(ab), where -x is element 60 + x.
    for (int a = 0; a < kOrderI; ++a) {
      for (int b = 0; b < kOrderI; ++b) t_.mult_[kOrderI + a][kOrderI + b] = t_.mult_[a][b];
    }
    for (int a = 0; a < kOrderI; ++a) {
      for (int b = 0; b < kOrderI; ++b) {
        const auto improper = static_cast<Element>(kOrderI + t_.mult_[a][b]);
        t_.mult_[kOrderI + a][b] = improper;
        t_.mult_[a][kOrderI + b] = improper;
      }
    }
    const auto inverses = data_.NextNumbers(kOrderI);
    std::copy(inverses.begin(), inverses.end(), t_.inverse_.begin());
    for (int k = 0; k < kOrderI; ++k) {
      t_.inverse_[kOrderI + k] = static_cast<Element>(kOrderI + t_.inverse_[k]);
    }
  }

  void LoadSubgroupTable() {
    for (auto& names : t_.subgroup_names_) {
      const auto block = data_.NextTexts(names.size());
      std::copy(block.begin(), block.end(), names.begin());
    }
    const auto orders = data_.NextNumbers(kSubgroupCount);
    std::copy(orders.begin(), orders.end(), t_.subgroup_orders_.begin());
    for (int s = 0; s < kSubgroupCount; ++s) {
      const int order = t_.subgroup_orders_[s];
      if (order < 1 || order > kOrderI) {
        throw std::logic_error("subgroup " + std::to_string(s + 1) + " has order " +
                               std::to_string(order));
      }
      const auto elements = data_.NextNumbers(static_cast<std::size_t>(order));
      std::copy(elements.begin(), elements.end(), t_.subgroup_elements_[s].begin());
      t_.subgroup_masks_[s] = ElementMask::Of(t_.SubgroupElements(s + 1));
    }
    // A counting sort by order keeps the entries of one order in increasing entry number.
    for (const Element order : t_.subgroup_orders_) ++t_.entries_of_order_start_[order];
    for (int k = 1; k <= kOrderI; ++k) {
      t_.entries_of_order_start_[k] = static_cast<Element>(t_.entries_of_order_start_[k] +
                                                           t_.entries_of_order_start_[k - 1]);
    }
    std::array<Element, kOrderI + 1> next = t_.entries_of_order_start_;
    for (int s = 0; s < kSubgroupCount; ++s) {
      const auto order = static_cast<std::size_t>(t_.subgroup_orders_[s]);
      t_.entries_by_order_[static_cast<std::size_t>(next[order - 1]++)] = Element(s + 1);
    }
    t_.subgroup_count_ = {58, kSubgroupCount};
    for (int g = 0; g < 2; ++g) {
      for (int j = 1; j <= t_.subgroup_count_[g]; ++j) t_.group_subgroups_[g][j - 1] = Element(j);
    }
  }

 private:
  GroupTables& t_;
  DataSequenceReader& data_;
};

namespace {

RotationTable ReadMtableFile(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    throw StartupError("cannot open " + name + ": " + std::strerror(EISDIR));
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw StartupError("cannot open " + name + ": " +
                       (errno != 0 ? std::strerror(errno) : "unknown reason"));
  }
  return ReadMultiplicationTable(in, name);
}

std::string ElementText(const GroupTables& t, int e) {
  return std::to_string(e) + " \"" + std::string(t.Symbol(1, e)) + "\"";
}

// The product table must have element 1 as its identity on both sides.
void CheckIdentity(const GroupTables& t, const std::string& file) {
  for (int k = 1; k <= kOrderIh; ++k) {
    if (t.Product(1, k) != k || t.Product(k, 1) != k) {
      throw StartupError(file + ": element 1 is not the identity: 1 times " + std::to_string(k) +
                         " is " + std::to_string(t.Product(1, k)) + ", " + std::to_string(k) +
                         " times 1 is " + std::to_string(t.Product(k, 1)));
    }
  }
}

void CheckInverses(const GroupTables& t, const std::string& file) {
  for (int k = 1; k <= kOrderIh; ++k) {
    const int inverse = t.Inverse(k);
    const int product = inverse >= 1 && inverse <= kOrderIh ? t.Product(k, inverse) : 0;
    if (product != 1) {
      throw StartupError(file + ": element " + ElementText(t, k) + " times its inverse " +
                         std::to_string(inverse) + " is " + std::to_string(product) + ", not 1");
    }
  }
}

// Every stored list must be a group under the product table: no repeats, closed.
void CheckSubgroups(const GroupTables& t, const std::string& file) {
  for (int s = 1; s <= kSubgroupCount; ++s) {
    const auto elements = t.SubgroupElements(s);
    std::array<std::uint8_t, kOrderIh + 1> member{};
    for (const Element e : elements) {
      const bool exists = e >= 1 && e <= kOrderIh;
      if (!exists || member[static_cast<std::size_t>(e)] != 0) {
        throw StartupError("subgroup " + std::to_string(s) + " \"" +
                           std::string(t.SubgroupName(1, s)) + "\" lists element " +
                           std::to_string(e) + (exists ? " twice" : ", which does not exist"));
      }
      member[static_cast<std::size_t>(e)] = 1;
    }
    // The products of a row are folded without a branch; only a row that leaves the set is
    // gone through again to name the first product outside it.
    for (const Element a : elements) {
      const auto row = t.ProductRow(a);
      unsigned inside = 1;
      for (const Element b : elements) inside &= member[static_cast<std::size_t>(row[b - 1])];
      if (inside != 0) continue;
      for (const Element b : elements) {
        const Element product = t.Product(a, b);
        if (member[static_cast<std::size_t>(product)] == 0) {
          throw StartupError(file + ": subgroup " + std::to_string(s) + " \"" +
                             std::string(t.SubgroupName(1, s)) + "\" is not closed: " +
                             std::to_string(a) + " times " + std::to_string(b) + " is " +
                             std::to_string(product));
        }
      }
    }
  }
}

}  // namespace

GroupTables LoadTables(const std::filesystem::path& mtable_path) {
  GroupTables tables;
  DataSequenceReader data(BuiltinDataSequence());
  TableLoader loader(tables, data);
  loader.LoadElementTables();
  loader.LoadProductTables(ReadMtableFile(mtable_path));
  loader.LoadSubgroupTable();
  if (!data.AtEnd()) {
    throw std::logic_error("built-in data has items left over after " +
                           std::to_string(data.ItemsRead()));
  }
  const std::string file = mtable_path.string();
  CheckIdentity(tables, file);
  CheckInverses(tables, file);
  CheckSubgroups(tables, file);
  return tables;
}

}  // namespace ico::tables
