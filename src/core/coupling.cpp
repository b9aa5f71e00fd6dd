#include "core/coupling.h"

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

namespace ico::core {
namespace {

// Whole numbers p + q√5: the averages run over every element and every coefficient, so they
// add and multiply the matrices' entries over one denominator, without reducing fractions.
struct Whole5 {
  std::int64_t p = 0, q = 0;
  bool IsZero() const { return p == 0 && q == 0; }
  friend Whole5 operator+(Whole5 x, Whole5 y) { return {x.p + y.p, x.q + y.q}; }
  friend Whole5 operator*(Whole5 x, Whole5 y) {
    return {x.p * y.p + 5 * x.q * y.q, x.p * y.q + x.q * y.p};
  }
};

// An irrep's matrices times the least denominator that makes every entry whole, each matrix
// flattened row by row. The denominator itself is never needed: an average is only known up
// to a factor.
struct WholeMatrices {
  std::size_t dimension = 0;
  std::vector<std::vector<Whole5>> of;  // element e at e - 1

  Whole5 At(std::size_t e, std::size_t row, std::size_t column) const {
    return of[e][row * dimension + column];
  }
};

WholeMatrices Whole(const IrrepMatrices& irrep) {
  std::int64_t denominator = 1;
  for (const ExactSquare& m : irrep.matrices) {
    for (const auto& row : m) {
      for (const QuadraticNumber& x : row) {
        denominator = CheckedLcm(denominator, CheckedLcm(x.a().denominator(), x.b().denominator()));
      }
    }
  }
  WholeMatrices whole{.dimension = static_cast<std::size_t>(irrep.dimension)};
  for (const ExactSquare& m : irrep.matrices) {
    std::vector<Whole5> flat;
    for (const auto& row : m) {
      for (const QuadraticNumber& x : row) {
        flat.push_back({(x.a() * denominator).numerator(), (x.b() * denominator).numerator()});
      }
    }
    whole.of.push_back(std::move(flat));
  }
  return whole;
}

// Coefficients as one flat vector, product index (i, j) at i dY + j, then k.
using Flat = std::vector<QuadraticNumber>;

struct Shape {
  std::size_t x = 0, y = 0, z = 0;
  std::size_t Index(std::size_t i, std::size_t j, std::size_t k) const {
    return (i * y + j) * z + k;
  }
};

// Σ_g Dˣ(g)[i][i0] Dʸ(g)[j][j0] Dᶻ(g)[k][0] nᶻ_k: the average of the unit E at row (i0, j0),
// column 0, up to a factor, its whole parts divided by their greatest common divisor.
Flat UnitAverage(const WholeMatrices& x, const WholeMatrices& y, const WholeMatrices& z,
                 const std::vector<QuadraticNumber>& z_norms, std::size_t i0, std::size_t j0) {
  const Shape shape{x.dimension, y.dimension, z.dimension};
  std::vector<Whole5> sum(shape.x * shape.y * shape.z);
  for (std::size_t e = 0; e < x.of.size(); ++e) {
    for (std::size_t i = 0; i < shape.x; ++i) {
      const Whole5 xi = x.At(e, i, i0);
      if (xi.IsZero()) continue;
      for (std::size_t j = 0; j < shape.y; ++j) {
        const Whole5 xy = xi * y.At(e, j, j0);
        if (xy.IsZero()) continue;
        for (std::size_t k = 0; k < shape.z; ++k) {
          Whole5& s = sum[shape.Index(i, j, k)];
          s = s + xy * z.At(e, k, 0);
        }
      }
    }
  }
  std::int64_t divisor = 0;
  for (const Whole5& s : sum) divisor = std::gcd(divisor, std::gcd(s.p, s.q));
  Flat average(sum.size());
  if (divisor == 0) return average;
  for (std::size_t n = 0; n < sum.size(); ++n) {
    average[n] = QuadraticNumber(Rational(sum[n].p / divisor), Rational(sum[n].q / divisor)) *
                 z_norms[n % shape.z];
  }
  return average;
}

bool IsZero(const Flat& c) {
  for (const QuadraticNumber& x : c) {
    if (x != QuadraticNumber()) return false;
  }
  return true;
}

// c scaled so that its first nonzero coefficient is 1.
Flat Scaled(const Flat& c) {
  for (const QuadraticNumber& lead : c) {
    if (lead == QuadraticNumber()) continue;
    Flat scaled(c.size());
    for (std::size_t n = 0; n < c.size(); ++n) scaled[n] = c[n] / lead;
    return scaled;
  }
  return c;
}

// tr(aᵀ N b), N the product's norms: for intertwiners into one Z, μ Σ nᶻ_k with aᵀ N b = μ Nᶻ.
QuadraticNumber Pairing(const Flat& a, const Flat& b, const std::vector<QuadraticNumber>& norms,
                        std::size_t z) {
  QuadraticNumber sum;
  for (std::size_t n = 0; n < a.size(); ++n) {
    if (a[n] == QuadraticNumber() || b[n] == QuadraticNumber()) continue;
    sum = sum + a[n] * norms[n / z] * b[n];
  }
  return sum;
}

// c less its parts along the blocks before it.
Flat Orthogonalised(Flat c, const std::vector<Flat>& before,
                    const std::vector<QuadraticNumber>& norms, std::size_t z) {
  for (const Flat& b : before) {
    const QuadraticNumber part = Pairing(b, c, norms, z) / Pairing(b, b, norms, z);
    if (part == QuadraticNumber()) continue;
    for (std::size_t n = 0; n < c.size(); ++n) c[n] = c[n] - part * b[n];
  }
  return c;
}

std::size_t NonzeroCount(const Flat& c) {
  std::size_t count = 0;
  for (const QuadraticNumber& x : c) count += x == QuadraticNumber() ? 0 : 1;
  return count;
}

// The blocks of one part from its unit averages: the sparsest first, then each next average
// that is independent of the blocks chosen, made orthogonal to them.
std::vector<Flat> SplitPart(const std::vector<Flat>& averages,
                            const std::vector<QuadraticNumber>& norms, std::size_t z) {
  std::vector<Flat> blocks;
  const Flat* sparsest = nullptr;
  for (const Flat& a : averages) {
    if (!IsZero(a) && (sparsest == nullptr || NonzeroCount(a) < NonzeroCount(*sparsest)))
      sparsest = &a;
  }
  if (sparsest == nullptr) return blocks;
  blocks.push_back(Scaled(*sparsest));
  for (const Flat& a : averages) {
    const Flat rest = Orthogonalised(a, blocks, norms, z);
    if (!IsZero(rest)) blocks.push_back(Scaled(rest));
  }
  return blocks;
}

}  // namespace

std::vector<CouplingBlock> CouplingBlocks(const IrrepMatrices& x, const IrrepMatrices& y,
                                          const std::vector<IrrepMatrices>& irreps) {
  if (x.matrices.size() != y.matrices.size())
    throw std::invalid_argument("representations of different groups");
  const WholeMatrices wx = Whole(x), wy = Whole(y);
  const Shape shape{wx.dimension, wy.dimension, 0};
  std::vector<QuadraticNumber> product_norms;
  for (const QuadraticNumber& nx : x.norms) {
    for (const QuadraticNumber& ny : y.norms) product_norms.push_back(nx * ny);
  }
  const bool square = x.name == y.name;
  std::vector<CouplingBlock> blocks;
  for (const IrrepMatrices& z : irreps) {
    if (z.matrices.size() != x.matrices.size())
      throw std::invalid_argument("representations of different groups");
    const WholeMatrices wz = Whole(z);
    const std::size_t dz = wz.dimension;
    std::vector<Flat> averages;
    for (std::size_t i0 = 0; i0 < shape.x; ++i0) {
      for (std::size_t j0 = 0; j0 < shape.y; ++j0)
        averages.push_back(UnitAverage(wx, wy, wz, z.norms, i0, j0));
    }
    // With X = Y the exchange of i and j commutes with the group, so each average splits into
    // a symmetric and an antisymmetric intertwiner.
    std::vector<std::pair<int, std::vector<Flat>>> parts;
    if (square) {
      for (const int sign : {1, -1}) {
        std::vector<Flat> part;
        for (const Flat& a : averages) {
          Flat c(a.size());
          for (std::size_t i = 0; i < shape.x; ++i) {
            for (std::size_t j = 0; j < shape.y; ++j) {
              for (std::size_t k = 0; k < dz; ++k) {
                const Shape s{shape.x, shape.y, dz};
                c[s.Index(i, j, k)] = a[s.Index(i, j, k)] + sign * a[s.Index(j, i, k)];
              }
            }
          }
          part.push_back(std::move(c));
        }
        parts.emplace_back(sign, std::move(part));
      }
    } else {
      parts.emplace_back(0, std::move(averages));
    }
    int occurrence = 0;
    for (const auto& [exchange, part] : parts) {
      for (const Flat& c : SplitPart(part, product_norms, dz)) {
        CouplingBlock block{.irrep = z.name, .occurrence = ++occurrence, .exchange = exchange};
        const Shape s{shape.x, shape.y, dz};
        block.coefficients.assign(shape.x,
                                  std::vector<std::vector<QuadraticNumber>>(shape.y, Flat(dz)));
        for (std::size_t i = 0; i < shape.x; ++i) {
          for (std::size_t j = 0; j < shape.y; ++j) {
            for (std::size_t k = 0; k < dz; ++k) block.coefficients[i][j][k] = c[s.Index(i, j, k)];
          }
        }
        QuadraticNumber z_trace;
        for (const QuadraticNumber& n : z.norms) z_trace = z_trace + n;
        block.squared_norm = Pairing(c, c, product_norms, dz) / z_trace;
        blocks.push_back(std::move(block));
      }
    }
  }
  return blocks;
}

}  // namespace ico::core
