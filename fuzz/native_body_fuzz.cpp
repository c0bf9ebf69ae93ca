// The native body record straight from memory, as the bare .qnb road reads
// it: every table, entity and setting record it holds.

#include "fuzz/FuzzDrawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarn::fuzz::ReadBody({data, size}, false);
  return 0;
}
