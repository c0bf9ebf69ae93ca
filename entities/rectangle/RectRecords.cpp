// The rectangle's three records. Each follows the common figure part and
// ends with the fill's.

#include "core/archive/Archive.h"
#include "core/undo/Undo.h"
#include "entities/common/CoordinateRecords.h"
#include "entities/rectangle/Rect.h"

void CKxRect::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  KxExchangeNativeCoordinates(archive, {&m_insertionPoint.x, &m_insertionPoint.y, &m_insertionPoint.z});
  // Files before 3.0 carry no rotation. A store for them leaves it out too,
  // so that such a record reads back (the rotation is lost there).
  if (archive.IsAtLeast(3, 0)) KxExchangeNativeCoordinates(archive, {&m_rotation});
  KxExchangeNativeCoordinates(archive, {&m_width, &m_height});
  Fill().SerializeNative(archive, KxHatchNameGate::kAlways);
  if (archive.IsLoading()) DropGeometry();
}

void CKxRect::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  KxExchangeInternetCoordinates(
      archive, {&m_insertionPoint.x, &m_insertionPoint.y, &m_insertionPoint.z, &m_rotation, &m_width, &m_height});
  Fill().SerializeInternet(archive);
  if (archive.IsLoading()) DropGeometry();
}

LONG CKxRect::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    KxWriteUndoCoordinates(*undo,
                           {m_insertionPoint.x, m_insertionPoint.y, m_insertionPoint.z, m_rotation, m_width, m_height});
    Fill().WriteUndo(*undo);
  }
  return 1;
}

bool CKxRect::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  const bool whole = KxReadUndoCoordinates(*undo, {&m_insertionPoint.x, &m_insertionPoint.y, &m_insertionPoint.z,
                                                   &m_rotation, &m_width, &m_height}) &&
                     Fill().ReadUndo(*undo);
  // A cut record still moved what it reached.
  DropGeometry();
  return whole;
}
