// The text style's three records: native (.qnb and stream images), internet
// (.qnw) and undo, all from its field table. Readers store the fields
// without undo or modified mark.

#include "annotation/records/RecordFields.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"

const KxFieldTable<CKxTextStyle>& CKxTextStyle::StoredFields() {
  static constexpr KxStoredField<CKxTextStyle> kFields[] = {
      KxText("StyleName", &CKxTextStyle::m_styleName).DrawingString(),
      KxText("FontFile", &CKxTextStyle::m_fontFile),
      KxField("Height", &CKxTextStyle::m_height).RawNative(),
      KxField("Width", &CKxTextStyle::m_width).RawNative(),
      KxField("Extra", &CKxTextStyle::m_extra),
      KxText("BigFontFile", &CKxTextStyle::m_bigFontFile).NativeFrom(3, 8).InternetFrom(3, 8),
      KxField("Flag", &CKxTextStyle::m_flag).NativeFrom(3, 8).InternetFrom(3, 8),
  };
  static constexpr KxFieldTable<CKxTextStyle> kTable{kFields};
  return kTable;
}

void CKxTextStyle::SerializeNative(CKxArchive& archive) {
  kxrecord::TableRecordHead(*this, archive);
  // Noted before the read, so that a record cut after the name leaves no
  // stale name look-up either.
  if (archive.IsLoading()) NoteNameChanged();
  StoredFields().SerializeNative(archive, *this);
  if (archive.IsLoading()) ResolveFont();
}

void CKxTextStyle::SerializeInternet(CKxArchive& archive) {
  if (archive.IsLoading()) AttachDocument(archive.GetDocument());
  if (archive.IsLoading()) NoteNameChanged();
  StoredFields().SerializeInternet(archive, *this);
  if (archive.IsLoading()) ResolveFont();
}

LONG CKxTextStyle::SaveUndo(CUndo* undo, int mode) {
  const LONG written = CKxFigure::SaveUndo(undo, mode);
  if (written == 0 || mode < static_cast<int>(kUndoModified)) return written;
  StoredFields().WriteUndo(*undo, *this);
  return written;
}

bool CKxTextStyle::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  if (!StoredFields().ReadUndoWhole(*undo, *this, *KxMakeObject<CKxTextStyle>())) return CUndo::ReadNotSupported();
  NoteNameChanged();
  Update();
  return true;
}
