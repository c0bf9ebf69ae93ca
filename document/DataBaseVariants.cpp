// The drawing settings in the shapes automation clients use.

#include "core/geometry/Point3d.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/DataBase.h"
#include "platform/com/HResult.h"

// A variant that does not convert keeps the old base point, with no undo record.
void CQUARNDataBase::SetBasePoint(const VARIANT& point) {
  KxPoint3d read{};
  if (!VariantToPoint(point, read)) return;
  SetBasePointValue(KxPoint3d{read.x, read.y, read.z});
}

// A null out gives E_POINTER; a point that cannot be put into the variant gives E_OUTOFMEMORY.
HRESULT CQUARNDataBase::GetBasePoint(VARIANT* out) const {
  if (!out) return E_POINTER;
  const KxPoint3d& base = GetBasePoint();
  return PointToVariant(*out, KxPoint3d{base.x, base.y, base.z}) ? S_OK : E_OUTOFMEMORY;
}
