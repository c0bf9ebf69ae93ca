#pragma once

// The default colour table: black background, white foreground, the eight
// basic colours, 240 hue rows and six greys. It is what a new control's table
// holds and what colours are looked up in when no other palette was made
// current.

#include <array>

#include "core/color/Palette.h"

using KxPaletteEntries = std::array<DWORD, kKxPaletteSize>;

// The 256 default entries, 0x00BBGGRR.
const KxPaletteEntries& KxDefaultPaletteEntries();

// A free-standing palette that starts with the default entries and lets them
// be changed; it lives on the heap and frees itself on its last Release.
class CKxDefaultPalette final : public KxPalette {
 public:
  // A new palette holding one reference for the caller.
  static KxPaletteRef Create();

  const DWORD* GetEntries() const override { return m_entries.data(); }

  // Index clamped to 0..255, as the table clamps it.
  void SetEntry(int index, DWORD rgb);
  void SetDefaultColors() { m_entries = KxDefaultPaletteEntries(); }

  // The module's own tables are never handed to clients (the control's and
  // the render objects' tables are): they answer no kxPalette member.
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

 private:
  CKxDefaultPalette() : m_entries(KxDefaultPaletteEntries()) {}
  ~CKxDefaultPalette() override = default;

  KxPaletteEntries m_entries;
};

// The module's own default palette, alive for the whole run; lookups fall back
// to it when nothing else is current.
KxPalette& KxModuleDefaultPalette();
