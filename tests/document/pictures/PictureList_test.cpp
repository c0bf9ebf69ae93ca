/*
 * Checks the picture list in memory: adding pictures from bytes, from client variants and from
 * files, finding them by name, and removing them. Lookup goes by file name without folder or case,
 * and a name that already has a picture gives that picture back. An added picture is reached
 * through its handle, its id or its RGB copy. For files, the fixture supplies a search function
 * through the context, so the tests decide when a file can be found.
 */
#include "document/pictures/PictureList.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/com/SafeArray.h"
#include "tests/document/pictures/BitmapFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::MonochromeBmp;
using quarn::test::RedGreenBmp;

HGLOBAL AddBytes(KxPictureList& list, const char16_t* name, const std::vector<std::uint8_t>& bytes) {
  return list.AddPictureToList(CString(name), bytes, false);
}

TEST(PictureList, NamesMatchByFileNameWithoutCase) {
  KxPictureList list;
  ASSERT_NE(nullptr, AddBytes(list, u"C:\\pictures\\Logo.BMP", RedGreenBmp()));
  ASSERT_NE(nullptr, AddBytes(list, u"textures/Brick.bmp", RedGreenBmp()));
  struct Case {
    const char16_t* name;
    int index;
  };
  // An unknown name gives -1 only from FindPictureIndex. GetPictureIndex answers 0, the same as
  // for the first picture, so it cannot tell the two apart; ids can, since they start at 256:
  // Brick.bmp at index 1 has id 257, an unknown name 0.
  for (const Case c : {Case{u"logo.bmp", 0}, Case{u"other/folder/LOGO.bmp", 0}, Case{u"d:\\x\\brick.BMP", 1},
                       Case{u"logo", -1}, Case{u"brick.bmp.bak", -1}}) {
    const CString name(c.name);
    EXPECT_EQ(c.index, list.FindPictureIndex(name));
    EXPECT_EQ(c.index < 0 ? 0 : c.index, list.GetPictureIndex(name));
    EXPECT_EQ(c.index < 0 ? 0 : c.index + 256, list.GetPictureId(name));
    EXPECT_EQ(c.index >= 0, list.IsPictureInList(name));
    EXPECT_EQ(c.index >= 0, list.GetPictureHandle(name) != nullptr);
  }
}

TEST(PictureList, AddingAKnownNameReturnsItsPicture) {
  KxPictureList list;
  const HGLOBAL first = AddBytes(list, u"a.bmp", RedGreenBmp());
  // The name is matched before the new bytes are used: the handle is the first one and its size
  // stays 48, where the monochrome picture would have 52.
  EXPECT_EQ(first, AddBytes(list, u"A.BMP", MonochromeBmp("80")));
  EXPECT_EQ(1, list.GetCount());
  EXPECT_EQ(48u, GlobalSize(first));
}

TEST(PictureList, BytesThatAreNoSoundBitmapAddNothing) {
  auto shorter = RedGreenBmp();
  shorter.pop_back();
  auto notBm = RedGreenBmp();
  notBm[1] = 'A';
  auto longer = RedGreenBmp();
  longer.push_back(0xAB);  // bytes past the stated size are not the picture's
  KxPictureList list;
  EXPECT_EQ(nullptr, AddBytes(list, u"short.bmp", shorter));
  EXPECT_EQ(nullptr, AddBytes(list, u"other.bmp", notBm));
  EXPECT_EQ(nullptr, AddBytes(list, u"empty.bmp", {}));
  EXPECT_EQ(0, list.GetCount());
  // KxPackedDibOfBitmapFile refuses a file with bytes past its stated size, but the list accepts
  // one.
  EXPECT_NE(nullptr, AddBytes(list, u"long.bmp", longer));
}

TEST(PictureList, RgbCopiesAndKeyColours) {
  KxPictureList list;
  AddBytes(list, u"colour.bmp", RedGreenBmp());
  AddBytes(list, u"mono.bmp", MonochromeBmp("80"));
  // The last argument decides for monochrome pictures whether an RGB copy is made: mono.bmp, added
  // with false, has none, while the colour picture gets one even with false.
  list.AddPictureToList(CString(u"mono2.bmp"), MonochromeBmp("80"), true);
  const BYTE* rgb = list.GetPictureObject(CString(u"colour.bmp"));
  ASSERT_NE(nullptr, rgb);
  EXPECT_EQ(0xFF, rgb[0]);
  // Byte 4 is the green part of the second pixel, as each pixel takes three bytes.
  EXPECT_EQ(0xFF, rgb[4]);
  EXPECT_EQ(nullptr, list.GetPictureObject(CString(u"mono.bmp")));
  EXPECT_NE(nullptr, list.GetPictureObject(CString(u"mono2.bmp")));
  // Bytes handed in keep quality 75 and no key colour, monochrome or not.
  EXPECT_EQ(75, list.GetAt(1).quality);
  EXPECT_EQ(-1, list.GetAt(1).transparency);
}

// The variant returned owns the array, so the caller must release it with VariantClear. The bytes
// are copied in only for VT_UI1; with other element types just the type matters to the test.
VARIANT ByteArray(const std::vector<std::uint8_t>& bytes, VARTYPE element) {
  VARIANT v;
  VariantInit(&v);
  SAFEARRAY* array = SafeArrayCreateVector(element, 0, static_cast<ULONG>(bytes.size()));
  void* data = nullptr;
  SafeArrayAccessData(array, &data);
  if (element == VT_UI1) std::copy(bytes.begin(), bytes.end(), static_cast<BYTE*>(data));
  SafeArrayUnaccessData(array);
  v.vt = VT_ARRAY | element;
  v.parray = array;
  return v;
}

