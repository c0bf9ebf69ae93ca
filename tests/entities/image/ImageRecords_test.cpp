// The raster image's records byte for byte at each version gate, both ways,
// with the rectangle's part ahead of its own; its picture and clip polygon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "document/DataBase.h"
#include "document/pictures/PackedDib.h"
#include "entities/image/Image.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/FileException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveAt;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// "a.bmp" as a wide archive string.
constexpr const char* kName = "FFFEFF05 6100 2E00 6200 6D00 7000\n";
// Two bytes, low byte first: 21 is 0x15.
constexpr const char* kDisplay = "1500\n";                             // 21
constexpr const char* kScaleD = "0000000000000440\n";                  // 2.5
constexpr const char* kScaleF = "00002040\n";                          // 2.5
constexpr const char* kSizeD = "0000000000001040 00000000000004C0\n";  // the sides 4, -2.5: no picture
// A four-byte count, then x, y and z of each vertex as doubles, 4 + 3 * 24 = 76 bytes. Bulge and
// flags have no place here.
constexpr const char* kClip =
    "03000000\n"
    "000000000000F03F 0000000000000040 0000000000000840\n"
    "0000000000001040 0000000000001440 0000000000001840\n"
    "0000000000001C40 0000000000002040 0000000000002240\n";

// Nine different coordinates, so a swapped or skipped one shows up in the comparison.
std::vector<PlineVertex> SampleClip() { return {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}}; }

// Width 4 and scale 2.5 can stand side by side only because no picture is found for "a.bmp". With
// a picture, SetImageScale also changes the sides, as AKnownPictureKeepsItsAspect shows.
KxObjectRef<CKxImage> Sample() {
  auto image = KxMakeObject<CKxImage>();
  image->SetInsertionPointValue({1, 2, 3});
  image->SetWidthValue(4.0);
  image->SetHeightValue(-2.5);
  image->SetRotationValue(0.5);
  image->LoadImage(u"a.bmp");
  image->SetDisplay(21);
  image->SetImageScale(2.5);
  image->SetClipVertices(SampleClip());
  return image;
}

// The rectangle's part of the sample's record, whose own bytes the
// rectangle's tests pin.
std::vector<BYTE> RectPart(int major, int minor, bool oldFloats, bool internet) {
  // Point, sides and rotation must equal those in Sample(), or each expected record is wrong from
  // its first part on.
  auto rect = KxMakeObject<CKxRect>(KxPoint3d{1, 2, 3}, 4.0, -2.5);
  rect->SetRotationValue(0.5);
  return StoreBytes(ArchiveAt(major, minor, oldFloats), [&](CKxArchive& archive) {
    internet ? rect->SerializeInternet(archive) : rect->SerializeNative(archive);
  });
}

// One version gate and record form. ownHex holds only the image's own bytes; Expected() puts the
// rectangle's part in front of them.
struct RecordCase {
  const char* name;
  int major;
  int minor;
  bool oldFloats;
  bool internet;
  std::string ownHex;
  bool clip;  // whether the record brings the clip polygon back
};

// The native 5.1 case must stay first: TheClipCountIsBoundedByTheRecord takes Cases()[0] and
// relies on the clip polygon ending that record.
std::vector<RecordCase> Cases() {
  const std::string head = std::string(kName) + kDisplay;
  return {
      {"native 5.1 carries the clip polygon", 5, 1, false, false, head + kScaleD + kSizeD + kClip, true},
      {"native 5.0 stops after the picture size", 5, 0, false, false, head + kScaleD + kSizeD, false},
      {"native 4.5 carries the picture size", 4, 5, false, false, head + kScaleD + kSizeD, false},
      {"native 4.5 with old floats: the size stays doubles", 4, 5, true, false, head + kScaleF + kSizeD, false},
      {"native 4.4 has no picture size", 4, 4, false, false, head + kScaleD, false},
      {"internet 5.1", 5, 1, false, true, head + kScaleD, false},
      {"internet 4.5 always floats", 4, 5, false, true, head + kScaleF, false},
  };
}

