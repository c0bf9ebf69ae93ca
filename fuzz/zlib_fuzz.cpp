// The compressed engine on any bytes: inflated whole and streamed in pieces
// the input chooses, the two must agree, and what inflates deflates and
// inflates back to itself.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "document/compress/ZlibEngine.h"
#include "document/compress/ZlibInflateReader.h"
#include "document/compress/ZlibMemoryStreams.h"
#include "document/compress/ZlibResult.h"

namespace {

constexpr ULONGLONG kLimit = 64ull << 20;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const BYTE> input(data, size);
  std::vector<BYTE> whole;
  const int result = ZlibEngine::DecompressMemory(input, whole, kLimit);

  ZlibMemorySource source(input);
  ZlibInflateReader reader(source, kLimit);
  std::vector<BYTE> streamed;
  std::vector<BYTE> piece(1 + (size > 0 ? data[0] % 97 : 0) * 331);
  for (std::size_t got; (got = reader.Read(piece)) != 0;)
    streamed.insert(streamed.end(), piece.begin(), piece.begin() + got);
  Check((reader.Finish() == kZlibOk) == (result == kZlibOk));
  if (result != kZlibOk) return 0;
  Check(streamed == whole);

  std::vector<BYTE> again;
  Check(ZlibEngine::CompressMemory(whole, again, 5) == kZlibOk);
  std::vector<BYTE> back;
  Check(ZlibEngine::DecompressMemory(again, back, kLimit) == kZlibOk && back == whole);
  return 0;
}
