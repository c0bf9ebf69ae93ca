// The 3D face's stored fields, from which its shared figure base writes the
// native (.qnb and stream images), internet (.qnw) and undo records.

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "entities/common/TableFigureMembers.h"
#include "entities/face3d/3DFace.h"

const KxFieldTable<CKx3DFace>& CKx3DFace::StoredFields() {
  // The corners follow the edge flags, corner by corner x, y and z; the
  // native record holds raw doubles at every version, whatever the
  // old-floats switch says.
  static constexpr const char* kCornerNames[] = {"Corner0X", "Corner0Y", "Corner0Z", "Corner1X",
                                                 "Corner1Y", "Corner1Z", "Corner2X", "Corner2Y",
                                                 "Corner2Z", "Corner3X", "Corner3Y", "Corner3Z"};
  static constexpr double KxPoint3d::*kAxes[] = {&KxPoint3d::x, &KxPoint3d::y, &KxPoint3d::z};
  constexpr auto corners = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array{KxField(kCornerNames[I], &CKx3DFace::m_corners, I / 3, kAxes[I % 3]).RawNative()...};
  };
  static constexpr auto kFields = KxJoinedFields(std::array{KxField("EdgeFlags", &CKx3DFace::m_edgeFlags)},
                                                 corners(std::make_index_sequence<std::size(kCornerNames)>{}));
  static constexpr auto kTable = KxFieldTable<CKx3DFace>::Of<kFields>();
  return kTable;
}

template class KxTableFigure<CKx3DFace>;
