// Well-known results on Ih, derived a second time here without the program's tables: the group
// is generated in double precision from two rotations of the icosahedron with vertices at the
// cyclic permutations of (0, ±1, ±φ), its classes are told apart by determinant and trace, the
// characters are the published table, and the points come from coordinates, not from vertex
// numbers. The program's exact results must agree with both.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "core/atom_sets.h"
#include "core/character_table.h"
#include "core/reduction.h"
#include "core/spherical_harmonics.h"
#include "core/vibrations.h"
#include "support/class_keys.h"
#include "support/operations.h"
#include "support/tables.h"

namespace ico::core {
namespace {

using M3 = std::array<std::array<double, 3>, 3>;
using V3 = std::array<double, 3>;
constexpr double kPhi = std::numbers::phi;

// With column vectors, as Apply uses them, Mul(a, b) acts with b first and then a.
M3 Mul(const M3& a, const M3& b) {
  M3 p{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      for (int k = 0; k < 3; ++k) p[r][c] += a[r][k] * b[k][c];
  return p;
}
V3 Apply(const M3& m, const V3& v) {
  V3 w{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) w[r] += m[r][c] * v[c];
  return w;
}
// The tolerance absorbs the rounding of repeated products, while distinct matrices or points of
// these orbits lie much further apart. The matrix overload below applies it row by row.
bool Near(const V3& a, const V3& b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 1e-9;
}
bool Near(const M3& a, const M3& b) {
  for (int r = 0; r < 3; ++r)
    if (!Near(a[r], b[r])) return false;
  return true;
}
double Trace(const M3& m) { return m[0][0] + m[1][1] + m[2][2]; }
// Expansion along the first row. The matrices here are orthogonal, so the result is 1 or -1 up to
// rounding and callers need only its sign.
double Det(const M3& m) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Rotation by `angle` about the unit vector along `axis` (Rodrigues).
M3 Rotation(V3 axis, double angle) {
  // The axis is a copy scaled to unit length here, so a vertex such as (0, 1, φ) can be passed as
  // it stands; a zero axis would divide by zero.
  const double n = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  for (double& x : axis) x /= n;
  const double c = std::cos(angle), s = std::sin(angle);
  const auto [x, y, z] = axis;
  return {{{c + x * x * (1 - c), x * y * (1 - c) - z * s, x * z * (1 - c) + y * s},
           {y * x * (1 - c) + z * s, c + y * y * (1 - c), y * z * (1 - c) - x * s},
           {z * x * (1 - c) - y * s, z * y * (1 - c) + x * s, c + z * z * (1 - c)}}};
}

// Builds the 60 rotations by closure: every matrix found is multiplied from the left by both
// generators until nothing new appears. The group is finite, so inverses turn up as powers and
// need no generators of their own.
std::vector<M3> ReferenceIh() {
  std::vector<M3> group = {{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}};
  // A turn by 72° about the vertex (0, 1, φ), and the three-fold turn about (1, 1, 1) that sends
  // (x, y, z) to (z, x, y).
  const M3 generators[] = {Rotation({0, 1, kPhi}, 2 * std::numbers::pi / 5),
                           {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}}};
  // The vector grows while it is walked, so the loop uses an index and reads the size afresh each
  // time; push_back may move the elements and would invalidate iterators.
  for (std::size_t i = 0; i < group.size(); ++i) {
    for (const M3& g : generators) {
      const M3 product = Mul(g, group[i]);
      bool known = false;
      for (const M3& h : group) known = known || Near(h, product);
      if (!known) group.push_back(product);
    }
  }
  // The count is taken before the negatives are appended, otherwise the loop would chase its own
  // additions. A negated 3 by 3 rotation has determinant -1, so none of the new matrices repeats
  // an old one.
  const std::size_t rotations = group.size();
  for (std::size_t i = 0; i < rotations; ++i) {
    M3 minus = group[i];
    for (auto& row : minus)
      for (double& x : row) x = -x;
    group.push_back(minus);
  }
  return group;
}

// The published classes, told apart by determinant and trace.
const std::vector<std::string> kClassNames = {"E", "12C5",  "12C5^2",  "20C3", "15C2",
                                              "i", "12S10", "12S10^3", "20S6", "15sigma"};
// Returns the position in kClassNames, 0 to 4 for proper and 5 to 9 for improper matrices, or -1
// if no trace matches. Trace alone is not enough: three-fold rotations and S6 both have trace 0,
// so the sign of the determinant picks the list first.
int ClassIndex(const M3& m) {
  const double t = Trace(m);
  const double proper[] = {3, kPhi, 1 - kPhi, 0, -1};
  // Ordered as the improper half of kClassNames: S10 has trace -1 + 2 cos 36° = φ - 1 and S10^3
  // has -1 + 2 cos 108° = -φ.
  const double improper[] = {-3, kPhi - 1, -kPhi, 0, 1};
  for (int c = 0; c < 5; ++c) {
    if (std::abs(t - (Det(m) > 0 ? proper[c] : improper[c])) < 1e-9) return Det(m) > 0 ? c : 5 + c;
  }
  return -1;
}

// The published character table of Ih, φ = (1 + √5)/2.
const std::map<std::string, std::array<double, 5>> kRotationCharacters = {
    {"A", {1, 1, 1, 1, 1}},
    {"T1", {3, kPhi, 1 - kPhi, 0, -1}},
    {"T2", {3, 1 - kPhi, kPhi, 0, -1}},
    {"G", {4, -1, -1, 1, 0}},
    {"H", {5, 0, 0, -1, 1}}};
// Extends the five rotation columns to ten: a g row repeats its characters on the improper classes
// and a u row negates them, because the inversion acts as 1 or -1.
std::map<std::string, std::array<double, 10>> PublishedTable() {
  std::map<std::string, std::array<double, 10>> table;
  for (const auto& [name, chi] : kRotationCharacters) {
    std::array<double, 10> g{}, u{};
    for (int c = 0; c < 5; ++c) {
      g[c] = u[c] = chi[c];
      g[5 + c] = chi[c];
      u[5 + c] = -chi[c];
    }
    // i times C5 is S10^3 and i times C5^2 is S10: the improper columns swap those two.
    std::swap(g[6], g[7]);
    std::swap(u[6], u[7]);
    // T1u shows the effect of the swap: its improper half starts as -3, -φ, φ - 1, 0, 1 and ends
    // as -3, φ - 1, -φ, 0, 1, the improper traces in ClassIndex, as befits the representation of a
    // vector.
    table[name + "g"] = g;
    table[name + "u"] = u;
  }
  return table;
}

using Counts = std::map<std::string, std::int64_t>;

// Multiplicities by the inner product over the 120 reference matrices.
template <typename Character>
Counts ReferenceReduce(const std::vector<M3>& group, Character&& chi) {
  Counts counts;
  for (const auto& [name, row] : PublishedTable()) {
    double sum = 0;
    // The characters are real, so the inner product needs no complex conjugate. chi takes the
    // matrix itself, not its class, which lets callers count fixed points from the geometry.
    for (const M3& g : group) sum += chi(g) * row[static_cast<std::size_t>(ClassIndex(g))];
    const int n = static_cast<int>(std::lround(sum / 120));
    // A sum that is not a whole multiple of 120 means that chi is no character of the group or
    // that a matrix was put in the wrong class; rounding alone would hide that.
    EXPECT_NEAR(sum / 120, n, 1e-9) << name;
    // Absent representations get no entry, so that the map compares equal to the one ProgramCounts
    // builds from non-zero terms.
    if (n != 0) counts[name] = n;
  }
  return counts;
}

// Two signs for each of two coordinates and three cyclic positions give 2 · 2 · 3 = 12 vertices.
std::vector<V3> Vertices() {
  std::vector<V3> v;
  for (const double a : {1.0, -1.0})
    for (const double b : {kPhi, -kPhi}) {
      v.push_back({0, a, b});
      v.push_back({a, b, 0});
      v.push_back({b, 0, a});
    }
  return v;
}
std::vector<std::array<int, 2>> Edges(const std::vector<V3>& v) {
  std::vector<std::array<int, 2>> edges;
  for (int a = 0; a < 12; ++a)
    for (int b = a + 1; b < 12; ++b) {
      // Neighbours are 2 apart, as (0, 1, φ) and (0, -1, φ) are. Each edge is stored once with the
      // smaller index first, and the face search in Points relies on that order.
      const double d = std::hypot(v[a][0] - v[b][0], v[a][1] - v[b][1], v[a][2] - v[b][2]);
      if (std::abs(d - 2) < 1e-9) edges.push_back({a, b});
    }
  return edges;
}
double Distance(const V3& a, const V3& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}
// On no axis and no mirror of the reference icosahedron.
constexpr V3 kGeneralPoint = {0.1, 0.3, 0.7};

// Gives the coordinates of one atom set in an order of its own, unrelated to the program's point
// numbers. Comparisons must therefore use only sizes and counts of fixed points.
std::vector<V3> Points(AtomSet set) {
  const std::vector<V3> v = Vertices();
  const auto edges = Edges(v);
  std::vector<V3> points;
  // The point a fraction s of the way from a to b: 0.5 is the midpoint of an edge, 1/3 and 2/3 are
  // the two atoms C60 has on it.
  const auto mix = [](const V3& a, const V3& b, double s) {
    return V3{a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1]), a[2] + s * (b[2] - a[2])};
  };
  switch (set) {
    case AtomSet::kVertices: return v;
    case AtomSet::kEdges:
      for (const auto& [a, b] : edges) points.push_back(mix(v[a], v[b], 0.5));
      return points;
    case AtomSet::kFaces:
      for (int a = 0; a < 12; ++a)
        for (int b = a + 1; b < 12; ++b)
          for (int c = b + 1; c < 12; ++c) {
            // Looks for the pair only as stored, so x must be less than y; the calls below satisfy
            // this because a < b < c.
            const auto adjacent = [&](int x, int y) {
              for (const auto& e : edges)
                if (e[0] == x && e[1] == y) return true;
              return false;
            };
            if (adjacent(a, b) && adjacent(b, c) && adjacent(a, c)) {
              // Three mutually adjacent vertices bound a face, and their mean is its centre, which
              // lies on a three-fold axis.
              points.push_back({(v[a][0] + v[b][0] + v[c][0]) / 3,
                                (v[a][1] + v[b][1] + v[c][1]) / 3,
                                (v[a][2] + v[b][2] + v[c][2]) / 3});
            }
          }
      return points;
    case AtomSet::kC60:
      // Thirds of the 30 edges give 60 atoms. Cutting every edge of length 2 this way leaves all
      // bonds 2/3 long, the length the bond search below tests for.
      for (const auto& [a, b] : edges) {
        points.push_back(mix(v[a], v[b], 1.0 / 3));
        points.push_back(mix(v[a], v[b], 2.0 / 3));
      }
      return points;
    case AtomSet::kHexagonBonds:
    case AtomSet::kPentagonBonds: {
      // The bonds are the nearest pairs of atoms; a bond of a pentagon joins two atoms nearest
      // the same vertex.
      const std::vector<V3> atoms = Points(AtomSet::kC60);
      // There is no tie to settle: an atom lies 2/3 from the vertex at its end of the edge and 4/3
      // from the one at the other end.
      const auto nearest_vertex = [&](const V3& atom) {
        std::size_t best = 0;
        for (std::size_t k = 1; k < v.size(); ++k)
          if (Distance(atom, v[k]) < Distance(atom, v[best])) best = k;
        return best;
      };
      for (std::size_t a = 0; a < atoms.size(); ++a)
        for (std::size_t b = a + 1; b < atoms.size(); ++b) {
          if (std::abs(Distance(atoms[a], atoms[b]) - 2.0 / 3) > 1e-9) continue;
          // The two atoms on one icosahedron edge are nearest different vertices, so their bond
          // joins two pentagons and belongs to kHexagonBonds: 30 of these, against 60 pentagon
          // bonds.
          const bool pentagon = nearest_vertex(atoms[a]) == nearest_vertex(atoms[b]);
          if (pentagon == (set == AtomSet::kPentagonBonds))
            points.push_back(mix(atoms[a], atoms[b], 0.5));
        }
      return points;
    }
    case AtomSet::kGeneral:
      // Only the identity fixes the general point, so its 120 images are all distinct.
      for (const M3& g : ReferenceIh()) points.push_back(Apply(g, kGeneralPoint));
      return points;
  }
  return points;
}
// The character of the permutation representation: a point contributes 1 when the operation leaves
// it in place and 0 when it moves. A five-fold rotation, for example, fixes the 2 vertices on its
// axis out of 12.
double FixedCount(const M3& g, const std::vector<V3>& points) {
  int fixed = 0;
  for (const V3& p : points) fixed += Near(Apply(g, p), p) ? 1 : 0;
  return fixed;
}

