// Memory images, reading side: a native body at version 5.1 from a global
// block, and the form that reads one from a client's byte array.

#include <climits>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>

#include "core/archive/Archive.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/defaults/BlockTableServices.h"
#include "document/persist/MemoryImage.h"
#include "document/roads/ControlGuards.h"
#include "platform/com/HResult.h"
#include "platform/com/SafeArray.h"
#include "platform/mfc/MemFile.h"

namespace {

constexpr int kImageReadBuffer = 65536;

class LockedBlock {
 public:
  explicit LockedBlock(HGLOBAL block) : m_block(block), m_bytes(static_cast<BYTE*>(GlobalLock(block))) {}
  ~LockedBlock() {
    if (m_bytes) GlobalUnlock(m_block);
  }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;
  BYTE* bytes() const { return m_bytes; }

 private:
  HGLOBAL m_block;
  BYTE* m_bytes;
};

// The number of bytes a VT_UI1 array holds over all its dimensions; nothing
// when its bounds cannot be read.
std::optional<LONGLONG> ArrayByteCount(SAFEARRAY* array) {
  if (!array) return 0;
  const UINT dims = SafeArrayGetDim(array);
  LONGLONG count = dims == 0 ? 0 : 1;
  for (UINT dim = 1; dim <= dims; ++dim) {
    LONG lower = 0;
    LONG upper = -1;
    if (FAILED(SafeArrayGetLBound(array, dim, &lower)) || FAILED(SafeArrayGetUBound(array, dim, &upper))) {
      return std::nullopt;
    }
    const LONGLONG extent = upper < lower ? 0 : static_cast<LONGLONG>(upper) - lower + 1;
    count *= extent;
    if (count > INT32_MAX) return INT32_MAX + 1LL;
  }
  return count * SafeArrayGetElemsize(array);
}

// A fixed block holding the first size bytes of array; null when it cannot
// be had.
HGLOBAL CopyArrayToBlock(SAFEARRAY* array, LONG size) {
  void* data = nullptr;
  if (FAILED(SafeArrayAccessData(array, &data))) return nullptr;
  HGLOBAL block = GlobalAlloc(GPTR, static_cast<SIZE_T>(size));
  if (block) {
    std::memcpy(GlobalLock(block), data, static_cast<std::size_t>(size));
    GlobalUnlock(block);
  }
  SafeArrayUnaccessData(array);
  return block;
}

}  // namespace

int CQUARNDataBase::LoadFromGlobalMemory(HGLOBAL block) {
  const SIZE_T size = GlobalSize(block);
  if (size == 0) return 0;
  if (size > UINT_MAX) return 0;

  KxViewTimersStopped timers(m_control);
  LockedBlock locked(block);
  if (!locked.bytes()) return 0;
  CMemFile file(locked.bytes(), static_cast<UINT>(size), 0);
  CKxArchive archive(&file, CArchive::load, kImageReadBuffer);
  archive.SetDocument(GetRootDocument());
  archive.SetOldFloats(false);
  int result = 0;
  try {
    SerializeNative(archive);
    KxLoadAllXrefs(*this, nullptr);
    result = 1;
  } catch (const std::exception&) {
    // A damaged or cut image: the read ends, and the caller learns it from 0.
    result = 0;
  }
  archive.Abort();
  file.Detach();
  return result;
}

HRESULT KxCreateFromMemory(CQUARNDataBase& document, const VARIANT& byteArray, LONG size) {
  const VARIANT* value = &byteArray;
  if (value->vt == (VT_BYREF | VT_VARIANT)) {
    if (!value->pvarVal) return S_OK;
    value = value->pvarVal;
  }
  if (value->vt != (VT_ARRAY | VT_UI1) || size == 0) return S_OK;

  // Nothing is read beyond what the array holds, and nothing changes before
  // the size is known to fit.
  const std::optional<LONGLONG> available = ArrayByteCount(value->parray);
  if (size < 0 || !available || size > *available) return E_INVALIDARG;
  HGLOBAL block = CopyArrayToBlock(value->parray, size);
  if (!block) return E_OUTOFMEMORY;

  document.NewDocument(false, false, true);
  const int loaded = document.LoadFromGlobalMemory(block);
  GlobalFree(block);
  if (document.GetControl()) document.SetProgress(0.0);

  if (!loaded) {
    document.NewDocument(false, false, true);
    return E_FAIL;
  }
  // As after an open: sets take no handles, so the drawing keeps the handle
  // counter it was saved with.
  document.GetSelections().RenewPreviousSelection();
  document.InitDefaultTables();
  document.SetModifiedFlag(FALSE);
  return S_OK;
}
