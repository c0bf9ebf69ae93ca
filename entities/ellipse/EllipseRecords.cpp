// The ellipse's stored fields and three records: native (.qnb and stream images), internet
// (.qnw) and undo. Each follows the common figure part and ends with the
// fill's.

#include <cstddef>

#include "core/archive/Archive.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Tolerance.h"
#include "core/record/FieldTable.h"
#include "core/undo/Undo.h"
#include "entities/common/RoundFrame.h"
#include "entities/ellipse/Ellipse.h"

namespace {

// Start and end angles this close stand for the whole ellipse in a record.
constexpr double kNativeFullTolerance = 1e-7;
constexpr double kInternetFullTolerance = 5e-4;

enum Field : std::size_t { kStart = 6, kEnd = 7 };

// The whole ellipse as a store writes it: the native record puts the end a
// turn past the start, the internet record gives 0 and a turn.
void StoreWholeTurn(KxFieldTable<CKxEllipse>::StoredValues& values, KxRecordForm form) {
  if (form == KxRecordForm::kNative) {
    if (KxIsEqual(values[kStart], values[kEnd], kNativeFullTolerance)) values[kEnd] += KX_2PI;
  } else if (KxIsEqual(values[kStart], values[kEnd], kInternetFullTolerance)) {
    values[kStart] = 0.0;
    values[kEnd] = KX_2PI;
  }
}

}  // namespace

const KxFieldTable<CKxEllipse>& CKxEllipse::StoredFields() {
  // Files before 2.0 are flat: the centre has no z there, in either
  // direction. The angles are stored normalised, the ellipse's own kept as
  // they are.
  static constexpr KxStoredField<CKxEllipse> kFields[] = {
      KxField("CenterX", &CKxEllipse::m_center, &KxPoint3d::x),
      KxField("CenterY", &CKxEllipse::m_center, &KxPoint3d::y),
      KxField("CenterZ", &CKxEllipse::m_center, &KxPoint3d::z).NativeFrom(2, 0),
      KxField("MajorAngle", &CKxEllipse::m_majorAngle).StoredAs(KxNormalized),
      KxField("MajorLength", &CKxEllipse::m_majorLength).Default(kDefaultMajorLength),
      KxField("MinorLength", &CKxEllipse::m_minorLength).Default(kDefaultMinorLength),
      KxField("StartAngle", &CKxEllipse::m_startAngle).StoredAs(KxNormalized),
      KxField("EndAngle", &CKxEllipse::m_endAngle).StoredAs(KxNormalized).Default(6.2831853071796),
  };
  static constexpr KxFieldTable<CKxEllipse> kTable{kFields, {}, StoreWholeTurn};
  return kTable;
}

void CKxEllipse::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  StoredFields().SerializeNative(archive, *this);
  Fill().SerializeNative(archive, KxHatchNameGate::kAfter1_10);
  if (archive.IsLoading()) {
    if (KxIsEqual(m_startAngle, m_endAngle, kNativeFullTolerance)) m_endAngle += KX_2PI;
    NormalizeAxes();
    MarkExtentsDirty();
  }
}

void CKxEllipse::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  StoredFields().SerializeInternet(archive, *this);
  Fill().SerializeInternet(archive);
  if (archive.IsLoading()) {
    if (KxIsEqual(m_startAngle, m_endAngle, kInternetFullTolerance)) {
      m_startAngle = 0.0;
      m_endAngle = KX_2PI;
    }
    NormalizeAxes();
    MarkExtentsDirty();
  }
}

LONG CKxEllipse::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    StoredFields().WriteUndo(*undo, *this);
    Fill().WriteUndo(*undo);
  }
  return 1;
}

bool CKxEllipse::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  const bool whole = StoredFields().ReadUndo(*undo, *this) && Fill().ReadUndo(*undo);
  // A cut record still moved what it reached.
  MarkExtentsDirty();
  SamplePoints().reset();
  return whole;
}
