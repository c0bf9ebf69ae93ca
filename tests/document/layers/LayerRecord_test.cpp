// The layer's records byte for byte: the old native form (the whole figure
// record) below 4.5, the short native form from 4.5 with its colour widening
// at 4.7, the internet form with floats below 4.6, and damaged input.

#include <gtest/gtest.h>

#include "core/archive/Archive.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/FileException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// Every field the records carry away from its default.
KxObjectRef<CKxLayer> MakeLayer() {
  auto layer = KxMakeObject<CKxLayer>();
  layer->SetLayerNameText(u"L");
  layer->SetHandleText(u"1A");
  layer->SetLineWeightValue(211);
  layer->PenColor().SetColorIndex(1);
  layer->SetPenStyleValue(2);
  layer->SetPenWidthValue(0.5);
  layer->SetThicknessValue(3.0);
  layer->SetFlags(0x8005);  // frozen, locked and a bit no one names
  return layer;
}

struct RecordCase {
  const char* name;
  int major;
  int minor;
  bool internet;
  const char* hex;
};

const RecordCase kRecordCases[] = {
    // Below 4.5: the whole figure record -- line weight, line-type scale,
    // extrusion, visible, URL, tool tip, label, handle, pen width, colour,
    // pen style, thickness, name, extended properties -- then the flags.
    {"OldNative44", 4, 4, false,
     "D300 000000000000F03F\n"
     "0000000000000000 0000000000000000 000000000000F03F 0100\n"
     "FFFEFF00 FFFEFF00 FFFEFF00 FFFEFF02 31004100\n"
     "000000000000E03F 0100 0200 0000000000000840\n"
     "FFFEFF014C00 00000000\n"
     "0580"},
    // From 4.5: line weight, label, handle, colour index, pen style, name,
    // extended properties, flags; no widths.
    {"ShortNative45", 4, 5, false, "D300 FFFEFF00 FFFEFF02 31004100 0100 0200 FFFEFF014C00 00000000 0580"},
    // From 4.7 the colour is the packed value.
    {"ShortNative51", 5, 1, false, "D300 FFFEFF00 FFFEFF02 31004100 010000C3 0200 FFFEFF014C00 00000000 0580"},
    // Name, flags, pen width, colour index, pen style, thickness; floats
    // below 4.6 whatever the old-floats switch says.
    {"Internet45", 4, 5, true, "FFFEFF014C00 0580 0000003F 0100 0200 00004040"},
    {"Internet46", 4, 6, true, "FFFEFF014C00 0580 000000000000E03F 0100 0200 0000000000000840"},
};

class LayerRecordTest : public ::testing::TestWithParam<RecordCase> {};

void Serialize(CKxLayer& layer, CKxArchive& archive, bool internet) {
  if (internet) {
    layer.SerializeInternet(archive);
  } else {
    layer.SerializeNative(archive);
  }
}

TEST_P(LayerRecordTest, WritesTheFixtureAndReadsItBack) {
  const RecordCase& c = GetParam();
  ArchiveSetup setup{.major = c.major, .minor = c.minor};
  auto layer = MakeLayer();
  const auto expected = HexBytes(c.hex);
  EXPECT_EQ(ToHex(expected), ToHex(StoreBytes(setup, [&](CKxArchive& a) { Serialize(*layer, a, c.internet); })));

  auto loaded = KxMakeObject<CKxLayer>();
  EXPECT_EQ(0u, LoadBytes(setup, expected, [&](CKxArchive& a) { Serialize(*loaded, a, c.internet); }));
  EXPECT_EQ(CString(u"L"), loaded->GetLayerName());
  EXPECT_EQ(0x8005, loaded->GetFlags());
  EXPECT_EQ(1, loaded->PenColor().ColorIndex());
  EXPECT_EQ(2, loaded->GetPenStyle());
  EXPECT_EQ(ToHex(expected), ToHex(StoreBytes(setup, [&](CKxArchive& a) { Serialize(*loaded, a, c.internet); })));
}

INSTANTIATE_TEST_SUITE_P(Versions, LayerRecordTest, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LayerRecord, ShortRecordTurnsAWeightOutsideTheTableIntoByLayer) {
  ArchiveSetup setup{.major = 4, .minor = 5};
  auto layer = KxMakeObject<CKxLayer>();
  LoadBytes(setup, HexBytes("1100 FFFEFF00 FFFEFF00 0700 0000 FFFEFF013000 00000000 0000"),
            [&](CKxArchive& a) { layer->SerializeNative(a); });
  EXPECT_EQ(0xFFFF, layer->GetLineWeight());
}

TEST(LayerRecord, ANewLayerHasTheLayerDefaults) {
  auto layer = KxMakeObject<CKxLayer>();
  EXPECT_EQ(kxTypeLayer, layer->GetTypeCode());
  EXPECT_EQ(CString(u"KXLAYER"), layer->GetType());
  EXPECT_EQ(7, layer->PenColor().ColorIndex());
  EXPECT_EQ(0, layer->GetPenStyle());
  EXPECT_EQ(0, layer->GetLineWeight());
  EXPECT_EQ(0, layer->GetFlags());
  EXPECT_TRUE(layer->GetLayerName().IsEmpty());
}

// Each cut of the short record ends in the archive exception.
TEST(LayerRecord, ACutRecordEndsInTheArchiveException) {
  ArchiveSetup setup{.major = 5, .minor = 1};
  const auto whole = HexBytes("D300 FFFEFF00 FFFEFF02 31004100 010000C3 0200 FFFEFF014C00 00000000 0580");
  for (std::size_t length : {std::size_t{1}, std::size_t{9}, std::size_t{20}, whole.size() - 1}) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    auto layer = KxMakeObject<CKxLayer>();
    EXPECT_THROW(LoadBytes(setup, cut, [&](CKxArchive& a) { layer->SerializeNative(a); }), CArchiveException) << length;
  }
}

TEST(LayerRecord, TheTableRecordMakesLayersAndFillsTheNameMap) {
  ArchiveSetup setup{.major = 5, .minor = 1};
  const auto bytes = HexBytes(
      "02000000\n"
      "06000000 0000 FFFEFF00 FFFEFF00 070000C3 0000 FFFEFF013000 00000000 0000\n"
      "06000000 0000 FFFEFF00 FFFEFF00 010000C3 0000 FFFEFF014100 00000000 0100");
  auto table = KxMakeObject<CKxLayerList>();
  EXPECT_EQ(0u, LoadBytes(setup, bytes, [&](CKxArchive& a) { table->SerializeNative(a); }));
  ASSERT_EQ(2, table->GetCount());
  CKxLayer* a = table->FindName(u"A");
  ASSERT_NE(nullptr, a);
  EXPECT_EQ(1, a->GetFrozen());
  // An erased entry of the map hides the name, so the entry must be there.
  a->SetDeleted(TRUE);
  EXPECT_EQ(nullptr, table->FindName(u"A"));
  a->SetDeleted(FALSE);
  EXPECT_EQ(ToHex(bytes), ToHex(StoreBytes(setup, [&](CKxArchive& ar) { table->SerializeNative(ar); })));
}

TEST(LayerRecord, ATableCountBeyondTheDataIsRefusedBeforeAnyLayerIsMade) {
  ArchiveSetup setup{.major = 5, .minor = 1};
  auto table = KxMakeObject<CKxLayerList>();
  EXPECT_THROW(LoadBytes(setup, HexBytes("FFFFFF7F 06000000"), [&](CKxArchive& a) { table->SerializeNative(a); }),
               CFileException);
  EXPECT_EQ(0, table->GetCountAll());
}

}  // namespace
