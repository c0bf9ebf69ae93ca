/*
 * Stores, moves and reports the point's single world position. Client writes go through
 * KxSetAnyPoint to SetPositionValue, which also drops the cached box and the display lists so that
 * neither outlives the old position. The clip test, the grip and the node snap read the position
 * directly, with no detour through the object plane.
 */
#include "entities/point/Point.h"

#include "core/object/ObjectFactory.h"
#include "core/record/FieldTable.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "entities/common/ActiveSectionClips.h"
#include "entities/common/ClientSetters.h"
#include "entities/common/GripPointsEvent.h"
#include "entities/common/LayerCopy.h"
#include "entities/common/WorldPointsTransform.h"

IMPLEMENT_DYNCREATE(CKxPoint, CKxFigure)

CKxPoint::CKxPoint() { StoredFields().ApplyDefaults(*this); }

// Delegating first lets the field defaults be applied before the position is stored; the other way
// round they would overwrite it.
CKxPoint::CKxPoint(const KxPoint3d& position) : CKxPoint() { m_position = position; }

// --- the position ----------------------------------------------------------------------

void CKxPoint::SetPositionValue(const KxPoint3d& position) {
  m_position = position;
  MarkExtentsDirty();
  ClearDisplay();
}

void CKxPoint::GetInsertionPoint(VARIANT& out) const { PointToVariant(out, m_position); }

void CKxPoint::SetInsertionPoint(const VARIANT& point) {
  KxSetAnyPoint(*this, point, [&](const KxPoint3d& v) { SetPositionValue(v); });
}

// --- the contract ----------------------------------------------------------------------

void CKxPoint::Update() {
  CKxFigure::Update();
  ClearDisplay();
}

void CKxPoint::Transformby(const KxMatrix& m, int flag) {
  if (KxMatrix::Classify(m) == 0) return;
  KxMatrix::TransformPoint(m, m_position, m_position);
  KxTransformWorldPointsFrame(*this, m, flag);
  CKxFigure::Transformby(m, flag);
}

BOOL CKxPoint::IsInsideClip(const KxMatrix* matrix) {
  return KxAnyPointInsideClips(*this, {m_position}, matrix) ? TRUE : FALSE;
}

void CKxPoint::GetGripPoints(std::vector<CKxDoublePoint>& points) {
  // When the grip event supplies the points, the point's own grip is not added.
  if (KxOfferGripPoints(FigureControl(), GetIDispatch(FALSE), points)) return;
  points.emplace_back(m_position);
}

bool CKxPoint::GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& /*pick*/, const KxPoint3d& /*reference*/,
                              int /*part*/, PointList& points) {
  // Only the low byte of mode counts: 0x180 still holds the node bit 0x80, while 0x100 leaves
  // nothing.
  if ((mode & 0xFF & KxOsnapNode) == 0) return false;
  points.AppendPoint(KxMatrix::TransformPoint(view, m_position))->flag = KxOsnapNode;
  return true;
}
