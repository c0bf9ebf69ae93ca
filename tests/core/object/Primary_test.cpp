/*
 * Checks an object's handle, kept as text and as a number where possible, and its list of extended
 * properties. The list is made by the first call of GetXProperties and goes with its object,
 * whereas HasXProperties only tells whether it exists. Tests that care about that moment must
 * therefore ask HasXProperties before they touch the list. Two helpers write and read the
 * properties' native record through a memory file.
 */
#include "core/object/Primary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "core/xproperty/XProperty.h"
#include "core/xproperty/XPropertyList.h"
#include "platform/mfc/MemFile.h"
#include "tests/core/xproperty/XTestDocument.h"
#include "tests/support/HexBytes.h"

namespace {

TEST(KxPrimary, StartsWithoutDocumentHandleOrLabel) {
  auto primary = KxMakeObject<CKxPrimary>();
  EXPECT_EQ(nullptr, primary->GetDocument());
  EXPECT_TRUE(primary->GetHandle().IsEmpty());
  EXPECT_TRUE(primary->GetTypeName().IsEmpty());
  EXPECT_TRUE(primary->GetLabel().IsEmpty());
  // The call makes the list, and its owner is set by the time it is returned.
  EXPECT_EQ(primary.get(), primary->GetXProperties().GetOwner());
  EXPECT_FALSE(primary->ReadUndo(nullptr));
  EXPECT_EQ(0, primary->SaveUndo(2));
}

// A handle is its number unless its text is one no number gives back.
TEST(KxPrimary, AHandleIsItsNumberUnlessItsTextIsItsOwn) {
  // A text has a number only if that number, written in upper-case hex without leading zeros,
  // gives the same text back. 1A does, while 1a and 01A would both come back as 1A. 0 has none
  // because zero already stands for the empty text, and the longest text exceeds 64 bits.
  const struct {
    const char16_t* text;
    std::optional<ULONGLONG> value;
  } cases[] = {
      {u"", 0},
      {u"1A", 0x1A},
      {u"FFFFFFFFFFFFFFFF", ~ULONGLONG{0}},
      {u"1a", std::nullopt},
      {u"01A", std::nullopt},
      {u"0", std::nullopt},
      {u"10000000000000000", std::nullopt},
      {u"1\u0141", std::nullopt},  // whose low byte alone is "A"
  };
  for (const auto& c : cases) {
    auto primary = KxMakeObject<CKxPrimary>();
    // A handle set beforehand shows that the second call replaces it; otherwise the empty case
    // would pass on a new object without any work.
    primary->SetHandleText(u"5");
    primary->SetHandleText(c.text);
    EXPECT_EQ(c.value, primary->GetHandleValue()) << CString(c.text).ToUtf8();
    EXPECT_EQ(CString(c.text), primary->GetHandle());
  }
}

TEST(KxPrimary, ItsExtendedPropertiesGoWithIt) {
  auto primary = KxMakeObject<CKxPrimary>();
  primary->GetXProperties().SetInt("KX_SOLID_FILL_TRANSP", 128);
  // The pointer is kept only to ask, after the object is gone, whether the property went with it.
  const CKxXProperty* property = primary->GetXProperties().FindName("KX_SOLID_FILL_TRANSP");
  ASSERT_NE(nullptr, property);
  primary.reset();
  EXPECT_FALSE(CKxObject::IsValidPointer(property));
}

TEST(KxPrimary, AClientsPropertyListOutlivesItsObject) {
  auto primary = KxMakeObject<CKxPrimary>();
  CKxXPropertyList& list = primary->GetXProperties();
  list.SetInt("ATRIB_CONST", 1);
  list.ExternalAddRef();  // a client holds the list
  primary.reset();
  ASSERT_TRUE(CKxObject::IsValidPointer(&list));
  // The list survives through the client's reference, but it is cut off from its object: the owner
  // is cleared, so it cannot lead to a destroyed object, and its properties are gone.
  EXPECT_EQ(nullptr, list.GetOwner());
  EXPECT_EQ(0, list.GetCountAll());
  // The client's reference is the last one, so this release destroys the list.
  list.ExternalRelease();
  EXPECT_FALSE(CKxObject::IsValidPointer(&list));
}

using Bytes = std::vector<std::uint8_t>;

Bytes StoreXProperties(CKxPrimary& primary) {
  CMemFile file;
  CKxArchive archive(&file, CArchive::store);
  primary.SerializeXPropertiesNative(archive);
  // Flushes what the archive has buffered; the file may lack bytes before this.
  archive.Close();
  const auto data = file.GetData();
  return Bytes(data.begin(), data.end());
}

// Returns how many bytes the read took.
ULONGLONG LoadXProperties(CKxPrimary& primary, Bytes bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CKxArchive archive(&file, CArchive::load);
  primary.SerializeXPropertiesNative(archive);
  return bytes.size() - archive.GetRemainingBytes();
}

TEST(KxPrimary, TheListIsMadeOnFirstUseWithOwnerAndDocument) {
  auto primary = KxMakeObject<CKxPrimary>();
  EXPECT_FALSE(primary->HasXProperties());
  CQUARNDataBase stand_in;
  KxDocumentInterface* document = &stand_in;
  // The document is attached while there is no list yet, so the list has to pick it up when it is
  // made.
  primary->AttachDocument(document);
  CKxXPropertyList& list = primary->GetXProperties();
  EXPECT_TRUE(primary->HasXProperties());
  EXPECT_EQ(primary.get(), list.GetOwner());
  EXPECT_EQ(document, list.GetDocument());
  EXPECT_EQ(&list, &primary->GetXProperties());
  // A change of document must also reach a list that already exists. Detaching matters here too,
  // because stand_in is destroyed before primary.
  primary->AttachDocument(nullptr);
  EXPECT_EQ(nullptr, list.GetDocument());
}

TEST(KxPrimary, AnObjectWithoutListWritesTheEmptyRecordAndReadsOneWithoutMakingIt) {
  auto written = KxMakeObject<CKxPrimary>();
  // Four zero bytes are a count of 0. Writing them must not make the list.
  EXPECT_EQ(quarn::test::HexBytes("00000000"), StoreXProperties(*written));
  EXPECT_FALSE(written->HasXProperties());
  // The same bytes as an empty list's own record.
  auto withList = KxMakeObject<CKxPrimary>();
  // Called only for its effect: it makes an empty list.
  withList->GetXProperties();
  EXPECT_EQ(StoreXProperties(*withList), StoreXProperties(*written));

  // The second record is a count of -1, which reads as no properties, just like 0. Both take
  // exactly the four bytes of the count.
  for (const char* record : {"00000000", "FFFFFFFF"}) {
    auto read = KxMakeObject<CKxPrimary>();
    EXPECT_EQ(4u, LoadXProperties(*read, quarn::test::HexBytes(record))) << record;
    EXPECT_FALSE(read->HasXProperties()) << record;
  }
}

TEST(KxPrimary, ReadPropertiesMakeTheListAndACutRecordFails) {
  auto written = KxMakeObject<CKxPrimary>();
  written->GetXProperties().SetInt("KX_SOLID_FILL_TRANSP", 128);
  const Bytes record = StoreXProperties(*written);

  auto read = KxMakeObject<CKxPrimary>();
  // The whole record is consumed, so data stored behind it would be read from the right place.
  EXPECT_EQ(record.size(), LoadXProperties(*read, record));
  ASSERT_TRUE(read->HasXProperties());
  LONG value = 0;
  EXPECT_TRUE(read->GetXProperties().GetInt("KX_SOLID_FILL_TRANSP", 0, value));
  EXPECT_EQ(128, value);

  // This object meets two damaged records. The first has two of the count's four bytes, so it
  // fails before a list is made; the second announces 2147483647 properties with nothing behind
  // the count.
  auto cut = KxMakeObject<CKxPrimary>();
  EXPECT_ANY_THROW(LoadXProperties(*cut, Bytes(record.begin(), record.begin() + 2)));
  EXPECT_FALSE(cut->HasXProperties());
  // A count the data cannot hold is refused before anything is read.
  EXPECT_ANY_THROW(LoadXProperties(*cut, quarn::test::HexBytes("FFFFFF7F")));
}

}  // namespace
