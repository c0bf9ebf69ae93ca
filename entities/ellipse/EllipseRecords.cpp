// The ellipse's stored fields, from which its shared figure base writes the
// native (.qnb and stream images), internet (.qnw) and undo records, and
// what a read record leaves to redo.

#include <cstddef>

#include "core/geometry/Constants.h"
#include "core/geometry/Tolerance.h"
#include "entities/common/RoundFrame.h"
#include "entities/common/TableFigureMembers.h"
#include "entities/ellipse/Ellipse.h"

namespace {

// Start and end angles this close stand for the whole ellipse in a record.
constexpr double kNativeFullTolerance = 1e-7;
constexpr double kInternetFullTolerance = 5e-4;

enum Field : std::size_t { kStart = 6, kEnd = 7 };

// The whole ellipse as a store writes it: the native record puts the end a
// turn past the start, the internet record gives 0 and a turn.
void StoreWholeTurn(KxFieldTable<CKxEllipse>::StoredValues& values, KxRecordForm form) {
  if (form == KxRecordForm::kNative) {
    if (KxIsEqual(values[kStart], values[kEnd], kNativeFullTolerance)) values[kEnd] += KX_2PI;
  } else if (KxIsEqual(values[kStart], values[kEnd], kInternetFullTolerance)) {
    values[kStart] = 0.0;
    values[kEnd] = KX_2PI;
  }
}

}  // namespace

const KxFieldTable<CKxEllipse>& CKxEllipse::StoredFields() {
  // The angles are stored normalised, the ellipse's own kept as they are.
  static constexpr auto kFields = KxJoinedFields(
      CentreFields(),
      std::array{
          KxField("MajorAngle", &CKxEllipse::m_majorAngle).StoredAs(KxNormalized),
          KxField("MajorLength", &CKxEllipse::m_majorLength).Default(kDefaultMajorLength),
          KxField("MinorLength", &CKxEllipse::m_minorLength).Default(kDefaultMinorLength),
          KxField<CKxEllipse>("StartAngle", &CKxEllipse::m_startAngle).StoredAs(KxNormalized),
          KxField<CKxEllipse>("EndAngle", &CKxEllipse::m_endAngle).StoredAs(KxNormalized).Default(6.2831853071796),
      });
  static constexpr auto kTable = KxFieldTable<CKxEllipse>::Of<kFields>(StoreWholeTurn);
  return kTable;
}

template class KxTableFigure<CKxEllipse>;

void CKxEllipse::AfterRecordRead(bool internet) {
  if (!internet) {
    if (KxIsEqual(m_startAngle, m_endAngle, kNativeFullTolerance)) m_endAngle += KX_2PI;
  } else if (KxIsEqual(m_startAngle, m_endAngle, kInternetFullTolerance)) {
    m_startAngle = 0.0;
    m_endAngle = KX_2PI;
  }
  NormalizeAxes();
  MarkExtentsDirty();
}
