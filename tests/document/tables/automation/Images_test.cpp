// Late-bound clients reach the picture collection and its definitions by name.

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/pictures/DocumentPictures.h"
#include "document/tables/automation/ImageDef.h"
#include "document/tables/automation/Images.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/mfc/OleLock.h"
#include "tests/support/LateBoundClient.h"

namespace {

// Copying bytes avoids misaligned writes, since header offsets such as 2, 10 and 18 are not
// multiples of four. The caller must have sized the vector to hold the whole value.
void Put32(std::vector<BYTE>& bytes, std::size_t at, DWORD value) { std::memcpy(&bytes[at], &value, 4); }
void Put16(std::vector<BYTE>& bytes, std::size_t at, WORD value) { std::memcpy(&bytes[at], &value, 2); }

// A BMP file of width x 1 pixels, 8 bits with a 256-colour table.
std::vector<BYTE> EightBitBmp(DWORD width) {
  // BMP rows are padded to a multiple of four bytes, so a width of 3 takes 4 bytes and a width of
  // 5 takes 8.
  const DWORD row = (width + 3) / 4 * 4;
  // File header, info header and 256 colour entries of 4 bytes each, so the pixels start at byte
  // 1078.
  const DWORD offBits = 14 + 40 + 1024;
  // Filled with zeros, so the colours, the pixels and the header fields not set below, such as the
  // compression, are all zero.
  std::vector<BYTE> bytes(offBits + row, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 2, static_cast<DWORD>(bytes.size()));
  Put32(bytes, 10, offBits);
  Put32(bytes, 14, 40);
  Put32(bytes, 18, width);
  Put32(bytes, 22, 1);
  Put16(bytes, 26, 1);
  Put16(bytes, 28, 8);
  Put32(bytes, 34, row);
  return bytes;
}

// The document lists two pictures whose file titles differ only in case and whose folders differ.
// Their widths, 3 and 5, tell a test which of them it was given.
class ImagesDispatch : public ::testing::Test, protected quarn::test::LateBoundClient {
 protected:
  void SetUp() override {
    ASSERT_TRUE(KxLoadTypeInfos(9));
    ASSERT_NE(m_list.AddPictureToList(u"C:/one/tree.bmp", EightBitBmp(3), false), nullptr);
    ASSERT_NE(m_list.AddPictureToList(u"C:/two/TREE.BMP", EightBitBmp(5), false), nullptr);
    // Read after the document and its pictures exist, so the comparison in TearDown covers just
    // the collection and what the test took from it.
    m_locksBefore = AfxOleGetLockCount();
    m_images = new CkxImages(&KxDocumentPictures::Of(*m_document));
  }
  void TearDown() override {
    // Has to come before the Release: the tests leave their result variants uncleared, and an item
    // still alive would upset the counts checked next.
    Clear();
    EXPECT_EQ(m_images->Release(), 0u);
    EXPECT_EQ(AfxOleGetLockCount(), m_locksBefore);
    KxReleaseTypeInfos();
  }

