#pragma once

// The one road from an automation argument to its native object. Only
// objects this module made come back: an interface pointer whose kxObject is
// really the one the resolved object answers, or the built-in IDispatch of a
// live command target. Anything else is null; no number a client hands in is
// followed as an address.

#include "platform/com/Unknown.h"

class CKxObject;

CKxObject* FromDispatch(IUnknown* object);
