/*
 * Reads coordinates from kxxyz arguments, telling a null pointer from an unusable point, and
 * builds new points through one process-wide maker, which must be registered before KxMakeXyz can
 * succeed.
 */
#include "core/section/ClipPoints.h"

namespace {

KxXyzMaker& Maker() {
  static KxXyzMaker maker = nullptr;
  return maker;
}

}  // namespace

KxXyzArgument KxReadXyzArgument(kxxyz* point, KxPoint3d& out) {
  if (point == nullptr) return KxXyzArgument::absent;
  LONG flag = 0;
  if (FAILED(point->get_Flag(&flag)) || flag == 0) return KxXyzArgument::invalid;
  // Read into a local, so a failure at y or z leaves out as the caller set it.
  KxPoint3d value;
  if (FAILED(point->get_x(&value.x)) || FAILED(point->get_y(&value.y)) || FAILED(point->get_z(&value.z))) {
    return KxXyzArgument::invalid;
  }
  out = value;
  return KxXyzArgument::valid;
}

void KxSetXyzMaker(KxXyzMaker maker) { Maker() = maker; }

HRESULT KxMakeXyz(const KxPoint3d& value, kxxyz** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (Maker() == nullptr) return E_NOTIMPL;
  *out = Maker()(value);
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}
