// The 3D face's stored fields, from which its shared figure base writes the
// native (.qnb and stream images), internet (.qnw) and undo records.

#include "entities/common/TableFigureMembers.h"
#include "entities/face3d/3DFace.h"

const KxFieldTable<CKx3DFace>& CKx3DFace::StoredFields() {
  // The native record holds raw doubles at every version, whatever the
  // old-floats switch says.
  static constexpr KxStoredField<CKx3DFace> kFields[] = {
      KxField("EdgeFlags", &CKx3DFace::m_edgeFlags),
      KxField("Corner0X", &CKx3DFace::m_corners, 0, &KxPoint3d::x).RawNative(),
      KxField("Corner0Y", &CKx3DFace::m_corners, 0, &KxPoint3d::y).RawNative(),
      KxField("Corner0Z", &CKx3DFace::m_corners, 0, &KxPoint3d::z).RawNative(),
      KxField("Corner1X", &CKx3DFace::m_corners, 1, &KxPoint3d::x).RawNative(),
      KxField("Corner1Y", &CKx3DFace::m_corners, 1, &KxPoint3d::y).RawNative(),
      KxField("Corner1Z", &CKx3DFace::m_corners, 1, &KxPoint3d::z).RawNative(),
      KxField("Corner2X", &CKx3DFace::m_corners, 2, &KxPoint3d::x).RawNative(),
      KxField("Corner2Y", &CKx3DFace::m_corners, 2, &KxPoint3d::y).RawNative(),
      KxField("Corner2Z", &CKx3DFace::m_corners, 2, &KxPoint3d::z).RawNative(),
      KxField("Corner3X", &CKx3DFace::m_corners, 3, &KxPoint3d::x).RawNative(),
      KxField("Corner3Y", &CKx3DFace::m_corners, 3, &KxPoint3d::y).RawNative(),
      KxField("Corner3Z", &CKx3DFace::m_corners, 3, &KxPoint3d::z).RawNative(),
  };
  static constexpr auto kTable = KxFieldTable<CKx3DFace>::Of<kFields>();
  return kTable;
}

template class KxTableFigure<CKx3DFace>;
