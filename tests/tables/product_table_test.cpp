/*
 * Checks multiplication and inversion in the group tables, first by the group axioms and then by
 * fixed entries. The tests share the tables behind TestTables() and read them without changing
 * them, so they can run in any order. Elements go by number: 1 to 60 are the rotations, and 60 + k
 * is rotation k times the inversion, element 61.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/tables.h"

namespace ico::tables {
namespace {

using support::TestTables;

TEST(ProductTableTest, EveryRowAndColumnIsAPermutationOfTheGroup) {
  const GroupTables& t = TestTables();
  for (const int order : {kOrderI, kOrderIh}) {
    SCOPED_TRACE(order);
    for (int a = 1; a <= order; ++a) {
      std::set<int> row, column;
      for (int b = 1; b <= order; ++b) {
        row.insert(t.Product(a, b));
        column.insert(t.Product(b, a));
      }
      EXPECT_EQ(row.size(), static_cast<std::size_t>(order)) << "row " << a;
      EXPECT_EQ(column.size(), static_cast<std::size_t>(order)) << "column " << a;
      // With as many distinct values as the order, a smallest of 1 and a largest equal to the
      // order leave no gap. In the pass for I, a product of two rotations above 60 shows up as the
      // maximum.
      EXPECT_EQ(*row.begin(), 1);
      EXPECT_EQ(*row.rbegin(), order) << "row " << a << " leaves the group";
      EXPECT_EQ(*column.rbegin(), order) << "column " << a << " leaves the group";
    }
  }
}

TEST(ProductTableTest, ProductIsAssociative) {
  const GroupTables& t = TestTables();
  int failures = 0;
  for (int a = 1; a <= kOrderIh; ++a) {
    for (int b = 1; b <= kOrderIh; ++b) {
      const int ab = t.Product(a, b);
      for (int c = 1; c <= kOrderIh; ++c) {
        // The count after && goes up on a mismatch only, so failures holds the full total while
        // the first five are printed.
        if (t.Product(ab, c) != t.Product(a, t.Product(b, c)) && ++failures <= 5) {
          ADD_FAILURE() << "(" << a << " " << b << ") " << c << " differs from " << a << " (" << b
                        << " " << c << ")";
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(ProductTableTest, ElementTimesItsBuiltInInverseIsTheIdentity) {
  const GroupTables& t = TestTables();
  for (int k = 1; k <= kOrderIh; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(t.Product(k, t.Inverse(k)), 1);
    EXPECT_EQ(t.Product(t.Inverse(k), k), 1);
  }
}

TEST(ProductTableTest, KnownEntries) {
  const GroupTables& t = TestTables();
  // The matrix of element 12 + j is that of element 13 times that of j.
  for (int j = 1; j <= 48; ++j) EXPECT_EQ(t.Product(13, j), 12 + j) << "13 times " << j;
  // Element 60 has order 3, so its square is its inverse, element 20.
  EXPECT_EQ(t.Product(60, 60), 20);
  EXPECT_EQ(t.Product(61, 61), 1);
  for (int k = 1; k <= kOrderI; ++k) {
    EXPECT_EQ(t.Product(61, k), 60 + k) << "inversion times " << k;
    EXPECT_EQ(t.Product(k, 61), 60 + k) << k << " times inversion";
  }
}

TEST(ProductTableTest, InversesPairAsListed) {
  const GroupTables& t = TestTables();
  // The identity and the 15 twofold rotations: 16 elements that undo themselves.
  const std::set<int> self_inverse = {1, 2, 3, 4, 15, 17, 21, 27, 31, 36, 39, 44, 47, 51, 54, 58};
  for (int k = 1; k <= kOrderI; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(t.Inverse(k) == k, self_inverse.count(k) == 1);
    EXPECT_EQ(t.Inverse(t.Inverse(k)), k);
    EXPECT_EQ(t.Inverse(60 + k), 60 + t.Inverse(k));
  }
  EXPECT_EQ(t.Inverse(13), 49);
  EXPECT_EQ(t.Inverse(48), 50);
}

}  // namespace
}  // namespace ico::tables
