/*
 * Runs the property list the way automation clients and the undo system reach it: adding with
 * conversion, typed lookups, cursor and enumerator, sharing, copying, transformations and the undo
 * image. The helpers carry the reference rules: Out releases a returned interface at the end of
 * its scope, while Add passes back a plain pointer that lives through the list's own reference.
 * Tests that look at undo records build an OwnedList, because undo goes to the owning figure; most
 * others use a free list held by a counted reference. Erasing only marks a member, so many checks
 * set the live count against the count of all members.
 */
#include "core/xproperty/XPropertyList.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "core/xproperty/XProperty.h"
#include "core/xproperty/XVariantShapes.h"
#include "platform/com/EnumVariant.h"
#include "platform/com/SafeArray.h"
#include "platform/mfc/MemFile.h"
#include "tests/core/xproperty/XTestDocument.h"

namespace {

using quarn::test::PropertyFigure;
using ListRef = KxObjectRef<CKxXPropertyList>;

ListRef NewList() { return KxMakeObject<CKxXPropertyList>(); }

// Takes over a reference handed out by an automation member.
template <class Interface>
struct Out {
  Interface* p = nullptr;
  ~Out() {
    if (p) p->Release();
  }
  // Hands out the address without releasing a pointer already held. One Out serves one call; a
  // second call would overwrite p and lose its reference.
  Interface** out() { return &p; }
  CKxXProperty* property() const { return CKxXPropertyList::PropertyFromDispatch(p); }
  CKxXPropertyList* list() const { return CKxXPropertyList::FromInterface(p); }
};
using Dispatch = Out<kxXProperty>;

// The pointer given back is borrowed: the local Dispatch drops its reference on return, and the
// property then lives through the reference of the list. It must not be used after the list has
// let go of it.
CKxXProperty* Add(CKxXPropertyList& list, const char16_t* name, DWORD code, const CVariant& value) {
  Dispatch added;
  // The call answers S_OK even when nothing was created, so a refused value shows in the null
  // result and not in the HRESULT.
  EXPECT_EQ(list.AddXProperty(CBstr(name).get(), static_cast<LONG>(code), value.get(), added.out()), S_OK);
  return added.property();
}

KxXValueRecord RecordOf(const CKxXProperty& property) {
  KxXValueRecord record;
  // The success flag is dropped here, so this suits properties known to hold a value. Where a
  // missing value is possible, check GetValueRecord itself.
  CKxXProperty::GetValueRecord(property.GetXValue(), record);
  return record;
}

// A figure in a document: its property list has an owner and a document.
struct OwnedList {
  // Declared before the figure so that it is destroyed after it: members go in reverse order, and
  // the figure has been given the address of this document.
  CQUARNDataBase document;
  KxObjectRef<PropertyFigure> figure = KxMakeObject<PropertyFigure>();
  OwnedList() { figure->SetDocument(&document); }
  CKxXPropertyList& list() { return figure->GetXProperties(); }
};

TEST(CKxXPropertyListTest, AddXPropertyConvertsOrCreatesNothing) {
  OwnedList owned;
  CKxXPropertyList& list = owned.list();
  EXPECT_EQ(Add(list, u"I", XD_INT, CVariant(3.5)), nullptr);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(owned.figure->undoRecords, 0) << "no undo for a value that does not convert";
  EXPECT_FALSE(owned.document.modified);

  // The suffix decides the case: 3.9f is a float and is truncated to 3, while the double 3.5 above
  // is refused for the same code.
  CKxXProperty* truncated = Add(list, u"I", XD_INT, CVariant(3.9f));
  ASSERT_NE(truncated, nullptr);
  EXPECT_EQ(RecordOf(*truncated).Integer(), 3);
  // An automation true is -1, and the conversion keeps that number instead of turning it into 1.
  EXPECT_EQ(RecordOf(*Add(list, u"B", XD_INT, CVariant(true))).Integer(), -1);
  CKxXProperty* real = Add(list, u"R", XD_REAL, CVariant(SHORT{7}));
  CVariant value;
  real->get_Value(value.out());
  // Stops the test on a wrong type, since dblVal in the union means something only when vt is
  // VT_R8.
  ASSERT_EQ(value.vt(), VT_R8);
  EXPECT_EQ(value.get().dblVal, 7.0);

  EXPECT_EQ(list.GetCount(), 3);
  // Four adds were tried and three succeeded, with one undo record for each success. The refused
  // 3.5 left no trace in the count.
  EXPECT_EQ(owned.figure->undoRecords, 3);
  EXPECT_EQ(owned.figure->lastUndoMode, 2);
  EXPECT_TRUE(owned.document.modified);
  EXPECT_EQ(real->GetOwnerXList(), &list);
  EXPECT_EQ(real->GetDocument(), &owned.document);
}

TEST(CKxXPropertyListTest, FreeListRecordsNoUndo) {
  const ListRef list = NewList();
  // Neither an owner nor a document is set, so the path that records undo and marks the document
  // has to cope with both being absent.
  ASSERT_NE(list->AddValue(u"N", XD_LONG, CVariant(LONG{1}).get()), nullptr);
  EXPECT_EQ(list->GetCount(), 1);
}

TEST(CKxXPropertyListTest, TypedLookupsFindOnlyTheirExactCode) {
  const ListRef list = NewList();
  // Takes the name with code 1071 first. A lookup that matched by name alone would then give 9
  // below instead of the default.
  Add(*list, u"KX_SOLID_FILL_TRANSP", XD_LONG, CVariant(LONG{9}));
  LONG out = 0;
  // A miss still writes: it returns false and puts the default, 255, into out, so the caller has a
  // usable number either way.
  EXPECT_FALSE(list->GetInt("kx_solid_fill_transp", 255, out));
  EXPECT_EQ(out, 255);
  list->SetInt("KX_SOLID_FILL_TRANSP", 40);
  EXPECT_EQ(list->GetCount(), 2) << "a second property of the same name, code 1070";
  EXPECT_TRUE(list->GetInt("kx_solid_fill_transp", 255, out));
  EXPECT_EQ(out, 40);
  list->SetInt("KX_SOLID_FILL_TRANSP", 41);
  EXPECT_EQ(list->GetCount(), 2) << "overwritten in place";

  double real = 0;
  EXPECT_FALSE(list->GetReal("KX_EX_PRINTER_SIZEX", 1.5, real));
  EXPECT_EQ(real, 1.5);
  list->SetReal("KX_EX_PRINTER_SIZEX", 210.0);
  EXPECT_TRUE(list->GetReal("KX_EX_PRINTER_SIZEX", 1.5, real));
  EXPECT_EQ(real, 210.0);

  // Longer than 255 on purpose, so that the two ways of reading the text give different lengths.
  const std::string longText(300, 'q');
  list->SetString("KX_EX_PRINTER_NAME", longText);
  CString text;
  EXPECT_TRUE(list->GetString("kx_ex_printer_name", CString(u"none"), text));
  EXPECT_EQ(text.GetLength(), 300) << "GetString gives the whole text";
  CVariant value;
  list->FindName("KX_EX_PRINTER_NAME")->get_Value(value.out());
  EXPECT_EQ(SysStringLen(value.get().bstrVal), 255u) << "Value gives the first 255";
}

// The 32-bit integer of code 1071 (the hatch marker) is a member of its
// own beside the 1070 one of the same name, overwritten in place.
TEST(CKxXPropertyListTest, SetLongKeepsToCode1071) {
  const ListRef list = NewList();
  list->SetInt("KXHATCH_", 7);
  list->SetLong("KXHATCH_", 1);
  // Spelled in the other case to hit the member made just above. A match that minded case would
  // append a third member and break the count of 2.
  list->SetLong("kxhatch_", 2);
  ASSERT_EQ(list->GetCount(), 2);
  LONG out = 0;
  EXPECT_TRUE(list->GetInt("KXHATCH_", 0, out));
  EXPECT_EQ(out, 7);
  std::vector<std::pair<DWORD, LONG>> members;
  // GetNext returns the member at pos and moves pos on. It becomes null after the tail, which ends
  // the loop.
  for (POSITION pos = list->GetHeadPosition(); pos;) {
    const auto* property = static_cast<const CKxXProperty*>(list->GetNext(pos));
    KxXValueRecord record;
    ASSERT_TRUE(CKxXProperty::GetValueRecord(property->GetXValue(), record));
    members.emplace_back(property->GetCode(), record.Integer());
  }
  EXPECT_EQ(members, (std::vector<std::pair<DWORD, LONG>>{{XD_INT, 7}, {XD_LONG, 2}}));
}

TEST(CKxXPropertyListTest, RemoveItemErasesOnlyLiveMembersOfThisList) {
  OwnedList owned;
  CKxXPropertyList& list = owned.list();
  CKxXProperty* first = Add(list, u"A", XD_LONG, CVariant(LONG{1}));
  Add(list, u"B", XD_LONG, CVariant(LONG{2}));
  const ListRef other = NewList();
  CKxXProperty* foreign = Add(*other, u"C", XD_LONG, CVariant(LONG{3}));
  const int undoBefore = owned.figure->undoRecords;

  // Starts at 7, which is neither answer, so the 0 below proves that RemoveItem wrote its result
  // for a member of another list.
  VARIANT_BOOL removed = 7;
  // The pointer from GetIDispatch(FALSE) is treated as borrowed, so nothing here releases it.
  list.RemoveItem(foreign->GetIDispatch(FALSE), &removed);
  EXPECT_EQ(removed, 0);
  list.RemoveItem(nullptr, &removed);
  EXPECT_EQ(removed, 0);
  list.RemoveItem(first->GetIDispatch(FALSE), &removed);
  // Success is the plain number 1, not VARIANT_TRUE, which is -1. A client comparing with
  // VARIANT_TRUE would take this for a failure.
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(owned.figure->undoRecords, undoBefore + 1);
  // Removal marks the member and leaves it in the list: one live member, two in all. That is why
  // the pointer first can still be used for the second attempt below.
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetCountAll(), 2);
  list.RemoveItem(first->GetIDispatch(FALSE), &removed);
  EXPECT_EQ(removed, 0) << "already erased";
  EXPECT_EQ(list.FindName("a"), nullptr);
  // Indexes count live members, so item 0 is B although the erased A still stands before it.
  EXPECT_EQ(list.GetItemProperty(0)->GetName(), "B");
}

