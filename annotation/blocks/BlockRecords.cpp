// The block's three records: native (.qnb and stream images), internet
// (.qnw) and undo. Each version gate is applied alike when writing and
// reading, so a block written at any version reads back in step; readers
// store without undo or modified mark.

#include "annotation/blocks/Block.h"
#include "annotation/records/RecordFields.h"
#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/undo/Undo.h"

namespace {

constexpr int kInternetXrefVersion = 301;

}  // namespace

void CKxBlock::SerializeNative(CKxArchive& archive) {
  const bool loading = archive.IsLoading();
  if (!loading) RecomputeAttributeFlag();
  kxrecord::TableRecordHead(*this, archive);
  KxExchangeDrawingString(archive, m_name);
  if (loading) {
    NoteNameChanged();
    StripLeadingStar();
  }
  KxExchange(archive, m_origin.x);
  KxExchange(archive, m_origin.y);
  if (archive.IsAtLeast(2, 0)) KxExchange(archive, m_origin.z);
  KxExchange(archive, m_attributeFlag);
  // Below 2.6 there is no xref flag: the reader sees an ordinary block and
  // expects its entities, so an xref block written there carries them.
  const bool hasXrefFields = archive.IsAtLeast(2, 6);
  if (hasXrefFields) {
    KxExchange(archive, m_xrefFlag);
    KxExchangeString(archive, m_xrefPath);
  }
  if (!hasXrefFields || !IsXref()) {
    if (loading) m_entities->SetDocument(archive.GetDocument());
    m_entities->SerializeNative(archive);
  }
  if (loading) RecomputeAttributeFlag();
}

void CKxBlock::SerializeInternet(CKxArchive& archive) {
  const bool loading = archive.IsLoading();
  if (loading) {
    AttachDocument(archive.GetDocument());
    m_entities->SetDocument(archive.GetDocument());
  } else {
    RecomputeAttributeFlag();
  }
  KxExchangeString(archive, m_name);
  if (loading) {
    NoteNameChanged();
    StripLeadingStar();
  }
  KxExchangeDouble(archive, m_origin.x);
  KxExchangeDouble(archive, m_origin.y);
  KxExchangeDouble(archive, m_origin.z);
  KxExchange(archive, m_attributeFlag);
  const bool hasXrefFields = KxInternetAtLeast(archive, kInternetXrefVersion);
  if (hasXrefFields) {
    KxExchange(archive, m_xrefFlag);
    KxExchangeString(archive, m_xrefPath);
  }
  if (!hasXrefFields || !IsXref()) m_entities->SerializeInternet(archive);
  if (loading) RecomputeAttributeFlag();
}

LONG CKxBlock::SaveUndo(CUndo* undo, int mode) {
  const LONG written = CKxFigure::SaveUndo(undo, mode);
  if (written == 0 || mode < static_cast<int>(kUndoModified)) return written;
  undo->WriteString(m_name);
  undo->WriteDouble(m_origin.x);
  undo->WriteDouble(m_origin.y);
  undo->WriteDouble(m_origin.z);
  undo->WriteWord(static_cast<WORD>(m_attributeFlag));
  undo->WriteDword(m_xrefFlag);
  undo->WriteString(m_xrefPath);
  return written;
}

bool CKxBlock::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  CString name, xrefPath;
  KxPoint3d origin;
  WORD attributeFlag = 0;
  DWORD xrefFlag = 0;
  if (!undo->ReadString(name) || !undo->ReadValue(origin.x) || !undo->ReadValue(origin.y) ||
      !undo->ReadValue(origin.z) || !undo->ReadValue(attributeFlag) || !undo->ReadValue(xrefFlag) ||
      !undo->ReadString(xrefPath)) {
    return CUndo::ReadNotSupported();
  }
  SetNameValue(name);
  m_origin = origin;
  m_attributeFlag = attributeFlag;
  m_xrefFlag = xrefFlag;
  m_xrefPath = xrefPath;
  return true;
}
