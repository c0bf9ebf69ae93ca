// A text's string from outside bytes through the control-code conversion of
// its display string (the bytes read as UTF-16 units) and the escapes of
// 8-bit strings (the bytes as they are). The first byte picks the code page.

#include <cstdint>
#include <string>

#include "annotation/textlayout/TextControlCodes.h"
#include "annotation/textlayout/TextEscapes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  constexpr UINT kCodePages[] = {1252, 932, 936, 65001};
  const UINT codePage = kCodePages[data[0] % 4];
  std::u16string wide;
  for (std::size_t i = 1; i + 1 < size; i += 2) wide.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
  (void)ConvertTextControlCodes(wide, codePage);
  std::string narrow(reinterpret_cast<const char*>(data + 1), size - 1);
  // Every escape writes fewer bytes than it takes.
  if (KxDecodeTextEscapes(narrow) > size - 1) __builtin_trap();
  return 0;
}
