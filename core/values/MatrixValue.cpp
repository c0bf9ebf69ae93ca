#include "core/values/MatrixValue.h"

#include <algorithm>

#include "core/geometry/RenderGeometry.h"
#include "core/values/PointValue.h"
#include "core/variant/EnumVariant.h"
#include "core/variant/OlePoint.h"
#include "core/variant/PointVariants.h"
#include "platform/com/SafeArray.h"

namespace {

int Clamped(LONG index) { return static_cast<int>(std::clamp<LONG>(index, 0, 3)); }

}  // namespace

Ckxmatrix* Ckxmatrix::Create() { return new Ckxmatrix; }

Ckxmatrix* Ckxmatrix::Create(const KxMatrix& m) {
  Ckxmatrix* matrix = Create();
  matrix->m_matrix = m;
  return matrix;
}

void Ckxmatrix::Then(const KxMatrix& next) { KxMatrix::Multiply(m_matrix, next, m_matrix); }

HRESULT Ckxmatrix::get_Item(LONG Index0, LONG Index1, double* Item) {
  if (Item == nullptr) return E_POINTER;
  *Item = m_matrix(Clamped(Index0), Clamped(Index1));
  return S_OK;
}

HRESULT Ckxmatrix::put_Item(LONG Index0, LONG Index1, double value) {
  m_matrix(Clamped(Index0), Clamped(Index1)) = value;
  return S_OK;
}

HRESULT Ckxmatrix::get__NewEnum(IUnknown** _NewEnum) {
  return KxGuardedMember([&]() -> HRESULT {
    return KxEnumerate(
        4,
        [&](ULONG r, CVariant& row) {
          return DoublesToVariant(*row.ptr(), &m_matrix.m[4 * r], 4, VT_R8) ? S_OK : E_OUTOFMEMORY;
        },
        _NewEnum);
  });
}

HRESULT Ckxmatrix::Init() {
  KxMatrix::Identity(m_matrix);
  return S_OK;
}

HRESULT Ckxmatrix::RotateX(double angle) { return ThenMade(KxMatrix::RotationX, angle); }

HRESULT Ckxmatrix::RotateY(double angle) { return ThenMade(KxMatrix::RotationY, angle); }

HRESULT Ckxmatrix::RotateZ(double angle) { return ThenMade(KxMatrix::RotationZ, angle); }

HRESULT Ckxmatrix::Translate(double dx, double dy, double dz) { return ThenMade(KxMatrix::Translation, dx, dy, dz); }

HRESULT Ckxmatrix::ScaleMatrix(double x, double y, double z) { return ThenMade(KxMatrix::Scaling, x, y, z); }

HRESULT Ckxmatrix::Mult(IDispatch* mat) {
  if (mat == nullptr) return S_OK;
  const Ckxmatrix* other = FromUnknown(mat);
  if (other == nullptr) return E_INVALIDARG;
  const KxMatrix a = other->m_matrix;  // other may be this matrix
  Then(a);
  return S_OK;
}

HRESULT Ckxmatrix::Inverse() {
  KxMatrix inverse;
  if (KxMatrix::Invert(m_matrix, inverse)) m_matrix = inverse;
  return S_OK;
}

HRESULT Ckxmatrix::get_Rotations(kxxyz** Rotations) {
  return KxGuardedMember([&]() -> HRESULT {
    if (Rotations == nullptr) return E_POINTER;
    double rx = 0, ry = 0, rz = 0;
    KxMatrix::GetRotations(m_matrix, rx, ry, rz);
    *Rotations = Ckxxyz::Create(rx, ry, rz);
    return S_OK;
  });
}

HRESULT Ckxmatrix::ExtrudeMatrix(double x, double y, double z) {
  KxMatrix e;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(KxVector{x, y, z}, e);
  Then(e);
  return S_OK;
}

HRESULT Ckxmatrix::TransformPt(VARIANT point, VARIANT* result) {
  if (result == nullptr) return E_POINTER;
  VariantClear(result);
  const COlePoint given(point);
  KxPoint3d p = given.IsEmpty() ? KxPoint3d{} : given.ToPoint3d();
  KxgeoRenderGeometry::TransformPoint(m_matrix, p, p);
  return PointToVariant(*result, p) ? S_OK : E_OUTOFMEMORY;
}

HRESULT Ckxmatrix::get_MatrixProperties(VARIANT* MatrixProperties) {
  if (MatrixProperties == nullptr) return E_POINTER;
  VariantInit(MatrixProperties);
  double v[10] = {};
  KxVector extrusion;
  KxMatrix::Decompose(m_matrix, v[0], v[1], v[2], v[3], extrusion, v[7], v[8], v[9]);
  v[4] = extrusion.x;
  v[5] = extrusion.y;
  v[6] = extrusion.z;
  return DoublesToVariant(*MatrixProperties, v, 10, VT_R8) ? S_OK : E_OUTOFMEMORY;
}
