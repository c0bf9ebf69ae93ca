#include "core/object/ObjectFactory.h"

#include <array>
#include <atomic>

namespace {

// Read once per record of every list: a lookup takes no lock. A factory is
// registered before the objects of its code are read, and a pointer is
// published whole.
using FactoryTable = std::array<std::atomic<KxObjectFactory>, kKxLastTypeCode + 1>;

// Constant-initialised, so that it is ready for the registrations made while
// statics are set up, and never destroyed: objects that live in statics of
// their own may still reach it while the program exits.
constinit FactoryTable g_factories{};

bool IsTypeCode(DWORD code) { return code >= kKxFirstTypeCode && code <= kKxLastTypeCode; }

}  // namespace

void KxRegisterObjectFactory(DWORD code, KxObjectFactory factory) {
  if (!IsTypeCode(code)) return;
  g_factories[code].store(factory, std::memory_order_release);
}

KxObjectFactory KxFindObjectFactory(DWORD code) {
  if (!IsTypeCode(code)) return nullptr;
  return g_factories[code].load(std::memory_order_acquire);
}
