// kxLight: the automation members of a light and its interface part. No
// setter records undo or marks the drawing modified; a value that does not
// convert changes nothing and still answers S_OK.

#include <array>
#include <string_view>

#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/lights/Light.h"
#include "platform/com/Bstr.h"

namespace {

// A new array of the values; *out is an [out] argument and may hold garbage.
template <std::size_t N>
HRESULT DoublesOut(const std::array<double, N>& values, VARIANT* out) {
  if (!out) return E_POINTER;
  VariantInit(out);
  return DoublesToVariant(*out, values.data(), N, VT_R8) ? S_OK : E_OUTOFMEMORY;
}

template <std::size_t N>
void DoublesIn(const VARIANT& value, std::array<double, N>& target) {
  std::array<double, N> read{};
  if (VariantToDoubles(value, static_cast<int>(N), read.data())) target = read;
}

template <class T>
HRESULT ValueOut(T value, T* out) {
  if (!out) return E_POINTER;
  *out = value;
  return S_OK;
}

}  // namespace

LPUNKNOWN CKxLight::GetInterfaceHook(const void* iid) {
  const IID& wanted = *static_cast<const IID*>(iid);
  if (wanted == IID_IUnknown || wanted == IID_IDispatch || wanted == IID_kxObject || wanted == IID_kxLight)
    return static_cast<kxLight*>(&m_interface);
  return CKxObject::GetInterfaceHook(iid);
}

HRESULT CKxLight::get_objectptr(LONG_PTR* out) { return ValueOut(GetObjectPtr(), out); }

HRESULT CKxLight::get_Name(BSTR* out) const {
  if (!out) return E_POINTER;
  *out = GetName().AllocSysString();
  return S_OK;
}

HRESULT CKxLight::put_Name(BSTR name) {
  // A name with no ANSI form leaves the old one.
  SetName(CString(std::u16string_view(name ? name : u"", SysStringLen(name))));
  return S_OK;
}

HRESULT CKxLight::get_EnableLight(short* out) const { return ValueOut(static_cast<short>(m_enabled), out); }

HRESULT CKxLight::put_EnableLight(short enable) {
  SetEnabled(enable != 0);
  return S_OK;
}

HRESULT CKxLight::get_Position(VARIANT* out) const { return DoublesOut(m_position, out); }
HRESULT CKxLight::get_Ambient(VARIANT* out) const { return DoublesOut(m_ambient, out); }
HRESULT CKxLight::get_Diffuse(VARIANT* out) const { return DoublesOut(m_diffuse, out); }
HRESULT CKxLight::get_Specular(VARIANT* out) const { return DoublesOut(m_specular, out); }
HRESULT CKxLight::get_Spotdirection(VARIANT* out) const { return DoublesOut(m_spotTarget, out); }

HRESULT CKxLight::put_Position(VARIANT value) {
  DoublesIn(value, m_position);
  return S_OK;
}
HRESULT CKxLight::put_Ambient(VARIANT value) {
  DoublesIn(value, m_ambient);
  return S_OK;
}
HRESULT CKxLight::put_Diffuse(VARIANT value) {
  DoublesIn(value, m_diffuse);
  return S_OK;
}
HRESULT CKxLight::put_Specular(VARIANT value) {
  DoublesIn(value, m_specular);
  return S_OK;
}
HRESULT CKxLight::put_Spotdirection(VARIANT value) {
  DoublesIn(value, m_spotTarget);
  return S_OK;
}

HRESULT CKxLight::get_Spotexponent(double* out) const { return ValueOut(m_spotExponent, out); }
HRESULT CKxLight::put_Spotexponent(double value) {
  m_spotExponent = value;
  return S_OK;
}
HRESULT CKxLight::get_Spotcutoff(double* out) const { return ValueOut(m_spotCutoff, out); }
HRESULT CKxLight::put_Spotcutoff(double value) {
  m_spotCutoff = value;
  return S_OK;
}

// --- the interface part ------------------------------------------------------

XinterfaceKxLight::XinterfaceKxLight(CKxLight& owner) : KxDispatchPart(owner, IID_kxLight), m_owner(owner) {}

HRESULT XinterfaceKxLight::get_Name(BSTR* name) { return m_owner.get_Name(name); }
HRESULT XinterfaceKxLight::put_Name(BSTR name) { return m_owner.put_Name(name); }
HRESULT XinterfaceKxLight::get_EnableLight(SHORT* enable) { return m_owner.get_EnableLight(enable); }
HRESULT XinterfaceKxLight::put_EnableLight(SHORT enable) { return m_owner.put_EnableLight(enable); }
HRESULT XinterfaceKxLight::get_Position(VARIANT* value) { return m_owner.get_Position(value); }
HRESULT XinterfaceKxLight::put_Position(VARIANT value) { return m_owner.put_Position(value); }
HRESULT XinterfaceKxLight::get_Ambient(VARIANT* value) { return m_owner.get_Ambient(value); }
HRESULT XinterfaceKxLight::put_Ambient(VARIANT value) { return m_owner.put_Ambient(value); }
HRESULT XinterfaceKxLight::get_Diffuse(VARIANT* value) { return m_owner.get_Diffuse(value); }
HRESULT XinterfaceKxLight::put_Diffuse(VARIANT value) { return m_owner.put_Diffuse(value); }
HRESULT XinterfaceKxLight::get_Specular(VARIANT* value) { return m_owner.get_Specular(value); }
HRESULT XinterfaceKxLight::put_Specular(VARIANT value) { return m_owner.put_Specular(value); }
HRESULT XinterfaceKxLight::get_Spotdirection(VARIANT* value) { return m_owner.get_Spotdirection(value); }
HRESULT XinterfaceKxLight::put_Spotdirection(VARIANT value) { return m_owner.put_Spotdirection(value); }
HRESULT XinterfaceKxLight::get_Spotexponent(double* value) { return m_owner.get_Spotexponent(value); }
HRESULT XinterfaceKxLight::put_Spotexponent(double value) { return m_owner.put_Spotexponent(value); }
HRESULT XinterfaceKxLight::get_Spotcutoff(double* value) { return m_owner.get_Spotcutoff(value); }
HRESULT XinterfaceKxLight::put_Spotcutoff(double value) { return m_owner.put_Spotcutoff(value); }
