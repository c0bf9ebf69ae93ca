#pragma once

// The raw forms the table collections' members share (kxLayers,
// kxTextstyles): refusals are results, never HRESULTs.

#include "core/figure/automation/FromDispatch.h"
#include "core/object/Object.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"

// *out := null, then what make() made as the interface iid (null when it
// made nothing). E_POINTER, with nothing made, for a null out.
template <class Interface, class Make>
HRESULT KxAnswerMade(Interface** out, REFIID iid, Make make) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (CKxObject* made = FromDispatch(make())) made->ExternalQueryInterface(iid, reinterpret_cast<void**>(out));
  return S_OK;
}

// member(object) as 1 or 0 in *result; a null object is ignored and leaves
// *result as it was.
template <class Member>
HRESULT KxAnswerDone(IDispatch* object, VARIANT_BOOL* result, Member member) {
  if (!object) return S_OK;
  const bool done = member(object);
  if (result) *result = done ? 1 : 0;
  return S_OK;
}
