/*
 * Checks how a drawing counts out hexadecimal handles and how it finds objects again by handle or
 * by run-time id. One counter per document lies behind the handle tests: creating a handle, adding
 * to an owning list, assigning a handle and correcting the maximum all read or raise it, so the
 * expected texts depend on the order of the calls before them. The lookup tests fill the
 * document's lists with tagged figures and use the tag to tell which of several objects with the
 * same handle the search reached first.
 */
#include "document/DataBase.h"

#include <gtest/gtest.h>

#include <string>

#include "core/figure/Figure.h"
#include "core/object/ObjectRef.h"
#include "core/object/Primary.h"
#include "core/util/HandleBytes.h"
#include "document/automation/DocumentAutomation.h"
#include "platform/com/Bstr.h"
#include "tests/core/object/TestFigure.h"
#include "typelib/generated/document.h"

namespace {

using quarn::test::TestFigure;

// A figure holding entities of its own, as layouts and blocks do.
class OwnerFigure : public TestFigure {
 public:
  // Gives the search a list to descend into, which lets a test place a handle inside a block or
  // layout.
  CKxObList* GetEntityList() const override { return m_entities.get(); }
  KxObjectRef<CKxObList> m_entities = KxMakeObject<CKxObList>();
};

// Takes the next handle from the document as UTF-8 text. Each call uses up a value, so it is a
// step of the test and not a mere query. The caller owns the returned BSTR, hence the free after
// the copy.
std::string Next(CQUARNDataBase& document) {
  BSTR handle = nullptr;
  EXPECT_EQ(S_OK, document.GetDocumentInterface().CreateNewHandle(&handle));
  std::string text = CString(handle).ToUtf8();
  SysFreeString(handle);
  return text;
}

TEST(DocumentHandles, ANewDrawingCountsFromTwo) {
  auto document = KxMakeObject<CQUARNDataBase>();
  EXPECT_EQ("3", Next(*document));
  EXPECT_EQ("4", Next(*document));
  // These eight calls use up 5 to C, so the next one gives D.
  for (int i = 0; i < 8; ++i) Next(*document);
  EXPECT_EQ("D", Next(*document));
  EXPECT_EQ("E", Next(*document));
  EXPECT_EQ("F", Next(*document));
  EXPECT_EQ("10", Next(*document));
  EXPECT_EQ(CString(u"10"), document->NewHandle(0));  // no step: the current value
}

struct CorrectCase {
  const char* handle;
  const char* next;  // the handle given out afterwards
};

// The counter starts at 2, so a handle that does not exceed it leaves the next one at 3, while FF
// (255) moves it on to 100 (256). The last row shows that the counter itself may pass the signed
// range and still print as an unsigned number.
TEST(DocumentHandles, CorrectMaxHandleOnlyRaisesTheCounter) {
  for (const CorrectCase& c : {
           CorrectCase{"FF", "100"},
           CorrectCase{"ff", "100"},
           CorrectCase{"1", "3"},
           CorrectCase{"", "3"},
           CorrectCase{"12345678901234567", "3"},  // too long: parses as 0
           CorrectCase{"8000000000000000", "3"},   // negative as a signed value
           CorrectCase{"7FFFFFFFFFFFFFFF", "8000000000000000"},
       }) {
    auto document = KxMakeObject<CQUARNDataBase>();
    document->CorrectMaxHandle(CString(c.handle));
    EXPECT_EQ(c.next, Next(*document)) << c.handle;
    // A handle kept as its number raises the counter the same way.
    auto byValue = KxMakeObject<CQUARNDataBase>();
    byValue->CorrectMaxHandleValue(KxHandleValue(CString(c.handle)));
    EXPECT_EQ(c.next, Next(*byValue)) << c.handle;
  }
  auto document = KxMakeObject<CQUARNDataBase>();
  document->CorrectMaxHandle(u"FF");
  document->CorrectMaxHandle(u"1");
  EXPECT_EQ("100", Next(*document));
}

TEST(DocumentHandles, TheOwningAppendRegistersOrAssignsHandles) {
  auto document = KxMakeObject<CQUARNDataBase>();
  CKxObList& entities = document->GetModelEntities();

  auto* fresh = new TestFigure;
  entities.Add(fresh);
  EXPECT_EQ(CString(u"3"), fresh->GetHandle());
  EXPECT_EQ(document.get(), fresh->GetDocument());

  auto* read = new TestFigure;
  // Being already set, 1A is kept and only raises the counter, so the next handle is 1B.
  read->SetHandleText(u"1A");
  entities.Add(read);
  EXPECT_EQ(CString(u"1A"), read->GetHandle());
  EXPECT_EQ("1B", Next(*document));

  // A figure that has a document keeps it.
  auto other = KxMakeObject<CQUARNDataBase>();
  auto* foreign = new TestFigure;
  foreign->SetDocument(other.get());
  entities.Add(foreign);
  EXPECT_EQ(other.get(), foreign->GetDocument());
  // The handle comes from the list's document, whose counter stood at 1B, even though the figure
  // belongs to the other document, which would have given 3.
  EXPECT_EQ(CString(u"1C"), foreign->GetHandle());

  // A handle kept as its own text raises the counter as it reads.
  auto text = new TestFigure;
  text->SetHandleText(u"0ff");
  entities.Add(text);
  EXPECT_EQ(CString(u"0ff"), text->GetHandle());
  EXPECT_EQ("100", Next(*document));
}

TEST(DocumentHandles, ListsWithoutDocumentOrAssignmentGiveNoHandle) {
  auto loose = KxMakeObject<CKxObList>();
  auto* figure = new TestFigure;
  loose->Add(figure);
  EXPECT_TRUE(figure->GetHandle().IsEmpty());
  EXPECT_EQ(nullptr, figure->GetDocument());

  auto document = KxMakeObject<CQUARNDataBase>();
  CKxObList& layers = document->GetLayers();
  // Switching assignment off stops only the handle; the list still ties the figure to its
  // document.
  layers.SetAssignHandles(false);
  auto* layer = new TestFigure;
  layers.Add(layer);
  EXPECT_TRUE(layer->GetHandle().IsEmpty());
  EXPECT_EQ(document.get(), layer->GetDocument());
}

TEST(DocumentHandles, AssignHandleKeepsAnExistingHandle) {
  auto document = KxMakeObject<CQUARNDataBase>();
  auto free = KxMakeObject<TestFigure>();
  free->AssignHandle(nullptr);
  EXPECT_TRUE(free->GetHandle().IsEmpty());

  auto first = KxMakeObject<TestFigure>();
  auto second = KxMakeObject<TestFigure>();
  first->AssignHandle(document.get());
  second->SetDocument(document.get());
  // Without an argument the figure's own document supplies the handle; the free figure above has
  // neither and stays without one.
  second->AssignHandle(nullptr);
  EXPECT_EQ(CString(u"3"), first->GetHandle());
  EXPECT_EQ(CString(u"4"), second->GetHandle());
  // A repeated call must not use up a value either: the next handle is 5, directly after the
  // second figure's 4.
  first->AssignHandle(document.get());
  EXPECT_EQ(CString(u"3"), first->GetHandle());
  EXPECT_EQ("5", Next(*document));
}

TEST(DocumentHandles, InitMaxHandleTakesTheLargestLiveHandle) {
  auto document = KxMakeObject<CQUARNDataBase>();
  // Plain appends: the counter hears nothing of these handles.
  for (const char16_t* handle : {u"9F", u"100", u"FFF"}) {
    auto* figure = new TestFigure;
    figure->SetHandleText(handle);
    document->GetModelEntities().AddTail(figure);
    // The erased FFF does not count, so the largest handle is 100 and the next is 101; counting it
    // would give 1000.
    if (CString(handle) == u"FFF") figure->SetDeleted(TRUE);
  }
  EXPECT_EQ(S_OK, document->GetDocumentInterface().InitMaxHandle());
  EXPECT_EQ("101", Next(*document));
  EXPECT_EQ(CString(u"PROXY_102"), document->MakeNewHandleName(u"PROXY_"));
  // A counter above every handle stays where it is.
  document->InitMaxHandle();
  EXPECT_EQ("103", Next(*document));
}

class Lookup : public testing::Test {
 protected:
  TestFigure* Put(CKxObList& list, const char16_t* handle, WORD tag) {
    auto* figure = new TestFigure(tag);
    figure->SetHandleText(handle);
    list.Add(figure);
    return figure;
  }
  // Returns the tag of the figure found, or 0 for none, so tags must not be 0. The cast relies on
  // the tests looking up only handles they gave to a TestFigure.
  WORD Found(const char16_t* handle) {
    LPDISPATCH found = document->FindObjectByHandle(handle, nullptr);
    auto* target = static_cast<TestFigure*>(CCmdTarget::FromIDispatch(found));
    return target ? target->m_tag : 0;
  }

  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

// Insertion order plays no part: the text style with handle 20 is added first, yet the model
// entity wins. A layer likewise comes before the contents of a block, and a layout before its own
// entities.
TEST_F(Lookup, TheSearchOrderDecidesBetweenSharedHandles) {
  Put(document->GetTextStyles(), u"20", 1);
  Put(document->GetModelEntities(), u"20", 2);
  EXPECT_EQ(2, Found(u"20"));

  auto* block = new OwnerFigure;
  block->m_tag = 3;
  block->SetHandleText(u"30");
  document->GetBlocks().Add(block);
  Put(*block->m_entities, u"21", 4);
  Put(document->GetLayers(), u"21", 5);
  EXPECT_EQ(5, Found(u"21"));
  EXPECT_EQ(3, Found(u"30"));

  auto* layout = new OwnerFigure;
  layout->m_tag = 6;
  layout->SetHandleText(u"40");
  KxDrawingTables::Of(*document).GetLayouts().Add(layout);
  Put(*layout->m_entities, u"40", 7);
  Put(*layout->m_entities, u"41", 8);
  EXPECT_EQ(6, Found(u"40"));
  EXPECT_EQ(8, Found(u"41"));
}

TEST_F(Lookup, HandlesCompareWithoutCaseAndErasedObjectsAreNotFound) {
  Put(document->GetModelEntities(), u"AB", 1);
  EXPECT_EQ(1, Found(u"ab"));
  TestFigure* erased = Put(document->GetDimStyles(), u"CD", 2);
  erased->SetDeleted(TRUE);
  EXPECT_EQ(0, Found(u"CD"));

  BSTR text = SysAllocString(u"cd");
  EXPECT_EQ(nullptr, KxDocumentAutomation(*document).GetFromHandle(text).get());
  SysFreeString(text);
}

TEST_F(Lookup, TheEmptyTextFindsOnlyAnEmptyHandle) {
  Put(document->GetModelEntities(), u"5", 1);
  EXPECT_EQ(0, Found(u""));
  // An assigning list would replace the empty text with a new handle, so assignment has to be off
  // for the figure to keep it.
  document->GetLayers().SetAssignHandles(false);
  Put(document->GetLayers(), u"", 2);
  EXPECT_EQ(2, Found(u""));
}

TEST_F(Lookup, GetFromHandleHandsOutAReference) {
  TestFigure* figure = Put(document->GetModelEntities(), u"77", 1);
  // Read after the figure is in its list, so that the one extra reference seen below is the one
  // handed out by GetFromHandle. Detach passes it to the caller, who must release it.
  const LONG before = figure->m_dwRef.load();
  BSTR text = SysAllocString(u"77");
  IDispatch* result = KxDocumentAutomation(*document).GetFromHandle(text).Detach();
  SysFreeString(text);
  ASSERT_EQ(figure->GetIDispatch(FALSE), result);
  EXPECT_EQ(before + 1, figure->m_dwRef.load());
  result->Release();
}

TEST_F(Lookup, RunTimeIdsResolveToLivePrimariesOnly) {
  TestFigure* figure = Put(document->GetModelEntities(), u"", 1);
  KxDocumentAutomation members(*document);
  IDispatch* result = members.GetFromID(figure->GetID()).Detach();
  ASSERT_EQ(figure->GetIDispatch(FALSE), result);
  result->Release();

  // A live object that is not a primary object, id 0 and a dead object's id.
  EXPECT_EQ(nullptr, members.GetFromID(document->GetLayers().GetID()).get());
  EXPECT_EQ(nullptr, members.GetFromID(0).get());
  LONG deadId;
  {
    // The scope drops the sole reference, so the object is gone and its id stale before the
    // lookup.
    auto gone = KxMakeObject<TestFigure>();
    deadId = gone->GetID();
  }
  EXPECT_EQ(nullptr, members.GetFromID(deadId).get());
  EXPECT_EQ(E_POINTER, document->GetDocumentInterface().GetFromID(1, nullptr));
}

}  // namespace
