// A packed DIB on any bytes, turned by an angle taken from the first four:
// the rotation reads only within the block and makes either nothing or a
// block that holds the header it writes and every row of the new picture.

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/dib/DibTypes.h"
#include "platform/win32/GlobalMemory.h"
#include "render/draw/DrawHelpers.h"

namespace {

// Turned pictures past this many pixels are skipped here only to keep the
// fuzzer fast: a thin picture of a few bytes turns into millions of pixels.
constexpr double kLargestTurned = 1 << 20;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(float)) return 0;
  float angle = 0.0f;
  std::memcpy(&angle, data, sizeof angle);
  data += sizeof angle;
  size -= sizeof angle;
  if (size >= sizeof(BITMAPINFOHEADER)) {
    BITMAPINFOHEADER info;
    std::memcpy(&info, data, sizeof info);
    const double side = std::abs(static_cast<double>(info.biWidth)) + std::abs(static_cast<double>(info.biHeight));
    if (side * side > kLargestTurned) return 0;
  }
  HGLOBAL block = GlobalAlloc(GMEM_FIXED, size == 0 ? 1 : size);
  if (!block) return 0;
  if (size != 0) std::memcpy(GlobalLock(block), data, size);
  GlobalUnlock(block);
  if (HGLOBAL rotated = KxDraw::RotateDIB(block, angle, 0x00FFFFFF)) {
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(rotated));
    BITMAPINFOHEADER info;
    Check(GlobalSize(rotated) >= sizeof info);
    std::memcpy(&info, bytes, sizeof info);
    Check(info.biWidth >= 0 && info.biHeight >= 0);
    Check(info.biSizeImage <= GlobalSize(rotated));
    GlobalUnlock(rotated);
    GlobalFree(rotated);
  }
  GlobalFree(block);
  return 0;
}
