// The document's lights and picture list: what a new drawing, a new document
// and the release leave of them, and the automation member adding pictures.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "platform/com/Bstr.h"
#include "platform/com/HResult.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/document/pictures/BitmapFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::MonochromeBmp;
using quarn::test::RecordingControl;
using quarn::test::RedGreenBmp;

// The size is a count of elements, not bytes: RedGreenBmp() with VT_I2 gives one 16-bit element
// for each byte of the bitmap. The bytes are copied just for VT_UI1; with another element type the
// array stays as it was created, since such a case is about the type and not the content.
CVariant ArrayOf(const std::vector<std::uint8_t>& bytes, VARTYPE element) {
  SAFEARRAY* array = SafeArrayCreateVector(element, 0, static_cast<ULONG>(bytes.size()));
  if (element == VT_UI1) {
    void* data = nullptr;
    SafeArrayAccessData(array, &data);
    std::copy(bytes.begin(), bytes.end(), static_cast<BYTE*>(data));
    // Must pair with SafeArrayAccessData, which locks the array. An array still locked cannot be
    // destroyed.
    SafeArrayUnaccessData(array);
  }
  return CVariant::AttachArray(array, element);
}

CVariant BmpBytes(const std::vector<std::uint8_t>& bytes) { return ArrayOf(bytes, VT_UI1); }

// The BSTR lives in a local, so the raw pointer passed on stays valid until the call has returned.
HRESULT AddPicture(CQUARNDataBase& document, const char16_t* name, const CVariant& bytes) {
  const CBstr text(name);
  return document.AddPictureToList(text.get(), bytes.get());
}

CKxLight* AddLight(CQUARNDataBase& document, const char16_t* name) {
  CString text(name);
  return CKxLights::Of(document).AddLight(text);
}

TEST(DocumentLightsPictures, ANewDocumentHasTheDefaultLightAndNoPictures) {
  auto document = KxMakeObject<CQUARNDataBase>();
  const CKxLights& lights = CKxLights::Of(*document);
  EXPECT_EQ(0, lights.GetCount());
  EXPECT_EQ(CString(u"DEFAULT"), lights.GetDefaultLight().GetName());
  EXPECT_TRUE(lights.GetDefaultLight().IsEnabled());
  // Without the document the collection refuses to add lights.
  EXPECT_EQ(document.get(), lights.GetDocument());
  EXPECT_EQ(document.get(), lights.GetDefaultLight().GetDocument());
  EXPECT_EQ(0, KxDocumentPictures::Of(*document).GetList().GetCount());
}

// The two flags go to NewDocument as its first and third arguments; the second is false in both
// cases.
struct NewDocumentCase {
  const char* label;
  bool createDefaults;
  bool recreateTables;
};

class NewDocumentClears : public testing::TestWithParam<NewDocumentCase> {};

TEST_P(NewDocumentClears, LeavesTheDefaultLightOnlyAndNoPictures) {
  const NewDocumentCase& c = GetParam();
  auto document = KxMakeObject<CQUARNDataBase>();
  ASSERT_NE(nullptr, AddLight(*document, u"sun"));
  // The 5 is a mark: it is compared again after NewDocument to show that the default light was
  // left alone while the added light went.
  CKxLights::Of(*document).GetDefaultLight().SetSpotExponent(5);
  ASSERT_EQ(S_OK, AddPicture(*document, u"brick.bmp", BmpBytes(RedGreenBmp())));
  // The list has to hold something first, or the zero count after NewDocument would prove nothing.
  ASSERT_EQ(1, KxDocumentPictures::Of(*document).GetList().GetCount());

  EXPECT_EQ(1, document->NewDocument(c.createDefaults, false, c.recreateTables));
  EXPECT_EQ(0, CKxLights::Of(*document).GetCount());
  EXPECT_EQ(nullptr, CKxLights::Of(*document).FindName(CString(u"SUN")));
  // The default light keeps its values until a file is read.
  EXPECT_EQ(5, CKxLights::Of(*document).GetDefaultLight().GetSpotExponent());
  EXPECT_EQ(0, KxDocumentPictures::Of(*document).GetList().GetCount());
  // Checked apart from the count, because a name that still led to a picture would not show in a
  // count of zero.
  EXPECT_EQ(nullptr, KxDocumentPictures::Of(*document).GetList().GetPictureHandle(CString(u"brick.bmp")));
  // Adding the picture marked the document modified, so FALSE here means that NewDocument cleared
  // the flag.
  EXPECT_FALSE(document->IsModified());

  // The collection still belongs to the document afterwards.
  CKxLight* lamp = AddLight(*document, u"lamp");
  ASSERT_NE(nullptr, lamp);
  EXPECT_EQ(document.get(), lamp->GetDocument());
}

