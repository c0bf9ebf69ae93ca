/*
 * Implements multi-dimensional arrays whose elements may own strings, interface references or
 * variants. Creation makes one block holding a hidden element type, the descriptor and its bounds,
 * plus a separate zeroed block for the data. Element access turns indices into an address, then
 * copies or releases according to the element type, so the array owns what it stores and callers
 * own what they read. The lock count in the descriptor ties it together: while it is above zero,
 * destroying and resizing are refused.
 */
#include "platform/com/SafeArray.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The element type lives in front of the descriptor, where only this file looks.
struct alignas(16) Prefix {
  // The alignment pads this to 16 bytes, so the descriptor starts 16 bytes into its block. Only
  // descriptors made by SafeArrayCreate have this prefix; reading the type of one built elsewhere
  // would read foreign memory.
  VARTYPE vt;
};

// Arrays larger than this are refused rather than attempted.
constexpr std::size_t kMaxDataBytes = std::size_t{1} << 32;

Prefix* PrefixOf(const SAFEARRAY* psa) {
  return reinterpret_cast<Prefix*>(reinterpret_cast<char*>(const_cast<SAFEARRAY*>(psa)) - sizeof(Prefix));
}

VARTYPE ElementType(const SAFEARRAY* psa) { return PrefixOf(psa)->vt; }

SAFEARRAYBOUND* Bounds(SAFEARRAY* psa) {
  // SafeArrayCreate allocates room for cDims bounds from this offset on, so indices 0 to cDims - 1
  // are valid.
  return reinterpret_cast<SAFEARRAYBOUND*>(reinterpret_cast<char*>(psa) + offsetof(SAFEARRAY, rgsabound));
}
const SAFEARRAYBOUND* Bounds(const SAFEARRAY* psa) { return Bounds(const_cast<SAFEARRAY*>(psa)); }

// Dimension dim (1-based, creation order); stored last first.
const SAFEARRAYBOUND& BoundOf(const SAFEARRAY* psa, UINT dim) { return Bounds(psa)[psa->cDims - dim]; }

USHORT FeaturesOf(VARTYPE vt) {
  USHORT features = FADF_HAVEVARTYPE;
  if (vt == VT_BSTR) features |= FADF_BSTR;
  if (vt == VT_UNKNOWN) features |= FADF_UNKNOWN;
  if (vt == VT_DISPATCH) features |= FADF_DISPATCH;
  if (vt == VT_VARIANT) features |= FADF_VARIANT;
  return features;
}

bool CountElements(const SAFEARRAY* psa, std::size_t* count) {
  std::size_t total = 1;
  for (UINT d = 1; d <= psa->cDims; ++d) {
    const std::size_t n = BoundOf(psa, d).cElements;
    // Dividing the limit tests the product before it is formed, so the multiplication cannot wrap
    // around. The n != 0 test also guards the division; one empty dimension makes the total 0.
    if (n != 0 && total > kMaxDataBytes / n) return false;
    total *= n;
  }
  *count = total;
  return true;
}

std::size_t ElementCount(const SAFEARRAY* psa) {
  std::size_t count = 0;
  CountElements(psa, &count);  // checked at creation
  return count;
}

bool UpperFits(const SAFEARRAYBOUND& b) {
  // Computed in 64 bits, since the sum may leave the LONG range. An empty dimension has an upper
  // bound one below its lower bound, so a lower bound of LONG's minimum with no elements is
  // refused.
  const long long upper = static_cast<long long>(b.lLbound) + static_cast<long long>(b.cElements) - 1;
  return upper <= std::numeric_limits<LONG>::max() && upper >= std::numeric_limits<LONG>::min();
}

// Releases what the element at p owns and zeroes it.
void FreeElement(VARTYPE vt, void* p) {
  switch (vt) {
    case VT_BSTR: {
      auto* s = static_cast<BSTR*>(p);
      SysFreeString(*s);
      *s = nullptr;
      break;
    }
    case VT_UNKNOWN:
    case VT_DISPATCH: {
      auto* unknown = static_cast<IUnknown**>(p);
      if (IUnknown* held = *unknown) {
        *unknown = nullptr;
        // Release may run foreign code that looks at this array, so the slot is already null by
        // then.
        held->Release();
      }
      break;
    }
    case VT_VARIANT:
      VariantClear(static_cast<VARIANT*>(p));
      break;
    default:
      break;
  }
}

