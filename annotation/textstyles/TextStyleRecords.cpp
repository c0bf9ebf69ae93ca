// The text style's three records: native (.qnb and stream images), internet
// (.qnw) and undo. Readers store the fields without undo or modified mark.

#include "annotation/records/RecordFields.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/undo/Undo.h"

namespace {

constexpr int kBigFontMajor = 3;
constexpr int kBigFontMinor = 8;

}  // namespace

void CKxTextStyle::SerializeNative(CKxArchive& archive) {
  kxrecord::TableRecordHead(*this, archive);
  SerializeBody(archive, false);
}

void CKxTextStyle::SerializeInternet(CKxArchive& archive) {
  if (archive.IsLoading()) AttachDocument(archive.GetDocument());
  SerializeBody(archive, true);
}

void CKxTextStyle::SerializeBody(CKxArchive& archive, bool internet) {
  if (internet) {
    KxExchangeString(archive, m_styleName);
  } else {
    KxExchangeDrawingString(archive, m_styleName);
  }
  if (archive.IsLoading()) NoteNameChanged();
  KxExchangeString(archive, m_fontFile);
  if (internet) {
    KxExchangeDouble(archive, m_height);
    KxExchangeDouble(archive, m_width);
  } else {
    KxExchange(archive, m_height);
    KxExchange(archive, m_width);
  }
  KxExchange(archive, m_extra);
  if (archive.IsAtLeast(kBigFontMajor, kBigFontMinor)) {
    KxExchangeString(archive, m_bigFontFile);
    KxExchange(archive, m_flag);
  }
  if (archive.IsLoading()) ResolveFont();
}

LONG CKxTextStyle::SaveUndo(CUndo* undo, int mode) {
  const LONG written = CKxFigure::SaveUndo(undo, mode);
  if (written == 0 || mode < static_cast<int>(kUndoModified)) return written;
  undo->WriteString(m_styleName);
  undo->WriteString(m_fontFile);
  undo->WriteDouble(m_height);
  undo->WriteDouble(m_width);
  undo->WriteDword(m_extra);
  undo->WriteString(m_bigFontFile);
  undo->WriteWord(m_flag);
  return written;
}

bool CKxTextStyle::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  CString styleName, fontFile, bigFontFile;
  double height = 0.0, width = 0.0;
  DWORD extra = 0;
  WORD flag = 0;
  if (!undo->ReadString(styleName) || !undo->ReadString(fontFile) || !undo->ReadValue(height) ||
      !undo->ReadValue(width) || !undo->ReadValue(extra) || !undo->ReadString(bigFontFile) || !undo->ReadValue(flag)) {
    return CUndo::ReadNotSupported();
  }
  SetStyleNameValue(styleName);
  m_fontFile = fontFile;
  m_height = height;
  m_width = width;
  m_extra = extra;
  m_bigFontFile = bigFontFile;
  m_flag = flag;
  Update();
  return true;
}
