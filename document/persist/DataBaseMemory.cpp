// Memory images, writing side: the native body at version 5.1 in a global
// block, with no header, preview or compression.

#include <cstdint>
#include <cstring>
#include <exception>
#include <vector>

#include "core/archive/Archive.h"
#include "document/DataBase.h"
#include "document/persist/MemoryImage.h"
#include "document/persist/NativeVersionKept.h"
#include "platform/com/HResult.h"
#include "platform/com/SafeArray.h"
#include "platform/mfc/MemFile.h"

namespace {

constexpr UINT kImageGrowBytes = 1024;
constexpr int kImageArchiveBuffer = 1 << 20;

// The image's bytes; the body's exceptions pass out.
std::vector<BYTE> WriteImage(CQUARNDataBase& document, DWORD mode) {
  CMemFile file(kImageGrowBytes);
  {
    const KxNativeVersionKept keptVersion(document);
    document.SetNativeVersion(CQUARNDataBase::kNewDrawingMajorVersion, CQUARNDataBase::kNewDrawingMinorVersion);
    CKxArchive archive(&file, CArchive::store | CArchive::bNoFlushOnDelete, kImageArchiveBuffer);
    archive.SetDocument(&document);
    archive.SetOldFloats(false);
    archive.SetSaveMode(static_cast<int>(mode));
    document.SerializeNative(archive);
    archive.Close();
  }
  const auto bytes = file.GetData();
  return std::vector<BYTE>(bytes.begin(), bytes.end());
}

HGLOBAL CopyToGlobalBlock(const std::vector<BYTE>& bytes) {
  HGLOBAL block = GlobalAlloc(GPTR, bytes.size());
  if (!block) return nullptr;
  if (!bytes.empty()) std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

}  // namespace

HGLOBAL CQUARNDataBase::SaveToGlobalMemory(DWORD mode) {
  try {
    return CopyToGlobalBlock(WriteImage(*this, mode));
  } catch (const std::exception&) {
    // The caller learns of the failure through the null block.
    return nullptr;
  }
}

HRESULT KxSaveToMemory(CQUARNDataBase& document, VARIANT* byteArray, LONG* size) {
  if (!byteArray || !size) return E_POINTER;
  VariantClear(byteArray);
  *size = 0;

  std::vector<BYTE> image;
  try {
    image = WriteImage(document, 0);
  } catch (const std::exception&) {
    return E_FAIL;
  }
  // An image the client's LONG size cannot carry is no image it can use.
  if (image.size() > static_cast<std::size_t>(INT32_MAX)) return E_FAIL;
  SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(image.size()));
  // No room for the array: no image, as when the block cannot be had.
  if (!array) return S_OK;
  void* data = nullptr;
  if (FAILED(SafeArrayAccessData(array, &data))) {
    SafeArrayDestroy(array);
    return E_FAIL;
  }
  if (!image.empty()) std::memcpy(data, image.data(), image.size());
  SafeArrayUnaccessData(array);
  byteArray->vt = VT_ARRAY | VT_UI1;
  byteArray->parray = array;
  *size = static_cast<LONG>(image.size());
  return S_OK;
}
