#include "entities/face3d/3DFace.h"

#include "core/object/ObjectFactory.h"
#include "core/record/FieldTable.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "entities/common/GripPointsEvent.h"
#include "entities/common/LayerCopy.h"

IMPLEMENT_DYNCREATE(CKx3DFace, CKxFigure)

CKx3DFace::CKx3DFace() { StoredFields().ApplyDefaults(*this); }

CKx3DFace::CKx3DFace(const Corners& corners, WORD edgeFlags) : CKx3DFace() {
  m_corners = corners;
  m_edgeFlags = edgeFlags;
}

// --- corners and edges ----------------------------------------------------------------

void CKx3DFace::SetCornersValue(const Corners& corners) { StoreShapeField(m_corners, corners); }

void CKx3DFace::SetVertexList(const VARIANT& points) {
  MarkModified();
  RecordModification();
  if (Corners read; VariantToPoints(points, kCornerCount, read.data())) m_corners = read;
  Update();
}

void CKx3DFace::get_VertexList(VARIANT& out) const { PointsToVariant(m_corners.data(), m_corners.size(), out); }

void CKx3DFace::SetInvisibleEdge(SHORT index, bool hidden) {
  if (index >= 0 && index < kCornerCount) {
    const WORD bit = static_cast<WORD>(1u << index);
    m_edgeFlags = hidden ? static_cast<WORD>(m_edgeFlags | bit) : static_cast<WORD>(m_edgeFlags & ~bit);
  }
  MarkModified();
}

void CKx3DFace::put_Visibility(LONG flags) {
  m_edgeFlags = static_cast<WORD>(flags & 0xFFFF);
  MarkModified();
}

// --- measures and grips ----------------------------------------------------------------

double CKx3DFace::GetLength() {
  double length = 0.0;
  for (int i = 0; i < kCornerCount; ++i) length += KxDistance3d(m_corners[i], m_corners[(i + 1) % kCornerCount]);
  return length;
}

void CKx3DFace::GetGripPoints(std::vector<CKxDoublePoint>& points) {
  if (KxOfferGripPoints(FigureControl(), GetIDispatch(FALSE), points)) return;
  for (const KxPoint3d& corner : m_corners) points.emplace_back(corner);
}
