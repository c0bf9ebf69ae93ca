// The block's three records: native (.qnb and stream images), internet
// (.qnw) and undo, and its copy: its own fields from its field table, then
// the entities.
// Each version gate is applied alike when writing and reading, so a block
// written at any version reads back in step; readers store without undo or
// modified mark.

#include "annotation/blocks/Block.h"
#include "core/archive/Archive.h"
#include "core/object/ObList.h"
#include "core/undo/Undo.h"
#include "document/tables/TableRecordMembers.h"

template class KxTableRecord<CKxBlock>;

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
      KxText<CKxBlock>("Name", &CKxBlock::m_name).DrawingString(),
      KxField("OriginX", &CKxBlock::m_origin, &KxPoint3d::x).RawNative(),
      KxField("OriginY", &CKxBlock::m_origin, &KxPoint3d::y).RawNative(),
      KxField("OriginZ", &CKxBlock::m_origin, &KxPoint3d::z).RawNative().NativeFrom(2, 0),
      KxField("AttributeFlag", &CKxBlock::m_attributeFlag).NotInUndo(),
      KxHook("AttributeFlagUndo", kAttributeFlagUndo).NotNative().NotInternet(),
      KxField("XrefFlag", &CKxBlock::m_xrefFlag).NativeFrom(2, 6).InternetFrom(3, 1),
      KxText("XrefPath", &CKxBlock::m_xrefPath).NativeFrom(2, 6).InternetFrom(3, 1),
  };
  static constexpr auto kTable = KxFieldTable<CKxBlock>::Of<kFields>();
  return kTable;
}

void CKxBlock::BeforeRecordWritten() { RecomputeAttributeFlag(); }

void CKxBlock::SerializeAfterFields(CKxArchive& archive, KxRecordForm form) {
  const bool loading = archive.IsLoading();
  if (loading && form == KxRecordForm::kInternet) m_entities->SetDocument(archive.GetDocument());
  // Below the xref flag's gate the reader sees an ordinary block and expects
  // its entities, so an xref block written there carries them.
  if (StoredFields().Field("XrefFlag").GateOf(form).CarriedAt(archive) && IsXref()) return;
  if (form == KxRecordForm::kInternet) {
    m_entities->SerializeInternet(archive);
    return;
  }
  if (loading) m_entities->SetDocument(archive.GetDocument());
  m_entities->SerializeNative(archive);
}

void CKxBlock::AfterRecordRead(KxRecordForm /*form*/) {
  StripLeadingStar();
  RecomputeAttributeFlag();
}
