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

namespace {

class HatchPatternsDispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(KxLoadTypeInfos(9));
    m_table.InitHatchPatterns();
    m_locksBefore = AfxOleGetLockCount();
    m_patterns = new CkxHatchPatterns(&m_table);
  }
  void TearDown() override {
    EXPECT_EQ(m_patterns->Release(), 0u);
    EXPECT_EQ(AfxOleGetLockCount(), m_locksBefore);
    KxReleaseTypeInfos();
  }

  static DISPID IdOf(IDispatch& object, const char16_t* name) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = 12345;
    EXPECT_EQ(object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK);
    return id;
  }

  // Calls name with args given in source order; the result is the caller's.
  static VARIANT Call(IDispatch& object, const char16_t* name, WORD flags, std::vector<VARIANT> args = {}) {
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    if (flags == DISPATCH_PROPERTYPUT) {
      params.rgdispidNamedArgs = &named;
      params.cNamedArgs = 1;
    }
    VARIANT result;
    VariantInit(&result);
    EXPECT_EQ(object.Invoke(IdOf(object, name), IID_NULL, 0, flags, &params, &result, nullptr, nullptr), S_OK)
        << CString(name).ToUtf8();
    return result;
  }

  static VARIANT Long(LONG value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
  }
  // The string belongs to the holder: release it with VariantClear.
  static VARIANT Text(const char16_t* text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    return v;
  }
  static CString TextOf(const VARIANT& v) {
    EXPECT_EQ(v.vt, VT_BSTR);
    return v.vt == VT_BSTR ? CString(std::u16string_view(v.bstrVal, SysStringLen(v.bstrVal))) : CString();
  }

  KxHatchPatternTable m_table;
  CkxHatchPatterns* m_patterns = nullptr;
  LONG m_locksBefore = 0;
};

TEST_F(HatchPatternsDispatch, CountsTheTable) {
  VARIANT count = Call(*m_patterns, u"Count", DISPATCH_PROPERTYGET);
  EXPECT_EQ(count.vt, VT_I4);
  EXPECT_EQ(count.lVal, 53);
}

TEST_F(HatchPatternsDispatch, ItemByIndexNamesItsPattern) {
  VARIANT item = Call(*m_patterns, u"Item", DISPATCH_PROPERTYGET, {Long(1)});
  ASSERT_EQ(item.vt, VT_DISPATCH);
  ASSERT_NE(item.pdispVal, nullptr);
  VARIANT name = Call(*item.pdispVal, u"Name", DISPATCH_PROPERTYGET);
  EXPECT_EQ(TextOf(name), CString(u"ANSI31"));
  VariantClear(&name);
  VariantClear(&item);
}

TEST_F(HatchPatternsDispatch, MissingItemsAreNull) {
  for (const LONG index : {-1, 53, 1000}) {
    VARIANT item = Call(*m_patterns, u"Item", DISPATCH_PROPERTYGET, {Long(index)});
    EXPECT_TRUE(item.vt == VT_EMPTY || (item.vt == VT_DISPATCH && item.pdispVal == nullptr)) << index;
    VariantClear(&item);
  }
  VARIANT name = Text(u"NO-SUCH-PATTERN");
  VARIANT found = Call(*m_patterns, u"FindName", DISPATCH_METHOD, {name});
  EXPECT_TRUE(found.vt == VT_EMPTY || (found.vt == VT_DISPATCH && found.pdispVal == nullptr));
  VariantClear(&found);
  VariantClear(&name);
}

TEST_F(HatchPatternsDispatch, FindNameIgnoresCase) {
  VARIANT name = Text(u"ansi31");
  VARIANT found = Call(*m_patterns, u"FindName", DISPATCH_METHOD, {name});
  ASSERT_EQ(found.vt, VT_DISPATCH);
  auto* pattern = CkxHatchPattern::FromUnknown(found.pdispVal);
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern->GetIndex(), 1);
  VariantClear(&found);
  VariantClear(&name);
}

