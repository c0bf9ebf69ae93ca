// The block's three records: native (.qnb and stream images), internet
// (.qnw) and undo, its own fields from its field table, then the entities.
// Each version gate is applied alike when writing and reading, so a block
// written at any version reads back in step; readers store without undo or
// modified mark.

#include "annotation/blocks/Block.h"
#include "annotation/records/RecordFields.h"
#include "core/archive/Archive.h"
#include "core/undo/Undo.h"

const KxFieldTable<CKxBlock>& CKxBlock::StoredFields() {
  // The undo record holds the attribute flag in 16 bits.
  static constexpr KxHookPart<CKxBlock> kAttributeFlagUndo{
      nullptr, [](CUndo& record, const CKxBlock& block) { record.WriteWord(static_cast<WORD>(block.m_attributeFlag)); },
      [](CUndo& record, CKxBlock& block) {
        WORD flag = 0;
        if (!record.ReadValue(flag)) return false;
        block.m_attributeFlag = flag;
        return true;
      },
      [](CKxBlock&, const CKxBlock&) {},  // the flag's own field copies it
  };
  static constexpr KxStoredField<CKxBlock> kFields[] = {
      KxText("Name", &CKxBlock::m_name).DrawingString(),
      KxField("OriginX", &CKxBlock::m_origin, &KxPoint3d::x).RawNative(),
      KxField("OriginY", &CKxBlock::m_origin, &KxPoint3d::y).RawNative(),
      KxField("OriginZ", &CKxBlock::m_origin, &KxPoint3d::z).RawNative().NativeFrom(2, 0),
      KxField("AttributeFlag", &CKxBlock::m_attributeFlag).NotInUndo(),
      KxHook("AttributeFlagUndo", kAttributeFlagUndo).NotNative().NotInternet(),
      KxField("XrefFlag", &CKxBlock::m_xrefFlag).NativeFrom(2, 6).InternetFrom(3, 1),
      KxText("XrefPath", &CKxBlock::m_xrefPath).NativeFrom(2, 6).InternetFrom(3, 1),
  };
  static constexpr KxFieldTable<CKxBlock> kTable{kFields};
  return kTable;
}

void CKxBlock::SerializeNative(CKxArchive& archive) {
  const bool loading = archive.IsLoading();
  if (!loading) RecomputeAttributeFlag();
  kxrecord::TableRecordHead(*this, archive);
  // Noted before the read, so that a record cut after the name leaves no
  // stale name look-up either.
  if (loading) NoteNameChanged();
  StoredFields().SerializeNative(archive, *this);
  if (loading) StripLeadingStar();
  // Below 2.6 there is no xref flag: the reader sees an ordinary block and
  // expects its entities, so an xref block written there carries them.
  if (!StoredFields().Field("XrefFlag").native.CarriedAt(archive) || !IsXref()) {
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
    NoteNameChanged();
  } else {
    RecomputeAttributeFlag();
  }
  StoredFields().SerializeInternet(archive, *this);
  if (loading) StripLeadingStar();
  if (!StoredFields().Field("XrefFlag").internet.CarriedAt(archive) || !IsXref())
    m_entities->SerializeInternet(archive);
  if (loading) RecomputeAttributeFlag();
}

LONG CKxBlock::SaveUndo(CUndo* undo, int mode) {
  const LONG written = CKxFigure::SaveUndo(undo, mode);
  if (written == 0 || mode < static_cast<int>(kUndoModified)) return written;
  StoredFields().WriteUndo(*undo, *this);
  return written;
}

bool CKxBlock::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  if (!StoredFields().ReadUndoWhole(*undo, *this, *KxMakeObject<CKxBlock>())) return CUndo::ReadNotSupported();
  NoteNameChanged();
  return true;
}
