#pragma once

// The palette colours are looked up in: 256 entries, each 0x00BBGGRR (red in
// the low byte), entry 0 the background and entry 7 the foreground. The
// control's colour table and the render objects' tables implement it; core
// code only reads entries and holds references. Every palette is an
// automation object answering kxPalette, the interface clients hand palettes
// around by.

#include "core/automation/CountedObject.h"
#include "platform/com/ComRef.h"
#include "platform/win32/Types.h"
#include "typelib/generated/color.h"

inline constexpr int kKxPaletteSize = 256;

// Reference counted like every automation object: the last Release frees it.
class KxPalette : public KxCountedObject<kxPalette> {
 public:
  // The kKxPaletteSize entries, entry 0 first.
  virtual const DWORD* GetEntries() const = 0;

  // The palette of this module behind an interface a client handed in: the
  // candidate is asked for kxPalette, and the answer counts only when it is a
  // live palette of this module. Null for null and for foreign objects; no
  // reference is kept.
  static KxPalette* FromInterface(IUnknown* candidate);

  KxPalette(const KxPalette&) = delete;
  KxPalette& operator=(const KxPalette&) = delete;

 protected:
  KxPalette();
  ~KxPalette() override;
};

// Entry lookup with the table's clamping: an index below 0 reads entry 0, an
// index of 256 or more reads entry 7 (the foreground).
inline DWORD KxPaletteEntry(const KxPalette& palette, int index) {
  if (index < 0) index = 0;
  if (index >= kKxPaletteSize) index = 7;
  return palette.GetEntries()[index];
}

// One counted reference to a palette (or none).
using KxPaletteRef = KxComRef<KxPalette>;

// Every kxPalette member answered with E_NOTIMPL, for palettes that are never
// handed to clients (the module's own fallback table) and for stand-ins.
template <class Base>
class KxPaletteWithoutMembers : public Base {
 public:
  using Base::Base;
  HRESULT get_Item(LONG, BSTR*) override { return E_NOTIMPL; }
  HRESULT put_Item(LONG, BSTR) override { return E_NOTIMPL; }
  HRESULT get__NewEnum(IUnknown**) override { return E_NOTIMPL; }
  HRESULT get_Count(LONG*) override { return E_NOTIMPL; }
  HRESULT KxColorIndexToRGB(SHORT, LONG*) override { return E_NOTIMPL; }
  HRESULT RGBToKxColorIndex(SHORT, SHORT, SHORT, SHORT, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetColorDlg(SHORT, SHORT, BSTR, SHORT*) override { return E_NOTIMPL; }
  HRESULT SetDefault() override { return E_NOTIMPL; }
  HRESULT GetNearestColorId(LONG, LONG*) override { return E_NOTIMPL; }
  HRESULT GetColorDlgEx(SHORT, SHORT, kxColor*, BSTR, kxColor**) override { return E_NOTIMPL; }
};
