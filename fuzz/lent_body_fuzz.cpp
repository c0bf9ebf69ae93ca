// The native body record through an archive that parses the bytes its file
// lends in place, the road a large file's open takes: the ends of the lent
// runs fall inside values, strings and records.

#include "fuzz/FuzzDrawing.h"
#include "fuzz/LentRunsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarn::fuzz::LentRunsFile file({data, size});
  quarn::fuzz::ReadBodyFrom(file, false);
  return 0;
}
