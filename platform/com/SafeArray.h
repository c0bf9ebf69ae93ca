#pragma once

// Self-describing arrays of the automation boundary: element type, dimensions
// with their lower bounds, and a lock count that keeps the data in place while
// someone holds a pointer into it.
//
// Element order in memory: the first index varies fastest, so in an n x 3 point
// list element (i, j) sits at offset i + j * n. rgsabound lists the dimensions
// last first, as code that reads the descriptor directly expects; the functions
// take dimensions 1-based in creation order (dimension 1 is bounds[0] of
// SafeArrayCreate).

#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "platform/win32/Types.h"

// Bytes one element of an array of vt takes; 0 for a type no array holds.
ULONG SafeArrayElementSize(VARTYPE vt);

struct SAFEARRAYBOUND {
  ULONG cElements;
  LONG lLbound;
};

struct SAFEARRAY {
  USHORT cDims;
  USHORT fFeatures;
  ULONG cbElements;
  ULONG cLocks;
  void* pvData;
  SAFEARRAYBOUND rgsabound[1];  // cDims entries
};

using LPSAFEARRAY = SAFEARRAY*;

inline constexpr USHORT FADF_AUTO = 0x0001;
inline constexpr USHORT FADF_STATIC = 0x0002;
inline constexpr USHORT FADF_EMBEDDED = 0x0004;
inline constexpr USHORT FADF_FIXEDSIZE = 0x0010;
inline constexpr USHORT FADF_RECORD = 0x0020;
inline constexpr USHORT FADF_HAVEIID = 0x0040;
inline constexpr USHORT FADF_HAVEVARTYPE = 0x0080;
inline constexpr USHORT FADF_BSTR = 0x0100;
inline constexpr USHORT FADF_UNKNOWN = 0x0200;
inline constexpr USHORT FADF_DISPATCH = 0x0400;
inline constexpr USHORT FADF_VARIANT = 0x0800;

// A zero-filled array of cDims dimensions; null when the element type cannot
// be stored in an array, cDims is 0, a bound's upper index does not fit in a
// LONG, or the data would not fit in memory.
SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT cDims, const SAFEARRAYBOUND* rgsabound);
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements);
// Frees the elements (strings, references, VARIANTs) and the array; null is
// fine; DISP_E_ARRAYISLOCKED while locked.
HRESULT SafeArrayDestroy(SAFEARRAY* psa);
// Frees the elements and the data but keeps the descriptor.
HRESULT SafeArrayDestroyData(SAFEARRAY* psa);

UINT SafeArrayGetDim(const SAFEARRAY* psa);
UINT SafeArrayGetElemsize(const SAFEARRAY* psa);
HRESULT SafeArrayGetVartype(const SAFEARRAY* psa, VARTYPE* pvt);
// nDim is 1-based; outside 1..cDims is DISP_E_BADINDEX.
HRESULT SafeArrayGetLBound(const SAFEARRAY* psa, UINT nDim, LONG* plLbound);
HRESULT SafeArrayGetUBound(const SAFEARRAY* psa, UINT nDim, LONG* plUbound);

// rgIndices holds one index per dimension, dimension 1 first.
// Get: pv receives a copy (a new BSTR, an AddRef'd interface, a deep copy of a
// VARIANT into the uninitialised VARIANT at pv, or the plain bytes).
HRESULT SafeArrayGetElement(SAFEARRAY* psa, const LONG* rgIndices, void* pv);
// Put: for BSTR, IUnknown and IDispatch arrays pv is the string or interface
// itself, otherwise the address of the value. The old element is freed and a
// copy of the new one stored.
HRESULT SafeArrayPutElement(SAFEARRAY* psa, const LONG* rgIndices, void* pv);
HRESULT SafeArrayPtrOfIndex(SAFEARRAY* psa, const LONG* rgIndices, void** ppvData);

HRESULT SafeArrayLock(SAFEARRAY* psa);
HRESULT SafeArrayUnlock(SAFEARRAY* psa);
HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** ppvData);
HRESULT SafeArrayUnaccessData(SAFEARRAY* psa);

// A deep copy; a null source gives a null copy and S_OK.
HRESULT SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** ppsaOut);
// Changes the last dimension's bound; elements that fall off are freed, new
// ones are zero. DISP_E_ARRAYISLOCKED while locked.
HRESULT SafeArrayRedim(SAFEARRAY* psa, const SAFEARRAYBOUND* psaboundNew);
