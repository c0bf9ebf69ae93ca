// The layer's three records: native (.qnb and stream images), internet
// (.qnw) and undo. Every field a reader takes is stored without an undo
// record or a modified mark.

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/color/EntityColor.h"
#include "core/geometry/LineWeight.h"
#include "core/undo/Undo.h"
#include "core/xproperty/XPropertyList.h"
#include "document/layers/Layer.h"

namespace {

constexpr int kShortRecordMajor = 4;
constexpr int kShortRecordMinor = 5;

void SerializeFlags(WORD& flags, CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteU16ToArchive(flags, archive);
  } else {
    ReadU16FromArchive(flags, archive);
  }
}

}  // namespace

void CKxLayer::SerializeNative(CKxArchive& archive) {
  if (archive.IsAtLeast(kShortRecordMajor, kShortRecordMinor)) {
    SerializeShortNative(archive);
  } else {
    CKxFigure::SerializeNative(archive);
  }
  SerializeFlags(m_flags, archive);
}

void CKxLayer::SerializeShortNative(CKxArchive& archive) {
  archive.CountFigureRecord();
  if (archive.IsStoring()) {
    WriteU16ToArchive(GetLineWeight(), archive);
    archive.WriteString(CKxPrimary::GetLabel());
    WriteCStringToArchive(GetHandle(), archive);
    PenColor().Serialize(archive);
    WriteU16ToArchive(GetPenStyle(), archive);
    archive.WriteString(GetLayerName());
    SerializeXPropertiesNative(archive);
    return;
  }

  AttachDocument(archive.GetDocument());
  WORD lineWeight = 0;
  ReadU16FromArchive(lineWeight, archive);
  KxValidateLineWeight(lineWeight);
  SetLineWeightValue(lineWeight);
  CString label;
  archive.ReadString(label);
  SetLabelText(label);
  CString handle;
  ReadCStringFromArchive(handle, archive);
  SetHandleText(handle);
  PenColor().Serialize(archive);
  WORD penStyle = 0;
  ReadU16FromArchive(penStyle, archive);
  SetPenStyleValue(penStyle);
  CString name;
  archive.ReadString(name);
  SetLayerNameText(name);
  SerializeXPropertiesNative(archive);
}

void CKxLayer::SerializeInternet(CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteCStringToArchive(GetLayerName(), archive);
    WriteU16ToArchive(m_flags, archive);
    WriteDoubleVersioned(GetPenWidth(), archive);
    WriteColorToArchive(PenColor(), archive);
    WriteU16ToArchive(GetPenStyle(), archive);
    WriteDoubleVersioned(GetThickness(), archive);
    return;
  }

  AttachDocument(archive.GetDocument());
  CString name;
  ReadCStringFromArchive(name, archive);
  SetLayerNameText(name);
  ReadU16FromArchive(m_flags, archive);
  double penWidth = 0.0;
  ReadDoubleVersioned(penWidth, archive);
  SetPenWidthValue(penWidth);
  ReadColorFromArchive(PenColor(), archive);
  WORD penStyle = 0;
  ReadU16FromArchive(penStyle, archive);
  SetPenStyleValue(penStyle);
  double thickness = 0.0;
  ReadDoubleVersioned(thickness, archive);
  SetThicknessValue(thickness);
}

LONG CKxLayer::SaveUndo(CUndo* undo, int mode) {
  const LONG written = CKxFigure::SaveUndo(undo, mode);
  if (written == 0) return written;
  if (mode >= static_cast<int>(kUndoModified)) undo->WriteWord(m_flags);
  return 1;
}

bool CKxLayer::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  WORD flags = 0;
  if (!undo->ReadBytes(&flags, sizeof flags)) return false;
  m_flags = flags;
  return true;
}
