#include "core/color/EntityColor.h"
#include "platform/com/InterfaceLookup.h"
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
  return KxFindByInterface<kxColor>(candidate, IID_kxColor, [](kxColor* asked) {
    return LiveColors().Contains(asked) ? static_cast<kxCmEntityColor*>(asked) : nullptr;
  });
}