using support::Ops;
const CharacterTable& Ih() {
  // Built on the first call and then shared by the tests.
  static const CharacterTable table = GroupCharacterTable(Ops(), tables::Group::kIh);
  return table;
}
// Keyed by name, so the order in which the program lists its terms plays no part in the
// comparisons.
Counts ProgramCounts(const Decomposition& d) {
  Counts counts;
  for (const auto& [name, n] : NonZero(Ih(), d)) counts[name] = n;
  return counts;
}

// The group's order and class sizes are checked separately because the reductions divide by 120
// and index the character rows by class. An unmatched matrix would show up here under the key -1.
TEST(PublishedResultsTest, ReferenceGroupIsIh) {
  const std::vector<M3> group = ReferenceIh();
  ASSERT_EQ(group.size(), 120u);
  std::map<int, int> sizes;
  for (const M3& g : group) ++sizes[ClassIndex(g)];
  const std::map<int, int> expected = {{0, 1}, {1, 12}, {2, 12}, {3, 20}, {4, 15},
                                       {5, 1}, {6, 12}, {7, 12}, {8, 20}, {9, 15}};
  EXPECT_EQ(sizes, expected);
}

TEST(PublishedResultsTest, CharacterTableOfIhIsThePublishedOne) {
  const auto published = PublishedTable();
  ASSERT_EQ(Ih().irreps.size(), published.size());
  // The character values below are compared column by column, so the program must list its classes
  // in the order of kClassNames.
  for (std::size_t c = 0; c < 10; ++c)
    EXPECT_EQ(support::ClassKey(Ih().classes[c]), kClassNames[c]);
  for (const Irrep& irrep : Ih().irreps) {
    SCOPED_TRACE(irrep.name);
    ASSERT_TRUE(published.contains(irrep.name));
    for (std::size_t c = 0; c < 10; ++c) {
      EXPECT_NEAR(irrep.values[c].ToDouble(), published.at(irrep.name)[c], 1e-12) << c;
    }
  }
}

