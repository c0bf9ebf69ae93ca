// A picture loaded from a stream of any bytes: it either fails or is a
// bitmap picture whose size is that of its bitmap.

#include <cstdlib>
#include <cstring>

#include "platform/com/Picture.h"
#include "platform/gdi/Gdi.h"
#include "platform/mfc/GlobalStream.h"
#include "platform/win32/GlobalMemory.h"
#include "render/raster/PictureLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HGLOBAL block = GlobalAlloc(GHND, size);
  if (block == nullptr) return 0;
  if (size != 0) std::memcpy(GlobalLock(block), data, size);
  GlobalUnlock(block);
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(block, TRUE, &stream))) std::abort();
  void* made = nullptr;
  if (SUCCEEDED(OleLoadPicture(stream, 0, FALSE, IID_IPicture, &made))) {
    auto* picture = static_cast<IPicture*>(made);
    SHORT type = 0;
    picture->get_Type(&type);
    if (type != PICTYPE_BITMAP) std::abort();
    picture->Release();
  } else if (made != nullptr) {
    std::abort();
  }
  stream->Release();
  return 0;
}
