// The point's three records: native (.qnb and stream images), internet
// (.qnw) and undo. Each follows the common figure part; no field of the
// point depends on the version.

#include "core/archive/Archive.h"
#include "core/undo/Undo.h"
#include "entities/common/CoordinateRecords.h"
#include "entities/point/Point.h"

void CKxPoint::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  KxExchangeNativeCoordinates(archive, {&m_position.x, &m_position.y, &m_position.z});
  if (archive.IsLoading()) SetPositionValue(m_position);
}

void CKxPoint::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  KxExchangeInternetCoordinates(archive, {&m_position.x, &m_position.y, &m_position.z});
  if (archive.IsLoading()) SetPositionValue(m_position);
}

LONG CKxPoint::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified))
    KxWriteUndoCoordinates(*undo, {m_position.x, m_position.y, m_position.z});
  return 1;
}

bool CKxPoint::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  const bool whole = KxReadUndoCoordinates(*undo, {&m_position.x, &m_position.y, &m_position.z});
  SetPositionValue(m_position);  // a cut record still moved what it reached
  return whole;
}