// The two cases use the flags in opposite ways, and both must leave the same result. The labels
// become part of the test names, so they have to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Calls, NewDocumentClears,
                         testing::Values(NewDocumentCase{"New", true, false}, NewDocumentCase{"Open", false, true}),
                         [](const auto& info) { return info.param.label; });

struct AddPictureCase {
  const char* label;
  // A function and not a finished variant, so the array is built while the test runs and not when
  // the parameters are listed.
  std::function<CVariant()> bytes;
  int pictures;
  bool modified;
};

class AddPictureToList : public testing::TestWithParam<AddPictureCase> {};

TEST_P(AddPictureToList, MarksTheDrawingModifiedOnlyWhenAPictureIsThere) {
  const AddPictureCase& c = GetParam();
  auto document = KxMakeObject<CQUARNDataBase>();
  // S_OK is expected for unusable arguments too. The result therefore does not tell whether a
  // picture was added; the list's count and the modified flag do.
  EXPECT_EQ(S_OK, AddPicture(*document, u"C:\\images\\Brick.BMP", c.bytes()));
  EXPECT_EQ(c.pictures, KxDocumentPictures::Of(*document).GetList().GetCount());
  EXPECT_EQ(c.modified, document->IsModified() != FALSE);
  if (c.pictures) {
    // Added as C:\images\Brick.BMP and found as brick.bmp: the folder and the case of the letters
    // play no part in the lookup.
    EXPECT_EQ(256, KxDocumentPictures::Of(*document).GetList().GetPictureId(CString(u"brick.bmp")));
  }
}

// Works on its own copy, so the caller's bytes stay whole. A size beyond the present one would
// append zeros instead of cutting.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// Just the first case holds a complete bitmap in a byte array. The other four differ in length,
// element type or variant type and must leave the list empty and the document unmodified.
INSTANTIATE_TEST_SUITE_P(Arguments, AddPictureToList,
                         testing::Values(AddPictureCase{"BmpBytes", [] { return BmpBytes(RedGreenBmp()); }, 1, true},
                                         AddPictureCase{"ShorterThanItsHeaderSays",
                                                        [] { return BmpBytes(Cut(RedGreenBmp(), 61)); }, 0, false},
                                         AddPictureCase{"ArrayOfWords", [] { return ArrayOf(RedGreenBmp(), VT_I2); }, 0,
                                                        false},
                                         AddPictureCase{"Text", [] { return CVariant(u"brick.bmp"); }, 0, false},
                                         AddPictureCase{"Empty", [] { return CVariant(); }, 0, false}),
                         [](const auto& info) { return info.param.label; });

TEST(DocumentLightsPictures, APictureAlreadyInTheListCountsAsAdded) {
  auto document = KxMakeObject<CQUARNDataBase>();
  ASSERT_EQ(S_OK, AddPicture(*document, u"brick.bmp", BmpBytes(RedGreenBmp())));
  // The first picture set the flag. It is cleared so that the check at the end sees the effect of
  // the second call alone.
  document->SetModifiedFlag(FALSE);
  // Found by its file name: the bytes are not looked at again.
  EXPECT_EQ(S_OK, AddPicture(*document, u"other/BRICK.bmp", BmpBytes(Cut(RedGreenBmp(), 10))));
  EXPECT_EQ(1, KxDocumentPictures::Of(*document).GetList().GetCount());
  EXPECT_TRUE(document->IsModified());
}

struct MonochromeCase {
  const char* label;
  DWORD validates;
  bool rgbCopy;
};