TEST(CKxXPropertyListTest, AddItemSharesAPropertyAndStillAnswersFalse) {
  const ListRef first = NewList();
  CKxXProperty* shared = Add(*first, u"S", XD_LONG, CVariant(LONG{1}));
  {
    const ListRef second = NewList();
    // Starts at 1 to show that AddItem writes 0 even when the property has joined. The count tells
    // whether it did, not this result.
    VARIANT_BOOL result = 1;
    second->AddItem(shared->GetIDispatch(FALSE), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(second->GetCount(), 1);
    // The owner field moves to the list that added the property last, although the first list
    // still holds it as a member.
    EXPECT_EQ(shared->GetOwnerXList(), second.get());
    second->AddItem(nullptr, &result);
    EXPECT_EQ(second->GetCount(), 1);
  }
  // The second list is gone; the property lives on in the first, no longer
  // pointing at the list that went.
  ASSERT_TRUE(CKxObject::IsValidPointer(shared));
  EXPECT_EQ(shared->GetOwnerXList(), nullptr);
  EXPECT_EQ(first->GetItemProperty(0), shared);
}

TEST(CKxXPropertyListTest, FreePropertyFromTheFactoryJoinsThroughAddItem) {
  const ListRef list = NewList();
  auto property = KxMakeObject<CKxXProperty>();
  property->put_Name(CBstr(u"Mine").get());
  // The type goes in before the value. A new property has code 1071, which refuses a double, and
  // put_Type resets the value to zero, so the other order would leave 0 instead of 1.25.
  property->put_Type(XD_REAL);
  property->put_Value(CVariant(1.25).get());
  VARIANT_BOOL result = 1;
  list->AddItem(property->GetIDispatch(FALSE), &result);
  property.reset();  // the client lets go; the list keeps its own reference
  ASSERT_EQ(list->GetCount(), 1);
  double value = 0;
  EXPECT_TRUE(list->GetReal("MINE", 0, value));
  EXPECT_EQ(value, 1.25);
}

TEST(CKxXPropertyListTest, GetFilterDataSharesTheMembersOfThatName) {
  OwnedList owned;
  CKxXPropertyList& list = owned.list();
  CKxXProperty* a1 = Add(list, u"A", XD_LONG, CVariant(LONG{1}));
  Add(list, u"B", XD_LONG, CVariant(LONG{2}));
  // Same name in the other case and with another code. The filter goes by name without case and
  // ignores the code, so this one and the first make the subset of 2.
  Add(list, u"a", XD_REAL, CVariant(3.0));
  {
    // The scope ends the filtered list before the checks on the source list, so they also show
    // that its destruction leaves the members alone.
    Out<kxXProperties> filtered;
    list.GetFilterData(CBstr(u"A").get(), filtered.out());
    CKxXPropertyList* subset = filtered.list();
    ASSERT_NE(subset, nullptr);
    EXPECT_EQ(subset->GetCount(), 2);
    EXPECT_EQ(subset->GetOwner(), owned.figure.get());
    EXPECT_EQ(subset->GetDocument(), &owned.document);
    EXPECT_EQ(subset->GetItemProperty(0), a1);
  }
  EXPECT_EQ(list.GetCount(), 3);
  // Differs from AddItem, which does move the owner field to the list it adds to.
  EXPECT_EQ(a1->GetOwnerXList(), &list) << "the filter does not take the members";
  Out<kxXProperties> none;
  // The name is longer than the 511 characters a property keeps. It matches nothing, and the
  // client still gets an empty list instead of null.
  list.GetFilterData(CBstr(std::u16string(600, u'A')).get(), none.out());
  ASSERT_NE(none.list(), nullptr);
  EXPECT_EQ(none.list()->GetCount(), 0);
}

TEST(CKxXPropertyListTest, CursorItemsAndFindName) {
  const ListRef list = NewList();
  CKxXProperty* a = Add(*list, u"A", XD_LONG, CVariant(LONG{1}));
  CKxXProperty* b = Add(*list, u"B", XD_LONG, CVariant(LONG{2}));
  {
    Dispatch start, next, end, last, previous;
    list->get_Start(start.out());
    list->get_Next(next.out());
    list->get_Next(end.out());
    EXPECT_EQ(start.property(), a);
    EXPECT_EQ(next.property(), b);
    EXPECT_EQ(end.p, nullptr);
    // The cursor has just run off the end. get_Last puts it back on the tail, so the walk can turn
    // round and get_Previous gives A.
    list->get_Last(last.out());
    list->get_Previous(previous.out());
    EXPECT_EQ(last.property(), b);
    EXPECT_EQ(previous.property(), a);
  }
  VARIANT_BOOL found = 0;
  list->SetPosition(b->GetIDispatch(FALSE), &found);
  EXPECT_EQ(found, 1);
  {
    Dispatch next;
    // After SetPosition the next get_Next gives the chosen member itself, not the one behind it.
    // After get_Start it gives the second member, since the first was already handed out.
    list->get_Next(next.out());
    EXPECT_EQ(next.property(), b);
  }
  list->SetPosition(nullptr, &found);
  EXPECT_EQ(found, 0);

  // The indexes just outside the valid range of 0 to 1 for two members. Both give null.
  for (const LONG index : {-1, 2}) {
    Dispatch item;
    list->get_Item(index, item.out());
    EXPECT_EQ(item.p, nullptr) << index;
  }
  EXPECT_EQ(list->GetItem(1), b->GetXPropertyInterface());
  Dispatch byName;
  list->FindName(CBstr(u"b").get(), byName.out());
  EXPECT_EQ(byName.property(), b);
  LONG count = 0;
  list->get_Count(&count);
  EXPECT_EQ(count, 2);
}

TEST(CKxXPropertyListTest, NewEnumWalksACopyOfTheLiveMembers) {
  const ListRef list = NewList();
  CKxXProperty* a = Add(*list, u"A", XD_LONG, CVariant(LONG{1}));
  CKxXProperty* erased = Add(*list, u"E", XD_LONG, CVariant(LONG{1}));
  CKxXProperty* b = Add(*list, u"B", XD_LONG, CVariant(LONG{2}));
  // Marked before the enumerator is made, because the copy is taken at that moment and leaves
  // erased members out.
  erased->MarkDeleted();
  IUnknown* unknown = nullptr;
  ASSERT_EQ(list->get__NewEnum(&unknown), S_OK);
  IEnumVARIANT* enumerator = nullptr;
  ASSERT_EQ(unknown->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&enumerator)), S_OK);
  // QueryInterface has added a reference of its own, so the first one can go now. Releasing it
  // before the query could destroy the enumerator.
  unknown->Release();
  list->EraseAll();  // the enumerator keeps its own copy
  VARIANT items[3] = {};
  ULONG fetched = 0;
  // Three items are asked for and two are live, so Next fills two and answers S_FALSE. The count
  // in fetched says how many may be read.
  EXPECT_EQ(enumerator->Next(3, items, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 2u);
  EXPECT_EQ(items[0].vt, VT_DISPATCH);
  // The list has let go of its members, so a is still there to compare with through the references
  // of the enumerator and of the fetched items.
  EXPECT_EQ(CKxXProperty::FromInterface(items[0].pdispVal), a);
  EXPECT_EQ(CKxXProperty::FromInterface(items[1].pdispVal), b);
  // Each fetched VT_DISPATCH variant owns a reference, which VariantClear gives back.
  VariantClear(&items[0]);
  VariantClear(&items[1]);
  enumerator->Release();
}

