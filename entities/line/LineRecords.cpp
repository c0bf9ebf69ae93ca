// The line's three records: native (.qnb and stream images), internet (.qnw)
// and undo. Each follows the common figure part.

#include "core/archive/Archive.h"
#include "core/undo/Undo.h"
#include "entities/common/CoordinateRecords.h"
#include "entities/line/Line.h"

void CKxLine::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  // Files before 2.0 are flat: no z on either point. The writer leaves them
  // out under the same gate, so that such a file reads back in step.
  if (archive.IsAtLeast(2, 0)) {
    KxExchangeNativeCoordinates(archive, {&m_start.x, &m_start.y, &m_start.z, &m_end.x, &m_end.y, &m_end.z});
  } else {
    KxExchangeNativeCoordinates(archive, {&m_start.x, &m_start.y, &m_end.x, &m_end.y});
  }
  if (archive.IsLoading()) MarkExtentsDirty();
}

void CKxLine::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  KxExchangeInternetCoordinates(archive, {&m_start.x, &m_start.y, &m_start.z, &m_end.x, &m_end.y, &m_end.z});
  if (archive.IsLoading()) MarkExtentsDirty();
}

LONG CKxLine::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    KxWriteUndoCoordinates(*undo, {m_start.x, m_start.y, m_start.z, m_end.x, m_end.y, m_end.z});
  }
  return 1;
}

bool CKxLine::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  const bool whole = KxReadUndoCoordinates(*undo, {&m_start.x, &m_start.y, &m_start.z, &m_end.x, &m_end.y, &m_end.z});
  MarkExtentsDirty();  // a cut record still moved what it reached
  return whole;
}
