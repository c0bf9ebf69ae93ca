// The line's three records: native (.qnb and stream images), internet (.qnw)
// and undo. Each follows the common figure part.

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/undo/Undo.h"
#include "entities/line/Line.h"

namespace {

void SerializeNativeDouble(double& value, CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteDoubleVersioned2(value, archive);
  } else {
    ReadDoubleVersioned2(value, archive);
  }
}

void SerializePlainDouble(double& value, CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteDoubleVersioned(value, archive);
  } else {
    ReadDoubleVersioned(value, archive);
  }
}

// The value changes only when all eight bytes came back.
bool ReadRawDouble(CUndo& undo, double& value) {
  double read = 0.0;
  if (!undo.ReadBytes(&read, sizeof read)) return false;
  value = read;
  return true;
}

}  // namespace

void CKxLine::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  // Files before 2.0 are flat: no z on either point. The writer leaves them
  // out under the same gate, so that such a file reads back in step.
  const bool withZ = archive.IsAtLeast(2, 0);
  SerializeNativeDouble(m_start.x, archive);
  SerializeNativeDouble(m_start.y, archive);
  if (withZ) SerializeNativeDouble(m_start.z, archive);
  SerializeNativeDouble(m_end.x, archive);
  SerializeNativeDouble(m_end.y, archive);
  if (withZ) SerializeNativeDouble(m_end.z, archive);
  if (archive.IsLoading()) MarkExtentsDirty();
}

void CKxLine::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  for (double* value : {&m_start.x, &m_start.y, &m_start.z, &m_end.x, &m_end.y, &m_end.z}) {
    SerializePlainDouble(*value, archive);
  }
  if (archive.IsLoading()) MarkExtentsDirty();
}

LONG CKxLine::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    for (const double value : {m_start.x, m_start.y, m_start.z, m_end.x, m_end.y, m_end.z}) {
      undo->WriteDouble(value);
    }
  }
  return 1;
}

bool CKxLine::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  // Each value is taken as it comes: a cut record keeps what it reached.
  for (double* value : {&m_start.x, &m_start.y, &m_start.z, &m_end.x, &m_end.y, &m_end.z}) {
    if (!ReadRawDouble(*undo, *value)) return false;
  }
  MarkExtentsDirty();
  return true;
}
