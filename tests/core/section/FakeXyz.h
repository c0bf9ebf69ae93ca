/*
 * Holds a point and a flag behind the interface, counts its references and deletes itself at the
 * last release. Only the coordinates, the flag and SetValueEx work; the remaining calls answer
 * E_NOTIMPL. Objects come from new or from Make, which the scoped maker registers so that clips
 * can create their result points.
 */
#pragma once
// A kxxyz of the tests' own: the section clips read their point arguments
// through the interface, and make their points through the registered maker.

#include "core/section/ClipPoints.h"

namespace quarn::test {

class FakeXyz final : public kxxyz {
 public:
  // The flag is 1 unless given; the clip tests pass 0 for a point that is to be skipped.
  FakeXyz(double px, double py, double pz, LONG f = 1) : x(px), y(py), z(pz), flag(f) {}

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_kxxyz) {
      *object = this;
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++refs; }
  ULONG Release() override {
    // Copied first, because refs is gone once the object has deleted itself.
    const ULONG left = --refs;
    if (left == 0) delete this;
    return left;
  }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
  HRESULT get_Value(VARIANT*) override { return E_NOTIMPL; }
  HRESULT put_Value(VARIANT) override { return E_NOTIMPL; }
  HRESULT get_Flag(LONG* out) override {
    *out = flag;
    return S_OK;
  }
  HRESULT put_Flag(LONG value) override {
    flag = value;
    return S_OK;
  }
  HRESULT get_x(double* out) override {
    *out = x;
    return S_OK;
  }
  HRESULT put_x(double value) override {
    x = value;
    return S_OK;
  }
  HRESULT get_y(double* out) override {
    *out = y;
    return S_OK;
  }
  HRESULT put_y(double value) override {
    y = value;
    return S_OK;
  }
  HRESULT get_z(double* out) override {
    *out = z;
    return S_OK;
  }
  HRESULT put_z(double value) override {
    z = value;
    return S_OK;
  }
  HRESULT Transformby(IDispatch*) override { return E_NOTIMPL; }
  HRESULT SetValueEx(double px, double py, double pz) override {
    x = px;
    y = py;
    z = pz;
    return S_OK;
  }

  // The new object carries one reference, which the caller has to release.
  static kxxyz* Make(const KxPoint3d& p) { return new FakeXyz(p.x, p.y, p.z); }

  double x;
  double y;
  double z;
  LONG flag;
  ULONG refs = 1;

 private:
  // Private, so that an object on the stack does not compile and Release stays the way to destroy
  // one.
  ~FakeXyz() = default;
};

// The fake maker for the duration of a test.
class ScopedFakeXyzMaker {
 public:
  ScopedFakeXyzMaker() { KxSetXyzMaker(&FakeXyz::Make); }
  // Sets no maker rather than the previous one, so these scopes must not be nested.
  ~ScopedFakeXyzMaker() { KxSetXyzMaker(nullptr); }
  ScopedFakeXyzMaker(const ScopedFakeXyzMaker&) = delete;
  ScopedFakeXyzMaker& operator=(const ScopedFakeXyzMaker&) = delete;
};

}  // namespace quarn::test
