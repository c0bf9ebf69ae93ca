// The drawing settings' setters, the settings undo record and the versions
// the next save uses.

#include <type_traits>
#include <variant>

#include "core/color/EntityColor.h"
#include "core/undo/Undo.h"
#include "core/util/ValueScope.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/formats/SaveVersions.h"
#include "document/settings/SettingFields.h"
#include "document/tables/NamedTableEntry.h"

// The active layer, text style and dimension style go into the undo record by name, not by
// pointer, so a replay looks each one up again in its table.
KxActiveNames CQUARNDataBase::GetActiveNames() const {
  return {GetActiveLayerName(), GetActiveTextStyleName(), GetActiveDimStyleName()};
}

// False means no complete record was written: no stream, a replay under way, recording off, the
// no-undo flag, the size limit or a failed write. ChangeSettings ignores the result, so the change
// is then made without an undo step.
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

// The 0x8 flag drops only the group begin and end marks; a mark of another kind is still written.
// The no-undo flag drops them all.
void CQUARNDataBase::StoreUndo(int kind) {
  if (!m_undo) return;
  constexpr DWORD kNoGroupMarks = 0x8;
  const DWORD flags = GetActionValidates();
  if ((flags & CUndo::kValidateNoUndo) != 0) return;
  if ((flags & kNoGroupMarks) != 0 && (kind == kUndoGroupBegin || kind == kUndoGroupEnd)) return;
  m_undo->WriteGroupMark(kind);
}

bool CQUARNDataBase::ReplaySettingsUndo(CUndo& undo, CUndo* redo) {
  // The redo record must come first: it has to hold the values from before the replay, and
  // RecordSettingsUndo refuses once m_replayingSettings is set on the next line.
  if (redo) RecordSettingsUndo(redo, kUndoModified);
  const KxValueScope replaying(m_replayingSettings, true);
  KxActiveNames names;
  // On a failed read the active entries stay as they are, though a redo record may already have
  // been written.
  if (!m_settings.ReadUndoBody(undo, names)) return false;
  // A name no longer in its table leaves that active entry as it is.
  if (CKxObject* layer = GetLayers().FindEntry(names.layer)) m_tables.SetActiveLayer(layer);
  if (CKxObject* style = GetTextStyles().FindEntry(names.textStyle)) m_tables.SetActiveTextStyle(style);
  if (CKxObject* style = GetDimStyles().FindEntry(names.dimStyle)) m_tables.SetActiveDimStyle(style);
  // The value is already in the settings; storing it again through its description runs the
  // effects listed there. If that path records changes, m_replayingSettings keeps it from adding
  // an undo record.
  ChangeDescribedSetting(KxSettingNamed<u"OrthoMode">(), LONGLONG{m_settings.GetValues().orthoMode});
  return true;
}

// The record is taken before the change, since it must hold the old values. Whatever the change
// touches has to be altered inside the callback, not before the call.
void CQUARNDataBase::ChangeSettings(const std::function<void()>& change) {
  RecordSettingsUndo(m_undo.get(), kUndoModified);
  change();
  SetModifiedFlag(TRUE);
}

// The name is looked up before anything is recorded, so an unknown one leaves no undo record and
// no modified mark.
void CQUARNDataBase::ChangeActiveEntry(const KxNamedTableBase& table, const CString& name,
                                       void (KxDrawingTables::*setActive)(CKxObject*)) {
  CKxObject* entry = table.FindEntry(name);
  if (!entry) return;
  ChangeSettings([&] { (m_tables.*setActive)(entry); });
}

void CQUARNDataBase::ChangeDescribedSetting(const KxSettingField& field, double value) {
  ApplyDescribedSetting(field, value);
}

void CQUARNDataBase::ChangeDescribedSetting(const KxSettingField& field, LONGLONG value) {
  ApplyDescribedSetting(field, value);
}

// Integers arrive in 64 bits, so that the most negative 32-bit value has an
// absolute value too.
template <class Number>
void CQUARNDataBase::ApplyDescribedSetting(const KxSettingField& field, Number value) {
  // The absolute value is taken before the positive test, so with both effects -2.5 is stored as
  // 2.5, while 0 is refused. Writing the test as !(value > 0) refuses NaN as well.
  if ((field.effects & kKxSettingAbsolute) != 0 && value < 0) value = -value;
  if ((field.effects & kKxSettingPositive) != 0 && !(value > 0)) return;
  // Comes after the refusal above, so an ignored value does not touch the cross hair.
  if ((field.effects & kKxSettingCrossHair) != 0 && m_control) m_control->HideCrossHair();
  const auto store = [&] {
    std::visit(
        [&](const auto& slot) {
          auto& held = slot.write(m_settings);
          using Held = std::remove_cvref_t<decltype(held)>;
          // The value is cast to the type of the held field, so a double of 2.7 put into an
          // integer field becomes 2. A field that is not a number is left unchanged.
          if constexpr (std::is_arithmetic_v<Held>) held = static_cast<Held>(value);
        },
        field.value);
  };
  // kRecorded gives an undo record and the modified mark, kModified only the mark, kStored
  // neither.
  switch (field.change) {
    case KxSettingChange::kRecorded:
      ChangeSettings(store);
      break;
    case KxSettingChange::kModified:
      store();
      SetModifiedFlag(TRUE);
      break;
    case KxSettingChange::kStored:
      store();
      break;
  }
  // Runs after the store, so that the panes are refreshed with the new value in place.
  if ((field.effects & kKxSettingStatusBar) != 0) RefreshStatusBar();
}

