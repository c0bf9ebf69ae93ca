// An image module for the raster tests. Its save writes "<quality> <key>
// <bit count>" to the path it is given (and fails for a path holding
// "failing"); its read answers a 1 x 1 red picture, quality 33 and key
// 0x123456 for a file that starts "STUB", and nothing otherwise. The memory
// calls go back into the test program, as a module's do into the system.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/win32/GlobalMemory.h"

extern "C" __attribute__((visibility("default"))) int SaveDIBToFile(HGLOBAL dib, const char* path, DWORD quality,
                                                                    DWORD keyColour) {
  if (std::strstr(path, "failing") != nullptr) return 0;
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(dib));
  if (bytes == nullptr) return 0;
  WORD bitCount;
  std::memcpy(&bitCount, bytes + 14, sizeof bitCount);
  GlobalUnlock(dib);
  std::ofstream out(path);
  out << quality << ' ' << keyColour << ' ' << bitCount;
  return out ? 1 : 0;
}

extern "C" __attribute__((visibility("default"))) HGLOBAL ReadXImageFromFile(const char* path, DWORD* quality,
                                                                             DWORD* keyColour) {
  std::ifstream in(path, std::ios::binary);
  char start[4] = {};
  if (!in.read(start, 4) || std::memcmp(start, "STUB", 4) != 0) return nullptr;
  const BYTE dib[44] = {40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4,    0,
                        0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0xFF, 0};
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof dib);
  if (void* target = GlobalLock(block)) {
    std::memcpy(target, dib, sizeof dib);
    GlobalUnlock(block);
  }
  *quality = 33;
  *keyColour = 0x123456;
  return block;
}
