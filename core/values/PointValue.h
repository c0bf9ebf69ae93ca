#pragma once

// Ckxxyz: a point carried between clients and the object model, with a flag
// that says whether it holds a value (KxConstXYZFlag: 0 invalid, 1 valid).

#include "core/geometry/Point3d.h"
#include "core/values/ValueObject.h"
#include "typelib/generated/values.h"

class Ckxxyz : public KxValueObject<Ckxxyz, kxxyz> {
 public:
  // A new point (0, 0, 0), Flag 1, with one reference for the caller.
  static Ckxxyz* Create();
  static Ckxxyz* Create(double x, double y, double z);

  HRESULT get_Value(VARIANT* Value) override;
  HRESULT put_Value(VARIANT Value) override;
  HRESULT get_Flag(LONG* Flag) override;
  HRESULT put_Flag(LONG Flag) override;
  HRESULT get_x(double* x) override;
  HRESULT put_x(double x) override;
  HRESULT get_y(double* y) override;
  HRESULT put_y(double y) override;
  HRESULT get_z(double* z) override;
  HRESULT put_z(double z) override;
  // Nothing for null; E_INVALIDARG for a matrix that is not this module's.
  HRESULT Transformby(IDispatch* mat) override;
  HRESULT SetValueEx(double x, double y, double z) override;

  KxPoint3d Point() const { return m_point; }
  LONG Flag() const { return m_flag; }

 protected:
  Ckxxyz() = default;
  ~Ckxxyz() override = default;

 private:
  KxPoint3d m_point;
  LONG m_flag = 1;
};
