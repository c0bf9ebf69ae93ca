// Compact: coincident vertices merged, faces that collapse dropped. Every
// mesh built from another figure goes through it.

#include <cstdlib>
#include <utility>
#include <vector>

#include "entities/polyface/PolyFace.h"

namespace {

bool SamePoint(const KxPoint3d& a, const KxPoint3d& b) {
  return KxPoint3d::IsEqualTol(a, b, CKxPolyFace::kMergeDistance);
}

// The 1-based number of the first kept vertex closer than the merge distance.
LONG KeptNumber(const CKxPolyFace::VertexList& kept, const KxPoint3d& point) {
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (KxDistance3d(kept[i], point) < CKxPolyFace::kMergeDistance) return static_cast<LONG>(i + 1);
  }
  return 0;  // not reached: every vertex is within 0 of one kept
}

}  // namespace

bool CKxPolyFace::Compact() {
  VertexList kept;
  std::vector<LONG> numberOf(m_vertices.size() + 1, 0);
  for (std::size_t i = 0; i < m_vertices.size(); ++i) {
    LONG number = KeptNumber(kept, m_vertices[i]);
    if (number == 0) {
      kept.push_back(m_vertices[i]);
      number = static_cast<LONG>(kept.size());
    }
    numberOf[i + 1] = number;
  }

  FaceList faces;
  faces.reserve(m_faces.size());
  const std::size_t whole = GetFaceCount() * kFaceValues;
  for (std::size_t at = 0; at < whole; at += kFaceValues) {
    const LONG* face = &m_faces[at];
    LONG renumbered[4];
    bool named = true;  // every corner names a vertex
    for (std::size_t i = 0; i < 4; ++i) {
      const auto number = static_cast<std::size_t>(std::labs(face[i]));
      if (number > m_vertices.size()) return false;  // the mesh stays as it was
      // A 0 stays 0: its face is no valid face before or after.
      named = named && number != 0;
      renumbered[i] = face[i] < 0 ? -numberOf[number] : numberOf[number];
    }
    if (named) {
      const auto p = [&](std::size_t i) { return m_vertices[std::labs(face[i]) - 1]; };
      const bool collapsed =
          (SamePoint(p(0), p(1)) && SamePoint(p(2), p(3))) || (SamePoint(p(0), p(3)) && SamePoint(p(1), p(2)));
      if (collapsed) continue;
    }
    faces.insert(faces.end(), renumbered, renumbered + 4);
    faces.push_back(face[4]);
  }
  // A partial face at the end is no face; it is kept as it came.
  faces.insert(faces.end(), m_faces.begin() + static_cast<std::ptrdiff_t>(whole), m_faces.end());

  m_vertices = std::move(kept);
  m_faces = std::move(faces);
  MarkExtentsDirty();
  return true;
}
