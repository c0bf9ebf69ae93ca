#include "annotation/records/RecordFields.h"

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/figure/Figure.h"
#include "core/xproperty/XPropertyList.h"

namespace kxrecord {

namespace {

constexpr int kShortHeadMajor = 4;
constexpr int kShortHeadMinor = 5;

}  // namespace

void U16(WORD& value, CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteU16ToArchive(value, archive);
  } else {
    ReadU16FromArchive(value, archive);
  }
}

void U32(DWORD& value, CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteU32ToArchive(value, archive);
  } else {
    ReadU32FromArchive(value, archive);
  }
}

void RawDouble(double& value, CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive << value;
  } else {
    archive >> value;
  }
}

void InternetDouble(double& value, CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteDoubleVersioned(value, archive);
  } else {
    ReadDoubleVersioned(value, archive);
  }
}

void RawString(CString& text, CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteCStringToArchive(text, archive);
  } else {
    ReadCStringFromArchive(text, archive);
  }
}

void Text(CString& text, CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive.WriteString(text);
  } else {
    archive.ReadString(text);
  }
}

bool InternetAtLeast(const CKxArchive& archive, int version) {
  return archive.GetMajorVersion() * 100 + archive.GetMinorVersion() >= version;
}

void TableRecordHead(CKxFigure& figure, CKxArchive& archive) {
  if (!archive.IsAtLeast(kShortHeadMajor, kShortHeadMinor)) {
    figure.CKxFigure::SerializeNative(archive);
    return;
  }
  archive.CountFigureRecord();
  if (archive.IsStoring()) {
    archive.WriteString(figure.CKxPrimary::GetLabel());
    WriteCStringToArchive(figure.GetHandle(), archive);
  } else {
    figure.AttachDocument(archive.GetDocument());
    CString label;
    archive.ReadString(label);
    figure.SetLabelText(label);
    CString handle;
    ReadCStringFromArchive(handle, archive);
    figure.SetHandleText(handle);
  }
  figure.GetXProperties().SerializeNative(archive);
}

}  // namespace kxrecord
