#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>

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
    // The tables keep views of the built-in texts, not copies, so those texts must outlive every
    // GroupTables.
    const auto group_names = data_.NextTexts(4);
    // Two names per group, one for each notation: the third item, k = 2, lands in [1][0], the
    // international name of Ih.
    for (std::size_t k = 0; k < group_names.size(); ++k)
      t_.group_names_[k / 2][k % 2] = group_names[k];
    t_.group_order_ = {kOrderI, kOrderIh};
    for (int g = 0; g < 2; ++g) {
      for (int k = 1; k <= t_.group_order_[g]; ++k) t_.group_elements_[g][k - 1] = Element(k);
    }
    // The symbols come in four runs: Schoenflies 1-60, international 1-60, international
    // 61-120, Schoenflies 61-120.
    auto read_symbols = [&](Notation notation, int first) {
      const auto symbols = data_.NextTexts(kOrderI);
      // `first` is an element number: 61 starts at index 60 and the block fills up to index 119.
      std::copy(symbols.begin(), symbols.end(),
                t_.symbols_[GroupTables::Index(notation)].begin() + (first - 1));
    };
    read_symbols(Notation::kSchoenflies, 1);
    read_symbols(Notation::kInternational, 1);
    read_symbols(Notation::kInternational, 61);
    read_symbols(Notation::kSchoenflies, 61);
  }

  void LoadProductTables(const RotationTable& rotations) {
    for (int a = 0; a < kOrderI; ++a) {
      for (int b = 0; b < kOrderI; ++b) t_.mult_[a][b] = rotations[a][b];
    }
    // The inversion commutes with everything and squares to 1: (-a)(-b) = ab,
    // (-a)b = a(-b) = -(ab), where -x is element 60 + x.
    for (int a = 0; a < kOrderI; ++a) {
      // Both factors carry the inversion and it cancels: if 2 times 3 is p, then 62 times 63 is p
      // too.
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
      // Since (-a)(-b) = ab, the inverse of 60 + x is 60 plus the inverse of x.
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
      // Must come before the order is used as a block length: the row in subgroup_elements_ has
      // room for 60 elements, and a negative order would become a huge count. A bad order is a
      // fault in the built-in data, not in the user's file, hence logic_error.
      if (order < 1 || order > kOrderI) {
        throw std::logic_error("subgroup " + std::to_string(s + 1) + " has order " +
                               std::to_string(order));
      }
      const auto elements = data_.NextNumbers(static_cast<std::size_t>(order));
      std::copy(elements.begin(), elements.end(), t_.subgroup_elements_[s].begin());
      // SubgroupElements takes its length from subgroup_orders_, so order and list must both be
      // stored by now. It counts entries from 1, hence s + 1.
      t_.subgroup_masks_[s] = ElementMask::Of(t_.SubgroupElements(s + 1));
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

// Why a data file that is not a regular file is refused: what it is instead.
std::string NotRegularFile(mode_t mode) {
  const char* kind = S_ISFIFO(mode)   ? "a FIFO, "
                     : S_ISCHR(mode)  ? "a character device, "
                     : S_ISBLK(mode)  ? "a block device, "
                     : S_ISSOCK(mode) ? "a socket, "
                                      : "";
  return std::string(kind) + "not a regular file";
}

// The data file read through the system's own calls, each retried when a signal (a terminal
// resize, say) interrupts it.
class FileReader : public std::streambuf {
 public:
  // Opened without blocking, so that a FIFO nobody writes to is refused at once rather than
  // waited on for ever; only a regular file is read, and there the flag changes nothing.
  explicit FileReader(const std::string& name) : name_(name) {
    do {
      fd_ = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) Fail("cannot open ", std::strerror(errno));
    struct stat status {};
    if (::fstat(fd_, &status) != 0) Fail("cannot open ", std::strerror(errno));
    if (S_ISDIR(status.st_mode)) Fail("cannot open ", std::strerror(EISDIR));
    if (!S_ISREG(status.st_mode)) Fail("cannot open ", NotRegularFile(status.st_mode));
  }
  ~FileReader() override {
    if (fd_ >= 0) ::close(fd_);  // a read-only descriptor: nothing is lost if close fails
  }
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

 protected:
  int_type underflow() override {
    ssize_t got = 0;
    do {
      got = ::read(fd_, block_.data(), block_.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) Fail("cannot read ", std::strerror(errno));
    if (got == 0) return traits_type::eof();
    setg(block_.data(), block_.data(), block_.data() + got);
    return traits_type::to_int_type(block_[0]);
  }

 private:
  [[noreturn]] void Fail(const char* what, const std::string& reason) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw StartupError(what + name_ + ": " + reason);
  }

  std::string name_;
  int fd_ = -1;
  std::array<char, 4096> block_{};
};

RotationTable ReadMtableFile(const std::filesystem::path& path, const LoadingTurn& turn) {
  const std::string name = path.string();
  FileReader file(name);
  std::istream in(&file);
  return ReadMultiplicationTable(in, name, turn);
}

std::string ElementText(const GroupTables& t, int e) {
  return std::to_string(e) + " \"" + std::string(t.Symbol(Notation::kInternational, e)) + "\"";
}

// The file holds a times b for a, b in 1-60 row by row, as item (a - 1) * 60 + b.
std::string Item(int a, int b) { return "item " + std::to_string((a - 1) * kOrderI + b); }

std::string Times(int a, int b) { return std::to_string(a) + " times " + std::to_string(b); }

// The product table must have element 1 as its identity on both sides.
void CheckIdentity(const GroupTables& t, const std::string& file) {
  for (int k = 1; k <= kOrderI; ++k) {
    // Covers row 1 and column 1 of the table. The elements 61-120 need no test of their own, as
    // their products are derived from these.
    for (const auto& [a, b] : {std::pair{1, k}, std::pair{k, 1}}) {
      if (t.Product(a, b) != k) {
        throw StartupError(file + ": element 1 is not the identity: " + Item(a, b) + " says " +
                           Times(a, b) + " is " + std::to_string(t.Product(a, b)) + ", not " +
                           std::to_string(k));
      }
    }
  }
}

void CheckInverses(const GroupTables& t, const std::string& file) {
  for (int k = 1; k <= kOrderIh; ++k) {
    const int inverse = t.Inverse(k);
    // An inverse outside 1-120 must not index the table; it counts as product 0 and is reported
    // like any wrong inverse.
    const int product = inverse >= 1 && inverse <= kOrderIh ? t.Product(k, inverse) : 0;
    if (product != 1) {
      throw StartupError(file + ": element " + ElementText(t, k) + " times its inverse " +
                         std::to_string(inverse) + " is " + std::to_string(product) + ", not 1");
    }
  }
}

// Every stored list must be a group under the product table: no repeats, closed.
void CheckSubgroups(const GroupTables& t, const std::string& file, const LoadingTurn& turn) {
  for (int s = 1; s <= kSubgroupCount; ++s) {
    turn();
    const auto elements = t.SubgroupElements(s);
    const std::string subgroup = "subgroup " + std::to_string(s) + " \"" +
                                 std::string(t.SubgroupName(Notation::kInternational, s)) + "\"";
    ElementMask members;
    for (const Element e : elements) {
      const bool exists = e >= 1 && e <= kOrderIh;
      if (!exists || members.Has(e)) {
        throw StartupError(subgroup + " lists element " + std::to_string(e) +
                           (exists ? " twice" : ", which does not exist"));
      }
      members.Add(e);
    }
    for (const Element a : elements) {
      for (const Element b : elements) {
        if (!members.Has(t.Product(a, b))) {
          throw StartupError(file + ": " + subgroup + " is not closed: " + Times(a, b) + " is " +
                             std::to_string(t.Product(a, b)));
        }
      }
    }
  }
}

// Each row and each column of the file's table holds every element once (a Latin square), so
// every product has one answer for each factor.
void CheckPermutations(const GroupTables& t, const std::string& file) {
  for (int a = 1; a <= kOrderI; ++a) {
    // Indexed by the product itself, with 0 for "not seen yet", which works because b starts at 1.
    // If 2 times 3 and 2 times 7 were both 9, slot 9 would hold 3 when b reaches 7, and the report
    // would name items 67 and 63.
    std::array<int, kOrderI + 1> row_column{}, column_row{};  // where each value was seen
    for (int b = 1; b <= kOrderI; ++b) {
      const int in_row = t.Product(a, b);
      if (row_column[static_cast<std::size_t>(in_row)] != 0) {
        throw StartupError(file + ": " + Item(a, b) + " (" + Times(a, b) + ") is " +
                           std::to_string(in_row) + ", as " +
                           Item(a, row_column[static_cast<std::size_t>(in_row)]) +
                           " in the same row is: a row must hold each of 1-60 once");
      }
      row_column[static_cast<std::size_t>(in_row)] = b;
      // The same pass checks column a: here b is the row, so the arguments of Item and Times are
      // swapped as well.
      const int in_column = t.Product(b, a);
      if (column_row[static_cast<std::size_t>(in_column)] != 0) {
        throw StartupError(file + ": " + Item(b, a) + " (" + Times(b, a) + ") is " +
                           std::to_string(in_column) + ", as " +
                           Item(column_row[static_cast<std::size_t>(in_column)], a) +
                           " in the same column is: a column must hold each of 1-60 once");
      }
      column_row[static_cast<std::size_t>(in_column)] = b;
    }
  }
}

// (a b) c = a (b c) for every triple of I: 216,000 products, a fraction of a millisecond.
void CheckAssociativity(const GroupTables& t, const std::string& file, const LoadingTurn& turn) {
  for (int a = 1; a <= kOrderI; ++a) {
    turn();
    for (int b = 1; b <= kOrderI; ++b) {
      const int ab = t.Product(a, b);
      for (int c = 1; c <= kOrderI; ++c) {
        const int bc = t.Product(b, c);
        if (t.Product(ab, c) == t.Product(a, bc)) continue;
        throw StartupError(file + ": the product is not associative: (" + Times(a, b) + ") times " +
                           std::to_string(c) + " is " + std::to_string(t.Product(ab, c)) + " (" +
                           Item(a, b) + ", then " + Item(ab, c) + "), " + std::to_string(a) +
                           " times (" + Times(b, c) + ") is " + std::to_string(t.Product(a, bc)) +
                           " (" + Item(b, c) + ", then " + Item(a, bc) + ")");
      }
    }
  }
}

}  // namespace

// The three loader calls must keep this order, since each one takes the next blocks of the
// sequence. Items left over mean that the data and the loader disagree, even though every block
// fitted.
GroupTables BuildUncheckedTables(const RotationTable& rotations) {
  GroupTables tables;
  DataSequenceReader data(BuiltinDataSequence());
  TableLoader loader(tables, data);
  loader.LoadElementTables();
  loader.LoadProductTables(rotations);
  loader.LoadSubgroupTable();
  if (!data.AtEnd()) {
    throw std::logic_error("built-in data has items left over after " +
                           std::to_string(data.ItemsRead()));
  }
  return tables;
}

GroupTables LoadTables(const std::filesystem::path& mtable_path, const LoadingTurn& turn) {
  const GroupTables tables = BuildUncheckedTables(ReadMtableFile(mtable_path, turn));
  turn();
  const std::string file = mtable_path.string();
  CheckIdentity(tables, file);
  CheckInverses(tables, file);
  CheckSubgroups(tables, file, turn);
  CheckPermutations(tables, file);
  turn();
  CheckAssociativity(tables, file, turn);
  return tables;
}

}  // namespace ico::tables