void CQUARNDataBase::RefreshStatusBar() {
  if (m_control && m_control->IsStatusBarOn()) m_control->RefreshStatusBarPanes();
}

// A released document has no tables: nothing becomes active.
void CQUARNDataBase::SetActiveLayer(const CString& name) {
  if (!m_tables.IsReleased()) ChangeActiveEntry(GetLayers(), name, &KxDrawingTables::SetActiveLayer);
}

void CQUARNDataBase::SetActiveTextStyle(const CString& name) {
  if (!m_tables.IsReleased()) ChangeActiveEntry(GetTextStyles(), name, &KxDrawingTables::SetActiveTextStyle);
}

void CQUARNDataBase::SetActiveDimStyle(const CString& name) {
  if (!m_tables.IsReleased()) ChangeActiveEntry(GetDimStyles(), name, &KxDrawingTables::SetActiveDimStyle);
}

void CQUARNDataBase::SetActiveFillMode(WORD mode) {
  // The widening to LONGLONG picks the integer overload; a bare WORD would convert equally well to
  // double and the call would be ambiguous.
  ChangeDescribedSetting(KxSettingNamed<u"ActiveFillMode">(), LONGLONG{mode});
}

void CQUARNDataBase::SetActivePenStyle(WORD style) {
  // The style is held signed: 65535 arrives here as -1.
  ChangeSetting(&KxDrawingSettings::activePenStyle, static_cast<SHORT>(style));
}

void CQUARNDataBase::SetActivePenWidth(double width) {
  ChangeDescribedSetting(KxSettingNamed<u"ActivePenWidth">(), width);
}

void CQUARNDataBase::SetActiveTextHeight(double height) {
  ChangeDescribedSetting(KxSettingNamed<u"ActiveTextHeight">(), height);
}

void CQUARNDataBase::SetActiveTextHorJustify(WORD justify) {
  ChangeDescribedSetting(KxSettingNamed<u"ActiveTextHorJustify">(), LONGLONG{justify});
}

void CQUARNDataBase::SetActiveTextVerJustify(WORD justify) {
  ChangeDescribedSetting(KxSettingNamed<u"ActiveTextVerJustify">(), LONGLONG{justify});
}

void CQUARNDataBase::SetBasePointValue(const KxPoint3d& point) { ChangeSetting(&KxDrawingSettings::basePoint, point); }

void CQUARNDataBase::SetGridMode(DWORD mode) { ChangeDescribedSetting(KxSettingNamed<u"GridMode">(), LONGLONG{mode}); }

void CQUARNDataBase::SetGridSpace(const KxPlanePoint& spacing) {
  ChangeSetting(&KxDrawingSettings::gridSpace, spacing);
}

void CQUARNDataBase::SetSnapSpace(const KxPlanePoint& spacing) {
  ChangeSetting(&KxDrawingSettings::snapSpace, spacing);
}

void CQUARNDataBase::SetSnapBase(const KxPlanePoint& base) { ChangeSetting(&KxDrawingSettings::snapBase, base); }

void CQUARNDataBase::SetActiveColorValue(DWORD value) {
  // The colour is altered in place through the reference the settings return, so the call sits
  // inside ChangeSettings to have the old colour recorded first.
  ChangeSettings([&] { m_settings.GetActiveColor().SetColorValue(value); });
}

void CQUARNDataBase::SetActiveFillColorValue(DWORD value) {
  ChangeSettings([&] { m_settings.GetActiveFillColor().SetColorValue(value); });
}

void CQUARNDataBase::SetActiveFillBkColorValue(DWORD value) {
  ChangeSettings([&] { m_settings.GetActiveFillBkColor().SetColorValue(value); });
}

void CQUARNDataBase::SetFileVersion(int code) {
  // This is set for native codes too, so one call changes both the CAD save version and the native
  // version.
  m_cadSaveVersion = static_cast<WORD>(code == KxCaddefault ? LONG{KxCadVer2000} : code);
  // Within the native range a code is the major version times 100 plus the minor: 501 splits into
  // 5 and 1. A code outside it puts the native version back to that of a new drawing.
  if (code >= Kx3x1 && code <= Kx5x1) {
    SetNativeVersion(code / 100, code % 100);
  } else {
    SetNativeVersion(kNewDrawingMajorVersion, kNewDrawingMinorVersion);
  }
}
