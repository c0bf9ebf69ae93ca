// The native body record through an archive that parses the bytes its file
// lends in place, the road a large file's open takes: the ends of the lent
// runs fall inside values, strings and records.

#include "fuzz/FuzzDrawing.h"
#include "tests/support/LendingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Odd lengths, short and long, so that the ends of the runs fall at every
  // place inside values, strings and records as the input changes.
  quarn::test::LendingFile file({data, size}, {1, 3, 7, 64, 5, 255, 4093, 2});
  quarn::fuzz::ReadBodyFrom(file, false);
  return 0;
}
