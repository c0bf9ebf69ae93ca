// The arc's three records: native (.qnb and stream images), internet (.qnw)
// and undo. Each follows the common figure part and ends with the fill's.

#include "core/archive/Archive.h"
#include "core/geometry/Angle.h"
#include "core/undo/Undo.h"
#include "entities/arc/Arc.h"
#include "entities/common/CoordinateRecords.h"

namespace {

// Angles as they are stored: normalised copies. A store never changes the
// arc's own values.
struct StoredAngles {
  double start;
  double end;
};

StoredAngles ForStore(const CKxArchive& archive, double start, double end) {
  if (archive.IsLoading()) return {start, end};
  KxNormalizeAngle(start);
  KxNormalizeAngle(end);
  return {start, end};
}

}  // namespace

void CKxArc::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  StoredAngles angles = ForStore(archive, m_startAngle, m_endAngle);
  // Files before 2.0 are flat: the centre has no z. The writer leaves it
  // out under the same gate, so that such a file reads back in step.
  if (archive.IsAtLeast(2, 0)) {
    KxExchangeNativeCoordinates(archive,
                                {&m_center.x, &m_center.y, &m_center.z, &m_radius, &angles.start, &angles.end});
  } else {
    KxExchangeNativeCoordinates(archive, {&m_center.x, &m_center.y, &m_radius, &angles.start, &angles.end});
  }
  if (archive.IsLoading()) {
    m_startAngle = angles.start;
    m_endAngle = angles.end;
  }
  Fill().SerializeNative(archive, KxHatchNameGate::kAfter1_10);
  if (archive.IsLoading()) MarkExtentsDirty();
}

void CKxArc::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  StoredAngles angles = ForStore(archive, m_startAngle, m_endAngle);
  KxExchangeInternetCoordinates(archive,
                                {&m_center.x, &m_center.y, &m_center.z, &m_radius, &angles.start, &angles.end});
  if (archive.IsLoading()) {
    m_startAngle = angles.start;
    m_endAngle = angles.end;
  }
  Fill().SerializeInternet(archive);
  if (archive.IsLoading()) MarkExtentsDirty();
}

LONG CKxArc::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    KxWriteUndoCoordinates(*undo, {m_center.x, m_center.y, m_center.z, m_radius, m_endAngle, m_startAngle});
    Fill().WriteUndo(*undo);
  }
  return 1;
}

bool CKxArc::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  const bool whole =
      KxReadUndoCoordinates(*undo, {&m_center.x, &m_center.y, &m_center.z, &m_radius, &m_endAngle, &m_startAngle}) &&
      Fill().ReadUndo(*undo);
  // A cut record still moved what it reached.
  MarkExtentsDirty();
  SamplePoints().reset();
  return whole;
}