TEST(PictureList, ClientByteArraysMustHoldBytes) {
  KxPictureList list;
  VARIANT words = ByteArray(RedGreenBmp(), VT_I2);
  EXPECT_EQ(nullptr, list.AddPictureFromVariant(CString(u"w.bmp"), words, false));
  VariantClear(&words);
  const auto file = RedGreenBmp();
  // 40 of the 62 bytes, so the stated file size no longer matches. The element type is right and
  // the contents alone cause the refusal.
  VARIANT cut = ByteArray(std::vector<std::uint8_t>(file.begin(), file.begin() + 40), VT_UI1);
  EXPECT_EQ(nullptr, list.AddPictureFromVariant(CString(u"c.bmp"), cut, false));
  VariantClear(&cut);
  VARIANT bytes = ByteArray(RedGreenBmp(), VT_UI1);
  EXPECT_NE(nullptr, list.AddPictureFromVariant(CString(u"b.bmp"), bytes, false));
  VariantClear(&bytes);
  EXPECT_EQ(1, list.GetCount());
}

TEST(PictureList, RemoveByNameComparesTheWholeName) {
  KxPictureList list;
  AddBytes(list, u"dir\\A.bmp", RedGreenBmp());
  AddBytes(list, u"B.bmp", RedGreenBmp());
  // Lookup would find this entry by "A.bmp", but removal needs the folder as well; only case is
  // ignored.
  EXPECT_FALSE(list.RemovePictureByName(CString(u"A.bmp")));
  EXPECT_TRUE(list.RemovePictureByName(CString(u"DIR\\a.BMP")));
  ASSERT_EQ(1, list.GetCount());
  // B.bmp had index 1 and id 257; removing the entry before it moves it to index 0. Ids are
  // therefore not stable across a removal.
  EXPECT_EQ(256, list.GetPictureId(CString(u"b.bmp")));
  list.FreePictureList();
  EXPECT_EQ(0, list.GetCount());
}

class PictureFiles : public testing::Test {
 protected:
  quarn::test::TempDir folder;
  KxPictureList list;
  KxPictureList::Context context;

  void SetUp() override {
    // The file search of these tests: the private folder, by file name.
    context.findFile = [this](const CString& name) {
      CString file = name;
      const auto path = folder / "Logo.BMP";
      // Only the file name part is compared, so a path in another folder also leads to the private
      // Logo.BMP. Until WriteLogo has run the result is an empty string, which means not found.
      return std::filesystem::exists(path) && KxPictureKey(file).CompareNoCase(u"logo.bmp") == 0
                 ? CString(path.string().c_str())
                 : CString();
    };
  }
  // The stream closes on return, so the bytes are on disk before the list reads them.
  void WriteLogo(const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder / "Logo.BMP", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(PictureFiles, AFileIsReadOnceAndFoundUnderItsFileName) {
  WriteLogo(MonochromeBmp("80"));
  const HGLOBAL dib = list.AddPicture(CString(u"c:\\drawings\\Logo.BMP"), context);
  ASSERT_NE(nullptr, dib);
  // A different path with the same file name gives the handle already held.
  EXPECT_EQ(dib, list.AddPicture(CString(u"logo.bmp"), context));
  EXPECT_EQ(dib, list.GetPictureHandle(CString(u"logo.bmp")));
  EXPECT_EQ(256, list.GetPictureId(CString(u"LOGO.bmp")));
  // A monochrome picture read from a file takes its ink as its key colour.
  EXPECT_EQ(0xFF0000, list.GetAt(0).transparency);
}

// An empty name adds nothing, whereas a name whose file is missing adds an entry without a
// picture. Asking again searches again and reuses that entry, so the count stays 1 when the file
// appears and fills it.
TEST_F(PictureFiles, AMissingFileKeepsAnEntryThatALaterReadFillsIn) {
  EXPECT_EQ(nullptr, list.AddPicture(CString(), context));
  EXPECT_EQ(0, list.GetCount());
  EXPECT_EQ(nullptr, list.AddPicture(CString(u"Logo.bmp"), context));
  ASSERT_EQ(1, list.GetCount());
  EXPECT_EQ(nullptr, list.AddPicture(CString(u"Logo.bmp"), context));
  EXPECT_EQ(1, list.GetCount());
  WriteLogo(RedGreenBmp());
  EXPECT_NE(nullptr, list.AddPicture(CString(u"Logo.bmp"), context));
  EXPECT_EQ(1, list.GetCount());
  EXPECT_NE(nullptr, list.GetPictureObject(CString(u"logo.bmp")));
}

TEST_F(PictureFiles, OtherImageKindsWaitForTheImageModule) {
  // A PNG signature under a .bmp name: the contents decide, and neither the call nor a later
  // lookup gives a handle.
  WriteLogo({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(nullptr, list.AddPicture(CString(u"Logo.bmp"), context));
  EXPECT_EQ(nullptr, list.GetPictureHandle(CString(u"logo.bmp")));
}

}  // namespace
