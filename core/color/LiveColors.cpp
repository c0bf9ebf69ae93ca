#include "core/color/EntityColor.h"
#include "platform/win32/FlatHashMap.h"

namespace {

// The live colours of this module, by their kxColor address: a pointer a
// client hands in is compared against these, never followed on trust.
quarn::FlatHashSet<const kxColor*>& LiveColors() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static quarn::FlatHashSet<const kxColor*>& live = *new quarn::FlatHashSet<const kxColor*>;
  return live;
}

}  // namespace

void kxCmEntityColor::EnterLiveColors() { LiveColors().Insert(this); }

void kxCmEntityColor::LeaveLiveColors() { LiveColors().Erase(this); }

kxCmEntityColor* kxCmEntityColor::FromInterface(IUnknown* candidate) {
  if (candidate == nullptr) return nullptr;
  kxColor* asked = nullptr;
  if (FAILED(candidate->QueryInterface(IID_kxColor, reinterpret_cast<void**>(&asked))) || asked == nullptr) {
    return nullptr;
  }
  const bool ours = LiveColors().Contains(asked);
  asked->Release();
  return ours ? static_cast<kxCmEntityColor*>(asked) : nullptr;
}