TEST(PublishedResultsTest, PermutationRepresentationsAndVibrationsAgree) {
  const std::vector<M3> group = ReferenceIh();
  // Published: the icosahedron's vertices span Ag + T1u + T2u + Hg, and C60 has 46 distinct
  // vibrational frequencies, 4 T1u active in the infrared and 2 Ag + 8 Hg in Raman.
  const Counts vertices = {{"Ag", 1}, {"T1u", 1}, {"T2u", 1}, {"Hg", 1}};
  const Counts c60_vib = {{"Ag", 2}, {"T1g", 3}, {"T2g", 4}, {"Gg", 6}, {"Hg", 8},
                          {"Au", 1}, {"T1u", 4}, {"T2u", 5}, {"Gu", 6}, {"Hu", 7}};
  for (const AtomSet set : kAtomSets) {
    SCOPED_TRACE(AtomSetName(set));
    const std::vector<V3> points = Points(set);
    // The counts must match before the characters are worth comparing, so a mismatch ends the
    // test.
    ASSERT_EQ(static_cast<int>(points.size()), PointCount(set));
    const Counts reference =
        ReferenceReduce(group, [&](const M3& g) { return FixedCount(g, points); });
    const Counts program = ProgramCounts(Reduce(Ih(), PermutationCharacter(Ops(), Ih(), set)));
    EXPECT_EQ(program, reference);
    if (set == AtomSet::kVertices) {
      EXPECT_EQ(reference, vertices);
    }

    // Only atoms left in place contribute to the character of the displacements, each with the
    // trace of the matrix acting on its three coordinates.
    Counts vib =
        ReferenceReduce(group, [&](const M3& g) { return FixedCount(g, points) * Trace(g); });
    // Takes out the motions of the whole molecule: translations transform as T1u, and rotations,
    // as an axial vector, as T1g.
    vib["T1u"] -= 1;
    vib["T1g"] -= 1;
    std::erase_if(vib, [](const auto& term) { return term.second == 0; });
    const VibrationalAnalysis modes = AnalyseVibrations(Ops(), Ih(), set);
    EXPECT_EQ(ProgramCounts(modes.gamma_vib), vib);
    Counts ir, raman;
    // A mode absorbs in the infrared if it transforms like the dipole, T1u, and is Raman active if
    // it transforms like a part of the symmetric polarizability tensor, Ag + Hg. The contains test
    // keeps operator[] from inserting a zero count.
    if (vib.contains("T1u")) ir["T1u"] = vib["T1u"];
    for (const char* name : {"Ag", "Hg"})
      if (vib.contains(name)) raman[name] = vib[name];
    EXPECT_EQ(ProgramCounts(modes.ir_active), ir);
    EXPECT_EQ(ProgramCounts(modes.raman_active), raman);
    if (set == AtomSet::kC60) {
      EXPECT_EQ(vib, c60_vib);
      EXPECT_EQ(ir, (Counts{{"T1u", 4}}));
      EXPECT_EQ(raman, (Counts{{"Ag", 2}, {"Hg", 8}}));
      // 3 · 60 coordinates less 6 motions of the whole molecule leave 174.
      EXPECT_EQ(DimensionOf(Ih(), modes.gamma_vib), 174);
      EXPECT_EQ(static_cast<int>(NonZero(Ih(), modes.gamma_vib).size()), 10);
    }
  }
}