// The rectangle's bytes come first because the image's record starts with them. For native 5.1 the
// image then adds 14 bytes of name, 2 of display, 8 of scale, 16 of size and 76 of clip polygon,
// 116 in all.
std::vector<BYTE> Expected(const RecordCase& c) {
  auto bytes = RectPart(c.major, c.minor, c.oldFloats, c.internet);
  const auto own = HexBytes(c.ownHex);
  bytes.insert(bytes.end(), own.begin(), own.end());
  return bytes;
}

// Serves storing and loading alike; the archive passed in decides the direction.
void Serialize(CKxImage& image, CKxArchive& archive, bool internet) {
  internet ? image.SerializeInternet(archive) : image.SerializeNative(archive);
}

// Bulge and flags must be zero because the record carries only points. If the sizes differ,
// ASSERT_EQ leaves this helper before the loop can index past the end, but the calling test goes
// on.
void ExpectClip(const CKxImage& image, const std::vector<PlineVertex>& expected) {
  ASSERT_EQ(image.GetClipVertices().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const PlineVertex& v = image.GetClipVertices()[i];
    EXPECT_EQ(v.GetPoint(), expected[i].GetPoint()) << i;
    EXPECT_EQ(v.bulge, 0.0);
    EXPECT_EQ(v.flags, 0u);
  }
}

TEST(ImageRecords, EachGateWritesItsBytes) {
  for (const RecordCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const auto image = Sample();
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { Serialize(*image, archive, c.internet); });
    EXPECT_EQ(ToHex(bytes), ToHex(Expected(c)));
  }
}

TEST(ImageRecords, EachGateReadsBackEveryField) {
  for (const RecordCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto read = KxMakeObject<CKxImage>();
    // Two vertices, unlike the sample's three. A record without a polygon must leave these alone,
    // and one with a polygon must replace them, giving three vertices and not five.
    const std::vector<PlineVertex> kept{{9, 9, 9, 0}, {8, 8, 8, 0}};
    read->SetClipVertices(kept);
    const auto left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), Expected(c),
                                [&](CKxArchive& archive) { Serialize(*read, archive, c.internet); });
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(read->GetInsertionPoint(), (KxPoint3d{1, 2, 3}));
    EXPECT_EQ(read->GetWidth(), 4.0);
    EXPECT_EQ(read->GetHeight(), -2.5);
    EXPECT_EQ(read->GetRotation(), 0.5);
    EXPECT_EQ(read->GetImageFileName(), CString(u"a.bmp"));
    EXPECT_EQ(read->GetDisplay(), 21);
    EXPECT_EQ(read->GetImageScale(), 2.5);
    // Only the name is in the record, so loading outside a drawing gives no picture.
    EXPECT_EQ(read->GetPicture(), nullptr);
    ExpectClip(*read, c.clip ? SampleClip() : kept);
  }
}

TEST(ImageRecords, ACutRecordRaisesTheArchiveException) {
  for (const RecordCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto bytes = Expected(c);
    // The lost byte belongs to whatever field ends the record: the last clip coordinate in native
    // 5.1, the height in 5.0, the scale in 4.4. Each gate is thus cut inside its own final field.
    bytes.pop_back();
    const auto read = KxMakeObject<CKxImage>();
    EXPECT_ANY_THROW(LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), bytes,
                               [&](CKxArchive& archive) { Serialize(*read, archive, c.internet); }));
  }
}

// A count the record cannot hold is refused before anything is allocated.
TEST(ImageRecords, TheClipCountIsBoundedByTheRecord) {
  auto bytes = Expected(Cases()[0]);
  // Counts back from the end: nine coordinates of 8 bytes, then the 4 bytes of the count itself.
  // This holds only while the clip polygon is the last thing in the record.
  const std::size_t countAt = bytes.size() - 9 * 8 - 4;
  // Four is just one too many: it needs 96 bytes where 72 remain. The largest count, at 24 bytes a
  // vertex, would also overflow a 32-bit byte size.
  for (const DWORD count : {DWORD{4}, DWORD{0xFFFFFFFF}}) {
    SCOPED_TRACE(count);
    // Low byte first, so 4 becomes 04 00 00 00. Each pass overwrites the same four bytes, so the
    // buffer can be reused.
    for (int i = 0; i < 4; ++i) bytes[countAt + i] = static_cast<BYTE>(count >> (8 * i));
    const auto read = KxMakeObject<CKxImage>();
    EXPECT_ANY_THROW(LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { read->SerializeNative(archive); }));
    // A refused count must not leave a partly filled polygon behind.
    EXPECT_TRUE(read->GetClipVertices().empty());
  }
}

