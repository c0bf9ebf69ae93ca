// Late-bound clients reach the hatch-pattern collection and its items by name.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "document/tables/automation/HatchPattern.h"
#include "document/tables/automation/HatchPatterns.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/mfc/OleLock.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::LongVariant;
using quarn::test::ResultByName;
using quarn::test::TextOf;
using quarn::test::TextVariant;

// Drives the collection through IDispatch by member name, as a script would. TearDown then checks
// that a test gave back everything it took: the last Release must reach zero and the module's lock
// count must return to where it stood.
class HatchPatternsDispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(KxLoadTypeInfos(9));
    m_table.InitHatchPatterns();
    // Read before the collection is made, so any lock that it or its items take counts in the
    // comparison in TearDown.
    m_locksBefore = AfxOleGetLockCount();
    m_patterns = new CkxHatchPatterns(&m_table);
  }
  void TearDown() override {
    EXPECT_EQ(m_patterns->Release(), 0u);
    EXPECT_EQ(AfxOleGetLockCount(), m_locksBefore);
    KxReleaseTypeInfos();
  }

  KxHatchPatternTable m_table;
  CkxHatchPatterns* m_patterns = nullptr;
  LONG m_locksBefore = 0;
};

TEST_F(HatchPatternsDispatch, CountsTheTable) {
  VARIANT count = ResultByName(*m_patterns, u"Count", DISPATCH_PROPERTYGET);
  EXPECT_EQ(count.vt, VT_I4);
  EXPECT_EQ(count.lVal, 53);
}

TEST_F(HatchPatternsDispatch, ItemByIndexNamesItsPattern) {
  VARIANT item = ResultByName(*m_patterns, u"Item", DISPATCH_PROPERTYGET, {LongVariant(1)});
  ASSERT_EQ(item.vt, VT_DISPATCH);
  ASSERT_NE(item.pdispVal, nullptr);
  VARIANT name = ResultByName(*item.pdispVal, u"Name", DISPATCH_PROPERTYGET);
  EXPECT_EQ(TextOf(name), CString(u"ANSI31"));
  VariantClear(&name);
  // Clearing the variant releases the item, and with it the item's hold on the collection.
  VariantClear(&item);
}

TEST_F(HatchPatternsDispatch, MissingItemsAreNull) {
  // The patterns occupy 0 to 52, so 53 is the first index past the end.
  for (const LONG index : {-1, 53, 1000}) {
    VARIANT item = ResultByName(*m_patterns, u"Item", DISPATCH_PROPERTYGET, {LongVariant(index)});
    // A null object may arrive as an empty variant or as a dispatch variant with a null pointer,
    // and both count as missing.
    EXPECT_TRUE(item.vt == VT_EMPTY || (item.vt == VT_DISPATCH && item.pdispVal == nullptr)) << index;
    VariantClear(&item);
  }
  VARIANT name = TextVariant(u"NO-SUCH-PATTERN");
  VARIANT found = ResultByName(*m_patterns, u"FindName", DISPATCH_METHOD, {name});
  EXPECT_TRUE(found.vt == VT_EMPTY || (found.vt == VT_DISPATCH && found.pdispVal == nullptr));
  VariantClear(&found);
  VariantClear(&name);
}

TEST_F(HatchPatternsDispatch, FindNameIgnoresCase) {
  VARIANT name = TextVariant(u"ansi31");
  VARIANT found = ResultByName(*m_patterns, u"FindName", DISPATCH_METHOD, {name});
  ASSERT_EQ(found.vt, VT_DISPATCH);
  // Borrows the reference that the variant holds, so the pattern may be used only until that
  // variant is cleared.
  auto* pattern = CkxHatchPattern::FromUnknown(found.pdispVal);
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern->GetIndex(), 1);
  VariantClear(&found);
  VariantClear(&name);
}

