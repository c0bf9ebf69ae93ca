// A memory image is the native body at 5.1 byte for byte, in the save mode
// asked for, whatever version the drawing has.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "core/object/ObjectRef.h"
#include "entities/line/Line.h"
#include "tests/document/persist/BodyTestSupport.h"
#include "tests/document/persist/DrawingClasses.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::Bytes;

// Copies as many bytes as GlobalSize reports. The block must be a valid handle, and it stays the
// caller's to free.
Bytes BlockBytes(HGLOBAL block) {
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
  Bytes copy(bytes, bytes + GlobalSize(block));
  GlobalUnlock(block);
  return copy;
}

TEST(MemoryImageBody, IsTheBodyAt51InTheModeAskedFor) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  // The name has a letter outside ASCII, so the comparison also covers how such text is written.
  document->GetLayers().Add(CString(u"Grüne Linien"));
  document->GetModelEntities().Add(new CKxLine({0.0, 0.0, 0.0}, {1.0, 2.0, 0.0}));

  for (const int mode : {0, 2}) {
    SCOPED_TRACE(mode);
    // Set again in each pass, because the previous pass left the drawing at 5.1.
    document->SetNativeVersion(4, 2);
    HGLOBAL block = document->SaveToGlobalMemory(static_cast<DWORD>(mode));
    ASSERT_NE(block, nullptr);
    // The image is written at 5.1, yet the drawing must still report its own 4.2 afterwards.
    EXPECT_EQ(document->GetMajorVersion(), 4);
    EXPECT_EQ(document->GetMinorVersion(), 2);

    // StoreBody is given the drawing at 5.1, the version the image is expected to have.
    document->SetNativeVersion(5, 1);
    const Bytes body = quarn::test::StoreBody(*document, quarn::test::Form::kNative, mode);
    const Bytes image = BlockBytes(block);
    GlobalFree(block);
    // Compared as a plain bool so that a failure prints at most the first 64 bytes in hex, not
    // both vectors.
    EXPECT_TRUE(image == body) << quarn::test::ToHex(
        std::span<const BYTE>(image.data(), std::min<std::size_t>(image.size(), 64)));
  }
}

TEST(MemoryImageBody, PlainAndConverterImagesBothReadBackAt51) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  HGLOBAL plain = document->SaveToGlobalMemory(0);
  HGLOBAL converter = document->SaveToGlobalMemory(2);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(converter, nullptr);
  // Both read back into a drawing.
  for (HGLOBAL block : {plain, converter}) {
    auto read = KxMakeObject<CQUARNDataBase>();
    read->NewDocument(false, false, true);
    // The result is 1 for a body that was read; an empty block or a damaged body gives 0. The
    // block is still the caller's afterwards and is freed below.
    EXPECT_EQ(read->LoadFromGlobalMemory(block), 1);
    EXPECT_EQ(read->GetMajorVersion(), 5);
    EXPECT_EQ(read->GetMinorVersion(), 1);
    GlobalFree(block);
  }
}

}  // namespace
