// The materials and palette block: which counts read how many records, when
// a read reaches the control, and the view block that a document read on
// behalf of another drops.

#include <gtest/gtest.h>

#include "core/object/ObjectRef.h"
#include "document/layouts/LayOut.h"
#include "document/persist/MaterialsBlock.h"
#include "document/persist/ViewBlock.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/document/persist/BodyTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::Bytes;
using quarn::test::Concat;
using quarn::test::HexBytes;
using quarn::test::LoadBody;
using quarn::test::MaterialControl;
using quarn::test::StoreBody;

const Bytes kPalette = quarn::test::PaletteBytes(quarn::test::ShiftedPalette());
// Differs in its scale, name and transparency from record M below and from a default record, so a
// slot holding it cannot be mistaken for one that was read or reset.
const KxMaterialRecord kMarked{3.0, u"KEEP", 0.5};

// The bytes have to end exactly where the block ends, since the test demands that nothing is left
// over. recordsRead can be 0 or 1: the test compares slot 0 and wants slot 1 untouched.
struct BlockCase {
  const char* name;
  int major;
  int minor;
  Bytes bytes;
  int recordsRead;
};

// One record "M" (scale 2, transparency 0.25).
const Bytes kRecordM = HexBytes("0000000000000040 FFFEFF01 4D00 000000000000D03F");

class MaterialsBlockRead : public ::testing::TestWithParam<BlockCase> {};

TEST_P(MaterialsBlockRead, ReadsTheRecordsItCountsAndThePalette) {
  const BlockCase& c = GetParam();
  MaterialControl control;
  control.materials.records[1] = kMarked;
  // The last argument lets the read apply its result to the control. The rest that comes back must
  // be 0, or the rows after the block in a whole body would be read from the wrong place.
  const ULONGLONG left = quarn::test::LoadBytes(ArchiveSetup{c.major, c.minor}, c.bytes,
                                                [&](CKxArchive& a) { KxSerializeMaterialsBlock(a, &control, true); });
  EXPECT_EQ(0u, left);
  EXPECT_EQ(quarn::test::ShiftedPalette(), control.Entries());
  if (c.recordsRead > 0) {
    EXPECT_EQ((KxMaterialRecord{2.0, u"M", 0.25}), control.materials.records[0]);
  } else {
    EXPECT_EQ(KxMaterialRecord{}, control.materials.records[0]);
  }
  // Records the block does not carry keep what the control had.
  EXPECT_EQ(kMarked, control.materials.records[1]);
}

