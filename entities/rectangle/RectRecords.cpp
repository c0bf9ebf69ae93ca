// The rectangle's stored fields and three records. Each follows the common figure part and
// ends with the fill's.

#include "core/archive/Archive.h"
#include "core/record/FieldTable.h"
#include "core/undo/Undo.h"
#include "entities/rectangle/Rect.h"

const KxFieldTable<CKxRect>& CKxRect::StoredFields() {
  // Files before 3.0 carry no rotation. A store for them leaves it out too,
  // so that such a record reads back (the rotation is lost there).
  static constexpr KxStoredField<CKxRect> kFields[] = {
      KxField("InsertionPointX", &CKxRect::m_insertionPoint, &KxPoint3d::x),
      KxField("InsertionPointY", &CKxRect::m_insertionPoint, &KxPoint3d::y),
      KxField("InsertionPointZ", &CKxRect::m_insertionPoint, &KxPoint3d::z),
      KxField("Rotation", &CKxRect::m_rotation).NativeFrom(3, 0),
      KxField("Width", &CKxRect::m_width).Default(1.0),
      KxField("Height", &CKxRect::m_height).Default(1.0),
  };
  static constexpr KxFieldTable<CKxRect> kTable{kFields};
  return kTable;
}

void CKxRect::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  StoredFields().SerializeNative(archive, *this);
  Fill().SerializeNative(archive, KxHatchNameGate::kAlways);
  if (archive.IsLoading()) DropGeometry();
}

void CKxRect::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  StoredFields().SerializeInternet(archive, *this);
  Fill().SerializeInternet(archive);
  if (archive.IsLoading()) DropGeometry();
}

LONG CKxRect::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    StoredFields().WriteUndo(*undo, *this);
    Fill().WriteUndo(*undo);
  }
  return 1;
}

bool CKxRect::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  const bool whole = StoredFields().ReadUndo(*undo, *this) && Fill().ReadUndo(*undo);
  // A cut record still moved what it reached.
  DropGeometry();
  return whole;
}
