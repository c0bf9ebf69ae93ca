// The layout's native (.qnb, stream images), internet (.qnw) and undo
// records. The layout's own doubles in the native record are 8 bytes at
// every version; the common figure part keeps its own rules.

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/color/EntityColor.h"
#include "core/section/SectionClips.h"
#include "core/undo/Undo.h"
#include "core/xproperty/XPropertyList.h"
#include "document/layouts/LayOut.h"

namespace {

void SerializeRaw(double& value, CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive << value;
  } else {
    archive >> value;
  }
}

void SerializeRaw(KxPoint3d& point, CKxArchive& archive) {
  SerializeRaw(point.x, archive);
  SerializeRaw(point.y, archive);
  SerializeRaw(point.z, archive);
}

void SerializeU32(LONG& value, CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteU32ToArchive(static_cast<DWORD>(value), archive);
  } else {
    DWORD read = 0;
    ReadU32FromArchive(read, archive);
    value = static_cast<LONG>(read);
  }
}

void SerializeText(CString& text, CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive.WriteString(text);
  } else {
    archive.ReadString(text);
  }
}

void SerializeVersioned(double& value, CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteDoubleVersioned(value, archive);
  } else {
    ReadDoubleVersioned(value, archive);
  }
}

// Old files knew a depth-less 3D mode (2): it reads as full 3D, and modes
// below the plan mode read as plan.
LONG CorrectLoadedDrawMode(LONG mode) {
  if ((mode & kKxDrawMode3DNoDepth) != 0) mode = (mode & ~kKxDrawMode3DNoDepth) | kKxDrawMode3D;
  return mode < kKxDrawModePlan ? kKxDrawModePlan : mode;
}

template <class T>
bool ReadRaw(CUndo& undo, T& value) {
  return undo.ReadBytes(&value, sizeof value);
}

bool ReadRaw(CUndo& undo, KxPoint3d& point) {
  return ReadRaw(undo, point.x) && ReadRaw(undo, point.y) && ReadRaw(undo, point.z);
}

void WritePoint(CUndo& undo, const KxPoint3d& point) {
  undo.WriteDouble(point.x);
  undo.WriteDouble(point.y);
  undo.WriteDouble(point.z);
}

}  // namespace

void CKxLayOut::SerializeCommonNative(CKxArchive& archive) {
  if (archive.CompareVersion(4, 5) < 0) {
    CKxFigure::SerializeNative(archive);
    return;
  }
  archive.CountFigureRecord();
  if (archive.IsLoading()) AttachDocument(archive.GetDocument());
  CString label = CKxPrimary::GetLabel();
  SerializeText(label, archive);
  CString handle = GetHandle();
  if (archive.IsStoring()) {
    WriteCStringToArchive(handle, archive);
  } else {
    ReadCStringFromArchive(handle, archive);
    SetLabelText(label);
    SetHandleText(handle);
  }
  SerializeXPropertiesNative(archive);
}

void CKxLayOut::SerializeViewNative(CKxArchive& archive) {
  SerializeRaw(m_target, archive);
  SerializeRaw(m_rotationZ, archive);
  SerializeRaw(m_rotationX, archive);
  SerializeRaw(m_rotationY, archive);
  SerializeU32(m_drawMode, archive);
  if (archive.IsLoading()) m_drawMode = CorrectLoadedDrawMode(m_drawMode);
  SerializeU32(m_edgeMode, archive);
  SerializeU32(m_perspectiveMode, archive);
  SerializeRaw(m_focalLength, archive);
  SerializeRaw(m_lensAngle, archive);
  for (double& limit : m_limits) SerializeRaw(limit, archive);
  m_print.Serialize(archive);
  // Written under the same condition it is read, so every file written here
  // reads back in step.
  if (KxRecordHoldsSectionClips(archive, 4, 2)) m_sections->Serialize(archive);
}

