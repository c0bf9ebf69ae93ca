// The text's stored fields, from which its shared figure base writes the
// native (.qnb and stream images), internet (.qnw) and undo records.

#include "annotation/text/Text.h"
#include "entities/common/TableFigureMembers.h"

namespace {

// A record never holds a negative height.
double StoredHeight(double height) { return height < 0.0 ? 1.0 : height; }

}  // namespace

const KxFieldTable<CKxText>& CKxText::StoredFields() {
  // Files before 2.0 are flat: the insertion point has no z there. The
  // native width factor is 8 bytes whatever the float rule.
  static constexpr KxStoredField<CKxText> kFields[] = {
      KxField("InsertionX", &CKxText::m_insertion, &KxPoint3d::x),
      KxField("InsertionY", &CKxText::m_insertion, &KxPoint3d::y),
      KxField("InsertionZ", &CKxText::m_insertion, &KxPoint3d::z).NativeFrom(2, 0),
      KxField("Height", &CKxText::m_height).Default(1.0).StoredAs(StoredHeight),
      KxField("Rotation", &CKxText::m_rotation),
      KxText("TextString", &CKxText::m_textString).DrawingString(),
      KxText("StyleName", &CKxText::m_styleName).DrawingString(),
      KxField("HorJustify", &CKxText::m_horJustify).Default(KxTextHorLeft),
      KxField("VerJustify", &CKxText::m_verJustify).Default(KxTextVerBottom),
      KxField("Flag", &CKxText::m_flag).NativeFrom(3, 8).InternetFrom(3, 8),
      KxField("WidthFactor", &CKxText::m_widthFactor).Default(1.0).NativeFrom(3, 8).InternetFrom(3, 8).RawNative(),
      KxField("AlignmentX", &CKxText::m_alignment, &KxPoint3d::x).NativeFrom(3, 8).InternetFrom(3, 8),
      KxField("AlignmentY", &CKxText::m_alignment, &KxPoint3d::y).NativeFrom(3, 8).InternetFrom(3, 8),
      KxField("AlignmentZ", &CKxText::m_alignment, &KxPoint3d::z).NativeFrom(3, 8).InternetFrom(3, 8),
  };
  static constexpr auto kTable = KxFieldTable<CKxText>::Of<kFields>();
  return kTable;
}

// A record read from outside may hold a negative height.
void CKxText::AfterFieldsRead() {
  if (m_height < 0.0) m_height = 1.0;
  MarkExtentsDirty();
}

void CKxText::AfterUndoRead() {
  KxTableFigure::AfterUndoRead();
  UpdateAlignment();
}

template class KxTableFigure<CKxText>;
