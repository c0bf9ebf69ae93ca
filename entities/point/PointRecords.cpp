// The point's stored fields, from which its shared figure base writes the
// native (.qnb and stream images), internet (.qnw) and undo records; no
// field of the point depends on the version.

#include "entities/common/TableFigureMembers.h"
#include "entities/point/Point.h"

const KxFieldTable<CKxPoint>& CKxPoint::StoredFields() {
  static constexpr KxStoredField<CKxPoint> kFields[] = {
      KxField("PositionX", &CKxPoint::m_position, &KxPoint3d::x),
      KxField("PositionY", &CKxPoint::m_position, &KxPoint3d::y),
      KxField("PositionZ", &CKxPoint::m_position, &KxPoint3d::z),
  };
  static constexpr auto kTable = KxFieldTable<CKxPoint>::Of<kFields>();
  return kTable;
}

template class KxTableFigure<CKxPoint>;
