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
// be changed; it lives on the heap and frees itself on its last Release. It is
// never handed to clients (the control's and the render objects' tables are),
// so it answers no kxPalette member.
class CKxDefaultPalette final : public KxPaletteWithoutMembers<KxPalette> {
 public:
  // A new palette holding one reference for the caller.
  static KxPaletteRef Create();

  const DWORD* GetEntries() const override { return m_entries.data(); }

  // Index clamped to 0..255, as the table clamps it.
  void SetEntry(int index, DWORD rgb);
  void SetDefaultColors() { m_entries = KxDefaultPaletteEntries(); }

 private:
  CKxDefaultPalette() : m_entries(KxDefaultPaletteEntries()) {}
  ~CKxDefaultPalette() override = default;

  KxPaletteEntries m_entries;
};

// The module's own default palette, alive for the whole run; lookups fall back
// to it when nothing else is current.
KxPalette& KxModuleDefaultPalette();