TEST(CKxXPropertyListTest, CopyFromReplacesTheMembersWithCopies) {
  CQUARNDataBase document;
  const ListRef source = NewList();
  source->SetDocument(&document);
  CKxXProperty* kept = Add(*source, u"K", XD_LONG, CVariant(LONG{5}));
  Add(*source, u"E", XD_LONG, CVariant(LONG{6}))->MarkDeleted();
  const ListRef target = NewList();
  Add(*target, u"OLD", XD_LONG, CVariant(LONG{1}));
  target->CopyFrom(source.get());
  ASSERT_EQ(target->GetCount(), 1);
  // The count of all members shows two things: the erased E was not copied, and OLD was taken out
  // of the target and not just marked.
  EXPECT_EQ(target->GetCountAll(), 1);
  CKxXProperty* copy = target->GetItemProperty(0);
  EXPECT_NE(copy, kept);
  EXPECT_EQ(copy->GetName(), "K");
  EXPECT_EQ(copy->GetXValue(), kept->GetXValue());
  EXPECT_EQ(copy->GetOwnerXList(), target.get());
  EXPECT_EQ(target->GetDocument(), &document);

  target->CopyFrom(nullptr);
  // Here source and target are one list. Emptying the target before reading the source would lose
  // every member, so the case must be caught first.
  target->CopyFrom(target.get());
  EXPECT_EQ(target->GetCount(), 1) << "neither a null source nor the list itself empties it";
}

