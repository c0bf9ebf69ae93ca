#include "core/color/ColorOwner.h"
#include "core/color/EntityColor.h"
#include "typelib/runtime/MemberCall.h"

// --- kxColor ---------------------------------------------------------------------

bool kxCmEntityColor::OwnerAllowsChange() {
  if (m_owner == nullptr || !m_owner->HasDocumentAndHandle()) return true;
  return m_owner->AllowColorChange(this);
}

// The interface's conversions (null result pointer, bool as 1 or 0, nothing
// thrown across) are the generated parts' own.
template <class Change>
HRESULT kxCmEntityColor::ChangeIfAllowed(Change&& change) {
  return KxCallMember([&] {
    if (OwnerAllowsChange()) change();
  });
}

HRESULT kxCmEntityColor::get_StringValue(BSTR* out) {
  return KxCallForResult(out, [&] { return ToString(); });
}

HRESULT kxCmEntityColor::put_StringValue(BSTR value) {
  return ChangeIfAllowed([&] { SetFromString(KxBstrArgument(value)); });
}

HRESULT kxCmEntityColor::get_ColorIndex(SHORT* out) {
  return KxCallForResult(out, [&] { return ColorIndex(); });
}

HRESULT kxCmEntityColor::put_ColorIndex(SHORT value) {
  return ChangeIfAllowed([&] { SetColorIndex(value); });
}

HRESULT kxCmEntityColor::get_Red(SHORT* out) {
  return KxCallForResult(out, [&] { return Red(); });
}

HRESULT kxCmEntityColor::get_Green(SHORT* out) {
  return KxCallForResult(out, [&] { return Green(); });
}

HRESULT kxCmEntityColor::get_Blue(SHORT* out) {
  return KxCallForResult(out, [&] { return Blue(); });
}

// Each component put makes a true colour from the colour's current components
// (an indexed colour's come from its palette entry), the new one modulo 256.
HRESULT kxCmEntityColor::put_Red(SHORT value) {
  return ChangeIfAllowed([&] { SetRGB(static_cast<BYTE>(value), Green(), Blue()); });
}

HRESULT kxCmEntityColor::put_Green(SHORT value) {
  return ChangeIfAllowed([&] { SetRGB(Red(), static_cast<BYTE>(value), Blue()); });
}

HRESULT kxCmEntityColor::put_Blue(SHORT value) {
  return ChangeIfAllowed([&] { SetRGB(Red(), Green(), static_cast<BYTE>(value)); });
}

HRESULT kxCmEntityColor::get_RGB(LONG* out) {
  return KxCallForResult(out, [&] { return ToColorRef(); });
}

HRESULT kxCmEntityColor::put_RGB(LONG value) {
  return ChangeIfAllowed([&] { SetRGB(static_cast<COLORREF>(value)); });
}

HRESULT kxCmEntityColor::get_ByBlock(VARIANT_BOOL* out) {
  return KxCallForResult(out, [&] { return IsByBlock(); });
}

// False asks nothing and changes nothing.
HRESULT kxCmEntityColor::put_ByBlock(VARIANT_BOOL value) {
  return value == 0 ? S_OK : ChangeIfAllowed([&] { SetByBlock(); });
}

HRESULT kxCmEntityColor::get_ByLayer(VARIANT_BOOL* out) {
  return KxCallForResult(out, [&] { return IsByLayer(); });
}

HRESULT kxCmEntityColor::put_ByLayer(VARIANT_BOOL value) {
  return value == 0 ? S_OK : ChangeIfAllowed([&] { SetByLayer(); });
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
  return ChangeIfAllowed([&] { SetColorValue(static_cast<DWORD>(value)); });
}

HRESULT kxCmEntityColor::get_ColorValue(LONG* out) {
  return KxCallForResult(out, [&] { return m_value; });
}
