// The insert's three records: native (.qnb and stream images), internet
// (.qnw) and undo. Each version gate is applied alike when writing and
// reading, so an insert written at any version reads back in step; readers
// store without undo or modified mark.

#include <cmath>

#include "annotation/inserts/Insert.h"
#include "annotation/records/RecordFields.h"
#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/undo/Undo.h"
#include "document/tables/TableArchive.h"
#include "entities/common/CoordinateRecords.h"

namespace {

// The internet record carries its own extrusion below 3.4, as the common
// record does from there on.
constexpr int kInternetCommonExtrusionVersion = 304;

}  // namespace

void CKxInsert::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  // Between 2.8 and 3.4 the extrusion is the insert's; from 3.4 the common
  // record holds it.
  if (archive.IsAtLeast(2, 8) && !archive.IsAtLeast(3, 4)) {
    KxPoint3d extrusion = GetExtrusion();
    KxExchangeNativeCoordinates(archive, {&extrusion.x, &extrusion.y, &extrusion.z});
    if (archive.IsLoading()) SetExtrusionValue(extrusion);
  }
  KxExchangeDrawingString(archive, m_blockName);
  KxExchangeNativeCoordinates(archive, {&m_insertionPoint.x, &m_insertionPoint.y});
  if (archive.IsAtLeast(2, 0)) KxExchangeNativeCoordinates(archive, {&m_insertionPoint.z});
  KxExchangeNativeCoordinates(archive, {&m_rotation, &m_xScale, &m_yScale});
  if (archive.IsAtLeast(3, 0)) KxExchangeNativeCoordinates(archive, {&m_zScale});
  if (archive.IsAtLeast(4, 0)) {
    KxExchange(archive, m_rowCount);
    KxExchange(archive, m_columnCount);
    KxExchangeNativeCoordinates(archive, {&m_rowSpacing, &m_columnSpacing});
  }
  ExchangeAttributes(archive, false);
  if (archive.IsLoading()) NormalizeAfterRead();
}

void CKxInsert::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  if (!KxInternetAtLeast(archive, kInternetCommonExtrusionVersion)) {
    KxPoint3d extrusion = GetExtrusion();
    KxExchange(archive, extrusion.x);
    KxExchange(archive, extrusion.y);
    KxExchange(archive, extrusion.z);
    if (archive.IsLoading()) SetExtrusionValue(extrusion);
  }
  KxExchangeString(archive, m_blockName);
  KxExchangeInternetCoordinates(archive, {&m_insertionPoint.x, &m_insertionPoint.y, &m_insertionPoint.z, &m_rotation,
                                          &m_xScale, &m_yScale, &m_zScale});
  ExchangeAttributes(archive, true);
  if (archive.IsLoading()) NormalizeAfterRead();
}

void CKxInsert::ExchangeAttributes(CKxArchive& archive, bool internet) {
  if (archive.IsStoring()) {
    if (internet) {
      m_attributes->SerializeInternet(archive);
    } else {
      m_attributes->SerializeNative(archive);
    }
    return;
  }
  // Attributes are a kind this drawing cannot hold yet: a record that
  // carries any is not one it can read in step.
  DWORD count = 0;
  archive >> count;
  if (count != 0) KxThrowDamagedRecord(archive);
}

void CKxInsert::NormalizeAfterRead() {
  const KxPoint3d& extrusion = GetExtrusion();
  if (std::isnan(extrusion.x) || std::isnan(extrusion.y) || std::isnan(extrusion.z)) {
    SetExtrusionValue(kDefaultExtrusion);
  }
  kxrecord::StripLeadingStar(m_blockName);
  MarkExtentsDirty();
}

LONG CKxInsert::SaveUndo(CUndo* undo, int mode) {
  const LONG written = CKxFigure::SaveUndo(undo, mode);
  if (written == 0 || mode < static_cast<int>(kUndoModified)) return written;
  undo->WriteString(m_blockName);
  KxWriteUndoCoordinates(
      *undo, {m_insertionPoint.x, m_insertionPoint.y, m_insertionPoint.z, m_rotation, m_xScale, m_yScale, m_zScale});
  undo->WriteWord(m_rowCount);
  undo->WriteWord(m_columnCount);
  KxWriteUndoCoordinates(*undo, {m_rowSpacing, m_columnSpacing});
  undo->WriteDword(static_cast<DWORD>(GetNumOfAttributes()));
  return written;
}

bool CKxInsert::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  CString blockName;
  KxPoint3d point;
  double rotation = 0.0, xScale = 0.0, yScale = 0.0, zScale = 0.0, rowSpacing = 0.0, columnSpacing = 0.0;
  WORD rows = 0, columns = 0;
  DWORD attributeCount = 0;
  if (!undo->ReadString(blockName) ||
      !KxReadUndoCoordinates(*undo, {&point.x, &point.y, &point.z, &rotation, &xScale, &yScale, &zScale}) ||
      !undo->ReadValue(rows) || !undo->ReadValue(columns) ||
      !KxReadUndoCoordinates(*undo, {&rowSpacing, &columnSpacing}) || !undo->ReadValue(attributeCount)) {
    return CUndo::ReadNotSupported();
  }
  // The attribute groups follow for the live attributes, of which there are
  // none until attributes exist as a kind.
  m_blockName = blockName;
  m_insertionPoint = point;
  m_rotation = rotation;
  SetScalesValue(xScale, yScale, zScale);
  SetArrayValue(rows, columns, rowSpacing, columnSpacing);
  MarkExtentsDirty();
  return true;
}
