#pragma once

// The IEnumVARIANT behind every _NewEnum of the object model. It enumerates a
// private copy of the collection's array, so the collection may change while
// a client walks it.

#include <functional>
#include <vector>

#include "core/automation/SelfCounted.h"
#include "platform/com/EnumVariant.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"

class CEnumVariant final : public KxSelfCounted<IEnumVARIANT, KxAnswersOne<IID_IEnumVARIANT>, 0> {
 public:
  // *enumerator := null first; a new enumerator over a copy of the first
  // count elements of the one-dimensional VARIANT array (E_INVALIDARG for
  // any other), with no reference yet: the
  // caller asks it for an interface, which adds the first. The caller keeps
  // its own array. count is bounded by the array's own length.
  static HRESULT Create(SAFEARRAY* array, ULONG count, CEnumVariant** enumerator);

  HRESULT Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) override;
  HRESULT Skip(ULONG celt) override;
  HRESULT Reset() override;
  HRESULT Clone(IEnumVARIANT** ppEnum) override;

 private:
  CEnumVariant() = default;
  ~CEnumVariant() override;

  ULONG m_count = 0;
  LONG m_lowerBound = 0;
  LONG m_current = 0;
  SAFEARRAY* m_array = nullptr;  // owned
};

// Every _NewEnum: count items, item i written by fill into an empty VARIANT
// (left empty, the element stays empty); a failing fill ends the walk with its
// HRESULT. *out := null first, then the new enumerator's IUnknown.
HRESULT KxEnumerate(ULONG count, const std::function<HRESULT(ULONG index, CVariant& item)>& fill, IUnknown** out);

// The _NewEnum of a collection of the model: each object as its interface
// iid (VT_DISPATCH, a reference of the enumerator's own), in order.
template <class Object>
HRESULT KxEnumerateObjects(const std::vector<Object*>& objects, REFIID iid, IUnknown** out) {
  return KxEnumerate(
      static_cast<ULONG>(objects.size()),
      [&](ULONG i, CVariant& item) {
        VARIANT& element = *item.ptr();
        element.vt = VT_DISPATCH;
        element.pdispVal = nullptr;
        return objects[i]->ExternalQueryInterface(iid, reinterpret_cast<void**>(&element.pdispVal));
      },
      out);
}