void FreeElements(SAFEARRAY* psa, std::size_t first, std::size_t last) {
  if (psa->pvData == nullptr) return;
  const VARTYPE vt = ElementType(psa);
  // Other element types own nothing, which spares a pass over the data.
  if (vt != VT_BSTR && vt != VT_UNKNOWN && vt != VT_DISPATCH && vt != VT_VARIANT) return;
  auto* data = static_cast<char*>(psa->pvData);
  for (std::size_t i = first; i < last; ++i) FreeElement(vt, data + i * psa->cbElements);
}

BSTR CopyBstr(BSTR s) {
  if (s == nullptr) return nullptr;
  // Copying by byte length keeps embedded nulls and odd lengths. A null string stays null, so
  // callers can tell it from a failed allocation.
  return SysAllocStringByteLen(reinterpret_cast<const char*>(s), SysStringByteLen(s));
}

// Copies one element from the stored slot src into the fresh slot dst.
HRESULT CopyElement(VARTYPE vt, ULONG size, void* dst, const void* src) {
  switch (vt) {
    case VT_BSTR: {
      const BSTR s = *static_cast<const BSTR*>(src);
      BSTR copy = CopyBstr(s);
      if (s != nullptr && copy == nullptr) return E_OUTOFMEMORY;
      *static_cast<BSTR*>(dst) = copy;
      return S_OK;
    }
    case VT_UNKNOWN:
    case VT_DISPATCH: {
      IUnknown* unknown = *static_cast<IUnknown* const*>(src);
      if (unknown) unknown->AddRef();
      *static_cast<IUnknown**>(dst) = unknown;
      return S_OK;
    }
    case VT_VARIANT: {
      auto* out = static_cast<VARIANT*>(dst);
      // VariantCopy clears its destination first, and a fresh slot may hold arbitrary bytes, so it
      // must be made a valid empty variant before.
      VariantInit(out);
      return VariantCopy(out, static_cast<const VARIANT*>(src));
    }
    default:
      std::memcpy(dst, src, size);
      return S_OK;
  }
}

HRESULT AddressOf(SAFEARRAY* psa, const LONG* rgIndices, char** element) {
  if (psa == nullptr || rgIndices == nullptr) return E_INVALIDARG;
  std::size_t offset = 0;
  std::size_t stride = 1;
  for (UINT d = 1; d <= psa->cDims; ++d) {
    const SAFEARRAYBOUND& b = BoundOf(psa, d);
    // Indices count from each dimension's lower bound, and the 64-bit difference cannot overflow.
    const long long rel = static_cast<long long>(rgIndices[d - 1]) - b.lLbound;
    if (rel < 0 || rel >= static_cast<long long>(b.cElements)) return DISP_E_BADINDEX;
    // The first dimension varies fastest. In a 3 by 4 array with lower bounds 1, indices {2, 3}
    // become 1 and 2, and the offset is 1 + 2 * 3 = 7 elements.
    offset += static_cast<std::size_t>(rel) * stride;
    stride *= b.cElements;
  }
  // Reached with valid indices after SafeArrayDestroyData, which frees the data but leaves the
  // bounds as they were.
  if (psa->pvData == nullptr) return E_UNEXPECTED;
  *element = static_cast<char*>(psa->pvData) + offset * psa->cbElements;
  return S_OK;
}

// Holds a lock for the duration of an element operation, so that code run by
// a Release cannot destroy the array underneath it.
class ScopedLock {
 public:
  explicit ScopedLock(SAFEARRAY* psa) : m_psa(psa) { ++m_psa->cLocks; }
  ~ScopedLock() { --m_psa->cLocks; }
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;

 private:
  SAFEARRAY* m_psa;
};

}  // namespace

