// The drawing settings' setters, the settings undo record and the versions
// the next save uses.

#include "core/color/EntityColor.h"
#include "core/undo/Undo.h"
#include "core/util/ValueScope.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/tables/NamedTableEntry.h"

namespace {

constexpr int kDefaultCadCode = 100;
constexpr WORD kDefaultCadSaveVersion = 7;
constexpr int kFirstNativeCode = 301;
constexpr int kLastNativeCode = 501;

// Taken in 64 bits, so that the most negative value has one too.
DWORD AbsoluteValue(LONG value) {
  const LONGLONG wide = value;
  return static_cast<DWORD>(wide < 0 ? -wide : wide);
}

}  // namespace

KxActiveNames CQUARNDataBase::GetActiveNames() const {
  return {GetActiveLayerName(), GetActiveTextStyleName(), GetActiveDimStyleName()};
}

bool CQUARNDataBase::RecordSettingsUndo(CUndo* undo, int /*mode: always modified*/) {
  if (!undo || m_replayingSettings || !undo->IsRecording()) return false;
  if ((GetActionValidates() & CUndo::kValidateNoUndo) != 0) return false;
  if (!undo->CheckSizeLimit()) return false;
  // The record holds no reference to the document: the document owns the
  // stream, so a reference from it would keep the document alive for ever.
  // Type code 200 names the stream's document as the record's object.
  if (!undo->AddObject(nullptr, false)) return false;
  return undo->WriteRecordHeader(kUndoModified, static_cast<DWORD>(GetID()), CUndo::kSettingsTypeCode, 0) &&
         m_settings.WriteUndoBody(*undo, GetActiveNames());
}

void CQUARNDataBase::StoreUndo(int kind) {
  if (!m_undo) return;
  constexpr DWORD kNoGroupMarks = 0x8;
  const DWORD flags = GetActionValidates();
  if ((flags & CUndo::kValidateNoUndo) != 0) return;
  if ((flags & kNoGroupMarks) != 0 && (kind == kUndoGroupBegin || kind == kUndoGroupEnd)) return;
  m_undo->WriteGroupMark(kind);
}

bool CQUARNDataBase::ReplaySettingsUndo(CUndo& undo, CUndo* redo) {
  if (redo) RecordSettingsUndo(redo, kUndoModified);
  const KxValueScope replaying(m_replayingSettings, true);
  KxActiveNames names;
  if (!m_settings.ReadUndoBody(undo, names)) return false;
  // A name no longer in its table leaves that active entry as it is.
  if (CKxObject* layer = GetLayers().FindEntry(names.layer)) m_tables.SetActiveLayer(layer);
  if (CKxObject* style = GetTextStyles().FindEntry(names.textStyle)) m_tables.SetActiveTextStyle(style);
  if (CKxObject* style = GetDimStyles().FindEntry(names.dimStyle)) m_tables.SetActiveDimStyle(style);
  SetOrthoMode(GetOrthoMode());
  return true;
}

void CQUARNDataBase::ChangeSettings(const std::function<void()>& change) {
  RecordSettingsUndo(m_undo.get(), kUndoModified);
  change();
  SetModifiedFlag(TRUE);
}

void CQUARNDataBase::ChangeActiveEntry(const KxNamedTableBase& table, const CString& name,
                                       void (KxDrawingTables::*setActive)(CKxObject*)) {
  CKxObject* entry = table.FindEntry(name);
  if (!entry) return;
  ChangeSettings([&] { (m_tables.*setActive)(entry); });
}

void CQUARNDataBase::RefreshStatusBar() {
  if (m_control && m_control->IsStatusBarOn()) m_control->RefreshStatusBarPanes();
}

// A released document has no tables: nothing becomes active.
void CQUARNDataBase::SetActiveLayer(const CString& name) {
  if (!IsReleased()) ChangeActiveEntry(GetLayers(), name, &KxDrawingTables::SetActiveLayer);
}

void CQUARNDataBase::SetActiveTextStyle(const CString& name) {
  if (!IsReleased()) ChangeActiveEntry(GetTextStyles(), name, &KxDrawingTables::SetActiveTextStyle);
}

void CQUARNDataBase::SetActiveDimStyle(const CString& name) {
  if (!IsReleased()) ChangeActiveEntry(GetDimStyles(), name, &KxDrawingTables::SetActiveDimStyle);
}

void CQUARNDataBase::SetActiveFillMode(WORD mode) { ChangeSetting(&KxDrawingSettings::activeFillMode, mode); }

void CQUARNDataBase::SetActivePenStyle(WORD style) {
  ChangeSetting(&KxDrawingSettings::activePenStyle, static_cast<SHORT>(style));
}

void CQUARNDataBase::SetActivePenWidth(double width) { ChangeSetting(&KxDrawingSettings::activePenWidth, width); }

void CQUARNDataBase::SetActiveTextHeight(double height) {
  if (!(height > 0.0)) return;
  ChangeSetting(&KxDrawingSettings::activeTextHeight, height);
}

