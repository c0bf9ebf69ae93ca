// The circle's three records: the arc's without its two angles. Each
// follows the common figure part and ends with the fill's.

#include "core/archive/Archive.h"
#include "core/undo/Undo.h"
#include "entities/circle/Circle.h"
#include "entities/common/CoordinateRecords.h"

void CKxCircle::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  // Files before 2.0 are flat: the centre has no z, in either direction.
  if (archive.IsAtLeast(2, 0)) {
    KxExchangeNativeCoordinates(archive, {&m_center.x, &m_center.y, &m_center.z, &m_radius});
  } else {
    KxExchangeNativeCoordinates(archive, {&m_center.x, &m_center.y, &m_radius});
  }
  Fill().SerializeNative(archive, KxHatchNameGate::kAfter1_10);
  if (archive.IsLoading()) MarkExtentsDirty();
}

void CKxCircle::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  KxExchangeInternetCoordinates(archive, {&m_center.x, &m_center.y, &m_center.z, &m_radius});
  Fill().SerializeInternet(archive);
  if (archive.IsLoading()) MarkExtentsDirty();
}

LONG CKxCircle::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    KxWriteUndoCoordinates(*undo, {m_center.x, m_center.y, m_center.z, m_radius});
    Fill().WriteUndo(*undo);
  }
  return 1;
}

bool CKxCircle::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  const bool whole =
      KxReadUndoCoordinates(*undo, {&m_center.x, &m_center.y, &m_center.z, &m_radius}) && Fill().ReadUndo(*undo);
  // A cut record still moved what it reached.
  MarkExtentsDirty();
  SamplePoints().reset();
  return whole;
}
