/*
 * Checks how a document's handle counter is raised, set and read, given the handles its objects
 * hold. The counter stands at the last handle given out, so a new handle is one more, written as
 * upper-case hex without leading zeros. The tests bring the counter to a known value, give figures
 * and blocks chosen handles, and then look at the counter or at the next handle.
 */
#include <gtest/gtest.h>

#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "core/util/HandleBytes.h"
#include "document/DataBase.h"
#include "document/defaults/DefaultTableEntry.h"
#include "document/layouts/LayOut.h"
#include "tests/core/object/TestFigure.h"

namespace {

using quarn::test::TestFigure;

// Sets the handle before a list takes the figure, the reverse of the order in AddWithHandle.
TestFigure* WithHandle(const char16_t* handle) {
  auto* figure = new TestFigure;
  figure->SetHandleText(handle);
  return figure;
}

// The handle is given after the list took the figure, so that joining the
// list does not already raise the counter.
CKxFigure* AddWithHandle(CKxObList& list, CKxFigure* figure, const char16_t* handle) {
  list.Add(figure);
  figure->SetHandleText(handle);
  return figure;
}

TEST(DataBaseHandles, InitMaxHandleRaisesTheCounterToTheLargestHandleInUse) {
  struct Case {
    const char* what;
    const char16_t* model;
    const char16_t* block;
    const char16_t* erased;
    const char16_t* next;
  };
  // Each expected value is the largest live handle plus one. As text 9F sorts after 100, but 0x100
  // is the larger number, so the next is 101. In the last case a signed comparison would take the
  // handle for a negative number and stay at 10.
  for (const Case& c : {
           Case{"model entity above the counter", u"1A3", u"5", u"FFFF", u"1A4"},
           Case{"numeric, not text, order", u"9F", u"100", u"1", u"101"},
           Case{"a block, lower-case digits", u"20", u"abc", u"1", u"ABD"},
           Case{"top bit set is the largest", u"10", u"8000000000000000", u"1", u"8000000000000001"},
       }) {
    auto document = KxMakeObject<CQUARNDataBase>();
    // The start lies below the largest live handle of every case, so the expected result needs the
    // counter to be raised.
    KxDocumentHandles::Of(*document).Reset(0x10);
    AddWithHandle(document->GetModelEntities(), new TestFigure, c.model);
    // Erased objects do not count.
    AddWithHandle(document->GetModelEntities(), new TestFigure, c.erased)->SetDeleted(TRUE);
    AddWithHandle(document->GetBlocks(), new CKxDefaultTableEntry(3, u"KXBLOCK", u"B"), c.block);
    document->InitMaxHandle();
    EXPECT_EQ(CString(c.next), document->NewHandle(1)) << c.what;
  }
}

TEST(DataBaseHandles, ACounterAboveEveryHandleStays) {
  auto document = KxMakeObject<CQUARNDataBase>();
  KxDocumentHandles::Of(*document).Reset(0x500);
  // 4FF lies just under the counter at 500. Lowering the counter to it would give 500 a second
  // time instead of 501.
  document->GetModelEntities().Add(WithHandle(u"4FF"));
  document->InitMaxHandle();
  EXPECT_EQ(CString(u"501"), document->NewHandle(1));
}

TEST(DataBaseHandles, MakeNewHandleNameAdvancesTheCounterOnce) {
  auto document = KxMakeObject<CQUARNDataBase>();
  KxDocumentHandles::Of(*document).Reset(0x1A3);
  // The name is the prefix followed by the new handle, and the counter then stands at that same
  // handle, not one past it.
  EXPECT_EQ(CString(u"PROXY_1A4"), document->MakeNewHandleName(u"PROXY_"));
  EXPECT_EQ(0x1A4u, KxHandleBytesToU64(KxDocumentHandles::Of(*document).GetBytes()));
}

TEST(DataBaseHandles, MaxHandleReadsHexTextButNeverGoesBelowAHandleHeld) {
  struct Case {
    const char* what;
    const char16_t* text;
    const char16_t* read;
  };
  for (const Case& c : {
           Case{"above every handle", u"1A3", u"1A3"},
           Case{"leading zeros", u"00000000000001A3", u"1A3"},
           Case{"lower-case digits", u"abc", u"ABC"},
           Case{"just the largest held", u"50", u"50"},
           Case{"between the live and the erased handle", u"45", u"50"},
           Case{"below the live handle", u"3F", u"50"},
           Case{"zero", u"0", u"50"},
           Case{"empty", u"", u"50"},
           Case{"more than 16 characters reads as 0", u"00000000000000FFFF", u"50"},
       }) {
    auto document = KxMakeObject<CQUARNDataBase>();
    KxDocumentHandles::Of(*document).Reset(0x10);
    AddWithHandle(document->GetModelEntities(), new TestFigure, u"40");
    // An erased object comes back with its handle when Deleted is set false.
    AddWithHandle(document->GetModelEntities(), new TestFigure, u"50")->SetDeleted(TRUE);
    // Unlike InitMaxHandle, this counts the erased figure, so 50 is the floor: 45, 3F and texts
    // that read as 0 are lifted to it, while 1A3 and ABC stand.
    document->SetMaxHandle(c.text);
    EXPECT_EQ(CString(c.read), document->GetMaxHandle()) << c.what;
  }
}

TEST(DataBaseHandles, MaxHandleKeepsAboveTheModelLayoutAndTheTables) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(false, false, false);
  EXPECT_EQ(CString(u"3"), KxDrawingTables::Of(*document).GetModelLayout().GetHandle());
  // The drawing has no entities yet, so the floor here is the Model layout's own handle, 3.
  document->SetMaxHandle(u"1");
  EXPECT_EQ(CString(u"3"), document->GetMaxHandle());

  auto* block = new CKxDefaultTableEntry(3, u"KXBLOCK", u"B");
  // A block table entry lifts the floor as well, from 3 to 70.
  AddWithHandle(document->GetBlocks(), block, u"70");
  document->SetMaxHandle(u"1");
  EXPECT_EQ(CString(u"70"), document->GetMaxHandle());
}

TEST(DataBaseHandles, MaxHandleOfAnEmptyCounterIsEmpty) {
  auto document = KxMakeObject<CQUARNDataBase>();
  // A counter at zero reads as empty text and not as "0".
  KxDocumentHandles::Of(*document).Reset(0);
  EXPECT_EQ(CString(), document->GetMaxHandle());
  KxDocumentHandles::Of(*document).Reset(0xA);
  EXPECT_EQ(CString(u"A"), document->GetMaxHandle());
}

}  // namespace
