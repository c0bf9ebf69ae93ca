// The layout's native and internet records, byte for byte at each version
// gate, and what a damaged record does.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/archive/Archive.h"
#include "core/figure/Figure.h"
#include "document/layouts/LayOut.h"
#include "platform/mfc/MemFile.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::Concat;
using quarn::test::HexBytes;
using quarn::test::ToHex;
using Bytes = std::vector<std::uint8_t>;

// Pins down the bytes a layout writes to native and internet archives, and how it reads them back.
// Store and Load run a layout through an in-memory file at a chosen version and code page;
// expected images are joined from the hex blocks below. The parameterised tests compare a written
// layout with such an image, load the image and check the result. The remaining tests alter or cut
// an image to see how loading reacts. A change to a block or to the field order means that
// existing drawings would no longer read the same.
struct Version {
  int major;
  int minor;
};

// The archive lives in an inner scope and is closed there, because its buffered bytes reach the
// file only then. Version and code page are set before serializing, since both decide which fields
// are written.
Bytes Store(CKxFigure& figure, Version version, bool internet = false, DWORD codePage = 80) {
  CMemFile file;
  {
    CKxArchive archive(&file, CArchive::store);
    archive.SetVersion(version.major, version.minor);
    archive.SetCodePage(codePage);
    if (internet) {
      figure.SerializeInternet(archive);
    } else {
      figure.SerializeNative(archive);
    }
    archive.Close();
  }
  const auto data = file.GetData();
  return {data.begin(), data.end()};
}

// Loads image into layout; the bytes left over.
size_t Load(CKxLayOut& layout, Bytes image, Version version, bool internet = false, DWORD codePage = 80) {
  // The file works on the vector's own memory. The image is a by-value parameter, so it outlives
  // the archive, and the caller's copy is not touched.
  CMemFile file(image.data(), static_cast<UINT>(image.size()));
  CKxArchive archive(&file, CArchive::load);
  archive.SetVersion(version.major, version.minor);
  archive.SetCodePage(codePage);
  if (internet) {
    layout.SerializeInternet(archive);
  } else {
    layout.SerializeNative(archive);
  }
  // Zero left over shows that the loader consumed exactly the fields that were written. A field
  // missed or read with the wrong width would leave a remainder or run short.
  return archive.GetRemainingBytes();
}

// A paper space with a name, a handle and a view centre (1, 2, 3).
KxObjectRef<CKxLayOut> MakeLayout() {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetNameText(u"P1");
  layout->SetHandleText(u"A");
  layout->SetViewCenterValue({1.0, 2.0, 3.0});
  return layout;
}

// The common figure part of a layout record below 4.5 is the figure's own.
Bytes FigurePart(Version version) {
  auto figure = KxMakeObject<CKxFigure>();
  // The same handle as in MakeLayout, or the common part would differ from the one inside the
  // layout record.
  figure->SetHandleText(u"A");
  return Store(*figure, version);
}

// From 4.5: label "", handle "A", no extended properties.
const Bytes kOwnCommonPart = HexBytes("FFFEFF00 | FFFEFF01 4100 | 00000000");
// FFFEFF announces a UTF-16 string and the next byte is its length in characters, here 2. Numbers
// are little-endian, so 000000000000F03F is the double 1.0.
const Bytes kNameAndView = HexBytes(R"(
  FFFEFF02 5000 3100                                  # "P1"
  000000000000F03F 0000000000000040 0000000000000840  # view centre 1, 2, 3
  0000000000002440                                    # view size 10
)");
// Target and rotations take 6 * 8 = 48 bytes before the draw mode. The draw mode test uses that
// distance as an offset, so a change in this order has to be followed there.
const Bytes k3DView = HexBytes(R"(
  0000000000000000 0000000000000000 0000000000000000  # target
  0000000000000000 0000000000000000 0000000000000000  # rotations about Z, X, Y
  04000000 00000000 00000000                          # draw, edge, perspective modes
  9A9999999999A93F 0000000000804640                   # focal length 0.05, lens angle 45
  0000000000000000 0000000000000000 0000000000002840 0000000000002240  # limits 0, 0, 12, 9
)");
// The string length 17 is hexadecimal: 23 characters. The margins are 32 zero bytes, written as 64
// hex digits, which is why the counts are doubled. The scale pair reads 1000 and 100.
const Bytes kPrintSettings = Concat({
    HexBytes("A800 0100"),  // bitmap limit 168, print through the device
    // "Quarnel Printer Drawing"
    HexBytes("FFFEFF17 51007500610072006E0065006C00 2000 5000720069006E0074006500720020004400720061007700"
             "69006E006700"),
    HexBytes(std::string(32 * 2, '0')),                                               // margins
    HexBytes("00000000"),                                                             // colour printing
    HexBytes(std::string(2048 * 2, '0')),                                             // pen widths
    HexBytes("0000000000000000 0000000000000000 0000000000002440 0000000000002440"),  // window
    HexBytes("0000000000408F40 0000000000005940"),                                    // scale
});
// A count of zero in four bytes, the same four that make up the size difference in the section
// clip test.
const Bytes kNoClips = HexBytes("00000000");
const Bytes kNoEntities = HexBytes("00000000");

