#include <unordered_set>

#include "core/color/EntityColor.h"

namespace {

// The live colours of this module, by their kxColor address: a pointer a
// client hands in is compared against these, never followed on trust.
std::unordered_set<const kxColor*>& LiveColors() {
  static std::unordered_set<const kxColor*> live;
  return live;
}

}  // namespace

void kxCmEntityColor::EnterLiveColors() { LiveColors().insert(this); }

void kxCmEntityColor::LeaveLiveColors() { LiveColors().erase(this); }

kxCmEntityColor* kxCmEntityColor::FromInterface(IUnknown* candidate) {
  if (candidate == nullptr) return nullptr;
  kxColor* asked = nullptr;
  if (FAILED(candidate->QueryInterface(IID_kxColor, reinterpret_cast<void**>(&asked))) || asked == nullptr) {
    return nullptr;
  }
  const bool ours = LiveColors().count(asked) != 0;
  asked->Release();
  return ours ? static_cast<kxCmEntityColor*>(asked) : nullptr;
}