void CQUARNDataBase::SetActiveTextHorJustify(WORD justify) {
  ChangeSetting(&KxDrawingSettings::activeTextHorJustify, justify);
}

void CQUARNDataBase::SetActiveTextVerJustify(WORD justify) {
  ChangeSetting(&KxDrawingSettings::activeTextVerJustify, justify);
}

void CQUARNDataBase::SetBasePointValue(const KxPoint3d& point) { ChangeSetting(&KxDrawingSettings::basePoint, point); }

void CQUARNDataBase::SetGridMode(DWORD mode) {
  ChangeSetting(&KxDrawingSettings::gridMode, mode);
  RefreshStatusBar();
}

void CQUARNDataBase::SetLineTypeScale(double scale) {
  if (!(scale > 0.0)) return;
  ChangeSetting(&KxDrawingSettings::lineTypeScale, scale);
}

void CQUARNDataBase::SetOrthoMode(DWORD mode) {
  if (m_control) m_control->HideCrossHair();
  ChangeSetting(&KxDrawingSettings::orthoMode, mode);
  RefreshStatusBar();
}

void CQUARNDataBase::SetOsnapMode(WORD mode) {
  ChangeSetting(&KxDrawingSettings::osnapMode, mode);
  RefreshStatusBar();
}

void CQUARNDataBase::SetPtMode(LONG mode) { ChangeSetting(&KxDrawingSettings::ptMode, mode); }

void CQUARNDataBase::SetPtSize(double size) { ChangeSetting(&KxDrawingSettings::ptSize, size); }

void CQUARNDataBase::SetSnapMode(DWORD mode) {
  ChangeSetting(&KxDrawingSettings::snapMode, mode);
  RefreshStatusBar();
}

void CQUARNDataBase::SetGridSpace(const KxPlanePoint& spacing) {
  ChangeSetting(&KxDrawingSettings::gridSpace, spacing);
}

void CQUARNDataBase::SetSnapSpace(const KxPlanePoint& spacing) {
  ChangeSetting(&KxDrawingSettings::snapSpace, spacing);
}

void CQUARNDataBase::SetSnapAngle(double angle) { ChangeSetting(&KxDrawingSettings::snapAngle, angle); }
void CQUARNDataBase::SetSnapStyle(SHORT style) { ChangeSetting(&KxDrawingSettings::snapStyle, style); }
void CQUARNDataBase::SetSnapIso(SHORT plane) { ChangeSetting(&KxDrawingSettings::snapIso, plane); }
void CQUARNDataBase::SetSnapBase(const KxPlanePoint& base) { ChangeSetting(&KxDrawingSettings::snapBase, base); }
void CQUARNDataBase::SetAngbase(double angle) { ChangeSetting(&KxDrawingSettings::angbase, angle); }
void CQUARNDataBase::SetAngdir(SHORT direction) { ChangeSetting(&KxDrawingSettings::angdir, direction); }
void CQUARNDataBase::SetAunits(SHORT units) { ChangeSetting(&KxDrawingSettings::aunits, units); }
void CQUARNDataBase::SetAuprec(WORD precision) { ChangeSetting(&KxDrawingSettings::auprec, precision); }
void CQUARNDataBase::SetLunits(SHORT units) { ChangeSetting(&KxDrawingSettings::lunits, units); }
void CQUARNDataBase::SetLuprec(WORD precision) { ChangeSetting(&KxDrawingSettings::luprec, precision); }

void CQUARNDataBase::SetDefaultLineWeight(SHORT weight) {
  ChangeSetting(&KxDrawingSettings::defaultLineWeight, weight);
}

void CQUARNDataBase::SetPolarTrack(DWORD track) { ChangeSetting(&KxDrawingSettings::polarTrack, track); }

void CQUARNDataBase::SetPolarTrackAngle(double angle) { ChangeSetting(&KxDrawingSettings::polarTrackAngle, angle); }

void CQUARNDataBase::SetActiveColorValue(DWORD value) {
  ChangeSettings([&] { m_settings.GetActiveColor().SetColorValue(value); });
}

void CQUARNDataBase::SetActiveFillColorValue(DWORD value) {
  ChangeSettings([&] { m_settings.GetActiveFillColor().SetColorValue(value); });
}

void CQUARNDataBase::SetActiveFillBkColorValue(DWORD value) {
  ChangeSettings([&] { m_settings.GetActiveFillBkColor().SetColorValue(value); });
}

void CQUARNDataBase::SetInsertGripMode(LONG mode) { m_settings.Values().insertGripMode = AbsoluteValue(mode); }

void CQUARNDataBase::SetGripSnap(LONG snap) { m_settings.Values().gripSnap = AbsoluteValue(snap); }

void CQUARNDataBase::SetFileVersion(int code) {
  m_cadSaveVersion = code == kDefaultCadCode ? kDefaultCadSaveVersion : static_cast<WORD>(code);
  if (code >= kFirstNativeCode && code <= kLastNativeCode) {
    SetNativeVersion(code / 100, code % 100);
  } else {
    SetNativeVersion(kNewDrawingMajorVersion, kNewDrawingMinorVersion);
  }
}