// A count of FFFFFFFF is -1 and reads no record, yet the palette right behind it is still taken.
// The 4.2 case has two more bytes after the palette, which would be left over if the read did not
// consume them; the 5.0 case shows that they are already gone there.
INSTANTIATE_TEST_SUITE_P(
    Counts, MaterialsBlockRead,
    ::testing::Values(BlockCase{"OneRecord51", 5, 1, Concat({HexBytes("01000000"), kRecordM, kPalette}), 1},
                      BlockCase{"OneRecordAndTheWordBefore50", 4, 2,
                                Concat({HexBytes("01000000"), kRecordM, kPalette, HexBytes("0000")}), 1},
                      BlockCase{"NegativeCountReadsNone", 5, 1, Concat({HexBytes("FFFFFFFF"), kPalette}), 0},
                      BlockCase{"NoRecords", 5, 0, Concat({HexBytes("00000000"), kPalette}), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaterialsBlock, AReadThatDoesNotApplyOrIsCutLeavesTheControl) {
  const Bytes whole = Concat({HexBytes("01000000"), kRecordM, kPalette});
  MaterialControl control;
  // With false as the last argument the block is parsed, but the control has to keep its default
  // palette and records.
  quarn::test::LoadBytes(ArchiveSetup{}, whole, [&](CKxArchive& a) { KxSerializeMaterialsBlock(a, &control, false); });
  EXPECT_EQ(KxDefaultPaletteEntries(), control.Entries());
  EXPECT_EQ(KxMaterialRecords{}, control.materials);

  // Dropping four bytes cuts into the palette, after record M has been read whole. The control
  // must still show no change, so the records may be handed over only once the complete block is
  // in.
  const Bytes cut(whole.begin(), whole.end() - 4);
  EXPECT_THROW(
      quarn::test::LoadBytes(ArchiveSetup{}, cut, [&](CKxArchive& a) { KxSerializeMaterialsBlock(a, &control, true); }),
      CArchiveException);
  // This covers the first read as well, because both reads share the control.
  EXPECT_EQ(0, control.paletteWrites);
  EXPECT_EQ(KxMaterialRecords{}, control.materials);
}

TEST(MaterialsBlock, AControlsMaterialsAndPaletteTravelToAnotherControl) {
  MaterialControl source;
  // Slot 254 is the last of the 255 records, so the full table has to travel for the mark to
  // arrive.
  source.materials.records[254] = kMarked;
  source.SetPaletteEntries(quarn::test::ShiftedPalette().data());
  auto written = KxMakeObject<CQUARNDataBase>(&source);
  written->SetNativeVersion(5, 1);

  MaterialControl target;
  auto read = KxMakeObject<CQUARNDataBase>(&target);
  LoadBody(*read, StoreBody(*written));
  EXPECT_EQ(source.materials, target.materials);
  EXPECT_EQ(quarn::test::ShiftedPalette(), target.Entries());
}

// An external-reference child: it has a root and is no main document.
void MakeChild(CQUARNDataBase& child, CQUARNDataBase& root) {
  KxExternalReferences::Of(child).SetRoot(&root);
  KxExternalReferences::Of(child).SetMainDocument(false);
}

TEST(MaterialsBlock, AChildDocumentReadsTheBlockButLeavesItsControl) {
  MaterialControl source;
  source.materials.records[0] = kMarked;
  source.SetPaletteEntries(quarn::test::ShiftedPalette().data());
  auto written = KxMakeObject<CQUARNDataBase>(&source);
  written->SetNativeVersion(5, 1);

  MaterialControl target;
  // Declared before the child, so this reference to the root is released after the child's.
  auto root = KxMakeObject<CQUARNDataBase>();
  auto child = KxMakeObject<CQUARNDataBase>(&target);
  MakeChild(*child, *root);
  // The child has to consume the block in full even though it drops the contents, or the rows that
  // follow would be misread.
  EXPECT_EQ(0u, LoadBody(*child, StoreBody(*written)));
  EXPECT_EQ(KxMaterialRecords{}, target.materials);
  // Stricter than comparing entries: writing back the default palette would count too.
  EXPECT_EQ(0, target.paletteWrites);
}

struct ViewCase {
  const char* name;
  bool child;
  double expectedSize;
};

class BodyViewBlock : public ::testing::TestWithParam<ViewCase> {};

// A 3.5 body carries no Model layout record, so the view block alone
// decides the Model layout's view.
TEST_P(BodyViewBlock, GoesIntoTheActiveLayoutUnlessReadForAnother) {
  auto written = KxMakeObject<CQUARNDataBase>();
  written->SetNativeVersion(3, 5);
  KxDrawingTables::Of(*written).GetModelLayout().SetViewSizeValue(20.0);
  KxDrawingTables::Of(*written).GetModelLayout().SetViewCenterValue({1.0, 2.0, 3.0});

  // The root is made in both cases but linked for the child alone.
  auto root = KxMakeObject<CQUARNDataBase>();
  auto read = KxMakeObject<CQUARNDataBase>();
  if (GetParam().child) MakeChild(*read, *root);
  EXPECT_EQ(0u, LoadBody(*read, StoreBody(*written)));
  EXPECT_EQ(GetParam().expectedSize, KxDrawingTables::Of(*read).GetModelLayout().GetViewSize());
}

// The main document takes the stored 20. The child keeps 10, the view size of a new Model layout,
// because the block is read and then dropped.
INSTANTIATE_TEST_SUITE_P(Documents, BodyViewBlock,
                         ::testing::Values(ViewCase{"Main", false, 20.0}, ViewCase{"Child", true, 10.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A major-2 view block is the centre's x and y and the size.
TEST(BodyViewBlock, Major2CarriesCentreAndSizeOnly) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetViewCenterValue({1.0, 2.0, 3.0});
  layout->SetViewSizeValue(4.0);
  // The centre's z and the draw mode are given values that would show up if they were written; the
  // expected 24 bytes hold just the doubles 1, 2 and 4.
  layout->SetDrawModeValue(8);
  const Bytes bytes =
      quarn::test::StoreBytes(ArchiveSetup{2, 9}, [&](CKxArchive& a) { KxSerializeViewBlock(a, *layout, true); });
  EXPECT_EQ(quarn::test::ToHex(HexBytes("000000000000F03F 0000000000000040 0000000000001040")),
            quarn::test::ToHex(bytes));
}

}  // namespace
