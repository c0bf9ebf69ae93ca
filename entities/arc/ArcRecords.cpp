// The arc's stored fields, from which its shared figure base writes the
// native (.qnb and stream images), internet (.qnw) and undo records.

#include "entities/arc/Arc.h"
#include "entities/common/RoundFrame.h"
#include "entities/common/TableFigureMembers.h"

const KxFieldTable<CKxArc>& CKxArc::StoredFields() {
  // The angles are stored normalised, the arc's own kept as they are; the
  // undo record holds the end angle before the start.
  static constexpr auto kFields =
      KxJoinedFields(RoundFields(), std::array{
                                        KxField<CKxArc>("StartAngle", &CKxArc::m_startAngle).StoredAs(KxNormalized),
                                        KxField<CKxArc>("EndAngle", &CKxArc::m_endAngle).StoredAs(KxNormalized),
                                    });
  static constexpr std::size_t kUndoOrder[] = {0, 1, 2, 3, 5, 4};
  static constexpr auto kTable = KxFieldTable<CKxArc>::Of<kFields, kUndoOrder>();
  return kTable;
}

template class KxTableFigure<CKxArc>;
