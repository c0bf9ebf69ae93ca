#pragma once

// The two halves of an entity kind's golden-byte native records: each case
// names a gate (major, minor, old-floats switch) and the bytes expected
// there (hex). Writing the kind's sample at the gate gives those bytes;
// reading them into a fresh entity uses every byte and passes the kind's
// own field check.

#include <gtest/gtest.h>

#include "core/archive/Archive.h"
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

template <class Cases, class MakeTarget, class CheckFields>
void ExpectNativeReadsAtEachGate(const Cases& cases, MakeTarget makeTarget, CheckFields checkFields) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto entity = makeTarget();
    const auto left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), HexBytes(c.hex),
                                [&](CKxArchive& archive) { entity->SerializeNative(archive); });
    EXPECT_EQ(left, 0u);
    checkFields(*entity, c);
  }
}

}  // namespace quarn::test
