/*
 * Checks the stored record of an object list in its native and internet forms: a four-byte count,
 * then a four-byte type code and the member's own data for each live member. Store and Load run
 * the fixture's list over a memory file, and registered factories build the members on reading.
 * The failure tests feed damaged records and check the exception, what is left in the list and
 * that no figure leaks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/archive/Archive.h"
#include "core/object/ObList.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "platform/mfc/FileException.h"
#include "platform/mfc/MemFile.h"
#include "tests/core/object/TestFigure.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ScopedObjectFactory.h"

namespace {

using quarn::test::HexBytes;
using quarn::test::TestFigure;
using quarn::test::ToHex;
using Bytes = std::vector<std::uint8_t>;

// Stands for an extended property: code 16, a u16 as its native record.
class TestProperty : public CKxObject {
 public:
  TestProperty() { SetTypeCode(16); }
  static CObject* Create() { return new TestProperty; }
  void SerializeNative(CKxArchive& archive) override {
    if (archive.IsStoring()) {
      archive << m_value;
    } else {
      archive >> m_value;
    }
  }
  WORD m_value = 0;
};

int g_created = 0;
// Counting the constructions lets a test tell a record refused up front from one that failed after
// members had been made.
CObject* CountingCreate() {
  ++g_created;
  return TestFigure::Create();
}

// Two figures: tag 1 with handle "A", tag 2 without handle.
const Bytes kNative = HexBytes(R"(
  02000000                        # count
  07000000 | 0100 | FFFEFF 01 4100  # code 7, tag 1, handle "A"
  07000000 | 0200 | FFFEFF 00       # code 7, tag 2, handle ""
)");
// The same two figures without their handles: 4 bytes of count and twice 4 + 2 bytes make 16.
const Bytes kInternet = HexBytes("02000000 | 07000000 0100 | 07000000 0200");

class ListRecord : public testing::Test {
 protected:
  // The counter is a global and would otherwise carry over from the test before.
  void SetUp() override { g_created = 0; }
  void TearDown() override {
    list.reset();
    EXPECT_EQ(0, TestFigure::liveCount);
  }

  Bytes Store(bool internet) {
    CMemFile file;
    CKxArchive archive(&file, CArchive::store);
    if (internet) {
      list->SerializeInternet(archive);
    } else {
      list->SerializeNative(archive);
    }
    // Closing flushes the archive's buffer into the file, so it has to come before the data is
    // fetched.
    archive.Close();
    const auto data = file.GetData();
    return Bytes(data.begin(), data.end());
  }
  // Reads bytes into the list; returns where the archive stopped.
  ULONGLONG Load(Bytes bytes, bool internet) {
    // The file works on this call's own copy of the bytes, which outlives both the file and the
    // archive.
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CKxArchive archive(&file, CArchive::load);
    if (internet) {
      list->SerializeInternet(archive);
    } else {
      list->SerializeNative(archive);
    }
    return bytes.size() - archive.GetRemainingBytes();
  }
  void ExpectGenericFileError(const Bytes& bytes, bool internet) {
    try {
      // Other exception types are not caught here, so they fail the test as well.
      Load(bytes, internet);
      ADD_FAILURE() << "no exception for " << ToHex(bytes);
    } catch (const CFileException& e) {
      EXPECT_EQ(CFileException::genericException, e.m_cause);
      EXPECT_EQ(-1, e.m_lOsError);
    }
  }
  // Tags and handle match kNative, so what the list stores can be compared with that record byte
  // for byte.
  void AddTwo() {
    auto* first = new TestFigure(1);
    first->SetHandleText(u"A");
    list->Add(first);
    list->Add(new TestFigure(2));
  }
  std::vector<WORD> Tags() const {
    std::vector<WORD> tags;
    for (POSITION pos = list->GetHeadPosition(); pos;)
      tags.push_back(static_cast<TestFigure*>(list->GetNext(pos))->m_tag);
    return tags;
  }

  quarn::test::ScopedObjectFactory figures{TestFigure::kCode, &CountingCreate};
  quarn::test::ScopedObjectFactory properties{16, &TestProperty::Create};
  KxObjectRef<CKxObList> list = KxMakeObject<CKxObList>();
};

TEST_F(ListRecord, StoresTheLiveMembersInBothForms) {
  AddTwo();
  // The list now has three nodes, yet the count written must stay 2 and no third code may follow.
  auto* erased = new TestFigure(3);
  list->Add(erased);
  erased->SetDeleted(TRUE);
  EXPECT_EQ(ToHex(kNative), ToHex(Store(false)));
  EXPECT_EQ(ToHex(kInternet), ToHex(Store(true)));
}

TEST_F(ListRecord, ReadsMembersThroughTheOwningAppend) {
  EXPECT_EQ(kNative.size(), Load(kNative, false));
  EXPECT_EQ((std::vector<WORD>{1, 2}), Tags());
  auto* first = static_cast<TestFigure*>(list->GetHead());
  EXPECT_EQ(CString(u"A"), first->GetHandle());
  EXPECT_EQ(list.get(), first->GetOwnerList());

  // Emptied first, so that the tags seen after the second load can come from the internet record
  // alone.
  list->ReleaseAll();
  EXPECT_EQ(kInternet.size(), Load(kInternet, true));
  EXPECT_EQ((std::vector<WORD>{1, 2}), Tags());
}

TEST_F(ListRecord, AllErasedStoresCountZero) {
  AddTwo();
  // Walks the raw nodes, so the walk does not depend on the mark it is changing.
  for (POSITION pos = list->GetMembers().GetHeadPosition(); pos;) {
    static_cast<CKxObject*>(list->GetMembers().GetNext(pos))->SetDeleted(TRUE);
  }
  EXPECT_EQ("00 00 00 00", ToHex(Store(false)));
}

TEST_F(ListRecord, ACountBelowOneReadsNothingMore) {
  AddTwo();
  // Read as little-endian signed numbers the counts are 0, -1 and -2147483648. The code behind
  // them must stay unread, so 4 of the 8 bytes are taken and the two members already present
  // remain.
  for (const char* fixture : {"00000000 07000000", "FFFFFFFF 07000000", "00000080 07000000"}) {
    EXPECT_EQ(4u, Load(HexBytes(fixture), false)) << fixture;
    EXPECT_EQ(2, list->GetCount());
  }
}

TEST_F(ListRecord, PropertiesHaveNoInternetForm) {
  // One member of code 16 with the value 0x2A. The record loads natively first, which shows that
  // its later refusal comes from the internet form and not from a missing factory.
  const Bytes record = HexBytes("01000000 | 10000000 2A00");
  EXPECT_EQ(record.size(), Load(record, false));
  ASSERT_EQ(1, list->GetCount());
  EXPECT_EQ(0x2A, static_cast<TestProperty*>(list->GetHead())->m_value);
  list->ReleaseAll();
  ExpectGenericFileError(record, true);
  EXPECT_EQ(0, list->GetCountAll());
}

TEST_F(ListRecord, BadCodesEmptyAnOwningList) {
  for (const char* fixture : {
           "02000000 | 07000000 0100 FFFEFF00 | 00000000",                       // code 0
           "02000000 | 07000000 0100 FFFEFF00 | 17000000",                       // code 23
           "02000000 | 07000000 0100 FFFEFF00 | 01000000",                       // a class not registered
           "03000000 | 07000000 0100 FFFEFF00 | 07000000 0200 FFFEFF00 | 0700",  // a code cut off
       }) {
    // These two are in the list before the read and must go as well: a bad code empties the whole
    // list, not just the members read so far. Each record also has at least one good member ahead
    // of the damage.
    AddTwo();
    ExpectGenericFileError(HexBytes(fixture), false);
    EXPECT_EQ(0, list->GetCountAll()) << fixture;
    EXPECT_EQ(0, TestFigure::liveCount) << fixture;
  }
}

TEST_F(ListRecord, InternetBadCodesFailTheSameWay) {
  // The codes are 0, 23 and 16; the last has a factory and is refused for this form only.
  for (const char* fixture : {"01000000 00000000", "01000000 17000000", "01000000 10000000"}) {
    AddTwo();
    ExpectGenericFileError(HexBytes(fixture), true);
    EXPECT_EQ(0, list->GetCountAll()) << fixture;
  }
}

// Three ways for a factory to fail: it throws, returns null, or returns an object that is not a
// CKxObject.
CObject* OutOfMemory() { AfxThrowMemoryException(); }
CObject* Nothing() { return nullptr; }
CObject* NotADrawingObject() { return new CObList; }

TEST_F(ListRecord, AFailedConstructionTakesTheSameRoad) {
  for (const KxObjectFactory factory : {&Nothing, &NotADrawingObject}) {
    KxRegisterObjectFactory(1, factory);
    AddTwo();
    ExpectGenericFileError(HexBytes("01000000 01000000"), false);
    EXPECT_EQ(0, list->GetCountAll());
  }
  // The tests for bad codes count on code 1 having no factory, so the registration must not
  // outlast this test.
  KxRegisterObjectFactory(1, nullptr);
}

TEST_F(ListRecord, RunningOutOfMemoryIsNoDamageAndFreesTheList) {
  KxRegisterObjectFactory(1, &OutOfMemory);
  AddTwo();
  // The memory exception comes through as itself, not as the generic file error, but the list is
  // emptied just as for a bad code.
  EXPECT_THROW(Load(HexBytes("01000000 01000000"), false), CMemoryException);
  EXPECT_EQ(0, list->GetCountAll());
  EXPECT_EQ(0, TestFigure::liveCount);
  KxRegisterObjectFactory(1, nullptr);
}

TEST_F(ListRecord, AHugeCountFailsBeforeAnythingIsMade) {
  // A billion members announced in a 20-byte record.
  ExpectGenericFileError(HexBytes("00CA9A3B | 07000000 0100 | 07000000 0200 | 07000000"), false);
  // Reading member by member would have made figures before the data ran out. None was made, so
  // the count of 1,000,000,000 was refused on its own; the 16 bytes behind it could not even hold
  // that many codes.
  EXPECT_EQ(0, g_created);
}

TEST_F(ListRecord, AMemberCutOffPropagatesAndIsFreed) {
  // The second member's handle is cut off inside its characters.
  const Bytes record = HexBytes("02000000 | 07000000 0100 FFFEFF 00 | 07000000 0200 FFFEFF 02 41");
  // The handle announces 2 characters, which take four bytes, and one byte follows. Unlike a bad
  // code, damage inside a member's own data keeps its exception type and does not empty the list;
  // only the unfinished member is freed.
  EXPECT_THROW(Load(record, false), CArchiveException);
  EXPECT_EQ(1, list->GetCountAll());  // the member read before stays
  EXPECT_EQ(1, TestFigure::liveCount);
}

}  // namespace