void CKxLayOut::SerializeNative(CKxArchive& archive) {
  SerializeCommonNative(archive);
  SerializeText(m_name, archive);
  if (archive.IsLoading()) {
    NoteNameChanged();
    AttachDocument(archive.GetDocument());
    m_entities->SetDocument(archive.GetDocument());
  }
  SerializeRaw(m_viewCenter, archive);
  SerializeRaw(m_viewSize, archive);
  if (archive.IsAtLeast(4, 0)) SerializeViewNative(archive);
  if (archive.IsAtLeast(4, 2)) m_background->Serialize(archive);
  m_entities->SerializeNative(archive);
}

void CKxLayOut::SerializeInternet(CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteCStringToArchive(m_name, archive);
  } else {
    AttachDocument(archive.GetDocument());
    m_entities->SetDocument(archive.GetDocument());
    ReadCStringFromArchive(m_name, archive);
    NoteNameChanged();
  }
  SerializeVersioned(m_viewCenter.x, archive);
  SerializeVersioned(m_viewCenter.y, archive);
  SerializeVersioned(m_viewCenter.z, archive);
  SerializeVersioned(m_viewSize, archive);
  m_entities->SerializeInternet(archive);
}

LONG CKxLayOut::SaveUndo(CUndo* undo, int mode) {
  const LONG result = CKxFigure::SaveUndo(undo, mode);
  if (result == 0 || mode < static_cast<int>(kUndoModified)) return result;
  undo->WriteString(m_name);
  WritePoint(*undo, m_viewCenter);
  undo->WriteDouble(m_viewSize);
  WritePoint(*undo, m_ucs.origin);
  WritePoint(*undo, m_ucs.xAxis);
  WritePoint(*undo, m_ucs.yAxis);
  undo->WriteDouble(m_elevation);
  WritePoint(*undo, m_target);
  undo->WriteDouble(m_rotationZ);
  undo->WriteDouble(m_rotationX);
  undo->WriteDouble(m_rotationY);
  undo->WriteDword(static_cast<DWORD>(m_drawMode));
  undo->WriteDword(static_cast<DWORD>(m_edgeMode));
  undo->WriteDword(static_cast<DWORD>(m_perspectiveMode));
  undo->WriteDouble(m_focalLength);
  undo->WriteDouble(m_lensAngle);
  for (double limit : m_limits) undo->WriteDouble(limit);
  undo->WriteColor(*m_background);
  return 1;
}

// Read whole before anything is taken over: a cut record leaves the layout's
// own fields as they were.
bool CKxLayOut::ReadUndo(CUndo* undo, int mode) {
  if (!CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  CString name;
  KxPoint3d centre, target;
  double size = 0.0, elevation = 0.0, rz = 0.0, rx = 0.0, ry = 0.0, focal = 0.0, lens = 0.0;
  ucs_pts ucs;
  LONG drawMode = 0, edgeMode = 0, perspective = 0;
  double limits[4] = {};
  kxCmEntityColor colour(*m_background);
  bool complete = undo->ReadString(name) && ReadRaw(*undo, centre) && ReadRaw(*undo, size) &&
                  ReadRaw(*undo, ucs.origin) && ReadRaw(*undo, ucs.xAxis) && ReadRaw(*undo, ucs.yAxis) &&
                  ReadRaw(*undo, elevation) && ReadRaw(*undo, target) && ReadRaw(*undo, rz) && ReadRaw(*undo, rx) &&
                  ReadRaw(*undo, ry) && ReadRaw(*undo, drawMode) && ReadRaw(*undo, edgeMode) &&
                  ReadRaw(*undo, perspective) && ReadRaw(*undo, focal) && ReadRaw(*undo, lens);
  for (double& limit : limits) complete = complete && ReadRaw(*undo, limit);
  complete = complete && undo->ReadColor(colour);
  if (!complete) return CUndo::ReadNotSupported();

  SetNameText(name);
  m_viewCenter = centre;
  m_viewSize = size;
  m_ucs = ucs;
  m_elevation = elevation;
  m_target = target;
  SetViewRotations(rx, ry, rz);
  m_drawMode = drawMode;
  m_edgeMode = edgeMode;
  m_perspectiveMode = perspective;
  m_focalLength = focal;
  m_lensAngle = lens;
  for (int i = 0; i < 4; ++i) m_limits[i] = limits[i];
  m_background->SetColorValue(colour.GetColorValue());
  return true;
}
