// The circle's stored fields and three records: the arc's without its two
// angles. Each follows the common figure part and ends with the fill's.

#include "core/archive/Archive.h"
#include "core/record/FieldTable.h"
#include "core/undo/Undo.h"
#include "entities/circle/Circle.h"

const KxFieldTable<CKxCircle>& CKxCircle::StoredFields() {
  // Files before 2.0 are flat: the centre has no z there, in either direction.
  static constexpr KxStoredField<CKxCircle> kFields[] = {
      KxField("CenterX", &CKxCircle::m_center, &KxPoint3d::x),
      KxField("CenterY", &CKxCircle::m_center, &KxPoint3d::y),
      KxField("CenterZ", &CKxCircle::m_center, &KxPoint3d::z).NativeFrom(2, 0),
      KxField("Radius", &CKxCircle::m_radius),
  };
  static constexpr KxFieldTable<CKxCircle> kTable{kFields};
  return kTable;
}

void CKxCircle::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  StoredFields().SerializeNative(archive, *this);
  Fill().SerializeNative(archive, KxHatchNameGate::kAfter1_10);
  if (archive.IsLoading()) MarkExtentsDirty();
}

void CKxCircle::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  StoredFields().SerializeInternet(archive, *this);
  Fill().SerializeInternet(archive);
  if (archive.IsLoading()) MarkExtentsDirty();
}

LONG CKxCircle::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    StoredFields().WriteUndo(*undo, *this);
    Fill().WriteUndo(*undo);
  }
  return 1;
}

bool CKxCircle::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  const bool whole = StoredFields().ReadUndo(*undo, *this) && Fill().ReadUndo(*undo);
  // A cut record still moved what it reached.
  MarkExtentsDirty();
  SamplePoints().reset();
  return whole;
}
