#include "document/convert/ConverterVersions.h"

#include <array>

namespace {

// Index: the KxConstFileVer code; value: the highest library number of it.
constexpr std::array<WORD, 9> kReleaseNumbers{9, 10, 11, 13, 16, 19, 21, 23, 25};
constexpr WORD kDefaultCode = 7;

}  // namespace

WORD KxCadVerToConverterVersion(WORD code) {
  return code < kReleaseNumbers.size() ? kReleaseNumbers[code] : kReleaseNumbers[kDefaultCode];
}

WORD KxConverterVersionToCadVer(WORD number) {
  for (WORD code = 0; code < kReleaseNumbers.size(); ++code) {
    if (number <= kReleaseNumbers[code]) return code;
  }
  return kDefaultCode;
}
