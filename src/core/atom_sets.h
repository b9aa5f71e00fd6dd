#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/character_table.h"
#include "core/operations.h"
#include "geometry/icosahedron.h"

namespace ico::core {

/// Sets of points that the group permutes, all on the program's numbered icosahedron: its 12
/// vertices, the midpoints of its 30 edges, the centres of its 20 faces, and the 60 atoms of
/// C60, a truncated icosahedron: on each edge uv one atom next to u and one next to v.
enum class AtomSet : std::uint8_t { kVertices, kEdges, kFaces, kC60 };
inline constexpr std::array<AtomSet, 4> kAtomSets = {AtomSet::kVertices, AtomSet::kEdges,
                                                     AtomSet::kFaces, AtomSet::kC60};

/// "vertices", "edges", "faces", "c60".
std::string_view AtomSetName(AtomSet set);

/// The edges of the icosahedron as pairs of vertex numbers (u < v), 30 of them.
inline const std::vector<geometry::Edge>& IcosahedronEdges() { return geometry::Edges(); }
/// The faces as triples of vertex numbers (increasing), 20 of them.
inline const std::vector<geometry::Face>& IcosahedronFaces() { return geometry::Faces(); }

/// How many points of the set element e leaves in place, from the vertex permutations.
int FixedPoints(const Operations& ops, AtomSet set, int e);
/// The number of points in the set.
int PointCount(AtomSet set);

/// The character of the permutation representation of the set: its fixed points per class.
Character PermutationCharacter(const Operations& ops, const CharacterTable& table, AtomSet set);

}  // namespace ico::core
