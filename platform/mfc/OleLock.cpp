#include "platform/mfc/OleLock.h"

#include <atomic>

#include "platform/mfc/ThreadCount.h"

namespace {

// Objects are made and released from whatever thread a client calls on.
std::atomic<LONG> g_lockCount{0};

}  // namespace

void AfxOleLockApp() { KxCountUp(g_lockCount); }

void AfxOleUnlockApp() { KxCountDownToZero(g_lockCount); }

LONG AfxOleGetLockCount() { return g_lockCount.load(); }

BOOL AfxOleCanExitApp() { return g_lockCount.load() == 0 ? TRUE : FALSE; }
