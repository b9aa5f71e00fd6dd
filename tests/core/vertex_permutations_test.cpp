#include "core/vector_rep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "support/tables.h"

namespace ico::core {
namespace {

using tables::Group;

VertexPermutations Computed() {
  const auto none = [](int) {};
  return ComputePermutations(BuildMatrices(none), BuildIcosahedronVertices(), none);
}

TEST(VertexPermutationsTest, EveryElementPermutesTheTwelveVertices) {
  const VertexPermutations p = Computed();
  for (int e = 1; e <= 120; ++e) {
    SCOPED_TRACE(e);
    std::array<bool, kVertexCount + 1> seen{};
    for (int v = 1; v <= kVertexCount; ++v) {
      const int image = p.At(e, v);
      ASSERT_GE(image, 1);
      ASSERT_LE(image, kVertexCount);
      EXPECT_FALSE(seen[image]) << "vertex " << image << " hit twice";
      seen[image] = true;
    }
  }
}

TEST(VertexPermutationsTest, KnownElementsMoveTheVerticesTheirSymbolsName) {
  const VertexPermutations p = Computed();
  struct Case {
    int element;
    std::map<int, int> moves;  // the vertices named; every other vertex is checked elsewhere
  };
  const Case cases[] = {
      {1,
       {{1, 1},
        {2, 2},
        {3, 3},
        {4, 4},
        {5, 5},
        {6, 6},
        {7, 7},
        {8, 8},
        {9, 9},
        {10, 10},
        {11, 11},
        {12, 12}}},
      {61,
       {{1, 12},
        {12, 1},
        {2, 9},
        {9, 2},
        {3, 10},
        {10, 3},
        {4, 11},
        {11, 4},
        {5, 7},
        {7, 5},
        {6, 8},
        {8, 6}}},
      {5, {{1, 4}, {4, 3}, {3, 1}}},  // 3(1 4 3)
      {2, {{4, 5}, {5, 4}, {1, 9}}},  // 2(4 5)
      {13, {{1, 1}, {12, 12}}},       // 5(1-12) keeps its axis
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    for (const auto& [from, to] : c.moves) EXPECT_EQ(p.At(c.element, from), to) << from;
  }
}

// a times b = M(a) x M(b), and M(a) x M(b) applied to a vertex is M(a) applied to the image
// under M(b): so P(a times b, v) = P(a, P(b, v)). This ties the matrices to the product table.
TEST(VertexPermutationsTest, PermutationOfAProductIsTheComposition) {
  const VertexPermutations p = Computed();
  const tables::GroupTables& tables = support::TestTables();
  for (int a = 1; a <= 120; ++a) {
    for (int b = 1; b <= 120; ++b) {
      const int ab = tables.Product(a, b);
      for (int v = 1; v <= kVertexCount; ++v) {
        ASSERT_EQ(p.At(ab, v), p.At(a, p.At(b, v))) << a << " times " << b << ", vertex " << v;
      }
    }
  }
}

TEST(VertexPermutationsTest, CountdownRunsFrom120To0) {
  std::vector<int> shown;
  const auto none = [](int) {};
  ComputePermutations(BuildMatrices(none), BuildIcosahedronVertices(),
                      [&](int remaining) { shown.push_back(remaining); });
  ASSERT_EQ(shown.size(), 121u);
  EXPECT_EQ(shown.front(), 120);
  EXPECT_EQ(shown[1], 119);
  EXPECT_EQ(shown.back(), 0);
  EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
}

TEST(VertexPermutationsTest, UnmatchedImageLeavesZero) {
  // A matrix that takes no vertex onto a vertex: the search finds nothing and P stays 0.
  VectorMatrices m;
  for (int r = 1; r <= 3; ++r) m.At(1, r, r) = 0.5f;
  const VertexPermutations p = ComputePermutations(m, BuildIcosahedronVertices(), [](int) {});
  for (int v = 1; v <= kVertexCount; ++v) EXPECT_EQ(p.At(1, v), 0);
}

}  // namespace
}  // namespace ico::core
