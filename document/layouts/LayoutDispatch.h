#pragma once

// Objects behind the interface pointers clients hand to the layout members.

#include "platform/com/Dispatch.h"

class CKxObject;

// The drawing object behind object: through its kxObject objectptr (checked
// against the live objects) or as a built-in IDispatch; null otherwise.
CKxObject* KxLayoutObjectFromDispatch(IDispatch* object);
