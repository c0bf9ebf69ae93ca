// The arc's stored fields, from which its shared figure base writes the
// native (.qnb and stream images), internet (.qnw) and undo records.

#include "entities/arc/Arc.h"
#include "entities/common/RoundFrame.h"
#include "entities/common/TableFigureMembers.h"

const KxFieldTable<CKxArc>& CKxArc::StoredFields() {
  // Files before 2.0 are flat: the centre has no z there, in either
  // direction. The angles are stored normalised, the arc's own kept as they
  // are; the undo record holds the end angle before the start.
  static constexpr KxStoredField<CKxArc> kFields[] = {
      KxField<CKxArc>("CenterX", &CKxArc::m_center, &KxPoint3d::x),
      KxField<CKxArc>("CenterY", &CKxArc::m_center, &KxPoint3d::y),
      KxField<CKxArc>("CenterZ", &CKxArc::m_center, &KxPoint3d::z).NativeFrom(2, 0),
      KxField<CKxArc>("Radius", &CKxArc::m_radius),
      KxField<CKxArc>("StartAngle", &CKxArc::m_startAngle).StoredAs(KxNormalized),
      KxField<CKxArc>("EndAngle", &CKxArc::m_endAngle).StoredAs(KxNormalized),
  };
  static constexpr std::size_t kUndoOrder[] = {0, 1, 2, 3, 5, 4};
  static constexpr auto kTable = KxFieldTable<CKxArc>::Of<kFields, kUndoOrder>();
  return kTable;
}

template class KxTableFigure<CKxArc>;