TEST(CKxXPropertyListTest, TransformationsFollowTheKinds) {
  const ListRef list = NewList();
  // The three points start from the same coordinates, so any difference after a transformation
  // comes from their codes.
  CKxXProperty* pos = Add(*list, u"P", XD_WORLDPOS, kxxvariant::FromPoint({1, 0, 0}));
  CKxXProperty* plain = Add(*list, u"Q", XD_POINT, kxxvariant::FromPoint({1, 0, 0}));
  CKxXProperty* dir = Add(*list, u"D", XD_WORLDDIR, kxxvariant::FromPoint({1, 0, 0}));
  CKxXProperty* dist = Add(*list, u"L", XD_DIST, CVariant(2.0));
  CKxXProperty* scale = Add(*list, u"S", XD_SCALE, CVariant(3.0));
  // A quarter turn takes (1,0,0) to (0,1,0) for the position and the direction. The plain point
  // keeps x at exactly 1, and a distance does not change by turning.
  list->Rotate({0, 0, 0}, KX_PI / 2);
  EXPECT_NEAR(RecordOf(*pos).Point().y, 1.0, 1e-12);
  EXPECT_NEAR(RecordOf(*pos).Point().x, 0.0, 1e-12);
  EXPECT_EQ(RecordOf(*plain).Point().x, 1.0);
  EXPECT_NEAR(RecordOf(*dir).Point().y, 1.0, 1e-12);
  EXPECT_NEAR(RecordOf(*dist).Real(), 2.0, 1e-12);
  list->Scale({0, 0, 0}, 2, 2, 2, 0);
  EXPECT_NEAR(RecordOf(*dist).Real(), 4.0, 1e-12);
  EXPECT_NEAR(RecordOf(*scale).Real(), 6.0, 1e-12);
  // The shift is (1,1,1). The position has z 0 before it and 1 after it, while a direction has no
  // place and keeps z at 0.
  list->Move({0, 0, 0}, {1, 1, 1});
  EXPECT_NEAR(RecordOf(*pos).Point().z, 1.0, 1e-12);
  EXPECT_NEAR(RecordOf(*dir).Point().z, 0.0, 1e-12);
}

