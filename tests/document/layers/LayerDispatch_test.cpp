// kxLayers and kxLayer as clients see them: late-bound calls by name through
// the module's type information, and the interface table for what scripts
// cannot observe (references, failures).

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/object/ObjectRef.h"
#include "platform/com/Bstr.h"
#include "platform/com/EnumVariant.h"
#include "platform/com/Variant.h"
#include "tests/document/layers/LayerTestDocument.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::InvokeByName;

class LayerDispatch : public quarn::test::LayerDocumentTest {
 protected:
  LayerDispatch() { EXPECT_TRUE(KxLoadTypeInfos(9)); }
  ~LayerDispatch() override { KxReleaseTypeInfos(); }

  // The table's late-bound face, as a client asks for it.
  IDispatch* Table() {
    IDispatch* table = nullptr;
    EXPECT_EQ(S_OK, Layers().ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&table)));
    table->Release();  // the document holds the table
    return table;
  }

  // The layer a VT_DISPATCH result names, or null; the result is cleared.
  static CKxLayer* LayerOf(VARIANT& result) {
    CKxLayer* layer = result.vt == VT_DISPATCH ? CKxLayerList::LayerFromDispatch(result.pdispVal) : nullptr;
    VariantClear(&result);
    return layer;
  }

  static LONG LongOf(VARIANT& result) {
    VARIANT converted;
    VariantInit(&converted);
    EXPECT_EQ(S_OK, VariantChangeType(&converted, &result, 0, VT_I4));
    VariantClear(&result);
    return converted.lVal;
  }
};

TEST_F(LayerDispatch, AScriptAddsFindsCountsAndIndexesLayers) {
  IDispatch* table = Table();
  VARIANT result;
  ASSERT_EQ(S_OK, InvokeByName(*table, u"Add", DISPATCH_METHOD, {CVariant(u"WALLS")}, &result));
  CKxLayer* walls = LayerOf(result);
  ASSERT_NE(nullptr, walls);
  EXPECT_EQ(CString(u"WALLS"), walls->GetLayerName());

  ASSERT_EQ(S_OK, InvokeByName(*table, u"Count", DISPATCH_PROPERTYGET, {}, &result));
  EXPECT_EQ(2, LongOf(result));
  ASSERT_EQ(S_OK, InvokeByName(*table, u"FindName", DISPATCH_METHOD, {CVariant(u"walls")}, &result));
  EXPECT_EQ(walls, LayerOf(result));
  ASSERT_EQ(S_OK, InvokeByName(*table, u"FindName", DISPATCH_METHOD, {CVariant(u"none")}, &result));
  EXPECT_EQ(nullptr, LayerOf(result));

  struct ItemCase {
    LONG index;
    CKxLayer* expected;
  };
  const ItemCase items[] = {{0, Layers().FindName(u"0")}, {1, walls}, {2, nullptr}, {-1, nullptr}};
  for (const ItemCase& item : items) {
    ASSERT_EQ(S_OK, InvokeByName(*table, u"Item", DISPATCH_PROPERTYGET, {CVariant(LONG{item.index})}, &result));
    EXPECT_EQ(item.expected, LayerOf(result)) << item.index;
  }
}

TEST_F(LayerDispatch, LayerPropertiesCrossInTheirClientForms) {
  Layers().Add(u"L");
  CKxLayer* layer = Layers().FindName(u"L");
  ASSERT_NE(nullptr, layer);
  IDispatch* face = nullptr;
  ASSERT_EQ(S_OK, layer->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&face)));
  VARIANT result;

  ASSERT_EQ(S_OK, InvokeByName(*face, u"Type", DISPATCH_PROPERTYGET, {}, &result));
  EXPECT_EQ(VT_BSTR, result.vt);
  EXPECT_EQ(CString(u"KXLAYER"), CString(result.bstrVal));
  VariantClear(&result);

  struct PutCase {
    const char16_t* member;
    LONG put;
    LONG expectedGet;
  };
  // Pen styles 999 and 998 are the by-layer and by-block words; a line
  // weight outside the table becomes by layer (-1); switches read 1, not -1.
  const PutCase puts[] = {
      {u"PenStyle", 999, 999}, {u"PenStyle", 998, 998}, {u"PenStyle", 5, 5}, {u"LineWeight", 211, 211},
      {u"LineWeight", 17, -1}, {u"LineWeight", -2, -2}, {u"Frozen", -1, 1},  {u"Frozen", 0, 0},
      {u"Lock", -1, 1},        {u"Lock", 0, 0},
  };
  for (const PutCase& c : puts) {
    ASSERT_EQ(S_OK, InvokeByName(*face, c.member, DISPATCH_PROPERTYPUT, {CVariant(LONG{c.put})}, nullptr))
        << CString(c.member).ToUtf8();
    ASSERT_EQ(S_OK, InvokeByName(*face, c.member, DISPATCH_PROPERTYGET, {}, &result));
    EXPECT_EQ(c.expectedGet, LongOf(result)) << CString(c.member).ToUtf8() << " " << c.put;
  }
  // The words behind the client's pen styles.
  const std::pair<LONG, WORD> stored[] = {{999, 0xFFFF}, {998, 0xFFFE}, {0x10005, 5}};
  for (const auto& [put, word] : stored) {
    ASSERT_EQ(S_OK, InvokeByName(*face, u"PenStyle", DISPATCH_PROPERTYPUT, {CVariant(LONG{put})}, nullptr));
    EXPECT_EQ(word, layer->GetPenStyle()) << put;
  }
  face->Release();
}

