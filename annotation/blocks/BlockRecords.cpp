// The block's three records: native (.qnb and stream images), internet
// (.qnw) and undo. Each version gate is applied alike when writing and
// reading, so a block written at any version reads back in step; readers
// store without undo or modified mark.

#include "annotation/blocks/Block.h"
#include "annotation/records/RecordFields.h"
#include "core/archive/Archive.h"
#include "core/undo/Undo.h"

namespace {

constexpr int kInternetXrefVersion = 301;

template <class T>
bool ReadRaw(CUndo& undo, T& value) {
  return undo.ReadBytes(&value, sizeof value);
}

}  // namespace

void CKxBlock::SerializeNative(CKxArchive& archive) {
  const bool loading = archive.IsLoading();
  if (!loading) RecomputeAttributeFlag();
  kxrecord::TableRecordHead(*this, archive);
  kxrecord::Text(m_name, archive);
  if (loading) StripLeadingStar();
  kxrecord::RawDouble(m_origin.x, archive);
  kxrecord::RawDouble(m_origin.y, archive);
  if (archive.IsAtLeast(2, 0)) kxrecord::RawDouble(m_origin.z, archive);
  kxrecord::U32(m_attributeFlag, archive);
  // Below 2.6 there is no xref flag: the reader sees an ordinary block and
  // expects its entities, so an xref block written there carries them.
  const bool hasXrefFields = archive.IsAtLeast(2, 6);
  if (hasXrefFields) {
    kxrecord::U32(m_xrefFlag, archive);
    kxrecord::RawString(m_xrefPath, archive);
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
  kxrecord::RawString(m_name, archive);
  if (loading) StripLeadingStar();
  kxrecord::InternetDouble(m_origin.x, archive);
  kxrecord::InternetDouble(m_origin.y, archive);
  kxrecord::InternetDouble(m_origin.z, archive);
  kxrecord::U32(m_attributeFlag, archive);
  const bool hasXrefFields = kxrecord::InternetAtLeast(archive, kInternetXrefVersion);
  if (hasXrefFields) {
    kxrecord::U32(m_xrefFlag, archive);
    kxrecord::RawString(m_xrefPath, archive);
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
  if (!undo->ReadString(name) || !ReadRaw(*undo, origin.x) || !ReadRaw(*undo, origin.y) ||
      !ReadRaw(*undo, origin.z) || !ReadRaw(*undo, attributeFlag) || !ReadRaw(*undo, xrefFlag) ||
      !undo->ReadString(xrefPath)) {
    return CUndo::ReadNotSupported();
  }
  m_name = name;
  m_origin = origin;
  m_attributeFlag = attributeFlag;
  m_xrefFlag = xrefFlag;
  m_xrefPath = xrefPath;
  return true;
}
