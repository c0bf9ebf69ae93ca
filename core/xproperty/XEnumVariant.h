#pragma once

// The enumerator behind the properties' _NewEnum: it walks a private copy of
// a one-dimensional SAFEARRAY of VARIANTs, so the collection may change while
// a client enumerates. A reference-counted COM object; the creator holds the
// first reference.

#include <atomic>
#include <vector>

#include "platform/com/EnumVariant.h"
#include "platform/com/SafeArray.h"

class KxXEnumVariant final : public IEnumVARIANT {
 public:
  // A new enumerator over a copy of items (one reference, the caller's);
  // E_INVALIDARG for an array that is not a one-dimensional VARIANT array.
  static HRESULT Create(SAFEARRAY* items, KxXEnumVariant** out);

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) override;
  HRESULT Skip(ULONG celt) override;
  HRESULT Reset() override;
  HRESULT Clone(IEnumVARIANT** ppEnum) override;

 private:
  KxXEnumVariant() = default;
  ~KxXEnumVariant() = default;

  std::atomic<ULONG> m_references{1};
  std::vector<CVariant> m_items;
  size_t m_next = 0;
};
