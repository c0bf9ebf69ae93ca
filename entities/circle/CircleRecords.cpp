// The circle's stored fields, from which its shared figure base writes its
// three records: the arc's without its two angles.

#include "entities/circle/Circle.h"
#include "entities/common/TableFigureMembers.h"

const KxFieldTable<CKxCircle>& CKxCircle::StoredFields() {
  // Files before 2.0 are flat: the centre has no z there, in either direction.
  static constexpr KxStoredField<CKxCircle> kFields[] = {
      KxField<CKxCircle>("CenterX", &CKxCircle::m_center, &KxPoint3d::x),
      KxField<CKxCircle>("CenterY", &CKxCircle::m_center, &KxPoint3d::y),
      KxField<CKxCircle>("CenterZ", &CKxCircle::m_center, &KxPoint3d::z).NativeFrom(2, 0),
      KxField<CKxCircle>("Radius", &CKxCircle::m_radius),
  };
  static constexpr auto kTable = KxFieldTable<CKxCircle>::Of<kFields>();
  return kTable;
}

template class KxTableFigure<CKxCircle>;
