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
         KxWriteSettingsBody(*undo, m_settings, *m_activeColor, *m_activeFillBkColor, *m_activeFillColor,
                             GetActiveNames());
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
  if (!KxReadSettingsBody(undo, m_settings, *m_activeColor, *m_activeFillBkColor, *m_activeFillColor, names)) {
    return false;
  }
  // A name no longer in its table leaves that active entry as it is.
  if (CKxObject* layer = m_layers->FindEntry(names.layer)) m_activeLayer = layer;
  if (CKxObject* style = m_textStyles->FindEntry(names.textStyle)) m_activeTextStyle = style;
  if (CKxObject* style = m_dimStyles->FindEntry(names.dimStyle)) m_activeDimStyle = style;
  SetOrthoMode(m_settings.orthoMode);
  return true;
}

void CQUARNDataBase::ChangeSettings(const std::function<void()>& change) {
  RecordSettingsUndo(m_undo.get(), kUndoModified);
  change();
  SetModifiedFlag(TRUE);
}

void CQUARNDataBase::ChangeActiveEntry(const KxNamedTableBase* table, const CString& name, CKxObject*& active) {
  if (!table) return;
  CKxObject* entry = table->FindEntry(name);
  if (!entry) return;
  ChangeSettings([&] { active = entry; });
}

void CQUARNDataBase::RefreshStatusBar() {
  if (m_control && m_control->IsStatusBarOn()) m_control->RefreshStatusBarPanes();
}

int CQUARNDataBase::GetActivePenStyle() const {
  const SHORT stored = m_settings.activePenStyle;
  return stored < 0 ? stored + 1000 : stored;
}

void CQUARNDataBase::SetActiveLayer(const CString& name) { ChangeActiveEntry(m_layers.get(), name, m_activeLayer); }

void CQUARNDataBase::SetActiveTextStyle(const CString& name) {
  ChangeActiveEntry(m_textStyles.get(), name, m_activeTextStyle);
}

void CQUARNDataBase::SetActiveDimStyle(const CString& name) {
  ChangeActiveEntry(m_dimStyles.get(), name, m_activeDimStyle);
}

void CQUARNDataBase::SetActiveFillMode(WORD mode) { ChangeSettings([&] { m_settings.activeFillMode = mode; }); }

void CQUARNDataBase::SetActivePenStyle(WORD style) {
  ChangeSettings([&] { m_settings.activePenStyle = static_cast<SHORT>(style); });
}

void CQUARNDataBase::SetActivePenWidth(double width) {
  ChangeSettings([&] { m_settings.activePenWidth = width; });
}

void CQUARNDataBase::SetActiveTextHeight(double height) {
  if (!(height > 0.0)) return;
  ChangeSettings([&] { m_settings.activeTextHeight = height; });
}

void CQUARNDataBase::SetActiveTextHorJustify(WORD justify) {
  ChangeSettings([&] { m_settings.activeTextHorJustify = justify; });
}

void CQUARNDataBase::SetActiveTextVerJustify(WORD justify) {
  ChangeSettings([&] { m_settings.activeTextVerJustify = justify; });
}

void CQUARNDataBase::SetBasePointValue(const KxSpacePoint& point) {
  ChangeSettings([&] { m_settings.basePoint = point; });
}

void CQUARNDataBase::SetGridMode(DWORD mode) {
  ChangeSettings([&] { m_settings.gridMode = mode; });
  RefreshStatusBar();
}

void CQUARNDataBase::SetLineTypeScale(double scale) {
  if (!(scale > 0.0)) return;
  ChangeSettings([&] { m_settings.lineTypeScale = scale; });
}

void CQUARNDataBase::SetOrthoMode(DWORD mode) {
  if (m_control) m_control->HideCrossHair();
  ChangeSettings([&] { m_settings.orthoMode = mode; });
  RefreshStatusBar();
}

