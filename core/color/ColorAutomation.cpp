#include "core/color/ColorOwner.h"
#include "core/color/EntityColor.h"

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

HRESULT kxCmEntityColor::get_ColorIndex(SHORT* out) {
  if (out == nullptr) return E_POINTER;
  *out = ColorIndex();
  return S_OK;
}

HRESULT kxCmEntityColor::put_ColorIndex(SHORT value) {
  if (OwnerAllowsChange()) SetColorIndex(value);
  return S_OK;
}

HRESULT kxCmEntityColor::get_Red(SHORT* out) {
  if (out == nullptr) return E_POINTER;
  *out = Red();
  return S_OK;
}

HRESULT kxCmEntityColor::get_Green(SHORT* out) {
  if (out == nullptr) return E_POINTER;
  *out = Green();
  return S_OK;
}

HRESULT kxCmEntityColor::get_Blue(SHORT* out) {
  if (out == nullptr) return E_POINTER;
  *out = Blue();
  return S_OK;
}

// Each component put makes a true colour from the colour's current components
// (an indexed colour's come from its palette entry), the new one modulo 256.
HRESULT kxCmEntityColor::put_Red(SHORT value) {
  if (OwnerAllowsChange()) SetRGB(static_cast<BYTE>(value), Green(), Blue());
  return S_OK;
}

HRESULT kxCmEntityColor::put_Green(SHORT value) {
  if (OwnerAllowsChange()) SetRGB(Red(), static_cast<BYTE>(value), Blue());
  return S_OK;
}

HRESULT kxCmEntityColor::put_Blue(SHORT value) {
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
  // Another implementation of kxColor is not read: its fields are unknown here.
  const kxCmEntityColor* source = FromInterface(colour);
  if (source != nullptr && source != this) *this = *source;
  return S_OK;
}

HRESULT kxCmEntityColor::put_Palette(kxPalette* palette) {
  if (KxPalette* own = KxPalette::FromInterface(palette)) SetPalette(own);
  return S_OK;
}

HRESULT kxCmEntityColor::get_Palette(kxPalette** out) {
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
