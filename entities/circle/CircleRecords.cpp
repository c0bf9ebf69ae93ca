// The circle's stored fields, from which its shared figure base writes its
// three records: the arc's without its two angles.

#include "entities/circle/Circle.h"
#include "entities/common/TableFigureMembers.h"

const KxFieldTable<CKxCircle>& CKxCircle::StoredFields() {
  static constexpr auto kFields = RoundFields();
  static constexpr auto kTable = KxFieldTable<CKxCircle>::Of<kFields>();
  return kTable;
}

template class KxTableFigure<CKxCircle>;