TEST_F(LayerDispatch, RenamingToATakenNameFailsWithRunTimeErrorEight) {
  Layers().Add(u"A");
  Layers().Add(u"B");
  kxLayer* a = nullptr;
  ASSERT_EQ(S_OK, Layers().FindName(u"A")->ExternalQueryInterface(IID_kxLayer, reinterpret_cast<void**>(&a)));
  BSTR taken = SysAllocString(u"b");
  EXPECT_EQ(static_cast<HRESULT>(0x80040208), a->put_LayerName(taken));
  SysFreeString(taken);
  BSTR name = nullptr;
  ASSERT_EQ(S_OK, a->get_LayerName(&name));
  EXPECT_EQ(CString(u"A"), CString(name));
  SysFreeString(name);

  VARIANT result;
  EXPECT_TRUE(FAILED(InvokeByName(*a, u"LayerName", DISPATCH_PROPERTYPUT, {CVariant(u"B")}, &result)));
  EXPECT_EQ(S_OK, InvokeByName(*a, u"LayerName", DISPATCH_PROPERTYPUT, {CVariant(u"C")}, &result));
  EXPECT_EQ(CString(u"C"), Layers().FindName(u"C")->GetLayerName());
  a->Release();
}

TEST_F(LayerDispatch, TheEnumeratorWalksTheLiveLayersInOrder) {
  Layers().Add(u"A");
  Layers().Add(u"B");
  Layers().FindName(u"A")->Erase();
  IDispatch* table = Table();
  VARIANT result;
  ASSERT_EQ(S_OK, InvokeByName(*table, u"_NewEnum", DISPATCH_PROPERTYGET, {}, &result));
  ASSERT_EQ(VT_UNKNOWN, result.vt);
  IEnumVARIANT* walk = nullptr;
  ASSERT_EQ(S_OK, result.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&walk)));
  VariantClear(&result);

  std::vector<CString> names;
  VARIANT item;
  VariantInit(&item);
  ULONG fetched = 0;
  while (walk->Next(1, &item, &fetched) == S_OK && fetched == 1) {
    if (CKxLayer* layer = LayerOf(item)) names.push_back(layer->GetLayerName());
  }
  walk->Release();
  EXPECT_EQ((std::vector<CString>{u"0", u"B"}), names);
}

TEST_F(LayerDispatch, CollectionArgumentsThatAreNoLiveLayersAnswerFalse) {
  Layers().Add(u"A");
  Layers().Add(u"B");
  CKxLayer* a = Layers().FindName(u"A");
  CKxLayer* b = Layers().FindName(u"B");
  auto stranger = KxMakeObject<CKxLayer>();
  kxLayers* table = nullptr;
  ASSERT_EQ(S_OK, Layers().ExternalQueryInterface(IID_kxLayers, reinterpret_cast<void**>(&table)));

  VARIANT_BOOL answer = 7;
  EXPECT_EQ(S_OK, table->MoveAfter(a->GetIDispatch(FALSE), stranger->GetIDispatch(FALSE), &answer));
  EXPECT_EQ(0, answer);
  EXPECT_EQ(S_OK, table->MoveAfter(a->GetIDispatch(FALSE), b->GetIDispatch(FALSE), &answer));
  EXPECT_EQ(1, answer);
  EXPECT_EQ(a, Layers().GetTail());

  answer = 7;
  EXPECT_EQ(S_OK, table->RemoveItem(nullptr, &answer));
  EXPECT_EQ(7, answer);  // left as it was
  EXPECT_EQ(S_OK, table->RemoveItem(stranger->GetIDispatch(FALSE), &answer));
  EXPECT_EQ(0, answer);

  auto figure = KxMakeObject<CKxFigure>();
  answer = 7;
  EXPECT_EQ(S_OK, table->SetPosition(figure->GetIDispatch(FALSE), &answer));
  EXPECT_EQ(7, answer);  // answers no kxLayer: untouched
  EXPECT_EQ(S_OK, table->SetPosition(b->GetIDispatch(FALSE), &answer));
  EXPECT_EQ(1, answer);
  kxLayer* next = nullptr;
  EXPECT_EQ(S_OK, table->get_Next(&next));
  ASSERT_NE(nullptr, next);
  EXPECT_EQ(b, CKxLayerList::LayerFromDispatch(next));
  next->Release();

  EXPECT_EQ(S_OK, table->ChangeOrder(a->GetIDispatch(FALSE), 1));
  EXPECT_EQ(a, Layers().GetHead());
  table->Release();
}

TEST_F(LayerDispatch, CopyHandsOutAFreeCloneWithTheOnlyReference) {
  Layers().Add(u"A");
  CKxLayer* a = Layers().FindName(u"A");
  kxLayer* face = nullptr;
  ASSERT_EQ(S_OK, a->ExternalQueryInterface(IID_kxLayer, reinterpret_cast<void**>(&face)));
  kxPrimary* copy = nullptr;
  ASSERT_EQ(S_OK, face->Copy(&copy));
  ASSERT_NE(nullptr, copy);
  CKxLayer* clone = CKxLayerList::LayerFromDispatch(copy);
  ASSERT_NE(nullptr, clone);
  EXPECT_NE(a, clone);
  EXPECT_EQ(nullptr, clone->GetOwnerList());
  EXPECT_EQ(CString(u"A"), clone->GetLayerName());
  EXPECT_EQ(0u, copy->Release());
  face->Release();
}

}  // namespace
