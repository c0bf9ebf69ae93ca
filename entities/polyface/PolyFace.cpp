#include "entities/polyface/PolyFace.h"

#include <cstdlib>
#include <utility>

#include "core/object/ObjectFactory.h"
#include "core/variant/OleArrays.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "entities/common/GripPointsEvent.h"
#include "entities/common/LayerCopy.h"
#include "platform/mfc/Array.h"

IMPLEMENT_DYNCREATE(CKxPolyFace, CKxFigure)

CKxPolyFace::CKxPolyFace() = default;

CKxPolyFace::CKxPolyFace(std::vector<PlineVertex> vertices, std::vector<LONG> faces) : CKxPolyFace() {
  m_vertices = KxKeptVertices(vertices);
  m_faces = std::move(faces);
}

CKxPolyFace::~CKxPolyFace() = default;

// --- vertices and faces -------------------------------------------------------------------

void CKxPolyFace::SetVerticesValue(std::vector<PlineVertex> vertices) {
  m_vertices = KxKeptVertices(vertices);
  MarkExtentsDirty();
}

void CKxPolyFace::SetFacesValue(std::vector<LONG> faces) { m_faces = std::move(faces); }

void CKxPolyFace::SetVertexList(const VARIANT& points) {
  MarkModified();
  RecordModification();
  CArray<PlineVertex> read;
  m_vertices.clear();
  if (VariantToPlineVertices(points, read)) m_vertices.assign(read.GetData(), read.GetData() + read.GetSize());
  Update();
}

bool CKxPolyFace::SetFaceList(const VARIANT& values) {
  const COleIntArray read(values);
  std::vector<LONG> faces(read.GetData(), read.GetData() + read.GetSize());
  // Whole faces only: a partial tail is no face and names nothing.
  for (std::size_t at = 0; at + kFaceValues <= faces.size(); at += kFaceValues) {
    for (std::size_t corner = 0; corner < 4; ++corner) {
      if (static_cast<std::size_t>(std::labs(faces[at + corner])) > m_vertices.size()) return false;
    }
  }
  MarkModified();
  RecordModification();
  m_faces = std::move(faces);
  Update();
  return true;
}

void CKxPolyFace::get_VertexList(VARIANT& out) const {
  std::vector<KxPoint3d> points;
  points.reserve(m_vertices.size());
  for (const PlineVertex& vertex : m_vertices) points.push_back(vertex.GetPoint());
  PointsToVariant(points.data(), points.size(), out);
}

void CKxPolyFace::get_FaceList(VARIANT& out) const { DoublesToVariant(out, m_faces.data(), m_faces.size(), VT_I4); }

// --- copies ------------------------------------------------------------------------------

CKxFigure* CKxPolyFace::Clone() {
  auto* clone = new CKxPolyFace({}, m_faces);
  clone->m_vertices = m_vertices;
  clone->CopyProperties(this);
  return clone;
}

// --- grips, tables, colours ---------------------------------------------------------------

void CKxPolyFace::GetGripPoints(std::vector<CKxDoublePoint>& points) {
  if (KxOfferGripPoints(FigureControl(), GetIDispatch(FALSE), points)) return;
  for (const PlineVertex& vertex : m_vertices) points.emplace_back(vertex.GetPoint());
}

LONG CKxPolyFace::AddLayers(CKxObList* target) { return KxCopyLayerInto(*this, target, true); }

void CKxPolyFace::ResetFaceColors() {
  for (std::size_t at = 0; at + kFaceValues <= m_faces.size(); at += kFaceValues) m_faces[at + 4] = kByBlockColor;
}
