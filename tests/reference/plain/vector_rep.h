#pragma once

#include <array>
#include <cmath>

#include "tables/element.h"

namespace ico::reference::plain {

/// VectorMatrices M(e)[r][c] and IcosahedronVertices V(k)(c) as 1-based arrays, and the
/// VertexPermutations P(e, v).
struct VectorRep {
  std::array<std::array<std::array<float, 4>, 4>, tables::kOrderIh + 1> m{};
  std::array<std::array<float, 4>, 13> v{};
  std::array<std::array<int, 13>, tables::kOrderIh + 1> p{};
};

/// The build steps one entry at a time: the 12 base matrices and G, M(12 + g) = G x M(g) for
/// g = 2..48 summed into the zero entries with single-precision rounding, the improper elements
/// as -1 times the rotations, the vertices; then every image W = M(e) x V(v), matched to the
/// first vertex k within 1e-5 in each coordinate in turn.
inline VectorRep BuildVectorRep() {
  constexpr int kBase[12][3][3] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},   {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
      {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}, {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},   {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
      {{0, -1, 0}, {0, 0, 1}, {-1, 0, 0}}, {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
      {{0, -1, 0}, {0, 0, -1}, {1, 0, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
      {{0, 1, 0}, {0, 0, -1}, {-1, 0, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
  };
  const float g[3][3] = {
      {.5f, -.80901700258255f, .30901700258255f},
      {.80901700258255f, .30901700258255f, -.5f},
      {.30901700258255f, .5f, .80901700258255f},
  };
  const float t = 0.618034f;
  const float vertices[12][3] = {{t, 0, 1},  {-t, 0, 1},  {0, 1, t},   {1, t, 0},
                                 {1, -t, 0}, {0, -1, t},  {-1, t, 0},  {0, 1, -t},
                                 {t, 0, -1}, {0, -1, -t}, {-1, -t, 0}, {-t, 0, -1}};
  VectorRep rep;
  for (int n = 1; n <= 12; ++n) {
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 3; ++c) rep.m[n][r][c] = static_cast<float>(kBase[n - 1][r - 1][c - 1]);
    }
  }
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) rep.m[13][r][c] = g[r - 1][c - 1];
  }
  for (int k = 2; k <= 48; ++k) {
    for (int a = 1; a <= 3; ++a) {
      for (int b = 1; b <= 3; ++b) {
        for (int c = 1; c <= 3; ++c) {
          rep.m[12 + k][a][b] = g[a - 1][c - 1] * rep.m[k][c][b] + rep.m[12 + k][a][b];
        }
      }
    }
  }
  for (int k = 1; k <= 60; ++k) {
    for (int a = 1; a <= 3; ++a) {
      for (int b = 1; b <= 3; ++b) rep.m[60 + k][a][b] = -1.0f * rep.m[k][a][b];
    }
  }
  for (int k = 1; k <= 12; ++k) {
    for (int c = 1; c <= 3; ++c) rep.v[k][c] = vertices[k - 1][c - 1];
  }

  for (int e = 1; e <= tables::kOrderIh; ++e) {
    for (int v = 1; v <= 12; ++v) {
      float w[4] = {0, 0, 0, 0};
      for (int s = 1; s <= 3; ++s) {
        for (int r = 1; r <= 3; ++r) w[s] = rep.v[v][r] * rep.m[e][s][r] + w[s];
      }
      for (int k = 1; k <= 12; ++k) {
        bool same = true;
        for (int c = 1; c <= 3 && same; ++c) {
          same = std::abs(static_cast<double>(w[c]) - static_cast<double>(rep.v[k][c])) <= 1e-5;
        }
        if (same) {
          rep.p[e][v] = k;
          break;
        }
      }
    }
  }
  return rep;
}

}  // namespace ico::reference::plain
