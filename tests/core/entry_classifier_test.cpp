/*
 * Checks that ClassifyEntry turns a matrix entry into the text of the one exact value it lies
 * near, and into an empty list when it lies near none. The last test ties this to BuildMatrices,
 * whose entries must all be recognised.
 */
#include "core/vector_rep.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/vector_rep.h"

namespace ico::core {
namespace {

using tables::Group;

TEST(EntryClassifierTest, ValuesNearTheNineExactValuesGetTheirText) {
  struct Case {
    float x;
    std::string_view text;
  };
  const Case cases[] = {
      {0.0f, "0"},          {-0.0f, "0"},         {9e-7f, "0"},
      {1.0f, "1"},          {-1.0f, "-1"},        {0.80901700258255f, ".5T"},
      {-0.809017f, "-.5T"}, {0.309017f, ".5/T"},  {-0.309017f, "-.5/T"},
      {0.5f, ".5"},         {-0.4999995f, "-.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(ClassifyEntry(c.x), std::vector<std::string_view>{c.text});
  }
}

TEST(EntryClassifierTest, ValuesOutsideEveryToleranceGetNoText) {
  // The first value lies just beyond the tolerance around 0, where 9e-7 above still passes;
  // 0.80902 misses .5T by about 3e-6.
  for (const float x : {1.1e-6f, 0.25f, 0.80902f, -0.7f, 2.0f}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(ClassifyEntry(x).empty());
  }
}

TEST(EntryClassifierTest, EveryBuiltEntryPassesExactlyOneTest) {
  const VectorMatrices m = BuildMatrices([](int) {});
  for (int e = 1; e <= 120; ++e) {
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 3; ++c) {
        // A size of 1 rules out both an unrecognised entry and one that two tolerances claim.
        EXPECT_EQ(ClassifyEntry(m.At(e, r, c)).size(), 1u) << e << " " << r << " " << c;
      }
    }
  }
}

}  // namespace
}  // namespace ico::core
