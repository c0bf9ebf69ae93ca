#include "core/values/PointValue.h"

#include <new>

#include "core/geometry/RenderGeometry.h"
#include "core/values/MatrixValue.h"
#include "core/variant/OlePoint.h"
#include "core/variant/PointVariants.h"

Ckxxyz* Ckxxyz::Create() { return new Ckxxyz; }

Ckxxyz* Ckxxyz::Create(double x, double y, double z) {
  Ckxxyz* point = Create();
  point->m_point = {x, y, z};
  return point;
}

HRESULT Ckxxyz::get_Value(VARIANT* Value) {
  if (Value == nullptr) return E_POINTER;
  VariantInit(Value);
  if (m_flag == 0) return S_OK;
  return PointToVariant(*Value, m_point) ? S_OK : E_OUTOFMEMORY;
}

HRESULT Ckxxyz::put_Value(VARIANT Value) {
  const COlePoint point(Value);
  if (point.IsEmpty()) {
    m_flag = 0;  // the coordinates stay
    return S_OK;
  }
  m_point = point.ToPoint3d();
  m_flag = 1;
  return S_OK;
}

HRESULT Ckxxyz::get_Flag(LONG* Flag) {
  if (Flag == nullptr) return E_POINTER;
  *Flag = m_flag;
  return S_OK;
}

HRESULT Ckxxyz::put_Flag(LONG Flag) {
  m_flag = Flag;
  return S_OK;
}

namespace {

HRESULT Get(double value, double* out) {
  if (out == nullptr) return E_POINTER;
  *out = value;
  return S_OK;
}

}  // namespace

HRESULT Ckxxyz::get_x(double* x) { return Get(m_point.x, x); }
HRESULT Ckxxyz::get_y(double* y) { return Get(m_point.y, y); }
HRESULT Ckxxyz::get_z(double* z) { return Get(m_point.z, z); }

HRESULT Ckxxyz::put_x(double x) {
  m_point.x = x;
  return S_OK;
}

HRESULT Ckxxyz::put_y(double y) {
  m_point.y = y;
  return S_OK;
}

HRESULT Ckxxyz::put_z(double z) {
  m_point.z = z;
  return S_OK;
}

HRESULT Ckxxyz::Transformby(IDispatch* mat) {
  if (mat == nullptr) return S_OK;
  const Ckxmatrix* matrix = Ckxmatrix::FromUnknown(mat);
  if (matrix == nullptr) return E_INVALIDARG;
  KxgeoRenderGeometry::TransformPoint(matrix->Matrix(), m_point, m_point);
  return S_OK;
}

HRESULT Ckxxyz::SetValueEx(double x, double y, double z) {
  m_point = {x, y, z};
  return S_OK;
}
