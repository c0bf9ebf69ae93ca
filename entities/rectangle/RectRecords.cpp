// The rectangle's stored fields, from which its shared figure base writes
// the native (.qnb and stream images), internet (.qnw) and undo records.

#include "entities/common/TableFigureMembers.h"
#include "entities/rectangle/Rect.h"

const KxFieldTable<CKxRect>& CKxRect::StoredFields() {
  // Files before 3.0 carry no rotation. A store for them leaves it out too,
  // so that such a record reads back (the rotation is lost there).
  static constexpr KxStoredField<CKxRect> kFields[] = {
      KxField("InsertionPointX", &CKxRect::m_insertionPoint, &KxPoint3d::x),
      KxField("InsertionPointY", &CKxRect::m_insertionPoint, &KxPoint3d::y),
      KxField("InsertionPointZ", &CKxRect::m_insertionPoint, &KxPoint3d::z),
      KxField("Rotation", &CKxRect::m_rotation).NativeFrom(3, 0),
      KxField("Width", &CKxRect::m_width).Default(1.0),
      KxField("Height", &CKxRect::m_height).Default(1.0),
  };
  static constexpr auto kTable = KxFieldTable<CKxRect>::Of<kFields>();
  return kTable;
}

template class KxTableFigure<CKxRect>;