TEST_F(HatchPatternsDispatch, AddAppendsOnceAndRenamesThroughTheItem) {
  VARIANT name = TextVariant(u"Mine");
  VARIANT added = ResultByName(*m_patterns, u"Add", DISPATCH_METHOD, {name});
  ASSERT_EQ(added.vt, VT_DISPATCH);
  ASSERT_NE(added.pdispVal, nullptr);
  ASSERT_EQ(m_table.GetCount(), 54);
  // A new pattern starts with ANSI31's one family.
  EXPECT_EQ(m_table.GetAt(53)->data, m_table.GetAt(1)->data);
  EXPECT_EQ(m_table.GetAt(53)->lineCount, 1);

  // Adding the same name again gives an item for the record already at 53 and makes no second
  // record.
  VARIANT again = ResultByName(*m_patterns, u"Add", DISPATCH_METHOD, {name});
  EXPECT_EQ(m_table.GetCount(), 54);
  ASSERT_EQ(again.vt, VT_DISPATCH);
  EXPECT_EQ(CkxHatchPattern::FromUnknown(again.pdispVal)->GetIndex(), 53);

  VARIANT newName = TextVariant(u"Renamed");
  // Written through one item and read through the other, so a name kept in the item alone would
  // fail the checks.
  VARIANT none = ResultByName(*added.pdispVal, u"Name", DISPATCH_PROPERTYPUT, {newName});
  VARIANT readBack = ResultByName(*again.pdispVal, u"Name", DISPATCH_PROPERTYGET);
  EXPECT_EQ(TextOf(readBack), CString(u"Renamed"));  // both items see the table's record
  EXPECT_EQ(m_table.GetAt(53)->GetName(), CString(u"Renamed"));
  // Two of these hold items, and each item holds the collection, so leaving one uncleared would
  // fail the count in TearDown.
  for (VARIANT* v : {&readBack, &none, &newName, &again, &added, &name}) VariantClear(v);
}

TEST_F(HatchPatternsDispatch, AddRefusesLongNamesAndAFullTable) {
  VARIANT tooLong = TextVariant(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");  // 32 bytes
  VARIANT refused = ResultByName(*m_patterns, u"Add", DISPATCH_METHOD, {tooLong});
  EXPECT_TRUE(refused.vt == VT_EMPTY || refused.pdispVal == nullptr);
  EXPECT_EQ(m_table.GetCount(), 53);
  VariantClear(&tooLong);

  // Each name comes from the current count, P53, then P54 and so on, so it is new and the table
  // grows by one each time. A repeated name would return its old index without growing the table,
  // and the loop would not end; a refused one stops the test through the assertion.
  while (m_table.GetCount() < KxHatchPatternTable::kMaxPatterns) {
    ASSERT_GE(m_table.Add(CString(u"P") + CString(std::to_string(m_table.GetCount()).c_str())), 0);
  }
  VARIANT name = TextVariant(u"OneTooMany");
  VARIANT full = ResultByName(*m_patterns, u"Add", DISPATCH_METHOD, {name});
  EXPECT_TRUE(full.vt == VT_EMPTY || full.pdispVal == nullptr);
  EXPECT_EQ(m_table.GetCount(), KxHatchPatternTable::kMaxPatterns);
  VariantClear(&name);
}

TEST_F(HatchPatternsDispatch, ItemsHoldTheirCollectionUntilReleased) {
  kxHatchPattern* item = nullptr;
  ASSERT_EQ(m_patterns->get_Item(0, &item), S_OK);
  ASSERT_NE(item, nullptr);
  // This reference is taken just to read the count and is given back on the next line.
  EXPECT_EQ(m_patterns->AddRef(), 3u);  // the test's, the item's, this one
  EXPECT_EQ(m_patterns->Release(), 2u);
  // Destroying the item gives back its reference to the collection, leaving the one that TearDown
  // releases.
  EXPECT_EQ(item->Release(), 0u);
}

TEST(HatchPatternsWithoutTable, CountsNothingAndFindsNothing) {
  ASSERT_TRUE(KxLoadTypeInfos(9));
  // Built without a table. The calls below still answer S_OK and report the lack of a table
  // through a zero count or a null item.
  auto* patterns = new CkxHatchPatterns;
  LONG count = -1;
  EXPECT_EQ(patterns->get_Count(&count), S_OK);
  EXPECT_EQ(count, 0);
  // A non-null start proves that the call wrote the null itself; the pointer is never followed.
  kxHatchPattern* item = reinterpret_cast<kxHatchPattern*>(1);
  EXPECT_EQ(patterns->get_Item(0, &item), S_OK);
  EXPECT_EQ(item, nullptr);
  BSTR name = SysAllocString(u"ANSI31");
  // Set again because the call before left it null, which would hide an Add that wrote nothing.
  item = reinterpret_cast<kxHatchPattern*>(1);
  EXPECT_EQ(patterns->Add(name, &item), S_OK);
  EXPECT_EQ(item, nullptr);
  SysFreeString(name);
  EXPECT_EQ(patterns->Release(), 0u);
  KxReleaseTypeInfos();
}

}  // namespace
