// The internet body record (the inflated form of a bare .qnw) straight from
// memory: its settings and the tables in their internet records.

#include "fuzz/FuzzDrawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarn::fuzz::ReadBody({data, size}, true);
  return 0;
}