  // Must stay declared ahead of the list, because members are initialised in declaration order and
  // the list reference is taken from this document.
  KxObjectRef<CQUARNDataBase> m_document = KxMakeObject<CQUARNDataBase>();
  KxPictureList& m_list = KxDocumentPictures::Of(*m_document).GetList();
  CkxImages* m_images = nullptr;
  LONG m_locksBefore = 0;
};

TEST_F(ImagesDispatch, CountAndItemSizes) {
  const int count = m_list.GetCount();
  EXPECT_EQ(Get(*m_images, u"Count").lVal, count);
  VARIANT item = Get(*m_images, u"Item", {Long(0)});
  ASSERT_EQ(item.vt, VT_DISPATCH);
  ASSERT_NE(item.pdispVal, nullptr);
  EXPECT_EQ(TextOf(Get(*item.pdispVal, u"Name")), CString(u"tree.bmp"));
  EXPECT_EQ(Get(*item.pdispVal, u"Width").lVal, 3);
  EXPECT_EQ(Get(*item.pdispVal, u"Height").lVal, 1);
  // The value is the size of the colour table in bytes, 256 entries of 4 bytes each.
  EXPECT_EQ(Get(*item.pdispVal, u"NumColors").lVal, 1024);
  // A picture added without further settings reports quality 75 and transparency -1.
  EXPECT_EQ(Get(*item.pdispVal, u"Quality").lVal, 75);
  EXPECT_EQ(Get(*item.pdispVal, u"Transparency").lVal, -1);
}

TEST_F(ImagesDispatch, MissingItemsAreNull) {
  // The count itself is the first index past the end.
  for (const LONG index : {-1, m_list.GetCount(), 1000}) {
    EXPECT_TRUE(IsNull(Get(*m_images, u"Item", {Long(index)}))) << index;
  }
  EXPECT_TRUE(IsNull(Call(*m_images, u"FindName", DISPATCH_METHOD, {Text(u"none.bmp")})));
}

TEST_F(ImagesDispatch, FindNameMatchesTheFileTitleOfTheFirstPicture) {
  // Folder and case are both passed over, so both listed pictures match and the one listed first
  // is returned.
  VARIANT found = Call(*m_images, u"FindName", DISPATCH_METHOD, {Text(u"D:/elsewhere/Tree.Bmp")});
  ASSERT_EQ(found.vt, VT_DISPATCH);
  ASSERT_NE(found.pdispVal, nullptr);
  EXPECT_EQ(Get(*found.pdispVal, u"Width").lVal, 3);  // the first picture of that title
  EXPECT_EQ(TextOf(Get(*found.pdispVal, u"Name")), CString(u"tree.bmp"));
}

TEST_F(ImagesDispatch, QualityPutKeepsTheValueWhenThePictureIsGone) {
  VARIANT item = Get(*m_images, u"Item", {Long(0)});
  ASSERT_EQ(item.vt, VT_DISPATCH);
  // The item outlives the picture it stands for, so the puts below have no list entry to reach.
  // The quality is then kept in the item, while the transparency put has no effect and still reads
  // -1.
  m_list.FreePictureList();
  Call(*item.pdispVal, u"Quality", DISPATCH_PROPERTYPUT, {Long(40)});
  EXPECT_EQ(Get(*item.pdispVal, u"Quality").lVal, 40);
  Call(*item.pdispVal, u"Transparency", DISPATCH_PROPERTYPUT, {Long(0xFF)});
  EXPECT_EQ(Get(*item.pdispVal, u"Transparency").lVal, -1);
  EXPECT_EQ(Get(*item.pdispVal, u"Width").lVal, 3);  // the snapshot stays
}

TEST_F(ImagesDispatch, QualityAndTransparencyPutsReachTheListedPicture) {
  VARIANT item = Get(*m_images, u"Item", {Long(0)});
  ASSERT_EQ(item.vt, VT_DISPATCH);
  ASSERT_NE(item.pdispVal, nullptr);
  Call(*item.pdispVal, u"Quality", DISPATCH_PROPERTYPUT, {Long(40)});
  Call(*item.pdispVal, u"Transparency", DISPATCH_PROPERTYPUT, {Long(0xFF00)});
  // Checked on the list itself first, since reading back through the item alone would not prove
  // that the put went beyond it.
  EXPECT_EQ(m_list.GetAt(0).quality, 40);
  EXPECT_EQ(m_list.GetAt(0).transparency, 0xFF00);
  // A getter refreshes from the list, so the values read back come from it.
  EXPECT_EQ(Get(*item.pdispVal, u"Quality").lVal, 40);
  EXPECT_EQ(Get(*item.pdispVal, u"Transparency").lVal, 0xFF00);
}

TEST_F(ImagesDispatch, WithoutImageFilesNothingIsExported) {
  VARIANT item = Get(*m_images, u"Item", {Long(0)});
  ASSERT_EQ(item.vt, VT_DISPATCH);
  // The failed export is reported as the method's value, 0.
  EXPECT_EQ(Call(*item.pdispVal, u"ExportToFile", DISPATCH_METHOD, {Text(u"out.bmp")}).lVal, 0);
}

// No image entity shows either picture: the purge removes both and answers
// the count left.
TEST_F(ImagesDispatch, PurgeRemovesThePicturesNoImageShows) {
  EXPECT_EQ(Call(*m_images, u"Purge", DISPATCH_METHOD, {}).lVal, 0);
  EXPECT_EQ(m_list.GetCount(), 0);
  // The collection counts the document's list at the time of the call, so it follows the purge
  // without being made anew.
  EXPECT_EQ(Get(*m_images, u"Count").lVal, 0);
}

TEST_F(ImagesDispatch, ADetachedCollectionIsEmpty) {
  // Remembered to show that Add and Purge on a collection without a table leave the document's
  // pictures alone. The 0 that Purge answers below therefore does not mean that the list was
  // emptied.
  const int listed = m_list.GetCount();
  m_images->SetTable(nullptr);
  EXPECT_EQ(Get(*m_images, u"Count").lVal, 0);
  EXPECT_TRUE(IsNull(Call(*m_images, u"Add", DISPATCH_METHOD, {Text(u"a.bmp")})));
  EXPECT_EQ(Call(*m_images, u"Purge", DISPATCH_METHOD, {}).lVal, 0);
  EXPECT_EQ(m_list.GetCount(), listed);
}

}  // namespace
