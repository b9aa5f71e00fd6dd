#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/character_table.h"
#include "core/operations.h"
#include "geometry/icosahedron.h"

namespace ico::core {

/// Sets of points that the group permutes, all on the program's numbered icosahedron: its 12
/// vertices, the midpoints of its 30 edges, the centres of its 20 faces, the 60 atoms of C60, a
/// truncated icosahedron (on each edge uv one atom next to u and one next to v), the midpoints
/// of C60's 30 bonds between two hexagons (one across each edge) and of its 60 bonds between a
/// pentagon and a hexagon (one at each corner of each face), and the 120 images of a general
/// point, one for each element of Ih.
///
/// Each of them is one orbit of Ih, whose points have the site symmetry of the five-fold axes
/// (vertices, 12), the three-fold (faces, 20), the two-fold (edges and the 6-6 bonds, 30), the
/// mirrors (C60 and the 5-6 bonds, 60) or none (the general set, 120); under I the general set
/// falls into two orbits of 60.
enum class AtomSet : std::uint8_t {
  kVertices,
  kEdges,
  kFaces,
  kC60,
  kHexagonBonds,
  kPentagonBonds,
  kGeneral,
};
inline constexpr std::array<AtomSet, 7> kAtomSets = {
    AtomSet::kVertices,     AtomSet::kEdges,         AtomSet::kFaces,  AtomSet::kC60,
    AtomSet::kHexagonBonds, AtomSet::kPentagonBonds, AtomSet::kGeneral};

/// "vertices", "edges", "faces", "c60", "bonds66", "bonds56", "general".
std::string_view AtomSetName(AtomSet set);

/// The edges of the icosahedron as pairs of vertex numbers (u < v), 30 of them.
inline const std::vector<geometry::Edge>& IcosahedronEdges() { return geometry::Edges(); }
/// The faces as triples of vertex numbers (increasing), 20 of them.
inline const std::vector<geometry::Face>& IcosahedronFaces() { return geometry::Faces(); }

/// The number of the point to which element e takes point p (both from 1) of a set: vertices by
/// the vertex permutation; edges, faces and 6-6 bonds as the vertices they join; atom 2k - 1 and
/// 2k of C60 as the atoms of edge k next to its lower and its higher vertex; 5-6 bond 3(f - 1) + j
/// as the corner of face f at its j-th vertex; general point k as the image of the general
/// point under element k, which e takes to the point of the product e k.
int PointImage(const Operations& ops, AtomSet set, int e, int p);

/// How many points of the set element e leaves in place.
int FixedPoints(const Operations& ops, AtomSet set, int e);
/// The number of points in the set.
int PointCount(AtomSet set);

/// Atoms on several sets at once, each point of each set one atom: vertices + vertices for
/// B12H12²⁻ (its borons and hydrogens both on the five-fold axes), 2 faces for C20H20. A set
/// alone is a sum of one term.
struct AtomSetSum {
  AtomSetSum(AtomSet set) : terms{set} {}  // NOLINT: a set is a sum of one term
  explicit AtomSetSum(std::vector<AtomSet> sets) : terms(std::move(sets)) {}

  std::vector<AtomSet> terms;  // the points of each term follow those of the terms before
};

/// "vertices", "2*vertices", "faces+c60": equal terms side by side counted as a multiple.
std::string AtomSetSumName(const AtomSetSum& sum);

/// The sum's points: those of its terms one after the other.
int PointCount(const AtomSetSum& sum);
/// Point p of the sum (from 1) as its term's index (from 0) and its number in that term's set.
std::pair<std::size_t, int> TermPoint(const AtomSetSum& sum, int p);
int PointImage(const Operations& ops, const AtomSetSum& sum, int e, int p);
int FixedPoints(const Operations& ops, const AtomSetSum& sum, int e);

/// The character of the permutation representation of the atoms: their fixed points per class.
Character PermutationCharacter(const Operations& ops, const CharacterTable& table,
                               const AtomSetSum& sum);

}  // namespace ico::core
