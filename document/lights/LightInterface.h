/*
 * Declares the COM faces of a light and of the light collection as two final classes over a shared
 * dispatch base. The overrides take the raw types of the generated interfaces, such as BSTR,
 * VARIANT and out pointers, while the objects' own members work with references and CString, so
 * the bodies have to convert between the two. The classes add no state beyond the reference to
 * their owner.
 */
#pragma once

// The automation interface parts of a light (kxLight) and of the light
// collection (kxLights). Each reaches its object by reference and runs the
// object's own automation member, so late-bound and early-bound clients see
// the same behaviour.

#include "core/automation/DispatchPart.h"
#include "typelib/generated/lights.h"

class CKxLight;
class CKxLights;

class XinterfaceKxLight final : public KxDispatchPart<kxLight> {
 public:
  explicit XinterfaceKxLight(CKxLight& owner);

  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  // Enabled travels as a plain SHORT; CKxLights::ApplyToGL later lights a further light only when
  // its enabled byte is exactly 1.
  HRESULT get_EnableLight(SHORT* enable) override;
  HRESULT put_EnableLight(SHORT enable) override;
  HRESULT get_Position(VARIANT* value) override;
  HRESULT put_Position(VARIANT value) override;
  HRESULT get_Ambient(VARIANT* value) override;
  HRESULT put_Ambient(VARIANT value) override;
  HRESULT get_Diffuse(VARIANT* value) override;
  HRESULT put_Diffuse(VARIANT value) override;
  HRESULT get_Specular(VARIANT* value) override;
  HRESULT put_Specular(VARIANT value) override;
  HRESULT get_Spotdirection(VARIANT* value) override;
  HRESULT put_Spotdirection(VARIANT value) override;
  HRESULT get_Spotexponent(double* value) override;
  HRESULT put_Spotexponent(double value) override;
  HRESULT get_Spotcutoff(double* value) override;
  HRESULT put_Spotcutoff(double value) override;

 private:
  // Bound at construction and never reseated, so the part must not be used once its owner is gone.
  CKxLight& m_owner;
};

class XinterfaceKxLights final : public KxDispatchPart<kxLights> {
 public:
  explicit XinterfaceKxLights(CKxLights& owner);

  HRESULT get_Item(LONG index, kxLight** light) override;
  HRESULT get__NewEnum(IUnknown** enumerator) override;
  HRESULT get_Count(LONG* count) override;
  HRESULT Add(BSTR name, kxLight** light) override;
  HRESULT FindName(BSTR name, kxLight** light) override;
  // A VARIANT_BOOL true is -1, so the collection's bool has to be converted, not just copied, into
  // result.
  HRESULT AddItem(kxLight* light, VARIANT_BOOL* result) override;
  HRESULT ChangeOrder(kxLight* light, SHORT toBack) override;
  HRESULT get_Default(kxLight** light) override;
  HRESULT RemoveItem(VARIANT item, VARIANT_BOOL* result) override;

 private:
  CKxLights& m_owner;
};