// Each set is one orbit of Ih whose size is 120 over the order of its points' site symmetry;
// under the rotations alone only the general points fall into two orbits.
TEST(PublishedResultsTest, EachSetIsOneOrbitOfItsSiteSymmetry) {
  const std::vector<M3> group = ReferenceIh();
  struct Case {
    AtomSet set;
    int site_order;  // of C5v, C3v, C2v, Cs, C1
    int orbits_of_i;
  };
  const Case kCases[] = {{AtomSet::kVertices, 10, 1}, {AtomSet::kFaces, 6, 1},
                         {AtomSet::kEdges, 4, 1},     {AtomSet::kHexagonBonds, 4, 1},
                         {AtomSet::kC60, 2, 1},       {AtomSet::kPentagonBonds, 2, 1},
                         {AtomSet::kGeneral, 1, 2}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(AtomSetName(c.set));
    const std::vector<V3> points = Points(c.set);
    int site = 0;
    // Counts the operations that fix the first point, which is the order of its site symmetry
    // group.
    for (const M3& g : group) site += Near(Apply(g, points[0]), points[0]) ? 1 : 0;
    EXPECT_EQ(site, c.site_order);
    EXPECT_EQ(static_cast<int>(points.size()), 120 / c.site_order);
    EXPECT_EQ(PointCount(c.set), 120 / c.site_order);
    // The program's own action: the orbits of point 1 under I (elements 1 to 60) and Ih.
    for (const int order : {60, 120}) {
      // Points are numbered from 1, so the vector has one extra slot and index 0 stays unused.
      std::vector<bool> reached(static_cast<std::size_t>(PointCount(c.set)) + 1);
      int orbit = 0;
      for (int e = 1; e <= order; ++e) {
        const auto p = static_cast<std::size_t>(PointImage(Ops(), c.set, e, 1));
        // A point counts only the first time an operation reaches it, so orbit ends as the number
        // of distinct images.
        orbit += reached[p] ? 0 : 1;
        reached[p] = true;
      }
      // The 120 general points split into two orbits of 60 under the rotations; every other set
      // stays whole.
      EXPECT_EQ(orbit, PointCount(c.set) / (order == 60 ? c.orbits_of_i : 1)) << order;
    }
  }
}

