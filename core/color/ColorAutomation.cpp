#include "core/color/ColorOwner.h"
#include "core/color/ColorTypeInfo.h"
#include "core/color/EntityColor.h"

// --- IUnknown / IDispatch ------------------------------------------------------

HRESULT kxCmEntityColor::QueryInterface(REFIID riid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_kxColor) {
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG kxCmEntityColor::AddRef() { return ++m_refCount; }

ULONG kxCmEntityColor::Release() {
  const ULONG count = --m_refCount;
  if (count == 0) delete this;
  return count;
}

HRESULT kxCmEntityColor::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT kxCmEntityColor::GetTypeInfo(UINT index, LCID /*lcid*/, ITypeInfo** typeInfo) {
  if (typeInfo == nullptr) return E_POINTER;
  *typeInfo = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  ITypeInfo* cached = KxGetColorTypeInfo();
  if (cached == nullptr) return TYPE_E_LIBNOTREGISTERED;
  cached->AddRef();
  *typeInfo = cached;
  return S_OK;
}

HRESULT kxCmEntityColor::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT nameCount, LCID /*lcid*/,
                                       DISPID* dispIds) {
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  ITypeInfo* typeInfo = KxGetColorTypeInfo();
  if (typeInfo == nullptr) return TYPE_E_LIBNOTREGISTERED;
  return DispGetIDsOfNames(typeInfo, names, nameCount, dispIds);
}

HRESULT kxCmEntityColor::Invoke(DISPID dispId, REFIID riid, LCID /*lcid*/, WORD flags, DISPPARAMS* params,
                                VARIANT* result, EXCEPINFO* exception, UINT* argError) {
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  ITypeInfo* typeInfo = KxGetColorTypeInfo();
  if (typeInfo == nullptr) return TYPE_E_LIBNOTREGISTERED;
  return DispInvoke(static_cast<IDispatch*>(this), typeInfo, dispId, flags, params, result, exception, argError);
}

// --- kxColor ---------------------------------------------------------------------

bool kxCmEntityColor::OwnerAllowsChange() {
  if (m_owner == nullptr || !m_owner->HasDocumentAndHandle()) return true;
  return m_owner->AllowColorChange(this);
}

HRESULT kxCmEntityColor::get_StringValue(BSTR* out) {
  if (out == nullptr) return E_POINTER;
  *out = ToString().AllocSysString();
  return S_OK;
}

HRESULT kxCmEntityColor::put_StringValue(BSTR value) {
  if (OwnerAllowsChange()) SetFromString(CString(std::u16string_view(value ? value : u"", SysStringLen(value))));
  return S_OK;
}

HRESULT kxCmEntityColor::get_ColorIndex(short* out) {
  if (out == nullptr) return E_POINTER;
  *out = ColorIndex();
  return S_OK;
}

HRESULT kxCmEntityColor::put_ColorIndex(short value) {
  if (OwnerAllowsChange()) SetColorIndex(value);
  return S_OK;
}

HRESULT kxCmEntityColor::get_Red(short* out) {
  if (out == nullptr) return E_POINTER;
  *out = Red();
  return S_OK;
}

HRESULT kxCmEntityColor::get_Green(short* out) {
  if (out == nullptr) return E_POINTER;
  *out = Green();
  return S_OK;
}

HRESULT kxCmEntityColor::get_Blue(short* out) {
  if (out == nullptr) return E_POINTER;
  *out = Blue();
  return S_OK;
}

// Each component put makes a true colour from the colour's current components
// (an indexed colour's come from its palette entry), the new one modulo 256.
HRESULT kxCmEntityColor::put_Red(short value) {
  if (OwnerAllowsChange()) SetRGB(static_cast<BYTE>(value), Green(), Blue());
  return S_OK;
}

HRESULT kxCmEntityColor::put_Green(short value) {
  if (OwnerAllowsChange()) SetRGB(Red(), static_cast<BYTE>(value), Blue());
  return S_OK;
}

HRESULT kxCmEntityColor::put_Blue(short value) {
  if (OwnerAllowsChange()) SetRGB(Red(), Green(), static_cast<BYTE>(value));
  return S_OK;
}

HRESULT kxCmEntityColor::get_RGB(LONG* out) {
  if (out == nullptr) return E_POINTER;
  *out = static_cast<LONG>(ToColorRef());
  return S_OK;
}

HRESULT kxCmEntityColor::put_RGB(LONG value) {
  if (OwnerAllowsChange()) SetRGB(static_cast<COLORREF>(value));
  return S_OK;
}

HRESULT kxCmEntityColor::get_ByBlock(VARIANT_BOOL* out) {
  if (out == nullptr) return E_POINTER;
  *out = IsByBlock() ? 1 : 0;
  return S_OK;
}

HRESULT kxCmEntityColor::put_ByBlock(VARIANT_BOOL value) {
  if (value != 0 && OwnerAllowsChange()) SetByBlock();
  return S_OK;
}

HRESULT kxCmEntityColor::get_ByLayer(VARIANT_BOOL* out) {
  if (out == nullptr) return E_POINTER;
  *out = IsByLayer() ? 1 : 0;
  return S_OK;
}

HRESULT kxCmEntityColor::put_ByLayer(VARIANT_BOOL value) {
  if (value != 0 && OwnerAllowsChange()) SetByLayer();
  return S_OK;
}

HRESULT kxCmEntityColor::CopyFrom(IDispatch* colour) {
  if (colour == nullptr || !OwnerAllowsChange()) return S_OK;
  void* answered = nullptr;
  if (FAILED(colour->QueryInterface(IID_kxColor, &answered)) || answered == nullptr) return S_OK;
  // Whatever answers kxColor is a colour object, reached through its IDispatch.
  auto* source = static_cast<kxCmEntityColor*>(static_cast<IDispatch*>(answered));
  if (source != this) *this = *source;
  source->Release();
  return S_OK;
}

HRESULT kxCmEntityColor::put_Palette(KxPalette* palette) {
  if (palette != nullptr) SetPalette(palette);
  return S_OK;
}

HRESULT kxCmEntityColor::get_Palette(KxPalette** out) {
  if (out == nullptr) return E_POINTER;
  *out = m_palette.get();
  if (*out) (*out)->AddRef();
  return S_OK;
}

HRESULT kxCmEntityColor::put_ColorValue(LONG value) {
  if (OwnerAllowsChange()) SetColorValue(static_cast<DWORD>(value));
  return S_OK;
}

HRESULT kxCmEntityColor::get_ColorValue(LONG* out) {
  if (out == nullptr) return E_POINTER;
  *out = static_cast<LONG>(m_value);
  return S_OK;
}
