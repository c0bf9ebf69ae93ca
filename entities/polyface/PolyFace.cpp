/*
 * Keeps the mesh's vertex and face lists and hands them out as variants, copies and grips. The
 * plain stores replace a list silently, while the variant editors also mark the mesh and record
 * the modification before they touch the list. Faces refer to vertices by number, so when both
 * lists are set the vertices must go in first: the face editor checks against those present.
 */
#include "entities/polyface/PolyFace.h"

#include <cstdlib>
#include <vector>

#include "core/object/ObjectFactory.h"
#include "core/variant/OleArrays.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "entities/common/GripPointsEvent.h"
#include "entities/common/LayerCopy.h"

IMPLEMENT_DYNCREATE(CKxPolyFace, CKxFigure)

CKxPolyFace::CKxPolyFace() = default;

CKxPolyFace::CKxPolyFace(std::span<const KxPoint3d> vertices, std::span<const LONG> faces)
    : m_vertices(vertices.begin(), vertices.end()), m_faces(faces.begin(), faces.end()) {}

CKxPolyFace::~CKxPolyFace() = default;

// --- vertices and faces -------------------------------------------------------------------

void CKxPolyFace::SetVerticesValue(std::span<const KxPoint3d> vertices) {
  m_vertices.assign(vertices.begin(), vertices.end());
  MarkExtentsDirty();
}

// The box is built from the vertices alone, so new faces leave the kept extents valid.
void CKxPolyFace::SetFacesValue(std::span<const LONG> faces) { m_faces.assign(faces.begin(), faces.end()); }

void CKxPolyFace::SetVertexList(const VARIANT& points) {
  MarkModified();
  // Recorded while the old list is still in place. The faces are not checked against the new one:
  // any left naming a vertex past its end are passed over as invalid.
  RecordModification();
  std::vector<KxPoint3d> read;
  m_vertices.clear();
  if (VariantToPointList(points, read)) m_vertices.assign(read.begin(), read.end());
  Update();
}

bool CKxPolyFace::SetFaceList(const VARIANT& values) {
  const COleIntArray read(values);
  FaceList faces(read.GetData(), read.GetData() + read.GetSize());
  // Whole faces only: a partial tail is no face and names nothing.
  for (std::size_t at = 0; at + kFaceValues <= faces.size(); at += kFaceValues) {
    for (std::size_t corner = 0; corner < 4; ++corner) {
      // The sign only hides an edge, so the magnitude is compared: with 8 vertices, 8 and -8 pass,
      // and -9 refuses the list.
      if (static_cast<std::size_t>(std::labs(faces[at + corner])) > m_vertices.size()) return false;
    }
  }
  MarkModified();
  RecordModification();
  m_faces = std::move(faces);
  Update();
  return true;
}

void CKxPolyFace::get_VertexList(VARIANT& out) const { PointsToVariant(m_vertices.data(), m_vertices.size(), out); }

void CKxPolyFace::get_FaceList(VARIANT& out) const { DoublesToVariant(out, m_faces.data(), m_faces.size(), VT_I4); }

// --- copies ------------------------------------------------------------------------------

CKxFigure* CKxPolyFace::Clone() {
  auto* clone = new CKxPolyFace(m_vertices, m_faces);
  clone->CopyProperties(this);
  return clone;
}

// --- grips, tables, colours ---------------------------------------------------------------

void CKxPolyFace::GetGripPoints(std::vector<CKxDoublePoint>& points) {
  if (KxOfferGripPoints(FigureControl(), GetIDispatch(FALSE), points)) return;
  for (const KxPoint3d& vertex : m_vertices) points.emplace_back(vertex);
}

LONG CKxPolyFace::AddLayers(CKxObList* target) { return KxCopyLayerInto(*this, target, true); }

void CKxPolyFace::ResetFaceColors() {
  // With 12 values, entries 4 and 9 change and the partial tail, 10 and 11, stays.
  for (std::size_t at = 0; at + kFaceValues <= m_faces.size(); at += kFaceValues) m_faces[at + 4] = kByBlockColor;
}
