#pragma once

// The registry of the live drawing objects that clients can name. A
// CKxObject enters it under a run-time id of its own when it is first asked
// for its id or its objectptr number, and leaves it when it is destroyed.
// Numbers and pointers that arrive from automation clients are resolved
// through it, never dereferenced on trust.

#include "platform/win32/Types.h"

class CKxObject;

// Enters object and returns its new id: positive and not held by any other
// live object.
LONG KxRegisterLiveObject(CKxObject* object);
void KxUnregisterLiveObject(LONG id);

// The live object carrying id; null for 0 and for ids no live object carries.
CKxObject* KxFindLiveObject(LONG id);
// True when pointer is the address of a live object.
bool KxIsLiveObject(const void* pointer);
