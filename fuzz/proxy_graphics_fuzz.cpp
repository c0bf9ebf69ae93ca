// A proxy entity's graphics stream decoded into a block: the bytes are
// handed over as the hexadecimal text the outside formats give.

#include <string>

#include "annotation/blocks/Block.h"
#include "annotation/proxy/ProxyExplode.h"
#include "fuzz/FuzzDrawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string hex;
  hex.reserve(2 * size);
  for (std::size_t i = 0; i < size; ++i) {
    hex.push_back(kDigits[data[i] >> 4]);
    hex.push_back(kDigits[data[i] & 15]);
  }
  KxObjectRef<CQUARNDataBase> document = quarn::fuzz::NewDocument();
  KxMakeProxyBlock(*document, hex);
  return 0;
}