// The sides are 1, not 0, and display 9 leaves flag 16 unset, so put_ShowBoundary(0) has something
// to change in ShowBoundaryIsDisplayFlag16.
TEST(ImageRecords, ANewImageHasTheDefaults) {
  const auto image = KxMakeObject<CKxImage>();
  EXPECT_EQ(image->GetDisplay(), 9);
  EXPECT_EQ(image->GetImageScale(), 1.0);
  EXPECT_TRUE(image->GetImageFileName().IsEmpty());
  EXPECT_TRUE(image->GetClipVertices().empty());
  EXPECT_EQ(image->GetWidth(), 1.0);
  EXPECT_EQ(image->GetHeight(), 1.0);
  EXPECT_EQ(image->GetTypeName(), CString(u"KXIMAGE"));
}

// --- in a drawing: undo, the picture ----------------------------------------------------

// A 24-bit BMP file of width x height pixels.
std::vector<BYTE> BitmapFile(LONG width, LONG height) {
  // Bitmap rows are padded to a multiple of four bytes: 200 pixels take 600 bytes and need no
  // padding, while one pixel takes 3 and is padded to 4.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  std::vector<BYTE> dib(40 + rowBytes * static_cast<std::size_t>(height), 0);
  // Writes the low bytes of value first, as the bitmap header stores its numbers.
  const auto put = [&](std::size_t at, DWORD value, int bytes) {
    for (int i = 0; i < bytes; ++i) dib[at + i] = static_cast<BYTE>(value >> (8 * i));
  };
  // The BITMAPINFOHEADER fields: header size, width, height, planes and bits per pixel. The rest
  // stays zero, which means uncompressed pixels and no palette.
  put(0, 40, 4);
  put(4, static_cast<DWORD>(width), 4);
  put(8, static_cast<DWORD>(height), 4);
  put(12, 1, 2);
  put(14, 24, 2);
  return KxBitmapFileOfPackedDib(dib);
}

// Puts images into a document, so that their file names can find pictures in its list and their
// changes can go to its undo file.
class ImageInDrawing : public quarn::test::EntityDrawing {
 protected:
  // The picture list holds a 200 x 100 picture "wide.bmp".
  CKxImage* WideImage() {
    // The picture must be listed before the image names it. The width is set while there is no
    // picture; naming the file then fits the height to it, 4 * 100 / 200 = 2, and makes the scale
    // 4.
    const auto file = BitmapFile(200, 100);
    EXPECT_TRUE(KxDocumentPictures::Of(*document).GetList().AddPictureToList(u"wide.bmp", file, false));
    auto* image = AddToModel(KxMakeObject<CKxImage>().release());
    image->SetWidth(4.0);
    image->SetImageFileName(u"wide.bmp");
    return image;
  }
};

TEST_F(ImageInDrawing, AModifiedUndoRecordReadsBackEveryField) {
  auto* image = AddToModel(Sample().release());
  ASSERT_EQ(image->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 1);
  // The image's own fields all change after the save, so each must come from the record to pass.
  // With no picture, scale 7 leaves the width at 4.
  image->SetClipVertices({{5, 5, 5, 0}});
  image->SetDisplay(0);
  image->SetImageScale(7.0);
  image->LoadImage(u"other.bmp");
  // ReadUndo reads from the file's current position, so the test first moves 20 bytes into the
  // record. ACutUndoRecordFails seeks to the same place in its shortened copies.
  Undo().Seek(static_cast<LONGLONG>(Undo().GetRecordOffset(0)) + 20, CFile::begin);
  ASSERT_TRUE(image->ReadUndo(&Undo(), static_cast<int>(kUndoModified)));
  EXPECT_EQ(image->GetImageFileName(), CString(u"a.bmp"));
  EXPECT_EQ(image->GetDisplay(), 21);
  EXPECT_EQ(image->GetImageScale(), 2.5);
  EXPECT_EQ(image->GetWidth(), 4.0);
  ExpectClip(*image, SampleClip());
}

