#include "core/color/DefaultPalette.h"
#include "core/color/EntityColor.h"

namespace {

// The palette every colour lookup of the module goes through. One thread only.
KxPaletteRef& CurrentPaletteSlot() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static KxPaletteRef& current = *new KxPaletteRef(KxPaletteRef::Share(&KxModuleDefaultPalette()));
  return current;
}

}  // namespace

void kxCmEntityColor::SetCurrentPalette(KxPalette* palette) {
  KxPaletteRef& current = CurrentPaletteSlot();
  if (palette == nullptr) palette = &KxModuleDefaultPalette();
  if (current.get() != palette) current = KxPaletteRef::Share(palette);
}

KxPalette& kxCmEntityColor::GetCurrentPalette() { return *CurrentPaletteSlot().get(); }

void kxCmEntityColor::MakePaletteCurrent() const {
  if (m_palette) SetCurrentPalette(m_palette.get());
}
