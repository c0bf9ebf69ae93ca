// The point's stored fields and three records: native (.qnb and stream
// images), internet (.qnw) and undo. Each follows the common figure part; no
// field of the point depends on the version.

#include "core/archive/Archive.h"
#include "core/record/FieldTable.h"
#include "core/undo/Undo.h"
#include "entities/point/Point.h"

const KxFieldTable<CKxPoint>& CKxPoint::StoredFields() {
  static constexpr KxStoredField<CKxPoint> kFields[] = {
      KxField("PositionX", &CKxPoint::m_position, &KxPoint3d::x),
      KxField("PositionY", &CKxPoint::m_position, &KxPoint3d::y),
      KxField("PositionZ", &CKxPoint::m_position, &KxPoint3d::z),
  };
  static constexpr KxFieldTable<CKxPoint> kTable{kFields};
  return kTable;
}

void CKxPoint::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  StoredFields().SerializeNative(archive, *this);
  if (archive.IsLoading()) SetPositionValue(m_position);
}

void CKxPoint::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  StoredFields().SerializeInternet(archive, *this);
  if (archive.IsLoading()) SetPositionValue(m_position);
}

LONG CKxPoint::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) StoredFields().WriteUndo(*undo, *this);
  return 1;
}

bool CKxPoint::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  const bool whole = StoredFields().ReadUndo(*undo, *this);
  SetPositionValue(m_position);  // a cut record still moved what it reached
  return whole;
}
