// The fill group's colours kept as packed values: records and undo carry
// them without colour objects, the objects are made only when asked for and
// then hold the value.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "core/color/EntityColor.h"
#include "core/storage/ObjectStorage.h"
#include "core/undo/Undo.h"
#include "entities/common/fill/HatchFill.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/entities/common/fill/FillTestSupport.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::TestFillOwner;
using quarn::test::ToHex;

constexpr DWORD kRed = 0xC3000001;
constexpr DWORD kBlue = 0xC3000005;

// Colour objects (and the group's record beside them) are made in the
// thread's current storage: a private one counts them.
class FillColorValues : public ::testing::Test {
 protected:
  std::size_t ColourObjects() const { return storage->GetLiveBlockCount() - ownBlocks; }

  // Fill word 76 and the colours red and blue, set as values.
  void SetSample(KxHatchFill& group) {
    const kxCmEntityColor red(1);
    const kxCmEntityColor blue(5);
    group.SetFillSettings(76, &red, &blue);
  }

  KxStorageHold storage{KxObjectStorage::Create()};
  KxStorageScope scope{*storage};
  TestFillOwner owner;
  KxHatchFill fill{owner};
  // The owner's extended properties live there too.
  const std::size_t ownBlocks = storage->GetLiveBlockCount();
};

TEST_F(FillColorValues, ANewGroupAndItsSettingsMakeNoColourObject) {
  EXPECT_EQ(fill.GetFillColorValue(), KxHatchFill::kByLayerColorValue);
  EXPECT_EQ(fill.GetFillBkColorValue(), KxHatchFill::kByLayerColorValue);
  SetSample(fill);
  EXPECT_EQ(fill.GetFillColorValue(), kRed);
  EXPECT_EQ(fill.GetFillBkColorValue(), kBlue);
  KxHatchFill copy(owner);
  copy.CopyFrom(fill);
  EXPECT_EQ(copy.GetFillColorValue(), kRed);
  EXPECT_EQ(copy.GetFillBkColorValue(), kBlue);
  EXPECT_EQ(ColourObjects(), 0u);
}

// Every record form writes the bytes the colour objects would, and reads back
// into values.
TEST_F(FillColorValues, RecordsCarryTheValuesWithoutObjects) {
  struct Case {
    const char* name;
    ArchiveSetup setup;
    bool internet;
    const char* style;
  };
  const Case cases[] = {
      {"native 5.1", ArchiveSetup{5, 1}, false, "4C00 010000C3 050000C3"},
      {"native 4.6, palette indices", ArchiveSetup{4, 6}, false, "4C00 0100 0500"},
      {"internet", ArchiveSetup{5, 1}, true, "4C00 0100 0500"},
  };
  SetSample(fill);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto exchange = [&](KxHatchFill& group) {
      return [&](CKxArchive& archive) {
        if (c.internet) {
          group.SerializeInternet(archive);
        } else {
          group.SerializeNativeStyle(archive);
        }
      };
    };
    const auto bytes = StoreBytes(c.setup, exchange(fill));
    const std::string style = ToHex(HexBytes(c.style));
    EXPECT_EQ(ToHex(bytes).substr(0, style.size()), style);

    // The same bytes as a group whose colours are objects.
    KxHatchFill withObjects(owner);
    withObjects.SetFillMode(76);
    withObjects.FillColor().SetColorIndex(1);
    withObjects.FillBkColor().SetColorIndex(5);
    EXPECT_EQ(ToHex(StoreBytes(c.setup, exchange(withObjects))), ToHex(bytes));

    KxHatchFill read(owner);
    const std::size_t before = ColourObjects();
    EXPECT_EQ(LoadBytes(c.setup, bytes, exchange(read)), 0u);
    EXPECT_EQ(ColourObjects(), before);
    EXPECT_EQ(read.GetFillMode(), 76);
    EXPECT_EQ(read.GetFillColorValue(), kRed);
    EXPECT_EQ(read.GetFillBkColorValue(), kBlue);
  }
}

TEST_F(FillColorValues, AnObjectIsMadeWhenAskedAndThenHoldsTheValue) {
  SetSample(fill);
  kxCmEntityColor& colour = fill.FillColor();
  // The first object also makes the group's record that holds it, in the
  // same storage.
  constexpr std::size_t kRecord = 1;
  EXPECT_EQ(ColourObjects(), kRecord + 1);
  EXPECT_EQ(colour.GetColorValue(), kRed);
  EXPECT_EQ(colour.GetOwnerTag(), kxCmEntityColor::kFillColorTag);
  EXPECT_EQ(colour.GetOwner(), &owner.colourOwner);
  EXPECT_EQ(&fill.FillColor(), &colour);

  colour.SetColorIndex(3);
  EXPECT_EQ(fill.GetFillColorValue(), 0xC3000003u);
  const kxCmEntityColor green(3);
  const kxCmEntityColor cyan(4);
  fill.SetFillSettings(76, &cyan, &green);
  EXPECT_EQ(colour.GetColorValue(), 0xC3000004u);
  // The background was never asked for.
  EXPECT_EQ(fill.GetFillBkColorValue(), 0xC3000003u);
  EXPECT_EQ(ColourObjects(), kRecord + 1);

  // What a client asks for carries a reference of its own.
  kxCmEntityColor* handed = fill.GetFillBkColor();
  EXPECT_EQ(ColourObjects(), kRecord + 2);
  EXPECT_EQ(handed->GetColorValue(), 0xC3000003u);
  EXPECT_EQ(handed->GetOwnerTag(), kxCmEntityColor::kFillBackgroundColorTag);
  handed->Release();
}

TEST_F(FillColorValues, UndoCarriesTheValues) {
  SetSample(fill);
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
  env.Set("QUARN_TEMP_DIR", temp.path().string());
  CUndo undo;
  fill.WriteUndo(undo);
  undo.SeekToBegin();
  KxHatchFill read(owner);
  ASSERT_TRUE(read.ReadUndo(undo));
  EXPECT_EQ(read.GetFillColorValue(), kRed);
  EXPECT_EQ(read.GetFillBkColorValue(), kBlue);
  EXPECT_EQ(ColourObjects(), 0u);
}

}  // namespace
