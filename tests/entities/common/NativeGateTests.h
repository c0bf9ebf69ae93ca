#pragma once

// The golden-byte native records of an entity kind: each case names a gate
// (major, minor, old-floats switch) and the bytes expected there (hex).
// Writing the kind's sample at the gate gives those bytes; reading them into
// a fresh entity uses every byte and passes the kind's own field check; and
// the record cut at any byte ends in the archive's end-of-file error. Reads
// go through a buffer that holds the whole record and through one so small
// that every run of fixed-size fields crosses its end.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/HexBytes.h"

namespace quarn::test {

template <class Cases, class MakeSample>
void ExpectNativeWritesAtEachGate(const Cases& cases, MakeSample makeSample) {
  for (const auto& c : cases) {
    const auto entity = makeSample();
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { entity->SerializeNative(archive); });
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex))) << c.name;
  }
}

inline constexpr int kNativeReadBuffers[] = {4096, 3};

template <class Case>
ArchiveSetup NativeReadSetup(const Case& c, int bufferBytes) {
  ArchiveSetup setup = ArchiveAt(c.major, c.minor, c.oldFloats);
  setup.loadBufferBytes = bufferBytes;
  return setup;
}

template <class Cases, class MakeTarget, class CheckFields>
void ExpectNativeReadsAtEachGate(const Cases& cases, MakeTarget makeTarget, CheckFields checkFields) {
  for (const int bufferBytes : kNativeReadBuffers) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(bufferBytes) + "-byte buffer");
      const auto entity = makeTarget();
      const auto left = LoadBytes(NativeReadSetup(c, bufferBytes), HexBytes(c.hex),
                                  [&](CKxArchive& archive) { entity->SerializeNative(archive); });
      EXPECT_EQ(left, 0u);
      checkFields(*entity, c);
    }
  }
}

template <class Cases, class MakeTarget>
void ExpectEveryCutAtEachGateEndsTheRead(const Cases& cases, MakeTarget makeTarget) {
  for (const int bufferBytes : kNativeReadBuffers) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(bufferBytes) + "-byte buffer");
      const auto bytes = HexBytes(c.hex);
      for (std::size_t size = 0; size < bytes.size(); ++size) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        const auto entity = makeTarget();
        int cause = -1;
        try {
          LoadBytes(NativeReadSetup(c, bufferBytes), cut,
                    [&](CKxArchive& archive) { entity->SerializeNative(archive); });
        } catch (const CArchiveException& e) {
          cause = e.m_cause;
        }
        EXPECT_EQ(cause, CArchiveException::endOfFile) << "cut at " << size << " of " << bytes.size();
      }
    }
  }
}

}  // namespace quarn::test