TEST_F(ImageInDrawing, ACutUndoRecordFails) {
  auto* image = AddToModel(Sample().release());
  ASSERT_EQ(image->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 1);
  auto bytes = quarn::test::FileBytes(Undo());
  // The first cut takes three bytes. The second takes 74: the size of the three sample vertices at
  // 24 bytes each, and two bytes more.
  for (const std::size_t cut : {std::size_t{3}, std::size_t{24 * 3 + 2}}) {
    SCOPED_TRACE(cut);
    CUndo shortened;
    shortened.Write(bytes.data(), static_cast<UINT>(bytes.size() - cut));
    shortened.Seek(20, CFile::begin);
    EXPECT_FALSE(image->ReadUndo(&shortened, static_cast<int>(kUndoModified)));
  }
  // A null undo file is answered with false as well.
  EXPECT_FALSE(image->ReadUndo(nullptr, static_cast<int>(kUndoModified)));
}

TEST_F(ImageInDrawing, AKnownPictureKeepsItsAspect) {
  CKxImage* image = WideImage();
  ASSERT_NE(image->GetPicture(), nullptr);
  double w = 0, h = 0;
  EXPECT_TRUE(image->GetImagePixelSize(w, h));
  EXPECT_EQ(w, 200.0);
  EXPECT_EQ(h, 100.0);
  EXPECT_EQ(image->GetWidth(), 4.0);
  EXPECT_EQ(image->GetHeight(), 2.0);
  EXPECT_EQ(image->GetImageScale(), 4.0);

  // With a picture, setting one side moves the other: 3 * 200 / 100 = 6, and the scale follows the
  // width.
  image->SetHeight(3.0);
  EXPECT_EQ(image->GetWidth(), 6.0);
  EXPECT_EQ(image->GetImageScale(), 6.0);

  // The scale drives the sides too: 2 gives width 2 and height 2 * 100 / 200 = 1.
  image->SetImageScale(2.0);
  EXPECT_EQ(image->GetWidth(), 2.0);
  EXPECT_EQ(image->GetHeight(), 1.0);

  // Scaling the entity by 2 must carry the image scale along, or scale and width would no longer
  // agree.
  image->ScaleImpl(0.0, 0.0, 0.0, 2.0, 2.0, 2.0, 0.0);
  EXPECT_NEAR(image->GetWidth(), 4.0, 1e-12);
  EXPECT_NEAR(image->GetHeight(), 2.0, 1e-12);
  EXPECT_NEAR(image->GetImageScale(), 4.0, 1e-12);
}

// The entity's picture is its own copy: the list may drop its block.
TEST_F(ImageInDrawing, ThePictureIsCopiedWhereTheEntityKeepsIt) {
  CKxImage* image = WideImage();
  const HGLOBAL listed = KxDocumentPictures::Of(*document).GetList().GetPictureHandle(u"wide.bmp");
  ASSERT_NE(listed, nullptr);
  EXPECT_NE(image->GetPicture(), listed);
  const KxObjectRef<CKxFigure> clone(image->Clone());
  auto* copy = static_cast<CKxImage*>(clone.get());
  EXPECT_NE(copy->GetPicture(), image->GetPicture());
  // Freed only after cloning. The clone must still know its pixel size, which it can do only from
  // a block of its own.
  KxDocumentPictures::Of(*document).GetList().FreePictureList();
  double w = 0, h = 0;
  EXPECT_TRUE(copy->GetImagePixelSize(w, h));
  EXPECT_EQ(w, 200.0);
  EXPECT_EQ(copy->GetImageFileName(), CString(u"wide.bmp"));
  EXPECT_EQ(copy->GetImageScale(), 4.0);
}

TEST_F(ImageInDrawing, WithoutAPictureTheSidesStay) {
  auto* image = AddToModel(KxMakeObject<CKxImage>().release());
  image->SetWidth(4.0);
  image->SetImageFileName(u"missing.bmp");
  EXPECT_EQ(image->GetPicture(), nullptr);
  // There is no aspect to keep, so the width stays at 4 and the scale at 1.
  image->SetHeight(3.0);
  EXPECT_EQ(image->GetWidth(), 4.0);
  EXPECT_EQ(image->GetImageScale(), 1.0);
  image->SetImageFileName(u"");
  EXPECT_EQ(image->GetPicture(), nullptr);
}

