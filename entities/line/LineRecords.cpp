// The line's stored fields and three records: native (.qnb and stream
// images), internet (.qnw) and undo. Each follows the common figure part.

#include "core/archive/Archive.h"
#include "core/record/FieldTable.h"
#include "core/undo/Undo.h"
#include "entities/line/Line.h"

const KxFieldTable<CKxLine>& CKxLine::StoredFields() {
  // Files before 2.0 are flat: no z on either point, in either direction.
  static constexpr KxStoredField<CKxLine> kFields[] = {
      KxField("StartX", &CKxLine::m_start, &KxPoint3d::x),
      KxField("StartY", &CKxLine::m_start, &KxPoint3d::y),
      KxField("StartZ", &CKxLine::m_start, &KxPoint3d::z).NativeFrom(2, 0),
      KxField("EndX", &CKxLine::m_end, &KxPoint3d::x),
      KxField("EndY", &CKxLine::m_end, &KxPoint3d::y),
      KxField("EndZ", &CKxLine::m_end, &KxPoint3d::z).NativeFrom(2, 0),
  };
  static constexpr KxFieldTable<CKxLine> kTable{kFields};
  return kTable;
}

void CKxLine::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  StoredFields().SerializeNative(archive, *this);
  if (archive.IsLoading()) MarkExtentsDirty();
}

void CKxLine::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  StoredFields().SerializeInternet(archive, *this);
  if (archive.IsLoading()) MarkExtentsDirty();
}

LONG CKxLine::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) StoredFields().WriteUndo(*undo, *this);
  return 1;
}

bool CKxLine::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  const bool whole = StoredFields().ReadUndo(*undo, *this);
  MarkExtentsDirty();  // a cut record still moved what it reached
  return whole;
}
