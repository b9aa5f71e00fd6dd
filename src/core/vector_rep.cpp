/*
 * Builds the 120 single-precision matrices from twelve base rotations and one fivefold generator,
 * then turns them into permutations of the icosahedron's vertices. ComputePermutations needs the
 * finished results of BuildMatrices and BuildIcosahedronVertices, while ClassifyEntry reads a
 * single matrix entry as text. Elements, rows, columns and vertices count from 1, and the
 * accessors shift them to array indices. Progress goes out through the caller's countdown.
 */
#include "core/vector_rep.h"

#include <cmath>

namespace ico::core {
namespace {

// BaseMatrices: elements 1-12, the tetrahedral rotations (identity, three 2-fold, eight 3-fold).
constexpr std::array<Matrix, 12> kBaseMatrices = {{
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},    // 1
    {{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}},  // 2
    {{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}},  // 3
    {{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}},  // 4
    {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},    // 5
    {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},    // 6
    {{{0, -1, 0}, {0, 0, 1}, {-1, 0, 0}}},  // 7
    {{{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}},  // 8
    {{{0, -1, 0}, {0, 0, -1}, {1, 0, 0}}},  // 9
    {{{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}},  // 10
    {{{0, 1, 0}, {0, 0, -1}, {-1, 0, 0}}},  // 11
    {{{0, 0, -1}, {1, 0, 0}, {0, -1, 0}}},  // 12
}};

// FivefoldMatrix G, element 13: 72 degrees about the axis through vertices 1 and 12.
constexpr Matrix kFivefoldMatrix = {{
    {.5f, -.80901700258255f, .30901700258255f},
    {.80901700258255f, .30901700258255f, -.5f},
    {.30901700258255f, .5f, .80901700258255f},
}};
// The digits past the sixth decimal are smaller than the spacing of floats at this size, so the
// long and short literals give the same float; the build stops if that ever fails.
static_assert(.80901700258255f == .809017f && .30901700258255f == .309017f);

}  // namespace

VectorMatrices BuildMatrices(const Countdown& countdown) {
  VectorMatrices m;
  // The steps reported are 12 base matrices, 47 products and 60 negatives, 119 in all, so the last
  // value told is 1. Element 13 is copied without a report.
  int remaining = 2 * tables::kOrderI;
  countdown(remaining);

  for (int n = 1; n <= 12; ++n) {
    countdown(--remaining);
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 3; ++c) m.At(n, r, c) = kBaseMatrices[n - 1][r - 1][c - 1];
    }
  }
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) m.At(13, r, c) = kFivefoldMatrix[r - 1][c - 1];
  }

  // Ascending g matters: from g = 13 on, M(g) is itself one of these products and must be
  // complete before it is used. Each float addition rounds, as the stored sums always did.
  for (int g = 2; g <= 48; ++g) {
    countdown(--remaining);
    for (int a = 1; a <= 3; ++a) {
      for (int b = 1; b <= 3; ++b) {
        for (int c = 1; c <= 3; ++c) {
          // The sum accumulates in the target itself, which works because a new VectorMatrices is
          // all zero. Here g = 2 fills element 14, g = 13 fills 25 with G x G, and g = 48 fills
          // 60.
          m.At(12 + g, a, b) = kFivefoldMatrix[a - 1][c - 1] * m.At(g, c, b) + m.At(12 + g, a, b);
        }
      }
    }
  }

  for (int g = 1; g <= tables::kOrderI; ++g) {
    countdown(--remaining);
    for (int a = 1; a <= 3; ++a) {
      // Zero entries become -0.0f, which still compares equal to 0 and is still classified as "0".
      for (int b = 1; b <= 3; ++b) m.At(60 + g, a, b) = -1.0f * m.At(g, a, b);
    }
  }
  return m;
}

IcosahedronVertices BuildIcosahedronVertices() {
  IcosahedronVertices v;
  for (int k = 1; k <= kVertexCount; ++k) v.Of(k) = geometry::Vertex(k);
  return v;
}

namespace {

// In double precision: the image and the vertex differ by about 1.2e-7 at most.
constexpr double kMatchTolerance = 1e-5;

bool SamePoint(const Point& w, const Point& vertex) {
  for (int c = 0; c < 3; ++c) {
    if (std::abs(static_cast<double>(w[c]) - static_cast<double>(vertex[c])) > kMatchTolerance) {
      return false;
    }
  }
  return true;
}

}  // namespace

VertexPermutations ComputePermutations(const VectorMatrices& matrices,
                                       const IcosahedronVertices& vertices,
                                       const Countdown& countdown) {
  VertexPermutations p;
  countdown(tables::kOrderIh);
  for (int e = 1; e <= tables::kOrderIh; ++e) {
    // Told before the element is worked on, so element 1 reports 119 and element 120 reports 0.
    countdown(tables::kOrderIh - e);
    for (int v = 1; v <= kVertexCount; ++v) {
      const Point& point = vertices.Of(v);
      Point w{0, 0, 0};
      for (int s = 1; s <= 3; ++s) {
        for (int r = 1; r <= 3; ++r) {
          w[s - 1] = point[r - 1] * matrices.At(e, s, r) + w[s - 1];
        }
      }
      for (int k = 1; k <= kVertexCount; ++k) {
        if (SamePoint(w, vertices.Of(k))) {
          // The search stops at the first match; if none is found, the entry keeps its initial 0,
          // which is no vertex number.
          p.At(e, v) = k;
          break;
        }
      }
    }
  }
  return p;
}

std::vector<std::string_view> ClassifyEntry(float x) {
  std::vector<std::string_view> texts;
  for (const EntryTest& test : kEntryTests) {
    // There is no early exit, so a value near none of the tests, such as 0.25, returns an empty
    // list. Rounding 0.809017 to float shifts it by less than 1e-7, well inside the tolerance.
    if (std::abs(static_cast<double>(x) - test.value) < kEntryTolerance) texts.push_back(test.text);
  }
  return texts;
}

}  // namespace ico::core
