/*
 * Reads or writes what precedes a table record's own fields, taking the full common figure record
 * or a short head according to the archive's version.
 */
#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/xproperty/XPropertyList.h"
#include "document/tables/TableRecord.h"
#include "platform/mfc/String.h"

namespace {

constexpr int kShortHeadMajor = 4;
constexpr int kShortHeadMinor = 5;

}  // namespace

void KxSerializeTableRecordHead(CKxFigure& figure, CKxArchive& archive) {
  if (!archive.IsAtLeast(kShortHeadMajor, kShortHeadMinor)) {
    // The qualified call is needed: a virtual one would run the table record's override, whose
    // head leads back here.
    figure.CKxFigure::SerializeNative(archive);
    return;
  }
  archive.CountFigureRecord();
  if (archive.IsStoring()) {
    archive.WriteString(figure.CKxPrimary::GetLabel());
    WriteCStringToArchive(figure.GetHandle(), archive);
  } else {
    // The reads below must keep the order of the storing branch: label, handle, then the extended
    // properties.
    figure.AttachDocument(archive.GetDocument());
    CString label;
    archive.ReadString(label);
    figure.SetLabelText(label);
    CString handle;
    ReadCStringFromArchive(handle, archive);
    figure.SetHandleText(handle);
  }
  figure.SerializeXPropertiesNative(archive);
}