ULONG SafeArrayElementSize(VARTYPE vt) {
  switch (vt) {
    case VT_I1:
    case VT_UI1:
      return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
      return 4;
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_I8:
    case VT_UI8:
      return 8;
    case VT_BSTR:
    case VT_UNKNOWN:
    case VT_DISPATCH:
      return sizeof(void*);
    case VT_VARIANT:
      return sizeof(VARIANT);
    default:
      // Zero marks a type that cannot be an element type; SafeArrayCreate refuses it.
      return 0;
  }
}

SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT cDims, const SAFEARRAYBOUND* rgsabound) {
  const ULONG size = SafeArrayElementSize(vt);
  if (size == 0 || cDims == 0 || cDims > std::numeric_limits<USHORT>::max() || rgsabound == nullptr) return nullptr;
  std::size_t count = 1;
  for (UINT d = 0; d < cDims; ++d) {
    if (!UpperFits(rgsabound[d])) return nullptr;
    const std::size_t n = rgsabound[d].cElements;
    // The same limit as in CountElements, in the same dimension order, so ElementCount can later
    // ignore that function's result.
    if (n != 0 && count > kMaxDataBytes / n) return nullptr;
    count *= n;
  }
  // The loop limited the number of elements; this limits their size in bytes.
  if (count > kMaxDataBytes / size) return nullptr;

  const std::size_t descriptor = offsetof(SAFEARRAY, rgsabound) + cDims * sizeof(SAFEARRAYBOUND);
  auto* block = static_cast<char*>(std::calloc(1, sizeof(Prefix) + descriptor));
  if (block == nullptr) return nullptr;
  reinterpret_cast<Prefix*>(block)->vt = vt;
  auto* psa = reinterpret_cast<SAFEARRAY*>(block + sizeof(Prefix));
  psa->cDims = static_cast<USHORT>(cDims);
  psa->fFeatures = FeaturesOf(vt);
  psa->cbElements = size;
  psa->cLocks = 0;
  // Bounds are stored in reverse: dimensions of 3 and 4 elements are kept as 4, 3. BoundOf undoes
  // this, and SafeArrayRedim relies on the last dimension being at index 0.
  for (UINT d = 0; d < cDims; ++d) Bounds(psa)[cDims - 1 - d] = rgsabound[d];
  psa->pvData = nullptr;
  if (count != 0) {
    // Zeroed memory is a valid empty element of each owning type (null string, null interface,
    // VT_EMPTY), so an array can be destroyed before it is filled. An array without elements keeps
    // a null pvData.
    psa->pvData = std::calloc(count, size);
    if (psa->pvData == nullptr) {
      std::free(block);
      return nullptr;
    }
  }
  return psa;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements) {
  const SAFEARRAYBOUND bound{cElements, lLbound};
  return SafeArrayCreate(vt, 1, &bound);
}

HRESULT SafeArrayDestroyData(SAFEARRAY* psa) {
  if (psa == nullptr) return E_INVALIDARG;
  if (psa->cLocks != 0) return DISP_E_ARRAYISLOCKED;
  {
    // Releasing elements can call back into this array; with the lock held, a nested destroy or
    // resize returns DISP_E_ARRAYISLOCKED instead of freeing the data in use.
    ScopedLock lock(psa);
    FreeElements(psa, 0, ElementCount(psa));
  }
  std::free(psa->pvData);
  psa->pvData = nullptr;
  return S_OK;
}

HRESULT SafeArrayDestroy(SAFEARRAY* psa) {
  if (psa == nullptr) return S_OK;
  const HRESULT hr = SafeArrayDestroyData(psa);
  // On a locked array nothing has been freed, so the caller still owns it and can try again after
  // unlocking.
  if (FAILED(hr)) return hr;
  std::free(PrefixOf(psa));
  return S_OK;
}

UINT SafeArrayGetDim(const SAFEARRAY* psa) { return psa ? psa->cDims : 0; }

UINT SafeArrayGetElemsize(const SAFEARRAY* psa) { return psa ? psa->cbElements : 0; }

