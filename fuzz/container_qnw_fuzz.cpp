// The native file container under a ".qnw" name: the header road with plain
// and compressed bodies, and the bare internet body behind zlib.

#include "fuzz/FuzzDrawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = quarn::fuzz::WriteScratchFile("input.qnw", {data, size});
  quarn::fuzz::NewDocument()->OpenFile(quarn::fuzz::PathName(path));
  return 0;
}
