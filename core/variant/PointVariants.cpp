#include "core/variant/PointVariants.h"

#include <cstring>
#include <limits>
#include <vector>

#include "core/variant/ClientArray.h"
#include "platform/com/SafeArray.h"

namespace {

void AttachArray(VARIANT& out, SAFEARRAY* array, VARTYPE elementType) {
  out.vt = static_cast<VARTYPE>(VT_ARRAY | elementType);
  out.parray = array;
}

}  // namespace

bool DoublesToVariant(VARIANT& out, const void* data, std::size_t count, VARTYPE vt) {
  VariantClear(&out);
  if (vt != VT_R8 && vt != VT_R4 && vt != VT_I2 && vt != VT_I4) return false;
  if (count > std::numeric_limits<ULONG>::max() || (count != 0 && data == nullptr)) return false;
  SAFEARRAY* array = SafeArrayCreateVector(vt, 0, static_cast<ULONG>(count));
  if (array == nullptr) return false;
  if (count != 0) {
    void* target = nullptr;
    if (FAILED(SafeArrayAccessData(array, &target))) {
      SafeArrayDestroy(array);
      return false;
    }
    std::memcpy(target, data, count * KxArrayElementSize(vt));
    SafeArrayUnaccessData(array);
  }
  AttachArray(out, array, vt);
  return true;
}

bool PointToVariant(VARIANT& out, const KxPoint3d& point) {
  const double xyz[3] = {point.x, point.y, point.z};
  return DoublesToVariant(out, xyz, 3, VT_R8);
}

bool PointsToVariant(const KxPoint3d* points, std::size_t count, VARIANT& out) {
  VariantClear(&out);
  if (count == 0) return true;
  if (points == nullptr || count > std::numeric_limits<ULONG>::max()) return false;
  // Dimension 1 counts the points, dimension 2 holds x, y, z.
  const SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(count), 0}, {3, 0}};
  SAFEARRAY* array = SafeArrayCreate(VT_R8, 2, bounds);
  if (array == nullptr) return false;
  void* data = nullptr;
  if (FAILED(SafeArrayAccessData(array, &data))) {
    SafeArrayDestroy(array);
    return false;
  }
  auto* values = static_cast<double*>(data);
  for (std::size_t i = 0; i < count; ++i) {
    values[i] = points[i].x;
    values[i + count] = points[i].y;
    values[i + 2 * count] = points[i].z;
  }
  SafeArrayUnaccessData(array);
  AttachArray(out, array, VT_R8);
  return true;
}

int PointArrayToVariant(const CArray<CKxDoublePoint>& points, VARIANT& out) {
  std::vector<KxPoint3d> plain;
  plain.reserve(static_cast<std::size_t>(points.GetSize()));
  for (INT_PTR i = 0; i < points.GetSize(); ++i) plain.push_back(points[i].ToPoint3d());
  PointsToVariant(plain.data(), plain.size(), out);
  return 0;
}
