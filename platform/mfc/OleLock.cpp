#include "platform/mfc/OleLock.h"

#include <atomic>

namespace {

// Objects are made and released from whatever thread a client calls on.
std::atomic<LONG> g_lockCount{0};

}  // namespace

void AfxOleLockApp() { ++g_lockCount; }

void AfxOleUnlockApp() {
  LONG count = g_lockCount.load();
  while (count > 0 && !g_lockCount.compare_exchange_weak(count, count - 1)) {
  }
}

LONG AfxOleGetLockCount() { return g_lockCount.load(); }

BOOL AfxOleCanExitApp() { return g_lockCount.load() == 0 ? TRUE : FALSE; }
