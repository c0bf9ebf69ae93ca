// The text style's three records: native (.qnb and stream images), internet
// (.qnw) and undo, and its copy, all from its field table. Readers store
// the fields without undo or modified mark.

#include "annotation/textstyles/TextStyle.h"
#include "document/tables/TableRecordMembers.h"

template class KxTableRecord<CKxTextStyle>;

const KxFieldTable<CKxTextStyle>& CKxTextStyle::StoredFields() {
  static constexpr KxStoredField<CKxTextStyle> kFields[] = {
      KxText<CKxTextStyle>("StyleName", &CKxTextStyle::m_name).DrawingString(),
      KxText("FontFile", &CKxTextStyle::m_fontFile),
      KxField("Height", &CKxTextStyle::m_height).RawNative(),
      KxField("Width", &CKxTextStyle::m_width).RawNative(),
      KxField("Extra", &CKxTextStyle::m_extra),
      KxText("BigFontFile", &CKxTextStyle::m_bigFontFile).NativeFrom(3, 8).InternetFrom(3, 8),
      KxField("Flag", &CKxTextStyle::m_flag).NativeFrom(3, 8).InternetFrom(3, 8),
  };
  static constexpr auto kTable = KxFieldTable<CKxTextStyle>::Of<kFields>();
  return kTable;
}

void CKxTextStyle::AfterRecordRead(KxRecordForm /*form*/) { ResolveFontLater(KxPendingStyleFont::kNames); }

void CKxTextStyle::AfterUndoRead() { Update(); }

void CKxTextStyle::AfterCopy(CKxTextStyle& clone) const {
  clone.m_charSet = m_charSet;
  clone.ResolveFont();
}