TEST(CKxXPropertyListTest, EraseAllMarksModifiedWithoutUndo) {
  OwnedList owned;
  Add(owned.list(), u"A", XD_LONG, CVariant(LONG{1}));
  // Add has already set the flag, so it is cleared here to let the check below see what EraseAll
  // does by itself.
  owned.document.modified = false;
  const int undo = owned.figure->undoRecords;
  owned.list().EraseAll();
  EXPECT_EQ(owned.list().GetCountAll(), 0);
  EXPECT_TRUE(owned.document.modified);
  EXPECT_EQ(owned.figure->undoRecords, undo);
}

TEST(CKxXPropertyListTest, OwnedAndErasedMembersSurviveTheirLastClientReleaseOnly) {
  const ListRef list = NewList();
  CKxXProperty* owned = Add(*list, u"A", XD_LONG, CVariant(LONG{1}));
  CKxXProperty* erased = Add(*list, u"B", XD_LONG, CVariant(LONG{1}));
  owned->ExternalRelease();  // a client releases the list's reference by mistake
  EXPECT_TRUE(CKxObject::IsValidPointer(owned));
  erased->MarkDeleted();
  // Frees both members, live and erased. From here on the two pointers may be tested with
  // IsValidPointer but not dereferenced.
  list->ReleaseAll();
  EXPECT_FALSE(CKxObject::IsValidPointer(owned));
  EXPECT_FALSE(CKxObject::IsValidPointer(erased)) << "an erased member is freed with its list";
}