// Atoms on two shells: B12H12²⁻ (borons and hydrogens on the five-fold axes) and C20H20 (both
// on the three-fold), the hydrogens further out.
TEST(PublishedResultsTest, TwoShellMoleculesVibrateAsTheirCoordinatesSay) {
  const std::vector<M3> group = ReferenceIh();
  struct Case {
    AtomSet set;
    int modes;
  };
  for (const Case& c : {Case{AtomSet::kVertices, 66}, Case{AtomSet::kFaces, 114}}) {
    SCOPED_TRACE(AtomSetName(c.set));
    std::vector<V3> atoms = Points(c.set);
    // Scaling moves a point along its own axis, so the same operations fix it. The factor has to
    // differ from 1 only to keep the two shells apart; its size does not affect the counts.
    for (const V3& p : Points(c.set)) atoms.push_back({1.6 * p[0], 1.6 * p[1], 1.6 * p[2]});
    Counts vib =
        ReferenceReduce(group, [&](const M3& g) { return FixedCount(g, atoms) * Trace(g); });
    vib["T1u"] -= 1;
    vib["T1g"] -= 1;
    std::erase_if(vib, [](const auto& term) { return term.second == 0; });
    // The same set is given twice, once for each shell. The expected mode counts follow from 3N -
    // 6: 3 · 24 - 6 = 66 and 3 · 40 - 6 = 114.
    const VibrationalAnalysis modes = AnalyseVibrations(Ops(), Ih(), AtomSetSum({c.set, c.set}));
    EXPECT_EQ(ProgramCounts(modes.gamma_vib), vib);
    EXPECT_EQ(DimensionOf(Ih(), modes.gamma_vib), c.modes);
    if (c.set == AtomSet::kVertices) {
      EXPECT_EQ(vib, (Counts{{"Ag", 2},
                             {"T1g", 1},
                             {"Gg", 2},
                             {"Hg", 4},
                             {"T1u", 3},
                             {"T2u", 2},
                             {"Gu", 2},
                             {"Hu", 2}}));
    }
  }
}

