#pragma once

// Ckxmatrix: a 4x4 transformation handed between clients and the object
// model. Every builder member composes after the matrix's present transform
// (M := R * M), so a sequence of calls applies in the order it was made.

#include <type_traits>

#include "core/geometry/Matrix.h"
#include "core/values/ValueObject.h"
#include "typelib/generated/values.h"

class Ckxmatrix : public KxValueObject<Ckxmatrix, kxmatrix> {
 public:
  // A new identity matrix with one reference for the caller.
  static Ckxmatrix* Create();
  static Ckxmatrix* Create(const KxMatrix& m);

  // Indices are clamped to 0..3.
  HRESULT get_Item(LONG Index0, LONG Index1, double* Item) override;
  HRESULT put_Item(LONG Index0, LONG Index1, double value) override;
  // The four rows, each a four-element R8 array.
  HRESULT get__NewEnum(IUnknown** _NewEnum) override;
  HRESULT Init() override;
  HRESULT RotateX(double angle) override;
  HRESULT RotateY(double angle) override;
  HRESULT RotateZ(double angle) override;
  HRESULT Translate(double dx, double dy, double dz) override;
  HRESULT ScaleMatrix(double x, double y, double z) override;
  // M := A * M; nothing for null, E_INVALIDARG for a matrix not of this module.
  HRESULT Mult(IDispatch* mat) override;
  // A singular matrix has no inverse and stays as it is.
  HRESULT Inverse() override;
  HRESULT get_Rotations(kxxyz** Rotations) override;
  HRESULT ExtrudeMatrix(double x, double y, double z) override;
  // A VARIANT that is no point counts as the origin.
  HRESULT TransformPt(VARIANT point, VARIANT* result) override;
  HRESULT get_MatrixProperties(VARIANT* MatrixProperties) override;

  const KxMatrix& Matrix() const { return m_matrix; }
  void SetMatrix(const KxMatrix& m) { m_matrix = m; }

 protected:
  Ckxmatrix() = default;
  ~Ckxmatrix() override = default;

 private:
  // M := next * M.
  void Then(const KxMatrix& next);
  // M := made * M, made by one of KxMatrix's builders from the arguments.
  template <class... Args>
  HRESULT ThenMade(void (*make)(std::type_identity_t<Args>..., KxMatrix&), Args... args) {
    KxMatrix made;
    make(args..., made);
    Then(made);
    return S_OK;
  }

  KxMatrix m_matrix;
};