// Returns a copy of the bytes, because the stream that holds them ends with this function.
std::vector<BYTE> UndoImage(const CKxXPropertyList& list) {
  CMemFile stream;
  list.WriteStream(stream, 2);
  const auto data = stream.GetData();
  return {data.begin(), data.end()};
}

TEST(CKxXPropertyListTest, UndoRecordStoresLiveMembersAndReplaysInPlace) {
  const ListRef list = NewList();
  CKxXProperty* a = Add(*list, u"A", XD_LONG, CVariant(LONG{1}));
  Add(*list, u"GONE", XD_LONG, CVariant(LONG{1}))->MarkDeleted();
  auto image = UndoImage(*list);
  // A 4-byte count of 1, then one member of 15 bytes: name length 1, the letter A, the 4-byte code
  // 1071, the 2-byte value length 4 and the value 1. The erased GONE is not counted and not
  // written.
  EXPECT_EQ(image, (std::vector<BYTE>{1, 0, 0, 0, 1, 0, 0, 0, 'A', 0x2F, 0x04, 0, 0, 4, 0, 1, 0, 0, 0}));

  a->SetName("CHANGED");
  a->put_Value(CVariant(LONG{9}).get());
  CMemFile same(image.data(), static_cast<UINT>(image.size()));
  ASSERT_TRUE(list->ReadStream(same, 2));
  // The list still holds the erased GONE beside A, so it is the live count, 1, that agrees with
  // the count in the stream and allows the replay in place.
  EXPECT_EQ(list->GetItemProperty(0), a) << "same count: the member object stays";
  EXPECT_EQ(a->GetName(), "A");
  EXPECT_EQ(RecordOf(*a).Integer(), 1);

  Add(*list, u"EXTRA", XD_LONG, CVariant(LONG{2}));
  CMemFile rebuild(image.data(), static_cast<UINT>(image.size()));
  ASSERT_TRUE(list->ReadStream(rebuild, 2));
  // With EXTRA there are two live members against one in the stream. The rebuild drops them all,
  // the erased GONE included, and makes one new member.
  ASSERT_EQ(list->GetCountAll(), 1) << "another count: the list is rebuilt";
  EXPECT_NE(list->GetItemProperty(0), a);
  EXPECT_EQ(list->GetItemProperty(0)->GetName(), "A");
  EXPECT_EQ(list->GetItemProperty(0)->GetOwnerXList(), list.get());
}