HRESULT SafeArrayGetVartype(const SAFEARRAY* psa, VARTYPE* pvt) {
  if (psa == nullptr || pvt == nullptr) return E_INVALIDARG;
  *pvt = ElementType(psa);
  return S_OK;
}

HRESULT SafeArrayGetLBound(const SAFEARRAY* psa, UINT nDim, LONG* plLbound) {
  if (psa == nullptr || plLbound == nullptr) return E_INVALIDARG;
  if (nDim < 1 || nDim > psa->cDims) return DISP_E_BADINDEX;
  *plLbound = BoundOf(psa, nDim).lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(const SAFEARRAY* psa, UINT nDim, LONG* plUbound) {
  if (psa == nullptr || plUbound == nullptr) return E_INVALIDARG;
  if (nDim < 1 || nDim > psa->cDims) return DISP_E_BADINDEX;
  const SAFEARRAYBOUND& b = BoundOf(psa, nDim);
  *plUbound = static_cast<LONG>(static_cast<long long>(b.lLbound) + b.cElements - 1);
  return S_OK;
}

HRESULT SafeArrayPtrOfIndex(SAFEARRAY* psa, const LONG* rgIndices, void** ppvData) {
  if (ppvData == nullptr) return E_INVALIDARG;
  char* element = nullptr;
  const HRESULT hr = AddressOf(psa, rgIndices, &element);
  // The pointer leads into the array's own storage, with no lock or reference taken; it is valid
  // only until the data is resized or destroyed.
  if (SUCCEEDED(hr)) *ppvData = element;
  return hr;
}

HRESULT SafeArrayGetElement(SAFEARRAY* psa, const LONG* rgIndices, void* pv) {
  if (pv == nullptr) return E_INVALIDARG;
  char* element = nullptr;
  const HRESULT hr = AddressOf(psa, rgIndices, &element);
  if (FAILED(hr)) return hr;
  ScopedLock lock(psa);
  // The caller's memory counts as a fresh slot: its old content is overwritten without being
  // released, and the copy is the caller's to free.
  return CopyElement(ElementType(psa), psa->cbElements, pv, element);
}

HRESULT SafeArrayPutElement(SAFEARRAY* psa, const LONG* rgIndices, void* pv) {
  char* element = nullptr;
  HRESULT hr = AddressOf(psa, rgIndices, &element);
  if (FAILED(hr)) return hr;
  const VARTYPE vt = ElementType(psa);
  ScopedLock lock(psa);
  switch (vt) {
    case VT_BSTR: {
      // pv is the string itself.
      BSTR copy = CopyBstr(static_cast<BSTR>(pv));
      // The copy is made before the old string goes, so a failed allocation leaves the element
      // unchanged, and pv may even be the string stored there.
      if (pv != nullptr && copy == nullptr) return E_OUTOFMEMORY;
      FreeElement(vt, element);
      *reinterpret_cast<BSTR*>(element) = copy;
      return S_OK;
    }
    case VT_UNKNOWN:
    case VT_DISPATCH: {
      // pv is the interface itself; the new reference is taken before the old
      // one goes, in case they are the same object.
      IUnknown* unknown = vt == VT_DISPATCH ? static_cast<IDispatch*>(pv) : static_cast<IUnknown*>(pv);
      if (unknown) unknown->AddRef();
      FreeElement(vt, element);
      *reinterpret_cast<IUnknown**>(element) = unknown;
      return S_OK;
    }
    case VT_VARIANT:
      if (pv == nullptr) return E_INVALIDARG;
      return VariantCopy(reinterpret_cast<VARIANT*>(element), static_cast<const VARIANT*>(pv));
    default:
      if (pv == nullptr) return E_INVALIDARG;
      std::memcpy(element, pv, psa->cbElements);
      return S_OK;
  }
}

HRESULT SafeArrayLock(SAFEARRAY* psa) {
  if (psa == nullptr) return E_INVALIDARG;
  if (psa->cLocks == std::numeric_limits<ULONG>::max()) return E_UNEXPECTED;
  ++psa->cLocks;
  return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* psa) {
  if (psa == nullptr) return E_INVALIDARG;
  if (psa->cLocks == 0) return E_UNEXPECTED;
  --psa->cLocks;
  return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** ppvData) {
  if (ppvData == nullptr) return E_INVALIDARG;
  const HRESULT hr = SafeArrayLock(psa);
  // An array without elements gives a null pointer with S_OK; the lock is held all the same and
  // needs its SafeArrayUnaccessData.
  if (SUCCEEDED(hr)) *ppvData = psa->pvData;
  return hr;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* psa) { return SafeArrayUnlock(psa); }

HRESULT SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** ppsaOut) {
  if (ppsaOut == nullptr) return E_INVALIDARG;
  *ppsaOut = nullptr;
  if (psa == nullptr) return S_OK;
  std::vector<SAFEARRAYBOUND> bounds(psa->cDims);
  for (UINT d = 1; d <= psa->cDims; ++d) bounds[d - 1] = BoundOf(psa, d);
  const VARTYPE vt = ElementType(psa);
  SAFEARRAY* copy = SafeArrayCreate(vt, psa->cDims, bounds.data());
  if (copy == nullptr) return E_OUTOFMEMORY;
  // With no source data there is nothing to copy, and the result has the same bounds with empty
  // elements, if any.
  if (psa->pvData != nullptr && copy->pvData != nullptr) {
    ScopedLock lock(psa);
    const std::size_t count = ElementCount(psa);
    const auto* from = static_cast<const char*>(psa->pvData);
    auto* to = static_cast<char*>(copy->pvData);
    for (std::size_t i = 0; i < count; ++i) {
      const HRESULT hr = CopyElement(vt, psa->cbElements, to + i * psa->cbElements, from + i * psa->cbElements);
      if (FAILED(hr)) {
        // Slots not yet reached are still zero, so destroying the partial copy releases just what
        // was copied so far.
        SafeArrayDestroy(copy);
        return hr;
      }
    }
  }
  *ppsaOut = copy;
  return S_OK;
}

