// The ellipse's three records: native (.qnb and stream images), internet
// (.qnw) and undo. Each follows the common figure part and ends with the
// fill's.

#include <cmath>

#include "core/archive/Archive.h"
#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Tolerance.h"
#include "core/undo/Undo.h"
#include "entities/common/CoordinateRecords.h"
#include "entities/ellipse/Ellipse.h"

namespace {

// Start and end angles this close stand for the whole ellipse in a record.
constexpr double kNativeFullTolerance = 1e-7;
constexpr double kInternetFullTolerance = 5e-4;

struct StoredAngles {
  double major;
  double start;
  double end;
};

// The angles as a store writes them: normalised copies, the ellipse's own
// fields left as they are.
StoredAngles Normalized(double major, double start, double end) {
  KxNormalizeAngle(major);
  KxNormalizeAngle(start);
  KxNormalizeAngle(end);
  return {major, start, end};
}

}  // namespace

void CKxEllipse::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  StoredAngles angles{m_majorAngle, m_startAngle, m_endAngle};
  if (archive.IsStoring()) {
    angles = Normalized(m_majorAngle, m_startAngle, m_endAngle);
    if (KxIsEqual(angles.start, angles.end, kNativeFullTolerance)) angles.end += KX_2PI;
  }
  // Files before 2.0 are flat: the centre has no z. The writer leaves it
  // out under the same gate, so that such a file reads back in step.
  if (archive.IsAtLeast(2, 0)) {
    KxExchangeNativeCoordinates(archive, {&m_center.x, &m_center.y, &m_center.z, &angles.major, &m_majorLength,
                                          &m_minorLength, &angles.start, &angles.end});
  } else {
    KxExchangeNativeCoordinates(
        archive, {&m_center.x, &m_center.y, &angles.major, &m_majorLength, &m_minorLength, &angles.start, &angles.end});
  }
  Fill().SerializeNative(archive, KxHatchNameGate::kAfter1_10);
  if (archive.IsLoading()) {
    if (KxIsEqual(angles.start, angles.end, kNativeFullTolerance)) angles.end += KX_2PI;
    m_majorAngle = angles.major;
    m_startAngle = angles.start;
    m_endAngle = angles.end;
    NormalizeAxes();
    MarkExtentsDirty();
  }
}

void CKxEllipse::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  StoredAngles angles{m_majorAngle, m_startAngle, m_endAngle};
  if (archive.IsStoring()) angles = Normalized(m_majorAngle, m_startAngle, m_endAngle);
  const auto wholeTurn = [&] {
    if (!KxIsEqual(angles.start, angles.end, kInternetFullTolerance)) return;
    angles.start = 0.0;
    angles.end = KX_2PI;
  };
  if (archive.IsStoring()) wholeTurn();
  KxExchangeInternetCoordinates(archive, {&m_center.x, &m_center.y, &m_center.z, &angles.major, &m_majorLength,
                                          &m_minorLength, &angles.start, &angles.end});
  Fill().SerializeInternet(archive);
  if (archive.IsLoading()) {
    wholeTurn();
    m_majorAngle = angles.major;
    m_startAngle = angles.start;
    m_endAngle = angles.end;
    NormalizeAxes();
    MarkExtentsDirty();
  }
}

LONG CKxEllipse::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    KxWriteUndoCoordinates(*undo, {m_center.x, m_center.y, m_center.z, m_majorAngle, m_majorLength, m_minorLength,
                                   m_startAngle, m_endAngle});
    Fill().WriteUndo(*undo);
  }
  return 1;
}

bool CKxEllipse::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  const bool whole = KxReadUndoCoordinates(*undo, {&m_center.x, &m_center.y, &m_center.z, &m_majorAngle, &m_majorLength,
                                                   &m_minorLength, &m_startAngle, &m_endAngle}) &&
                     Fill().ReadUndo(*undo);
  // A cut record still moved what it reached.
  MarkExtentsDirty();
  SamplePoints().reset();
  return whole;
}
