/*
 * Turns the action of a group element on the icosahedron's vertices into its action on the points
 * of larger sets, and counts the points left in place. Edges, faces and C60's atoms and bonds are
 * rebuilt from the images of their vertices and then looked up again by number, while the general
 * set reads the group's product table. Sums of sets find the term a point belongs to, apply the
 * single-set code there and shift the result back. The fixed-point counts finally give the
 * permutation character.
 */
#include "core/atom_sets.h"

#include <algorithm>
#include <stdexcept>

namespace ico::core {
namespace {

// The numbered edges and faces, kept: each call of the lists builds them afresh.
const std::vector<geometry::Edge>& Edges() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<geometry::Edge> edges = IcosahedronEdges();
  return edges;
}
const std::vector<geometry::Face>& Faces() {
  static const std::vector<geometry::Face> faces = IcosahedronFaces();
  return faces;
}

// The number of the edge joining vertices u and v, looked up in a table of vertex pairs.
int EdgeIndex(int u, int v) {
  // Vertices count from 1, hence the extra row and column. A pair that no edge joins keeps 0,
  // which is no edge's number.
  static const auto numbers = [] {
    std::array<std::array<int, kVertexCount + 1>, kVertexCount + 1> table{};
    for (std::size_t k = 0; k < Edges().size(); ++k) {
      const auto [a, b] = Edges()[k];
      table[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = static_cast<int>(k) + 1;
      // Filled both ways round, because an element may carry the lower vertex of an edge to the
      // higher one.
      table[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = static_cast<int>(k) + 1;
    }
    return table;
  }();
  return numbers[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)];
}

// The number of the face on the three vertices, in any order.
int FaceIndex(std::array<int, 3> vertices) {
  // The faces are listed with increasing vertices, so the images must be sorted before they can
  // compare equal.
  std::sort(vertices.begin(), vertices.end());
  const auto& faces = Faces();
  return static_cast<int>(std::find(faces.begin(), faces.end(), vertices) - faces.begin()) + 1;
}

}  // namespace

std::string_view AtomSetName(AtomSet set) {
  switch (set) {
    case AtomSet::kVertices: return "vertices";
    case AtomSet::kEdges: return "edges";
    case AtomSet::kFaces: return "faces";
    case AtomSet::kC60: return "c60";
    case AtomSet::kHexagonBonds: return "bonds66";
    case AtomSet::kPentagonBonds: return "bonds56";
    case AtomSet::kGeneral: return "general";
  }
  return {};
}

int PointCount(AtomSet set) {
  switch (set) {
    case AtomSet::kVertices: return kVertexCount;
    case AtomSet::kEdges:
    case AtomSet::kHexagonBonds: return static_cast<int>(Edges().size());
    case AtomSet::kFaces: return static_cast<int>(Faces().size());
    case AtomSet::kC60: return 2 * static_cast<int>(Edges().size());
    case AtomSet::kPentagonBonds: return 3 * static_cast<int>(Faces().size());
    case AtomSet::kGeneral: return tables::kOrderIh;
  }
  return 0;
}

int PointImage(const Operations& ops, AtomSet set, int e, int p) {
  const VertexPermutations& permutations = ops.permutations();
  const auto image = [&](int v) { return permutations.At(e, v); };
  switch (set) {
    case AtomSet::kVertices: return image(p);
    case AtomSet::kEdges:
    case AtomSet::kHexagonBonds: {
      const auto& edge = Edges()[static_cast<std::size_t>(p - 1)];
      return EdgeIndex(image(edge[0]), image(edge[1]));
    }
    case AtomSet::kFaces: {
      const auto& face = Faces()[static_cast<std::size_t>(p - 1)];
      return FaceIndex({image(face[0]), image(face[1]), image(face[2])});
    }
    case AtomSet::kC60: {
      const auto& edge = Edges()[static_cast<std::size_t>((p - 1) / 2)];
      const int near = edge[static_cast<std::size_t>((p - 1) % 2)];
      const int far = edge[static_cast<std::size_t>(1 - (p - 1) % 2)];
      const int k = EdgeIndex(image(near), image(far));
      // The image atom is the lower one of edge k if its own vertex has the smaller number. With k
      // = 4, that gives 7 when image(near) < image(far), otherwise 8.
      return 2 * k - (image(near) < image(far) ? 1 : 0);
    }
    case AtomSet::kPentagonBonds: {
      const auto& face = Faces()[static_cast<std::size_t>((p - 1) / 3)];
      // Point 8 has (8 - 1) / 3 = 2 and (8 - 1) % 3 = 1: the second corner of face 3. If that face
      // goes to face 5 and the corner is third there, the result is 3 * 4 + 2 + 1 = 15.
      const int corner = image(face[static_cast<std::size_t>((p - 1) % 3)]);
      const int f = FaceIndex({image(face[0]), image(face[1]), image(face[2])});
      const auto& moved = Faces()[static_cast<std::size_t>(f - 1)];
      return 3 * (f - 1) +
             static_cast<int>(std::find(moved.begin(), moved.end(), corner) - moved.begin()) + 1;
    }
    case AtomSet::kGeneral: return ops.tables().Product(e, p);
  }
  throw std::invalid_argument("no such set");
}

int FixedPoints(const Operations& ops, AtomSet set, int e) {
  int fixed = 0;
  for (int p = 1; p <= PointCount(set); ++p) fixed += PointImage(ops, set, e, p) == p ? 1 : 0;
  return fixed;
}

std::string AtomSetSumName(const AtomSetSum& sum) {
  std::string name;
  for (std::size_t i = 0; i < sum.terms.size();) {
    // Only neighbouring equal terms merge: vertices, vertices, faces gives "2*vertices+faces", but
    // vertices, faces, vertices stays three terms.
    std::size_t j = i;
    while (j < sum.terms.size() && sum.terms[j] == sum.terms[i]) ++j;
    name += (name.empty() ? "" : "+") + (j - i > 1 ? std::to_string(j - i) + "*" : "") +
            std::string(AtomSetName(sum.terms[i]));
    i = j;
  }
  return name;
}

int PointCount(const AtomSetSum& sum) {
  int count = 0;
  for (const AtomSet set : sum.terms) count += PointCount(set);
  return count;
}

std::pair<std::size_t, int> TermPoint(const AtomSetSum& sum, int p) {
  for (std::size_t t = 0; t < sum.terms.size(); ++t) {
    if (p <= PointCount(sum.terms[t])) return {t, p};
    // In vertices + faces, point 15 passes the 12 vertices and becomes point 3 of term 1.
    p -= PointCount(sum.terms[t]);
  }
  throw std::out_of_range("no such point");
}

int PointImage(const Operations& ops, const AtomSetSum& sum, int e, int p) {
  const auto [term, q] = TermPoint(sum, p);
  // p - q is the number of points in the earlier terms; an element never moves a point into
  // another term.
  return p - q + PointImage(ops, sum.terms[term], e, q);
}

int FixedPoints(const Operations& ops, const AtomSetSum& sum, int e) {
  int fixed = 0;
  for (const AtomSet set : sum.terms) fixed += FixedPoints(ops, set, e);
  return fixed;
}

Character PermutationCharacter(const Operations& ops, const CharacterTable& table,
                               const AtomSetSum& sum) {
  // A permutation matrix has a 1 on its diagonal for each point left in place, so its trace is
  // this count, equal for conjugate elements.
  return table.OnClasses([&](int e) { return QuadraticNumber(FixedPoints(ops, sum, e)); });
}

}  // namespace ico::core
