// Memory images: the body alone at version 5.1 in a global block, and the
// automation members that carry it as a byte array.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/object/ObjectRef.h"
#include "document/persist/MemoryImage.h"
#include "document/tables/NamedTableEntry.h"
#include "platform/com/HResult.h"
#include "platform/com/SafeArray.h"
#include "tests/document/roads/StandInDocument.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::HexBytes;
using quarn::test::StandInDocument;

std::vector<BYTE> BlockBytes(HGLOBAL block) {
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
  std::vector<BYTE> copy(bytes, bytes + GlobalSize(block));
  GlobalUnlock(block);
  return copy;
}

// Wraps the bytes in a one-dimensional VT_UI1 array with lower bound 0 and hands it to the
// returned variant. The access must be ended first, because a locked array cannot be destroyed.
CVariant ByteArray(const std::vector<BYTE>& bytes) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
  void* data = nullptr;
  SafeArrayAccessData(array, &data);
  if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
  SafeArrayUnaccessData(array);
  return CVariant::AttachArray(array, VT_UI1);
}

class MemoryImage : public ::testing::Test {
 protected:
  // The width 0.35 and the version 4.6 are the marks by which the tests below see whether a call
  // touched the drawing. The member document is initialised before this body runs, although it is
  // declared after it.
  MemoryImage() {
    document->SetActivePenWidth(0.35);
    document->SetNativeVersion(4, 6);
  }
  KxObjectRef<StandInDocument> document = KxMakeObject<StandInDocument>();
};

TEST_F(MemoryImage, IsTheBodyAtVersion51AndLeavesTheDocumentsVersion) {
  // Set before the save, so that a save which cleared the flag would be noticed.
  document->SetModifiedFlag(TRUE);
  HGLOBAL block = document->SaveToGlobalMemory(0);
  ASSERT_NE(block, nullptr);
  // Major 5 and minor 1 as 4-byte little-endian numbers, then the width as an 8-byte double. No
  // tag, preview or compressed flag comes before the body.
  EXPECT_EQ(BlockBytes(block), HexBytes("05000000 01000000 | 666666666666D63F  # 5.1, then the pen width 0.35"));
  EXPECT_EQ(document->GetMajorVersion(), 4);
  EXPECT_EQ(document->GetMinorVersion(), 6);
  EXPECT_TRUE(document->IsModified());
  GlobalFree(block);
}

TEST_F(MemoryImage, ModeReachesTheArchive) {
  HGLOBAL block = document->SaveToGlobalMemory(2);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(document->lastSaveMode, 2);
  GlobalFree(block);
}

TEST_F(MemoryImage, SaveToMemoryAndCreateFromMemoryGiveTheDrawingBack) {
  CVariant bytes;
  // Starts at a value no image can have, so the 16 below (4 + 4 + 8 bytes) must come from the
  // call.
  LONG size = -1;
  ASSERT_EQ(KxSaveToMemory(*document, bytes.out(), &size), S_OK);
  EXPECT_EQ(bytes.vt(), VT_ARRAY | VT_UI1);
  EXPECT_EQ(size, 16);

  auto other = KxMakeObject<StandInDocument>();
  // Set so that the check below proves the read cleared it.
  other->SetModifiedFlag(TRUE);
  ASSERT_EQ(KxCreateFromMemory(*other, bytes.get(), size), S_OK);
  EXPECT_DOUBLE_EQ(other->GetActivePenWidth(), 0.35);
  EXPECT_EQ(other->GetMajorVersion(), 5);
  EXPECT_EQ(other->GetMinorVersion(), 1);
  EXPECT_FALSE(other->IsModified());
  // The default tables of a read drawing.
  EXPECT_NE(other->GetLayers().FindEntry(u"0"), nullptr);
  EXPECT_NE(KxDrawingTables::Of(*other).GetPreviousSelectionSet(), nullptr);
}

TEST_F(MemoryImage, CreateFromMemoryFollowsAVariantByReference) {
  CVariant bytes(ByteArray(HexBytes("05000000 01000000 000000000000F03F")));
  VARIANT reference;
  VariantInit(&reference);
  reference.vt = VT_BYREF | VT_VARIANT;
  // The reference merely points at the variant, so bytes must outlive the call and reference
  // itself has nothing to release.
  reference.pvarVal = bytes.ptr();
  ASSERT_EQ(KxCreateFromMemory(*document, reference, 16), S_OK);
  EXPECT_DOUBLE_EQ(document->GetActivePenWidth(), 1.0);
}