TEST(CKxXPropertyListTest, UndoReplayRefusesShortStreamsAndImpossibleCounts) {
  const ListRef list = NewList();
  std::vector<BYTE> zero = {0, 0, 0, 0};
  Add(*list, u"A", XD_LONG, CVariant(LONG{1}));
  CMemFile empty(zero.data(), 4);
  // A count of zero is a valid record, not a failure: it empties the list and returns true.
  EXPECT_TRUE(list->ReadStream(empty, 2));
  EXPECT_EQ(list->GetCountAll(), 0);

  // The count is 0x0FFFFFFF but just 15 bytes follow, enough for one member. The count has to be
  // weighed against the remaining bytes before any member is made.
  std::vector<BYTE> huge = {0xFF, 0xFF, 0xFF, 0x0F, 1, 0, 0, 0, 'A', 0x2F, 0x04, 0, 0, 4, 0, 1, 0, 0, 0};
  CMemFile impossible(huge.data(), static_cast<UINT>(huge.size()));
  EXPECT_FALSE(list->ReadStream(impossible, 2));
  EXPECT_EQ(list->GetCountAll(), 0) << "nothing made for a count the stream cannot hold";

  // Promises two members: the first is whole, and the second ends after two of the four bytes of
  // its name length.
  std::vector<BYTE> cut = {2, 0, 0, 0, 1, 0, 0, 0, 'A', 0x2F, 0x04, 0, 0, 4, 0, 1, 0, 0, 0, 5, 0};
  CMemFile shortStream(cut.data(), static_cast<UINT>(cut.size()));
  EXPECT_FALSE(list->ReadStream(shortStream, 2));
  std::vector<BYTE> nothing = {1, 0};
  CMemFile noCount(nothing.data(), 2);
  EXPECT_FALSE(list->ReadStream(noCount, 2));
}

TEST(CKxXPropertyListTest, AnswersItsInterfacesWithItsNestedObject) {
  const ListRef list = NewList();
  for (const IID& iid : {IID_IUnknown, IID_IDispatch, IID_kxObject, IID_kxXProperties}) {
    void* answer = nullptr;
    ASSERT_EQ(list->ExternalQueryInterface(iid, &answer), S_OK);
    // All four interfaces come back as one pointer. COM needs this at least for IUnknown, since
    // clients compare that pointer to tell objects apart.
    EXPECT_EQ(answer, static_cast<IUnknown*>(list->GetXPropertiesInterface()));
    // One reference belongs to the ListRef and one to the answer. The Release below brings the
    // count back to 1, so each turn of the loop sees 2 again.
    EXPECT_EQ(list->m_dwRef.load(), 2);
    static_cast<IUnknown*>(answer)->Release();
  }
  EXPECT_EQ(CKxXPropertyList::FromInterface(list->GetIDispatch(FALSE)), list.get());
  const KxObjectRef<CKxXProperty> property = KxMakeObject<CKxXProperty>();
  // A property is not taken for a list, nor a list for a property: both conversions give null for
  // the wrong kind of object.
  EXPECT_EQ(CKxXPropertyList::FromInterface(property->GetXPropertyInterface()), nullptr);
  EXPECT_EQ(CKxXPropertyList::PropertyFromDispatch(list->GetIDispatch(FALSE)), nullptr);
  LONG_PTR address = 0;
  list->GetXPropertiesInterface()->get_objectptr(&address);
  EXPECT_EQ(CKxObject::FromObjectPtr(address), list.get());
}

}  // namespace