// The flag works in reverse: putting 0 sets it, 9 | 16 = 25, and putting -1 clears it. The getter
// answers 1 for true, not VARIANT_TRUE, so compare its result with zero.
TEST_F(ImageInDrawing, ShowBoundaryIsDisplayFlag16) {
  auto* image = AddToModel(KxMakeObject<CKxImage>().release());
  VARIANT_BOOL shown = 0;
  image->put_ShowBoundary(0);
  EXPECT_EQ(image->GetDisplay(), 9 | 16);
  image->get_ShowBoundary(&shown);
  EXPECT_EQ(shown, 0);
  image->put_ShowBoundary(-1);
  EXPECT_EQ(image->GetDisplay(), 9);
  image->get_ShowBoundary(&shown);
  EXPECT_EQ(shown, 1);
}

// The clip polygon maps pixels (y down) into the rectangle (y up) by one
// factor, turned with the rectangle; a triangle clips as the triangle it is.
TEST_F(ImageInDrawing, TheClipOutlineAndWhenItClips) {
  CKxImage* image = WideImage();  // 4 x 2 units over 200 x 100 pixels
  image->SetInsertionPointValue({10, 20, 0});
  EXPECT_TRUE(image->GetOutlinePoints().empty());
  image->SetClipVertices({{0, 0, 0, 0}, {200, 0, 0, 0}, {200, 100, 1, 0}});
  const auto outline = image->GetOutlinePoints();
  ASSERT_EQ(outline.size(), 3u);
  // One pixel is 4 / 200 = 0.02 units. Pixel (0, 0) is the top left, so it lands 100 * 0.02 = 2
  // above the insertion point, at (10, 22). The z of 1 on the third vertex comes through unscaled.
  EXPECT_TRUE(KxPoint3d::IsEqualTol(outline[0], KxPoint3d{10, 22, 0}, 1e-12));
  EXPECT_TRUE(KxPoint3d::IsEqualTol(outline[1], KxPoint3d{14, 22, 0}, 1e-12));
  EXPECT_TRUE(KxPoint3d::IsEqualTol(outline[2], KxPoint3d{14, 20, 1}, 1e-12));

  EXPECT_FALSE(image->ClipsToPolygon());  // display 9: no clip flag
  image->SetDisplay(CKxImage::kClipToPolygon | CKxImage::kDrawPicture);
  EXPECT_TRUE(image->ClipsToPolygon());
  // The flag is still set here, but two vertices enclose no area, so the image does not clip.
  image->SetClipVertices({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FALSE(image->ClipsToPolygon());

  image->SetRotationValue(3.14159265358979323846 / 2);
  // Unturned, this pixel lies 4 units right of the insertion point. A quarter turn puts it 4 units
  // above, at (10, 24).
  image->SetClipVertices({{200, 100, 0, 0}});
  EXPECT_TRUE(KxPoint3d::IsEqualTol(image->GetOutlinePoints()[0], KxPoint3d{10, 24, 0}, 1e-12));
}

// Without vertices the getter leaves the variant empty, and putting an empty variant removes the
// polygon. The caller owns the array it gets and must clear it.
TEST_F(ImageInDrawing, ClipBoundaryCrossesAsAPointList) {
  auto* image = AddToModel(KxMakeObject<CKxImage>().release());
  VARIANT out;
  VariantInit(&out);
  image->get_ClipBoundary(out);
  EXPECT_EQ(out.vt, VT_EMPTY);
  image->SetClipVertices(SampleClip());
  image->get_ClipBoundary(out);
  const auto again = KxMakeObject<CKxImage>();
  again->put_ClipBoundary(out);
  ExpectClip(*again, SampleClip());
  VariantClear(&out);
  VARIANT none;
  VariantInit(&none);
  again->put_ClipBoundary(none);
  EXPECT_TRUE(again->GetClipVertices().empty());
}

}  // namespace
