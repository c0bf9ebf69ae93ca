// kxSelections, kxSelection and kxFilterObject as clients call them.

#include <gtest/gtest.h>

#include "core/figure/automation/FromDispatch.h"
#include "platform/com/Bstr.h"
#include "tests/document/selection/SelectionTestDrawing.h"

namespace quarn::test {
namespace {

// Callers use the result as a temporary. It lives until the end of the full call expression, so
// get() is valid for the call it is passed to but must not be kept longer.
CVariant Text(const char16_t* text) { return CVariant(std::u16string_view(text)); }

class SelectionAutomation : public SelectionDrawing {
 protected:
  SelectionAutomation() {
    // The query hands out a reference that the destructor gives back. EXPECT is used because
    // ASSERT returns from the function, which a constructor doesn't allow.
    EXPECT_EQ(S_OK, document->GetSelections().ExternalQueryInterface(IID_kxSelections,
                                                                     reinterpret_cast<void**>(&selections)));
  }
  ~SelectionAutomation() override {
    // The check covers a failed query. This body runs before the base fixture is destroyed, so the
    // table is still there to be released.
    if (selections) selections->Release();
  }

  // The caller owns a reference to the returned set and must release it.
  kxSelection* AddSet(const char16_t* name) {
    kxSelection* set = nullptr;
    EXPECT_EQ(S_OK, selections->Add(CBstr(std::u16string_view(name)).get(), &set));
    return set;
  }

  kxSelections* selections = nullptr;
};

TEST_F(SelectionAutomation, TheTableAddsFindsAndFreesSets) {
  kxSelection* first = AddSet(u"Picked");
  kxSelection* again = AddSet(u"PICKED");
  // Adding a name that differs only in case gives the existing set, not a second one.
  EXPECT_EQ(first, again);
  kxSelection* found = nullptr;
  EXPECT_EQ(S_OK, selections->FindName(CBstr(std::u16string_view(u"picked")).get(), &found));
  EXPECT_EQ(first, found);
  LONG count = 0;
  selections->get_Count(&count);
  EXPECT_EQ(2, count);  // with the previous selection
  // All three pointers are the same set, but each call handed out its own reference, so it is
  // released three times.
  for (kxSelection* set : {first, again, found}) set->Release();

  EXPECT_EQ(S_OK, selections->FreeAll());
  selections->get_Count(&count);
  // FreeAll removes Picked but keeps the previous selection, so the count falls from 2 to 1.
  EXPECT_EQ(1, count);
  kxSelection* previous = nullptr;
  selections->get_Item(0, &previous);
  ASSERT_NE(nullptr, previous);
  CBstr name;
  previous->get_Name(name.out());
  EXPECT_EQ(CString(u"QUARN_PREVIOUS_SELSET"), CString(KxBstrArgument(name.get())));
  previous->Release();
  kxSelection* none = nullptr;
  // With one set left, index 1 is past the end and the out pointer must stay null.
  selections->get_Item(1, &none);
  EXPECT_EQ(nullptr, none);
}

TEST_F(SelectionAutomation, ASetWalksAndSelectsThroughItsInterface) {
  kxSelection* set = AddSet(u"S");
  EXPECT_EQ(S_OK, set->Select(Text(u"ALL").get(), CVariant().get(), CVariant().get()));
  LONG count = 0;
  set->get_Count(&count);
  // ALL takes L1, L2 and P1 from model space. L3 is on a layout that is not active and does not
  // count.
  EXPECT_EQ(3, count);
  kxFigure* figure = nullptr;
  set->get_Start(&figure);
  EXPECT_EQ(l1, FromDispatch(figure));
  // Each step of the walk hands out a reference, so it must be released before the next call
  // overwrites the pointer.
  figure->Release();
  set->get_Next(&figure);
  EXPECT_EQ(l2, FromDispatch(figure));
  figure->Release();

  CVariant number;
  number.ptr()->vt = VT_I2;
  number.ptr()->iVal = 1;
  EXPECT_EQ(DISP_E_TYPEMISMATCH, set->Select(number.get(), CVariant().get(), CVariant().get()));

  CVariant box;
  EXPECT_EQ(S_OK, set->GetBoundExtends(box.ptr()));
  EXPECT_EQ(VT_ARRAY | VT_R8, box.get().vt);

  kxFigure* byHandle = nullptr;
  // FindName on a set looks a member up by its handle, not by its label.
  set->FindName(CBstr(l2->GetHandle().View()).get(), &byHandle);
  EXPECT_EQ(l2, FromDispatch(byHandle));
  byHandle->Release();
  set->Release();
}

TEST_F(SelectionAutomation, CreateFilterRefusesAMalformedCriterion) {
  kxFilterObject* filter = nullptr;
  CVariant number;
  number.ptr()->vt = VT_I4;
  number.ptr()->lVal = 7;
  // A malformed type list fails the whole call, and no filter with a missing criterion is handed
  // out.
  EXPECT_EQ(DISP_E_TYPEMISMATCH, selections->CreateFilter(number.get(), CVariant().get(), &filter));
  EXPECT_EQ(nullptr, filter);

  ASSERT_EQ(S_OK, selections->CreateFilter(Strings({u"KXLINE"}).get(), Strings({u"B"}).get(), &filter));
  ASSERT_NE(nullptr, filter);
  // The refused put leaves layer B in force. Lines on B are L2 alone, so the count below is 1; a
  // lost criterion would give 3.
  EXPECT_EQ(DISP_E_TYPEMISMATCH, filter->put_Layers(number.get()));
  kxSelection* set = nullptr;
  ASSERT_EQ(S_OK, selections->FilterSelect(CBstr(std::u16string_view(u"F")).get(), filter, &set));
  ASSERT_NE(nullptr, set);
  LONG count = 0;
  set->get_Count(&count);
  EXPECT_EQ(1, count);
  VARIANT_BOOL removed = VARIANT_FALSE;
  EXPECT_EQ(S_OK, set->ApplyFilter(filter, &removed));
  // The set was filled by this same filter, so applying it again finds nothing to remove.
  EXPECT_EQ(0, removed);
  set->Release();
  filter->Release();

  kxSelection* none = nullptr;
  // A null filter is not an error, but it gives no set, even though a set named F was made above.
  EXPECT_EQ(S_OK, selections->FilterSelect(CBstr(std::u16string_view(u"F")).get(), nullptr, &none));
  EXPECT_EQ(nullptr, none);
}

}  // namespace
}  // namespace quarn::test