void CQUARNDataBase::SetOsnapMode(WORD mode) {
  ChangeSettings([&] { m_settings.osnapMode = mode; });
  RefreshStatusBar();
}

void CQUARNDataBase::SetPtMode(LONG mode) { ChangeSettings([&] { m_settings.ptMode = mode; }); }

void CQUARNDataBase::SetPtSize(double size) { ChangeSettings([&] { m_settings.ptSize = size; }); }

void CQUARNDataBase::SetSnapMode(DWORD mode) {
  ChangeSettings([&] { m_settings.snapMode = mode; });
  RefreshStatusBar();
}

void CQUARNDataBase::SetGridSpace(const KxPlanePoint& spacing) {
  ChangeSettings([&] { m_settings.gridSpace = spacing; });
}

void CQUARNDataBase::SetSnapSpace(const KxPlanePoint& spacing) {
  ChangeSettings([&] { m_settings.snapSpace = spacing; });
}

void CQUARNDataBase::SetSnapAngle(double angle) { ChangeSettings([&] { m_settings.snapAngle = angle; }); }
void CQUARNDataBase::SetSnapStyle(SHORT style) { ChangeSettings([&] { m_settings.snapStyle = style; }); }
void CQUARNDataBase::SetSnapIso(SHORT plane) { ChangeSettings([&] { m_settings.snapIso = plane; }); }
void CQUARNDataBase::SetSnapBase(const KxPlanePoint& base) { ChangeSettings([&] { m_settings.snapBase = base; }); }
void CQUARNDataBase::SetAngbase(double angle) { ChangeSettings([&] { m_settings.angbase = angle; }); }
void CQUARNDataBase::SetAngdir(SHORT direction) { ChangeSettings([&] { m_settings.angdir = direction; }); }
void CQUARNDataBase::SetAunits(SHORT units) { ChangeSettings([&] { m_settings.aunits = units; }); }
void CQUARNDataBase::SetAuprec(WORD precision) { ChangeSettings([&] { m_settings.auprec = precision; }); }
void CQUARNDataBase::SetLunits(SHORT units) { ChangeSettings([&] { m_settings.lunits = units; }); }
void CQUARNDataBase::SetLuprec(WORD precision) { ChangeSettings([&] { m_settings.luprec = precision; }); }

void CQUARNDataBase::SetDefaultLineWeight(SHORT weight) {
  ChangeSettings([&] { m_settings.defaultLineWeight = weight; });
}

void CQUARNDataBase::SetPolarTrack(DWORD track) { ChangeSettings([&] { m_settings.polarTrack = track; }); }

void CQUARNDataBase::SetPolarTrackAngle(double angle) {
  ChangeSettings([&] { m_settings.polarTrackAngle = angle; });
}

void CQUARNDataBase::SetActiveColorValue(DWORD value) {
  ChangeSettings([&] { m_activeColor->SetColorValue(value); });
}

void CQUARNDataBase::SetActiveFillColorValue(DWORD value) {
  ChangeSettings([&] { m_activeFillColor->SetColorValue(value); });
}

void CQUARNDataBase::SetActiveFillBkColorValue(DWORD value) {
  ChangeSettings([&] { m_activeFillBkColor->SetColorValue(value); });
}

void CQUARNDataBase::SetInsertGripMode(LONG mode) { m_settings.insertGripMode = AbsoluteValue(mode); }

void CQUARNDataBase::SetGripSnap(LONG snap) { m_settings.gripSnap = AbsoluteValue(snap); }

void CQUARNDataBase::SetFileVersion(int code) {
  m_cadSaveVersion = code == kDefaultCadCode ? kDefaultCadSaveVersion : static_cast<WORD>(code);
  if (code >= kFirstNativeCode && code <= kLastNativeCode) {
    SetNativeVersion(code / 100, code % 100);
  } else {
    SetNativeVersion(kNewDrawingMajorVersion, kNewDrawingMinorVersion);
  }
}