// The name becomes part of the GoogleTest case name, so it may hold only letters, digits and
// underscores and must be unique in its suite.
struct NativeCase {
  const char* name;
  Version version;
  Bytes expected;
};

class LayoutNativeRecord : public ::testing::TestWithParam<NativeCase> {};

// Writing is checked first, then reading from the expected bytes rather than from the written
// ones, so an error shared by both directions can't hide. Storing the loaded layout again covers
// fields without a check of their own.
TEST_P(LayoutNativeRecord, WritesAndReadsBackByteForByte) {
  const NativeCase& c = GetParam();
  auto layout = MakeLayout();
  EXPECT_EQ(ToHex(Store(*layout, c.version)), ToHex(c.expected));

  auto loaded = KxMakeObject<CKxLayOut>();
  EXPECT_EQ(Load(*loaded, c.expected, c.version), 0u);
  EXPECT_EQ(loaded->GetName(), CString(u"P1"));
  EXPECT_EQ(loaded->GetHandle(), CString(u"A"));
  EXPECT_DOUBLE_EQ(loaded->GetViewCenter().z, 3.0);
  EXPECT_EQ(ToHex(Store(*loaded, c.version)), ToHex(c.expected));
}

// Each row sits at a version where the record changes. 3.6 has only name and view, 4.0 adds the 3D
// view, print settings and clips, and 4.2 a two-byte colour. 4.5 replaces the figure's common part
// with the layout's own, and 5.1 widens the colour to four bytes.
INSTANTIATE_TEST_SUITE_P(
    VersionGates, LayoutNativeRecord,
    ::testing::Values(
        NativeCase{"V36_NameAndCentreOnly", {3, 6}, Concat({FigurePart({3, 6}), kNameAndView, kNoEntities})},
        NativeCase{"V40_3DViewPrintAndClips",
                   {4, 0},
                   Concat({FigurePart({4, 0}), kNameAndView, k3DView, kPrintSettings, kNoClips, kNoEntities})},
        NativeCase{"V42_BackgroundColourIndex",
                   {4, 2},
                   Concat({FigurePart({4, 2}), kNameAndView, k3DView, kPrintSettings, kNoClips, HexBytes("0000"),
                           kNoEntities})},
        NativeCase{
            "V45_OwnCommonPart",
            {4, 5},
            Concat({kOwnCommonPart, kNameAndView, k3DView, kPrintSettings, kNoClips, HexBytes("0000"), kNoEntities})},
        NativeCase{"V51_PackedColour",
                   {5, 1},
                   Concat({kOwnCommonPart, kNameAndView, k3DView, kPrintSettings, kNoClips, HexBytes("000000C3"),
                           kNoEntities})}),
    [](const auto& info) { return std::string(info.param.name); });

// With code page 'S' at 4.1 the clip count is missing, which makes the record 4 bytes shorter. The
// loader has to leave it out under the same condition; if it did not, it would take the entity
// count for the clip count and run short.
TEST(LayOutRecord, SectionClipsOfOldSFilesAreLeftOutBothWays) {
  auto layout = MakeLayout();
  const Bytes withClips = Store(*layout, {4, 1}, false, 80);
  const Bytes withoutClips = Store(*layout, {4, 1}, false, 'S');
  EXPECT_EQ(withClips.size(), withoutClips.size() + 4);
  auto loaded = KxMakeObject<CKxLayOut>();
  EXPECT_EQ(Load(*loaded, withoutClips, {4, 1}, false, 'S'), 0u);
  // From 4.2 an 'S' file holds them.
  EXPECT_EQ(Store(*layout, {4, 2}, false, 'S').size(), Store(*layout, {4, 2}, false, 80).size());
}

