#pragma once

// The one road from an automation argument to its native object. Only
// objects this module made come back: an interface pointer whose kxObject is
// really the one the resolved object answers, or the built-in IDispatch of a
// live command target. Anything else is null; no number a client hands in is
// followed as an address.

#include "core/object/ObjectKind.h"
#include "platform/com/InterfaceLookup.h"
#include "platform/com/Unknown.h"

class CKxObject;

CKxObject* FromDispatch(IUnknown* object);

// The object of class T behind a client's object asked for iid first (the
// interface the member declares for it); null when it does not answer or
// resolves to no T.
template <class T>
T* FromDispatchAs(IUnknown* object, REFIID iid) {
  return KxFindByInterface<IUnknown>(object, iid, [](IUnknown* asked) { return KxObjectAs<T>(FromDispatch(asked)); });
}
