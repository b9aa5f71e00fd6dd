#include "core/atom_sets.h"

#include <algorithm>

namespace ico::core {

std::string_view AtomSetName(AtomSet set) {
  switch (set) {
    case AtomSet::kVertices: return "vertices";
    case AtomSet::kEdges: return "edges";
    case AtomSet::kFaces: return "faces";
    case AtomSet::kC60: return "c60";
  }
  return {};
}

int PointCount(AtomSet set) {
  switch (set) {
    case AtomSet::kVertices: return kVertexCount;
    case AtomSet::kEdges: return static_cast<int>(IcosahedronEdges().size());
    case AtomSet::kFaces: return static_cast<int>(IcosahedronFaces().size());
    case AtomSet::kC60: return 2 * static_cast<int>(IcosahedronEdges().size());
  }
  return 0;
}

int FixedPoints(const Operations& ops, AtomSet set, int e) {
  const VertexPermutations& p = ops.permutations();
  const auto image = [&](int v) { return p.At(e, v); };
  int fixed = 0;
  switch (set) {
    case AtomSet::kVertices:
      for (int v = 1; v <= kVertexCount; ++v) fixed += image(v) == v ? 1 : 0;
      break;
    case AtomSet::kEdges:
      for (const auto& [u, v] : IcosahedronEdges()) {
        fixed += std::minmax(image(u), image(v)) == std::minmax(u, v) ? 1 : 0;
      }
      break;
    case AtomSet::kFaces:
      for (const auto& face : IcosahedronFaces()) {
        std::array<int, 3> moved = {image(face[0]), image(face[1]), image(face[2])};
        std::sort(moved.begin(), moved.end());
        fixed += moved == face ? 1 : 0;
      }
      break;
    case AtomSet::kC60:
      // The atom next to u on edge uv stays only where u and v both stay.
      for (const auto& [u, v] : IcosahedronEdges()) {
        fixed += image(u) == u && image(v) == v ? 2 : 0;
      }
      break;
  }
  return fixed;
}

Character PermutationCharacter(const Operations& ops, const CharacterTable& table, AtomSet set) {
  return table.OnClasses([&](int e) { return QuadraticNumber(FixedPoints(ops, set, e)); });
}

}  // namespace ico::core
