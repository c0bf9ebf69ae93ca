#pragma once

// The module lock count: every live automation object holds one lock, and the
// module may be unloaded only while the count is zero.

#include "platform/win32/Types.h"

void AfxOleLockApp();
// Never drops the count below zero.
void AfxOleUnlockApp();
LONG AfxOleGetLockCount();
// TRUE when no lock is held.
BOOL AfxOleCanExitApp();