TEST_F(MemoryImage, CreateFromMemoryIgnoresWhatIsNoByteArrayAndASizeOf0) {
  // A readable image with the width 1.0. In the last case the size of 0 alone keeps it from being
  // read, and the width stays 0.35.
  const CVariant image = ByteArray(HexBytes("05000000 01000000 000000000000F03F"));
  const CVariant empty;
  const CVariant number(LONG{16});
  const CVariant doubles = CVariant::AttachArray(SafeArrayCreateVector(VT_R8, 0, 2), VT_R8);
  const struct {
    const char* what;
    // A reference into the variants above, which must live as long as the table.
    const VARIANT& value;
    LONG size;
  } cases[] = {
      {"empty", empty.get(), 16},
      {"a number", number.get(), 16},
      {"doubles", doubles.get(), 16},
      {"size 0", image.get(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The call succeeds although nothing was read, so a caller cannot tell this case from the
    // result.
    EXPECT_EQ(KxCreateFromMemory(*document, c.value, c.size), S_OK);
    EXPECT_DOUBLE_EQ(document->GetActivePenWidth(), 0.35);
    EXPECT_EQ(document->GetMajorVersion(), 4);
  }
}

TEST_F(MemoryImage, ASizeBeyondTheArrayOrNegativeIsRefusedWithoutReading) {
  const CVariant image = ByteArray(HexBytes("05000000 01000000 000000000000F03F"));
  // The array has 16 bytes, so 17 is the smallest size that goes beyond it. Unlike 0, these sizes
  // are errors, and the drawing is left as it was.
  for (const LONG size : {17, 1 << 30, -1}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(KxCreateFromMemory(*document, image.get(), size), E_INVALIDARG);
    EXPECT_DOUBLE_EQ(document->GetActivePenWidth(), 0.35);
  }
}

TEST_F(MemoryImage, AnImageCutShortFailsAndLeavesAnEmptyDrawing) {
  const CVariant image = ByteArray(HexBytes("05000000 01000000 0000"));
  // The size matches the array's 10 bytes and is accepted. The read then fails inside the width,
  // with 2 of its 8 bytes present.
  EXPECT_EQ(KxCreateFromMemory(*document, image.get(), 10), E_FAIL);
  // Once reading has begun, a failure does not bring the old contents back: the 0.35 is gone.
  EXPECT_DOUBLE_EQ(document->GetActivePenWidth(), 0.0);
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(document->GetLayers().GetCount(), 0);
}

TEST_F(MemoryImage, OnlyTheGivenSizeIsRead) {
  // The first 10 of 16 bytes: the body runs out.
  const CVariant image = ByteArray(HexBytes("05000000 01000000 000000000000F03F"));
  // The array holds the whole width, so the failure shows that the given size sets the limit, not
  // the array's length.
  EXPECT_EQ(KxCreateFromMemory(*document, image.get(), 10), E_FAIL);
}

TEST_F(MemoryImage, AFailedWriteGivesNoImageAndKeepsTheVersion) {
  document->failBodyWrites = true;
  EXPECT_EQ(document->SaveToGlobalMemory(0), nullptr);

  CVariant bytes;
  // The failed call must replace this with 0 and leave the variant empty.
  LONG size = -1;
  EXPECT_EQ(KxSaveToMemory(*document, bytes.out(), &size), E_FAIL);
  EXPECT_EQ(bytes.vt(), VT_EMPTY);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(document->GetMajorVersion(), 4);
  EXPECT_EQ(document->GetMinorVersion(), 6);
}

TEST_F(MemoryImage, AnEmptyBlockReadsNothing) {
  // A movable block of 0 bytes has a valid handle but no memory behind it, so locking it gives
  // null.
  HGLOBAL empty = GlobalAlloc(GHND, 0);
  EXPECT_EQ(document->LoadFromGlobalMemory(empty), 0);
  EXPECT_DOUBLE_EQ(document->GetActivePenWidth(), 0.35);
  GlobalFree(empty);
}

TEST_F(MemoryImage, ADamagedBodyReadsAs0) {
  HGLOBAL block = document->SaveToGlobalMemory(0);
  ASSERT_NE(block, nullptr);
  // Set after the save, so the block itself holds a complete body and the failure comes from the
  // read.
  document->failBodyReads = true;
  EXPECT_EQ(document->LoadFromGlobalMemory(block), 0);
  GlobalFree(block);
}

}  // namespace