class MonochromeCopies : public testing::TestWithParam<MonochromeCase> {};

TEST_P(MonochromeCopies, FollowTheControlsActionValidates) {
  const MonochromeCase& c = GetParam();
  RecordingControl control;
  // Set before the document receives the control, so the value is in force from the document's
  // construction on.
  control.validates = c.validates;
  {
    // The inner block ends the document's life while the control it points to still exists.
    auto document = KxMakeObject<CQUARNDataBase>(&control);
    ASSERT_EQ(S_OK, AddPicture(*document, u"mono.bmp", BmpBytes(MonochromeBmp("80"))));
    // The picture is listed whatever the flags say; the bit decides just whether there is a
    // picture object beside the handle.
    ASSERT_NE(nullptr, KxDocumentPictures::Of(*document).GetList().GetPictureHandle(CString(u"mono.bmp")));
    EXPECT_EQ(c.rgbCopy, KxDocumentPictures::Of(*document).GetList().GetPictureObject(CString(u"mono.bmp")) != nullptr);
    EXPECT_EQ(c.rgbCopy, KxDocumentPictures::Of(*document).GetContext().monochromeCopies);
  }
}

// The last case sets each bit except bit 28 (0xEFFFFFFF) and still expects no copy, so no other
// bit can switch the copies on.
INSTANTIATE_TEST_SUITE_P(Flags, MonochromeCopies,
                         testing::Values(MonochromeCase{"None", 0, false}, MonochromeCase{"Bit28", 1u << 28, true},
                                         MonochromeCase{"OtherBits", ~(1u << 28), false}),
                         [](const auto& info) { return info.param.label; });

TEST(DocumentLightsPictures, PictureFilesAreFoundThroughTheDocumentsSupportPaths) {
  quarn::test::TempDir folder;
  {
    const auto bytes = RedGreenBmp();
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // picture is looked for. Binary mode keeps line-end translation from altering the bitmap.
    std::ofstream(folder / "brick.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  auto document = KxMakeObject<CQUARNDataBase>();
  // Tried first without a support path. The failure shows that the later success comes from the
  // path and not from the current folder.
  EXPECT_EQ(nullptr, KxDocumentPictures::Of(*document).GetList().AddPicture(
                         CString(u"brick.bmp"), KxDocumentPictures::Of(*document).GetContext()));
  document->SetSupportPath(CString::FromUtf8(folder.path().string()));
  EXPECT_NE(nullptr, KxDocumentPictures::Of(*document).GetList().AddPicture(
                         CString(u"brick.bmp"), KxDocumentPictures::Of(*document).GetContext()));
  // One picture after two attempts: the failed one left no entry behind.
  EXPECT_EQ(1, KxDocumentPictures::Of(*document).GetList().GetCount());
  EXPECT_TRUE(KxDocumentPictures::Of(*document).GetContext().findFile(CString(u"no-such-picture.bmp")).IsEmpty());
}

TEST(DocumentLightsPictures, ReleaseFreesThePicturesAndKeepsTheLightsUntilTheDocumentGoes) {
  auto document = KxMakeObject<CQUARNDataBase>();
  CKxLight* sun = AddLight(*document, u"sun");
  ASSERT_NE(nullptr, sun);
  ASSERT_EQ(S_OK, AddPicture(*document, u"brick.bmp", BmpBytes(RedGreenBmp())));
  // A client keeps the light past the document's end.
  LPDISPATCH client = sun->GetIDispatch(TRUE);

  document->ReleaseAll();
  EXPECT_EQ(0, KxDocumentPictures::Of(*document).GetList().GetCount());
  EXPECT_EQ(1, CKxLights::Of(*document).GetCount());
  // The very same object as before, not a copy made during the release.
  EXPECT_EQ(sun, CKxLights::Of(*document).GetItem(0));
  document.reset();

  // Reading through the raw pointer is valid because the client's reference still holds the light.
  // It was added as sun, and its name reads back in capitals.
  EXPECT_EQ(CString(u"SUN"), sun->GetName());
  // Zero means the client held the last reference: the document gave up its own when it went.
  EXPECT_EQ(0u, client->Release());
}

}  // namespace
