// The common part of the figure's native (.qnb, stream images) and internet
// (.qnw) records. Each field has one version gate, applied alike when
// reading and writing, so every file written here reads back in step.

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/color/EntityColor.h"
#include "core/figure/Figure.h"
#include "core/geometry/LineWeight.h"
#include "core/xproperty/XPropertyList.h"

namespace {

// Raw doubles, whatever the version (the internet record's extrusion).
void SerializeRawPoint(KxPoint3d& point, CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive << point.x << point.y << point.z;
  } else {
    archive >> point.x >> point.y >> point.z;
  }
}

void SerializeU16(WORD& value, CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteU16ToArchive(value, archive);
  } else {
    ReadU16FromArchive(value, archive);
  }
}

// Native rule.
void SerializeDouble2(double& value, CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteDoubleVersioned2(value, archive);
  } else {
    ReadDoubleVersioned2(value, archive);
  }
}

// Plain rule.
void SerializeDouble(double& value, CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteDoubleVersioned(value, archive);
  } else {
    ReadDoubleVersioned(value, archive);
  }
}

// A string kept as it is (handles, URLs).
void SerializePlainString(CString& text, CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteCStringToArchive(text, archive);
  } else {
    ReadCStringFromArchive(text, archive);
  }
}

// A drawing text: in the drawing's code page unless the file is wide.
void SerializeText(CString& text, CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive.WriteString(text);
  } else {
    archive.ReadString(text);
  }
}

// The internet record compares its versions as major * 100 + minor.
bool InternetAtLeast(const CKxArchive& archive, int version) {
  return archive.GetMajorVersion() * 100 + archive.GetMinorVersion() >= version;
}

}  // namespace

void CKxFigure::SerializeNative(CKxArchive& archive) {
  archive.CountFigureRecord();
  const bool loading = archive.IsLoading();
  if (loading) AttachDocument(archive.GetDocument());

  if (archive.IsAtLeast(3, 6)) {
    SerializeU16(m_lineWeight, archive);
    if (loading) KxValidateLineWeight(m_lineWeight);
    SerializeDouble2(m_lineTypeScale, archive);
  }
  if (archive.IsAtLeast(3, 4)) {
    if (archive.IsStoring()) {
      WritePoint3dVersioned(m_extrusion, archive);
    } else {
      ReadPoint2dVersioned(m_extrusion, archive);
    }
  }
  if (archive.IsAtLeast(4, 4)) {
    // A dotted highlight is not kept: only visible or not.
    WORD visible = m_state != kKxHighLightInvisible ? 1 : 0;
    SerializeU16(visible, archive);
    if (loading) m_state = visible == 1 ? kKxHighLightNormal : kKxHighLightInvisible;
  }
  if (archive.IsAtLeast(3, 0)) {
    SerializePlainString(m_url, archive);
    SerializeText(m_toolTip, archive);
    CString label = CKxPrimary::GetLabel();
    SerializeText(label, archive);
    if (loading) SetLabelText(label);
  }
  if (archive.IsAtLeast(2, 5)) {
    CString handle = GetHandle();
    SerializePlainString(handle, archive);
    if (loading) SetHandleText(handle);
  }
  SerializeDouble2(m_penWidth, archive);
  m_penColor->Serialize(archive);
  SerializeU16(m_penStyle, archive);
  if (archive.IsAtLeast(3, 0)) SerializeDouble2(m_thickness, archive);
  SerializeText(m_layerName, archive);
  if (archive.CompareVersion(2, 2) > 0) GetXProperties().SerializeNative(archive);
}

void CKxFigure::SerializeInternet(CKxArchive& archive) {
  archive.CountFigureRecord();
  const bool loading = archive.IsLoading();
  if (loading) AttachDocument(archive.GetDocument());

  if (InternetAtLeast(archive, 304)) SerializeRawPoint(m_extrusion, archive);
  if (InternetAtLeast(archive, 303)) {
    CString handle = GetHandle();
    SerializePlainString(handle, archive);
    if (loading) SetHandleText(handle);
  }
  SerializePlainString(m_url, archive);
  SerializePlainString(m_toolTip, archive);
  SerializeDouble(m_penWidth, archive);
  if (archive.IsStoring()) {
    WriteColorToArchive(*m_penColor, archive);
  } else {
    ReadColorFromArchive(*m_penColor, archive);
  }
  SerializeU16(m_penStyle, archive);
  SerializeDouble(m_thickness, archive);
  SerializePlainString(m_layerName, archive);
}
