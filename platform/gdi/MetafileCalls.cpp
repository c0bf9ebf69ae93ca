#include "platform/gdi/MetafileCalls.h"

HENHMETAFILE GetEnhMetaFileW(LPCWSTR /*path*/) { return nullptr; }

HMETAFILE GetMetaFileW(LPCWSTR /*path*/) { return nullptr; }

HENHMETAFILE SetWinMetaFileBits(UINT /*size*/, const BYTE* /*bits*/, HDC /*reference*/, const void* /*picture*/) {
  return nullptr;
}