TEST_F(HatchPatternsDispatch, AddAppendsOnceAndRenamesThroughTheItem) {
  VARIANT name = Text(u"Mine");
  VARIANT added = Call(*m_patterns, u"Add", DISPATCH_METHOD, {name});
  ASSERT_EQ(added.vt, VT_DISPATCH);
  ASSERT_NE(added.pdispVal, nullptr);
  ASSERT_EQ(m_table.GetCount(), 54);
  // A new pattern starts with ANSI31's one family.
  EXPECT_EQ(m_table.GetAt(53)->data, m_table.GetAt(1)->data);
  EXPECT_EQ(m_table.GetAt(53)->lineCount, 1);

  VARIANT again = Call(*m_patterns, u"Add", DISPATCH_METHOD, {name});
  EXPECT_EQ(m_table.GetCount(), 54);
  ASSERT_EQ(again.vt, VT_DISPATCH);
  EXPECT_EQ(CkxHatchPattern::FromUnknown(again.pdispVal)->GetIndex(), 53);

  VARIANT newName = Text(u"Renamed");
  VARIANT none = Call(*added.pdispVal, u"Name", DISPATCH_PROPERTYPUT, {newName});
  VARIANT readBack = Call(*again.pdispVal, u"Name", DISPATCH_PROPERTYGET);
  EXPECT_EQ(TextOf(readBack), CString(u"Renamed"));  // both items see the table's record
  EXPECT_EQ(m_table.GetAt(53)->GetName(), CString(u"Renamed"));
  for (VARIANT* v : {&readBack, &none, &newName, &again, &added, &name}) VariantClear(v);
}

TEST_F(HatchPatternsDispatch, AddRefusesLongNamesAndAFullTable) {
  VARIANT tooLong = Text(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");  // 32 bytes
  VARIANT refused = Call(*m_patterns, u"Add", DISPATCH_METHOD, {tooLong});
  EXPECT_TRUE(refused.vt == VT_EMPTY || refused.pdispVal == nullptr);
  EXPECT_EQ(m_table.GetCount(), 53);
  VariantClear(&tooLong);

  while (m_table.GetCount() < KxHatchPatternTable::kMaxPatterns) {
    ASSERT_GE(m_table.Add(CString(u"P") + CString(std::to_string(m_table.GetCount()).c_str())), 0);
  }
  VARIANT name = Text(u"OneTooMany");
  VARIANT full = Call(*m_patterns, u"Add", DISPATCH_METHOD, {name});
  EXPECT_TRUE(full.vt == VT_EMPTY || full.pdispVal == nullptr);
  EXPECT_EQ(m_table.GetCount(), KxHatchPatternTable::kMaxPatterns);
  VariantClear(&name);
}

TEST_F(HatchPatternsDispatch, ItemsHoldTheirCollectionUntilReleased) {
  kxHatchPattern* item = nullptr;
  ASSERT_EQ(m_patterns->get_Item(0, &item), S_OK);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(m_patterns->AddRef(), 3u);  // the test's, the item's, this one
  EXPECT_EQ(m_patterns->Release(), 2u);
  EXPECT_EQ(item->Release(), 0u);
}

TEST(HatchPatternsWithoutTable, CountsNothingAndFindsNothing) {
  ASSERT_TRUE(KxLoadTypeInfos(9));
  auto* patterns = new CkxHatchPatterns;
  LONG count = -1;
  EXPECT_EQ(patterns->get_Count(&count), S_OK);
  EXPECT_EQ(count, 0);
  kxHatchPattern* item = reinterpret_cast<kxHatchPattern*>(1);
  EXPECT_EQ(patterns->get_Item(0, &item), S_OK);
  EXPECT_EQ(item, nullptr);
  BSTR name = SysAllocString(u"ANSI31");
  item = reinterpret_cast<kxHatchPattern*>(1);
  EXPECT_EQ(patterns->Add(name, &item), S_OK);
  EXPECT_EQ(item, nullptr);
  SysFreeString(name);
  EXPECT_EQ(patterns->Release(), 0u);
  KxReleaseTypeInfos();
}

}  // namespace
