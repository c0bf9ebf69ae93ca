// The line's stored fields, from which its shared figure base writes the
// native (.qnb and stream images), internet (.qnw) and undo records.

#include "entities/common/TableFigureMembers.h"
#include "entities/line/Line.h"

const KxFieldTable<CKxLine>& CKxLine::StoredFields() {
  // Files before 2.0 are flat: no z on either point, in either direction.
  static constexpr KxStoredField<CKxLine> kFields[] = {
      KxField("StartX", &CKxLine::m_start, &KxPoint3d::x),
      KxField("StartY", &CKxLine::m_start, &KxPoint3d::y),
      KxField("StartZ", &CKxLine::m_start, &KxPoint3d::z).NativeFrom(2, 0),
      KxField("EndX", &CKxLine::m_end, &KxPoint3d::x),
      KxField("EndY", &CKxLine::m_end, &KxPoint3d::y),
      KxField("EndZ", &CKxLine::m_end, &KxPoint3d::z).NativeFrom(2, 0),
  };
  static constexpr auto kTable = KxFieldTable<CKxLine>::Of<kFields>();
  return kTable;
}

template class KxTableFigure<CKxLine>;