HRESULT SafeArrayRedim(SAFEARRAY* psa, const SAFEARRAYBOUND* psaboundNew) {
  if (psa == nullptr || psaboundNew == nullptr) return E_INVALIDARG;
  if (psa->cLocks != 0) return DISP_E_ARRAYISLOCKED;
  if (!UpperFits(*psaboundNew)) return E_INVALIDARG;
  // The last dimension has the largest stride: its slices are contiguous, so
  // resizing it keeps every surviving element where it is.
  std::size_t slice = 1;
  for (UINT d = 1; d < psa->cDims; ++d) slice *= BoundOf(psa, d).cElements;
  const std::size_t newCount = psaboundNew->cElements;
  if (newCount != 0 && slice > kMaxDataBytes / newCount) return E_OUTOFMEMORY;
  const std::size_t newTotal = slice * newCount;
  if (newTotal > kMaxDataBytes / psa->cbElements) return E_OUTOFMEMORY;
  const std::size_t oldTotal = psa->pvData ? ElementCount(psa) : 0;

  void* data = nullptr;
  if (newTotal != 0) {
    data = std::calloc(newTotal, psa->cbElements);
    if (data == nullptr) return E_OUTOFMEMORY;
    const std::size_t kept = oldTotal < newTotal ? oldTotal : newTotal;
    // Kept elements move as raw bytes, ownership included: no references are added here, and none
    // are released when the old block is freed.
    if (kept != 0) std::memcpy(data, psa->pvData, kept * psa->cbElements);
  }
  {
    ScopedLock lock(psa);
    // Only the cut-off tail is released. Shrinking 3 by 4 to 3 by 2 gives a slice of 3 and totals
    // of 12 and 6, so elements 6 to 11 go.
    if (newTotal < oldTotal) FreeElements(psa, newTotal, oldTotal);
  }
  std::free(psa->pvData);
  psa->pvData = data;
  Bounds(psa)[0] = *psaboundNew;
  return S_OK;
}