TEST(PublishedResultsTest, SphericalHarmonicsSplitAsPublished) {
  const std::vector<M3> group = ReferenceIh();
  // Published: l = 1 ... 6 in Ih.
  const std::map<int, Counts> published = {
      {0, {{"Ag", 1}}},
      {1, {{"T1u", 1}}},
      {2, {{"Hg", 1}}},
      {3, {{"T2u", 1}, {"Gu", 1}}},
      {4, {{"Gg", 1}, {"Hg", 1}}},
      {5, {{"T1u", 1}, {"T2u", 1}, {"Hu", 1}}},
      {6, {{"Ag", 1}, {"T1g", 1}, {"Gg", 1}, {"Hg", 1}}},
  };
  // Beyond l = 6 the reference reduction is the only comparison, as the published map ends there.
  for (int l = 0; l <= 16; ++l) {
    SCOPED_TRACE(l);
    // χl(θ) = sin((2l+1)θ/2) / sin(θ/2) for a rotation by θ; (-1)^l times that for i times it.
    const Counts reference = ReferenceReduce(group, [&](const M3& g) {
      // An improper matrix is a rotation times the inversion, so multiplying by minus the identity
      // recovers the rotation whose angle the formula needs.
      const M3 rotation = Det(g) > 0 ? g : Mul(g, {{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}});
      // A rotation has trace 1 + 2 cos θ. The clamp is needed because rounding can push the cosine
      // just past 1 or -1, where acos returns NaN.
      const double theta = std::acos(std::clamp((Trace(rotation) - 1) / 2, -1.0, 1.0));
      // At θ = 0 the quotient would be 0/0, so its limit 2l + 1 is used. For l = 2 and a half turn
      // it gives sin(5π/2)/sin(π/2) = 1, the character of H on C2.
      const double chi =
          theta < 1e-9 ? 2 * l + 1 : std::sin((2 * l + 1) * theta / 2) / std::sin(theta / 2);
      return Det(g) > 0 || l % 2 == 0 ? chi : -chi;
    });
    const Decomposition program = Reduce(Ih(), HarmonicCharacter(Ops(), Ih(), l));
    EXPECT_EQ(ProgramCounts(program), reference);
    EXPECT_EQ(DimensionOf(Ih(), program), 2 * l + 1);
    if (published.contains(l)) {
      EXPECT_EQ(reference, published.at(l));
    }
  }
}

}  // namespace
}  // namespace ico::core
