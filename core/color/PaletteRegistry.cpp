#include "core/color/Palette.h"
#include "platform/com/InterfaceLookup.h"
#include "platform/win32/FlatHashMap.h"

namespace {

// The live palettes of this module, by their kxPalette address: a pointer a
// client hands in is compared against these, never followed on trust.
quarn::FlatHashSet<const kxPalette*>& LivePalettes() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static quarn::FlatHashSet<const kxPalette*>& live = *new quarn::FlatHashSet<const kxPalette*>;
  return live;
}

}  // namespace

KxPalette::KxPalette() { LivePalettes().Insert(this); }

KxPalette::~KxPalette() { LivePalettes().Erase(this); }

KxPalette* KxPalette::FromInterface(IUnknown* candidate) {
  return KxFindByInterface<kxPalette>(candidate, IID_kxPalette, [](kxPalette* asked) {
    return LivePalettes().Contains(asked) ? static_cast<KxPalette*>(asked) : nullptr;
  });
}
