// The face's three records: native (.qnb and stream images), internet (.qnw)
// and undo. Each follows the common figure part.

#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/undo/Undo.h"
#include "entities/common/CoordinateRecords.h"
#include "entities/face3d/3DFace.h"

void CKx3DFace::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  KxExchange(archive, m_edgeFlags);
  // Raw doubles at every version, whatever the old-floats switch says.
  for (KxPoint3d& corner : m_corners) {
    KxExchange(archive, corner.x);
    KxExchange(archive, corner.y);
    KxExchange(archive, corner.z);
  }
  if (archive.IsLoading()) MarkExtentsDirty();
}

void CKx3DFace::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  KxExchange(archive, m_edgeFlags);
  for (KxPoint3d& corner : m_corners) KxExchangeInternetCoordinates(archive, {&corner.x, &corner.y, &corner.z});
  if (archive.IsLoading()) MarkExtentsDirty();
}

LONG CKx3DFace::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    undo->WriteWord(m_edgeFlags);
    for (const KxPoint3d& corner : m_corners) KxWriteUndoCoordinates(*undo, {corner.x, corner.y, corner.z});
  }
  return 1;
}

bool CKx3DFace::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  WORD flags = 0;
  if (!undo->ReadValue(flags)) return false;
  m_edgeFlags = flags;
  bool whole = true;
  for (KxPoint3d& corner : m_corners) {
    whole = whole && KxReadUndoCoordinates(*undo, {&corner.x, &corner.y, &corner.z});
  }
  MarkExtentsDirty();  // a cut record still moved what it reached
  return whole;
}
