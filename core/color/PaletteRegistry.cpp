#include <unordered_set>

#include "core/color/Palette.h"

namespace {

// The live palettes of this module, by their kxPalette address: a pointer a
// client hands in is compared against these, never followed on trust.
std::unordered_set<const kxPalette*>& LivePalettes() {
  static std::unordered_set<const kxPalette*> live;
  return live;
}

}  // namespace

KxPalette::KxPalette() { LivePalettes().insert(this); }

KxPalette::~KxPalette() { LivePalettes().erase(this); }

KxPalette* KxPalette::FromInterface(IUnknown* candidate) {
  if (candidate == nullptr) return nullptr;
  kxPalette* asked = nullptr;
  if (FAILED(candidate->QueryInterface(IID_kxPalette, reinterpret_cast<void**>(&asked))) || asked == nullptr) {
    return nullptr;
  }
  const bool ours = LivePalettes().count(asked) != 0;
  asked->Release();
  return ours ? static_cast<KxPalette*>(asked) : nullptr;
}
