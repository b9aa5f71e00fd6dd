#include "core/product_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tables/mtable_reader.h"
#include "tables/startup_error.h"

namespace ico::core {
namespace {

namespace fs = std::filesystem;
using tables::kOrderI;
using tables::RotationTable;

RotationTable Committed() {
  std::ifstream in(ICO_DATA_DIR "/MTABLE.DTA", std::ios::binary);
  return tables::ReadMultiplicationTable(in, "MTABLE.DTA");
}

// Rows for columns: the table of b times a, which is the group with every product reversed.
RotationTable Transposed(const RotationTable& t) {
  RotationTable result{};
  for (int a = 0; a < kOrderI; ++a) {
    for (int b = 0; b < kOrderI; ++b) result[a][b] = t[b][a];
  }
  return result;
}

// Every element of order 5 renamed as its square, the rest kept: each subgroup is the same set
// as before and every inverse stays the inverse, so the table passes each check a table can
// face on its own, yet it is another labelling of the group.
RotationTable FivefoldsAsTheirSquares(const RotationTable& t) {
  std::array<int, kOrderI + 1> name{};  // name[x]: the number x has in the new table
  for (int x = 1; x <= kOrderI; ++x) {
    int power = x, order = 1;
    while (power != 1) {
      power = t[power - 1][x - 1];
      ++order;
    }
    name[x] = order == 5 ? t[x - 1][x - 1] : x;
  }
  RotationTable result{};
  for (int a = 1; a <= kOrderI; ++a) {
    for (int b = 1; b <= kOrderI; ++b) {
      result[name[a] - 1][name[b] - 1] = static_cast<tables::Element>(name[t[a - 1][b - 1]]);
    }
  }
  return result;
}

class ProductCheckTest : public ::testing::Test {
 protected:
  // The table written as a data file and loaded with every check the loader makes.
  tables::GroupTables Loaded(const RotationTable& t) {
    std::ofstream out(path_, std::ios::binary);
    for (const auto& row : t) {
      for (int b = 0; b < kOrderI; ++b) out << (b == 0 ? "" : ",") << row[b];
      out << '\n';
    }
    out.close();
    return tables::LoadTables(path_);
  }
  std::string ErrorOf(const RotationTable& t) {
    try {
      CheckProductsAreMatrixProducts(Loaded(t), path_.string());
    } catch (const tables::StartupError& e) {
      return e.what();
    }
    return "(no error)";
  }
  void TearDown() override { fs::remove(path_); }

  fs::path path_ = fs::temp_directory_path() /
                   ("product_check_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".DTA");
};

TEST_F(ProductCheckTest, OnlyTheProductOfTheProgramsMatricesIsAccepted) {
  const RotationTable committed = Committed();
  EXPECT_EQ(ErrorOf(committed), "(no error)");
  const std::string file = path_.string();
  // 2 and 5 are the first pair that does not commute: 2 times 5 is 10, 5 times 2 is 12.
  EXPECT_EQ(committed[1][4], 10);
  EXPECT_EQ(committed[4][1], 12);
  EXPECT_EQ(ErrorOf(Transposed(committed)),
            file +
                ": item 65 says 2 times 5 is 12, but the matrix of 2 times that of 5 is the "
                "matrix of 10");
  // 2 times 13 is 48. In the renamed table 13 stands for 37, whose square is 13, and 2 times
  // 37 is 23, of order 3, which keeps its number.
  EXPECT_EQ(committed[1][12], 48);
  EXPECT_EQ(committed[1][36], 23);
  EXPECT_EQ(ErrorOf(FivefoldsAsTheirSquares(committed)),
            file +
                ": item 73 says 2 times 13 is 23, but the matrix of 2 times that of 13 is the "
                "matrix of 48");
}

}  // namespace
}  // namespace ico::core
