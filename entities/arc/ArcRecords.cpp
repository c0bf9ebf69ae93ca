// The arc's stored fields and its three records: native (.qnb and stream
// images), internet (.qnw) and undo. Each follows the common figure part and
// ends with the fill's.

#include "core/archive/Archive.h"
#include "core/record/FieldTable.h"
#include "core/undo/Undo.h"
#include "entities/arc/Arc.h"
#include "entities/common/RoundFrame.h"

const KxFieldTable<CKxArc>& CKxArc::StoredFields() {
  // Files before 2.0 are flat: the centre has no z there, in either
  // direction. The angles are stored normalised, the arc's own kept as they
  // are; the undo record holds the end angle before the start.
  static constexpr KxStoredField<CKxArc> kFields[] = {
      KxField("CenterX", &CKxArc::m_center, &KxPoint3d::x),
      KxField("CenterY", &CKxArc::m_center, &KxPoint3d::y),
      KxField("CenterZ", &CKxArc::m_center, &KxPoint3d::z).NativeFrom(2, 0),
      KxField("Radius", &CKxArc::m_radius),
      KxField("StartAngle", &CKxArc::m_startAngle).StoredAs(KxNormalized),
      KxField("EndAngle", &CKxArc::m_endAngle).StoredAs(KxNormalized),
  };
  static constexpr std::size_t kUndoOrder[] = {0, 1, 2, 3, 5, 4};
  static constexpr KxFieldTable<CKxArc> kTable{kFields, kUndoOrder};
  return kTable;
}

void CKxArc::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  StoredFields().SerializeNative(archive, *this);
  Fill().SerializeNative(archive, KxHatchNameGate::kAfter1_10);
  if (archive.IsLoading()) MarkExtentsDirty();
}

void CKxArc::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  StoredFields().SerializeInternet(archive, *this);
  Fill().SerializeInternet(archive);
  if (archive.IsLoading()) MarkExtentsDirty();
}

LONG CKxArc::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    StoredFields().WriteUndo(*undo, *this);
    Fill().WriteUndo(*undo);
  }
  return 1;
}

bool CKxArc::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  const bool whole = StoredFields().ReadUndo(*undo, *this) && Fill().ReadUndo(*undo);
  // A cut record still moved what it reached.
  MarkExtentsDirty();
  SamplePoints().reset();
  return whole;
}
