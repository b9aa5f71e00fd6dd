#include "core/symmetry_adapted.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <stdexcept>

#include "core/irrep_matrices.h"
#include "core/reduction.h"

namespace ico::core {
namespace {

// The numbered edges and faces, kept: each call of the lists builds them afresh.
const std::vector<std::array<int, 2>>& Edges() {
  static const std::vector<std::array<int, 2>> edges = IcosahedronEdges();
  return edges;
}
const std::vector<std::array<int, 3>>& Faces() {
  static const std::vector<std::array<int, 3>> faces = IcosahedronFaces();
  return faces;
}

// The number of the edge joining vertices u and v, looked up in a table of vertex pairs.
int EdgeIndex(int u, int v) {
  static const auto numbers = [] {
    std::array<std::array<int, kVertexCount + 1>, kVertexCount + 1> table{};
    for (std::size_t k = 0; k < Edges().size(); ++k) {
      const auto [a, b] = Edges()[k];
      table[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = static_cast<int>(k) + 1;
      table[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = static_cast<int>(k) + 1;
    }
    return table;
  }();
  return numbers[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)];
}

using Vector = std::vector<QuadraticNumber>;

QuadraticNumber Dot(const Vector& x, const Vector& y) {
  QuadraticNumber sum;
  for (std::size_t k = 0; k < x.size(); ++k) {
    if (x[k] != QuadraticNumber() && y[k] != QuadraticNumber()) sum = sum + x[k] * y[k];
  }
  return sum;
}

bool IsZero(const Vector& x) {
  return std::all_of(x.begin(), x.end(),
                     [](const QuadraticNumber& c) { return c == QuadraticNumber(); });
}

// The partners times one factor, the same for all so that the set still transforms as
// before: over the first partner's first coefficient, then times the least common multiple of
// the denominators over the greatest common divisor of the numerators.
void ClearCommonFactor(std::vector<Vector>& partners) {
  QuadraticNumber lead;
  for (const QuadraticNumber& c : partners.front()) {
    if (lead == QuadraticNumber()) lead = c;
  }
  std::int64_t multiple = 1, divisor = 0;
  for (Vector& v : partners) {
    for (QuadraticNumber& c : v) {
      c = c / lead;
      multiple = CheckedLcm(multiple, CheckedLcm(c.a().denominator(), c.b().denominator()));
    }
  }
  for (const Vector& v : partners) {
    for (const QuadraticNumber& c : v) {
      const QuadraticNumber whole = c * QuadraticNumber(multiple);
      divisor = std::gcd(divisor, std::gcd(whole.a().numerator(), whole.b().numerator()));
    }
  }
  const QuadraticNumber factor(Rational(multiple, divisor));
  for (Vector& v : partners) {
    for (QuadraticNumber& c : v) c = c * factor;
  }
}

// An irreducible representation's matrices on the elements, in order, times the common
// denominator of all their entries: each entry a + b√5 as the whole numbers a and b, row after
// row. The entries are halves and quarters of golden ratios, so the sums over a group of 120
// stay far within 64 bits.
struct WholeMatrices {
  std::vector<std::vector<std::array<std::int64_t, 2>>> entries;
};

WholeMatrices WholeMatricesOf(const IrrepMatrices& matrices,
                              const std::vector<tables::Element>& elements) {
  std::int64_t denominator = 1;
  for (const tables::Element e : elements) {
    for (const std::vector<QuadraticNumber>& row : matrices.Of(e)) {
      for (const QuadraticNumber& x : row) {
        denominator = CheckedLcm(denominator, CheckedLcm(x.a().denominator(), x.b().denominator()));
      }
    }
  }
  WholeMatrices whole;
  for (const tables::Element e : elements) {
    std::vector<std::array<std::int64_t, 2>> entries;
    for (const std::vector<QuadraticNumber>& row : matrices.Of(e)) {
      for (const QuadraticNumber& x : row) {
        entries.push_back({x.a().numerator() * (denominator / x.a().denominator()),
                           x.b().numerator() * (denominator / x.b().denominator())});
      }
    }
    whole.entries.push_back(std::move(entries));
  }
  return whole;
}

}  // namespace

int PointImage(const Operations& ops, AtomSet set, int e, int p) {
  const VertexPermutations& permutations = ops.permutations();
  const auto image = [&](int v) { return permutations.At(e, v); };
  switch (set) {
    case AtomSet::kVertices: return image(p);
    case AtomSet::kEdges: {
      const auto& edge = Edges()[static_cast<std::size_t>(p - 1)];
      return EdgeIndex(image(edge[0]), image(edge[1]));
    }
    case AtomSet::kFaces: {
      const auto& face = Faces()[static_cast<std::size_t>(p - 1)];
      std::array<int, 3> moved = {image(face[0]), image(face[1]), image(face[2])};
      std::sort(moved.begin(), moved.end());
      const auto& faces = Faces();
      return static_cast<int>(std::find(faces.begin(), faces.end(), moved) - faces.begin()) + 1;
    }
    case AtomSet::kC60: {
      const auto& edge = Edges()[static_cast<std::size_t>((p - 1) / 2)];
      const int near = edge[static_cast<std::size_t>((p - 1) % 2)];
      const int far = edge[static_cast<std::size_t>(1 - (p - 1) % 2)];
      const int k = EdgeIndex(image(near), image(far));
      return 2 * k - (image(near) < image(far) ? 1 : 0);
    }
  }
  throw std::invalid_argument("no such set");
}

std::vector<SymmetryAdaptedPart> SymmetryAdaptedCombinations(const Operations& ops,
                                                             const CharacterTable& table,
                                                             AtomSet set) {
  if (table.type != PointGroupType::kI && table.type != PointGroupType::kIh)
    throw std::invalid_argument("symmetry-adapted combinations are made under I or Ih");
  const tables::Group group =
      table.type == PointGroupType::kI ? tables::Group::kI : tables::Group::kIh;
  const int points = PointCount(set);
  std::vector<tables::Element> elements;
  for (const ConjugacyClass& c : table.classes) {
    for (const tables::Element e : c.elements) elements.push_back(e);
  }
  std::vector<std::vector<int>> images(elements.size());
  for (std::size_t g = 0; g < elements.size(); ++g) {
    for (int p = 1; p <= points; ++p) images[g].push_back(PointImage(ops, set, elements[g], p));
  }
  const Decomposition multiplicities = Reduce(table, PermutationCharacter(ops, table, set));
  std::vector<SymmetryAdaptedPart> parts;
  for (std::size_t r = 0; r < table.irreps.size(); ++r) {
    const Irrep& irrep = table.irreps[r];
    const auto multiplicity = static_cast<std::size_t>(multiplicities[r]);
    if (multiplicity == 0) continue;
    const IrrepMatrices matrices = IrreducibleMatrix(ops, group, irrep.name);
    const auto d = static_cast<std::size_t>(matrices.dimension);
    const WholeMatrices whole = WholeMatricesOf(matrices, elements);
    // The occurrences found so far, each its partners, and the squared length of each's first.
    std::vector<std::vector<Vector>> occurrences;
    std::vector<QuadraticNumber> first_lengths;
    std::vector<int> seeds;
    for (int p = 1; p <= points && occurrences.size() < multiplicity; ++p) {
      for (std::size_t k = 0; k < d && occurrences.size() < multiplicity; ++k) {
        // The sums in whole numbers, times the common denominator, which the common factor
        // cleared below takes off again.
        std::vector<std::vector<std::array<std::int64_t, 2>>> sums(
            d, std::vector<std::array<std::int64_t, 2>>(static_cast<std::size_t>(points)));
        for (std::size_t g = 0; g < elements.size(); ++g) {
          const auto image =
              static_cast<std::size_t>(images[g][static_cast<std::size_t>(p - 1)] - 1);
          for (std::size_t i = 0; i < d; ++i) {
            const std::array<std::int64_t, 2>& entry = whole.entries[g][i * d + k];
            sums[i][image][0] += entry[0];
            sums[i][image][1] += entry[1];
          }
        }
        std::vector<Vector> partners(d);
        for (std::size_t i = 0; i < d; ++i) {
          for (const auto& [a, b] : sums[i]) {
            partners[i].push_back(a == 0 && b == 0 ? QuadraticNumber()
                                                   : QuadraticNumber(a, b) * matrices.norms[i]);
          }
        }
        // Less the overlap with each occurrence before: by Schur's lemma one factor, read on
        // the first partners, takes it off every partner at once.
        for (std::size_t o = 0; o < occurrences.size(); ++o) {
          const QuadraticNumber overlap = Dot(partners[0], occurrences[o][0]) / first_lengths[o];
          if (overlap == QuadraticNumber()) continue;
          for (std::size_t i = 0; i < d; ++i) {
            for (std::size_t q = 0; q < partners[i].size(); ++q)
              partners[i][q] = partners[i][q] - overlap * occurrences[o][i][q];
          }
        }
        if (IsZero(partners[0])) continue;
        ClearCommonFactor(partners);
        first_lengths.push_back(Dot(partners[0], partners[0]));
        occurrences.push_back(std::move(partners));
        seeds.push_back(p);
      }
    }
    if (occurrences.size() != multiplicity)
      throw std::logic_error("too few independent occurrences");
    SymmetryAdaptedPart part{.irrep = irrep.name,
                             .dimension = irrep.dimension,
                             .multiplicity = static_cast<int>(multiplicity)};
    for (std::size_t o = 0; o < occurrences.size(); ++o) {
      for (Vector& partner : occurrences[o]) {
        const QuadraticNumber length = Dot(partner, partner);
        part.combinations.push_back(
            {.from = seeds[o], .coefficients = std::move(partner), .squared_norm = length});
      }
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace ico::core