// Stored values are mapped on loading: 2 becomes 8, 3 becomes 9, hex 0A (10) becomes 8, and 0, 1
// and -1 all become 4. 4 and 16 (hex 10) pass unchanged.
TEST(LayOutRecord, LoadedDrawModesAreCorrected) {
  const struct {
    const char* stored;
    LONG loaded;
  } cases[] = {
      {"02000000", 8}, {"00000000", 4}, {"01000000", 4},  {"FFFFFFFF", 4},
      {"03000000", 9}, {"04000000", 4}, {"10000000", 16}, {"0A000000", 8},
  };
  auto layout = MakeLayout();
  const Bytes image = Store(*layout, {5, 1});
  // The common part takes 14 bytes and name and view 40, so the mode starts at byte 14 + 40 + 48 =
  // 102. This holds for records from 4.5 on, where the common part is the layout's own.
  const size_t drawModeAt = kOwnCommonPart.size() + kNameAndView.size() + 48;
  for (const auto& c : cases) {
    // Each case starts again from the untouched image, so no earlier patch carries over.
    Bytes patched = image;
    const Bytes mode = HexBytes(c.stored);
    std::copy(mode.begin(), mode.end(), patched.begin() + static_cast<std::ptrdiff_t>(drawModeAt));
    auto loaded = KxMakeObject<CKxLayOut>();
    Load(*loaded, patched, {5, 1});
    EXPECT_EQ(loaded->GetDrawMode(), c.loaded) << c.stored;
  }
}

// A loaded layout starts with the world UCS and elevation 0, whatever was set when it was stored.
// Only the undo record keeps these two.
TEST(LayOutRecord, UcsAndElevationDoNotTravel) {
  auto layout = MakeLayout();
  layout->SetUcs({{5, 5, 5}, {0, 1, 0}, {-1, 0, 0}});
  layout->SetElevationValue(7.0);
  auto loaded = KxMakeObject<CKxLayOut>();
  Load(*loaded, Store(*layout, {5, 1}), {5, 1});
  EXPECT_TRUE(loaded->IsUcsAtWorld());
  EXPECT_EQ(loaded->GetStoredElevation(), 0.0);
}

TEST(LayOutRecord, EveryCutEndsInTheArchiveException) {
  auto layout = MakeLayout();
  const Bytes image = Store(*layout, {5, 1});
  // Lengths run 0, 13, 26 and so on, always short of the full size. The odd step makes the cuts
  // fall inside fields as well as between them.
  for (size_t length = 0; length < image.size(); length += 13) {
    const Bytes cut(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(length));
    auto loaded = KxMakeObject<CKxLayOut>();
    EXPECT_THROW(Load(*loaded, cut, {5, 1}), CArchiveException) << length;
  }
}

TEST(LayOutRecord, OversizedEntityCountIsADamagedFile) {
  auto layout = MakeLayout();
  Bytes image = Store(*layout, {5, 1});
  // The entity count claims records that are not there.
  const Bytes count = HexBytes("FFFFFF7F");
  // The layout has no entities, so its record ends with the four-byte entity count. The patch
  // turns it into 2147483647 with no data behind it.
  std::copy(count.begin(), count.end(), image.end() - 4);
  auto loaded = KxMakeObject<CKxLayOut>();
  // Any exception type will do, as the huge count may fail in more than one way. What matters is
  // that loading stops and no half-read entity stays in the list.
  EXPECT_ANY_THROW(Load(*loaded, image, {5, 1}));
  EXPECT_EQ(loaded->GetEntities().GetCountAll(), 0);
}

// The same shape as the native case, but a type of its own, since the expected bytes belong to the
// other serializer.
struct InternetCase {
  const char* name;
  Version version;
  Bytes expected;
};

class LayoutInternetRecord : public ::testing::TestWithParam<InternetCase> {};

// The internet record is much shorter than the native one: no common part, no 3D view, no print
// settings. A loaded layout therefore has an empty handle even though the stored one was "A".
TEST_P(LayoutInternetRecord, HoldsNameCentreSizeAndEntities) {
  const InternetCase& c = GetParam();
  auto layout = MakeLayout();
  EXPECT_EQ(ToHex(Store(*layout, c.version, true)), ToHex(c.expected));
  auto loaded = KxMakeObject<CKxLayOut>();
  EXPECT_EQ(Load(*loaded, c.expected, c.version, true), 0u);
  EXPECT_EQ(loaded->GetName(), CString(u"P1"));
  EXPECT_DOUBLE_EQ(loaded->GetViewSize(), 10.0);
  EXPECT_TRUE(loaded->GetHandle().IsEmpty());  // the handle is not in this record
}

// Up to 4.5 centre and size are four floats, 16 bytes; from 4.6 they are doubles, 32 bytes, laid
// out as in the native record. Both rows end with an entity count of zero.
INSTANTIATE_TEST_SUITE_P(VersionGates, LayoutInternetRecord,
                         ::testing::Values(InternetCase{"V45_Floats", {4, 5}, HexBytes(R"(
                        FFFEFF02 5000 3100
                        0000803F 00000040 00004040 00002041   # 1, 2, 3, size 10 as floats
                        00000000)")},
                                           InternetCase{"V46_Doubles", {4, 6}, Concat({kNameAndView, kNoEntities})}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
