// The face's stored fields and three records: native (.qnb and stream
// images), internet (.qnw) and undo. Each follows the common figure part.

#include "core/archive/Archive.h"
#include "core/record/FieldTable.h"
#include "core/undo/Undo.h"
#include "entities/face3d/3DFace.h"

const KxFieldTable<CKx3DFace>& CKx3DFace::StoredFields() {
  // The native record holds raw doubles at every version, whatever the
  // old-floats switch says.
  static constexpr KxStoredField<CKx3DFace> kFields[] = {
      KxField("EdgeFlags", &CKx3DFace::m_edgeFlags),
      KxField("Corner0X", &CKx3DFace::m_corners, 0, &KxPoint3d::x).RawNative(),
      KxField("Corner0Y", &CKx3DFace::m_corners, 0, &KxPoint3d::y).RawNative(),
      KxField("Corner0Z", &CKx3DFace::m_corners, 0, &KxPoint3d::z).RawNative(),
      KxField("Corner1X", &CKx3DFace::m_corners, 1, &KxPoint3d::x).RawNative(),
      KxField("Corner1Y", &CKx3DFace::m_corners, 1, &KxPoint3d::y).RawNative(),
      KxField("Corner1Z", &CKx3DFace::m_corners, 1, &KxPoint3d::z).RawNative(),
      KxField("Corner2X", &CKx3DFace::m_corners, 2, &KxPoint3d::x).RawNative(),
      KxField("Corner2Y", &CKx3DFace::m_corners, 2, &KxPoint3d::y).RawNative(),
      KxField("Corner2Z", &CKx3DFace::m_corners, 2, &KxPoint3d::z).RawNative(),
      KxField("Corner3X", &CKx3DFace::m_corners, 3, &KxPoint3d::x).RawNative(),
      KxField("Corner3Y", &CKx3DFace::m_corners, 3, &KxPoint3d::y).RawNative(),
      KxField("Corner3Z", &CKx3DFace::m_corners, 3, &KxPoint3d::z).RawNative(),
  };
  static constexpr KxFieldTable<CKx3DFace> kTable{kFields};
  return kTable;
}

void CKx3DFace::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  StoredFields().SerializeNative(archive, *this);
  if (archive.IsLoading()) MarkExtentsDirty();
}

void CKx3DFace::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  StoredFields().SerializeInternet(archive, *this);
  if (archive.IsLoading()) MarkExtentsDirty();
}

LONG CKx3DFace::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) StoredFields().WriteUndo(*undo, *this);
  return 1;
}

bool CKx3DFace::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  const bool whole = StoredFields().ReadUndo(*undo, *this);
  MarkExtentsDirty();  // a cut record still moved what it reached
  return whole;
}
