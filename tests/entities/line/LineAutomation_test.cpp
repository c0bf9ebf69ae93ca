// kxLine as clients see it: one identity for every interface, its members by
// name, Break and IntersectWith through the interface table, lines made by
// the entity list and by the object-type factory.

#include <gtest/gtest.h>

#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/color/EntityColor.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "document/entities/EntityList.h"
#include "document/entities/EntityMakers.h"
#include "platform/com/Bstr.h"
#include "platform/com/SafeArray.h"
#include "tests/entities/line/LineTestSupport.h"
#include "tests/support/LateBoundClient.h"
#include "typelib/generated/entities.h"

namespace {

using quarn::test::ClientPoint;
using quarn::test::ExpectPoint;
using quarn::test::IdOf;
using quarn::test::InvokeByName;
using quarn::test::PointOf;
using quarn::test::PutByName;

// Works a line through its COM interfaces and checks the effect on the CKxLine object, the
// document's modified mark and its undo records. The fixture loads type information before each
// test and releases it afterwards. Ask returns an uncounted pointer, usable only while the entity
// list holds the line. The entities that Break and the kxLine form of AddLine hand out are counted
// references, which the test must release. The registration and copy tests need no drawing and
// build lines through the factory, the maker and Clone.
class LineAutomation : public quarn::test::LineDrawing {
 protected:
  LineAutomation() { EXPECT_TRUE(KxLoadTypeInfos(9)); }
  ~LineAutomation() override { KxReleaseTypeInfos(); }

  // Interface and iid must name the same interface. The pointer is written through void**, so the
  // compiler cannot catch a mismatched pair.
  template <class Interface = kxLine>
  static Interface* Ask(CKxFigure& figure, const IID& iid = IID_kxLine) {
    Interface* out = nullptr;
    EXPECT_EQ(S_OK, figure.ExternalQueryInterface(iid, reinterpret_cast<void**>(&out)));
    if (out) out->Release();  // the list holds the line
    return out;
  }
};

TEST_F(LineAutomation, EveryInterfaceOfALineIsTheSameObject) {
  CKxLine* line = AddLine({0, 0, 0}, {1, 0, 0});
  kxLine* own = Ask(*line);
  // COM itself demands one address only for IUnknown. This test asks for the same address from all
  // six interfaces.
  for (const IID* iid : {&IID_IUnknown, &IID_IDispatch, &IID_kxObject, &IID_kxPrimary, &IID_kxFigure, &IID_kxLine}) {
    EXPECT_EQ(static_cast<void*>(Ask<IUnknown>(*line, *iid)), static_cast<void*>(own));
  }
}

TEST_F(LineAutomation, MembersByName) {
  CKxLine* line = AddLine({0, 0, 0}, {3, 4, 0});
  IDispatch& object = *Ask<IDispatch>(*line, IID_IDispatch);
  EXPECT_EQ(IdOf(object, u"StartPoint"), 0x14);
  EXPECT_EQ(IdOf(object, u"EndPoint"), 0x15);

  CVariant length;
  ASSERT_EQ(S_OK, InvokeByName(object, u"Length", DISPATCH_PROPERTYGET, {}, length.out()));
  EXPECT_EQ(length.get().dblVal, 5.0);

  ASSERT_EQ(S_OK, PutByName(object, u"StartPoint", ClientPoint(1, 2, 3)));
  // One put by name changes the point, marks the document modified and writes exactly one undo
  // record.
  ExpectPoint(line->GetStart(), {1, 2, 3});
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(Undo().GetRecordCount(), 1u);

  CVariant end;
  ASSERT_EQ(S_OK, InvokeByName(object, u"EndPoint", DISPATCH_PROPERTYGET, {}, end.out()));
  ExpectPoint(PointOf(end.get()), {3, 4, 0});
  CVariant type;
  ASSERT_EQ(S_OK, InvokeByName(object, u"Type", DISPATCH_PROPERTYGET, {}, type.out()));
  EXPECT_EQ(CString(type.get().bstrVal), CString(u"KXLINE"));
}

TEST_F(LineAutomation, AValueThatIsNoPointChangesNothingButTheModifiedMark) {
  CKxLine* line = AddLine({0, 0, 0}, {3, 4, 0});
  kxLine* own = Ask(*line);
  CVariant number(static_cast<LONG>(5));
  // The call still answers S_OK, so a client cannot tell from the return value that its point was
  // not taken.
  EXPECT_EQ(S_OK, own->put_EndPoint(number.get()));
  ExpectPoint(line->GetEnd(), {3, 4, 0});
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(Undo().GetRecordCount(), 0u);
}

TEST_F(LineAutomation, AHandleTheDrawingGaveAnotherObjectIsRefused) {
  CKxLine* first = AddLine({0, 0, 0}, {1, 0, 0});
  CKxLine* second = AddLine({0, 0, 0}, {2, 0, 0});
  const CString taken = first->GetHandle();
  ASSERT_FALSE(taken.IsEmpty());
  IDispatch& object = *Ask<IDispatch>(*second, IID_IDispatch);
  const CString own = second->GetHandle();
  // The taken handle is passed in lower case to show that handles are compared without regard to
  // case.
  const CBstr lowerCase(CString(taken).MakeLower().GetString());
  EXPECT_EQ(Ask(*second)->put_Handle(lowerCase.get()), E_INVALIDARG);
  EXPECT_TRUE(FAILED(PutByName(object, u"Handle", CVariant(taken.GetString()))));
  EXPECT_EQ(second->GetHandle(), own);

  // A free handle is taken, and the drawing's next handle comes after it.
  EXPECT_EQ(PutByName(object, u"Handle", CVariant(u"7FFF")), S_OK);
  EXPECT_EQ(second->GetHandle(), CString(u"7FFF"));
  // Handles count in hexadecimal: 7FFF is followed by 8000.
  EXPECT_EQ(document->NewHandle(1), CString(u"8000"));
  EXPECT_FALSE(document->IsModified());
}

TEST_F(LineAutomation, BreakInsideHandsOutTheSecondPart) {
  CKxLine* line = AddLine({0, 0, 0}, {10, 0, 0});
  kxLine* own = Ask(*line);
  kxFigure* self = nullptr;
  kxFigure* second = nullptr;
  // Starts at -1 so that a call which never writes the result is noticed. Success is reported as
  // 1, not as VARIANT_TRUE.
  VARIANT_BOOL result = -1;
  // Breaking 0..10 between 3 and 6 shortens this line to 0..3 and makes a new one of 6..10, which
  // has length 4.
  ASSERT_EQ(S_OK, own->Break(ClientPoint(3, 0, 0).get(), ClientPoint(6, 0, 0).get(), &self, &second, &result));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(static_cast<void*>(self), static_cast<void*>(own));
  ASSERT_NE(second, nullptr);
  double length = 0.0;
  ASSERT_EQ(S_OK, second->get_Length(&length));
  EXPECT_DOUBLE_EQ(length, 4.0);
  ExpectPoint(line->GetEnd(), {3, 0, 0});
  // This reference comes on top of the one the list holds, so the line outlives the release.
  self->Release();
  second->Release();  // the client's reference was the part's only one
}

TEST_F(LineAutomation, BreakOverTheWholeLineGivesBackThisEntity) {
  CKxLine* line = AddLine({0, 0, 0}, {10, 0, 0});
  kxLine* own = Ask(*line);
  kxFigure* self = nullptr;
  kxFigure* second = nullptr;
  VARIANT_BOOL result = -1;
  ASSERT_EQ(S_OK, own->Break(ClientPoint(0, 0, 0).get(), ClientPoint(10, 0, 0).get(), &self, &second, &result));
  EXPECT_EQ(result, 1);
  // Nothing is left of the line, so neither pointer is handed out and there is nothing to release.
  // The entity is only marked deleted and can still be asked about it.
  EXPECT_EQ(self, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_TRUE(line->IsDeleted());
}

TEST_F(LineAutomation, BreakWithANonPointEndsAtOnce) {
  CKxLine* line = AddLine({0, 0, 0}, {10, 0, 0});
  kxLine* own = Ask(*line);
  kxFigure* self = nullptr;
  kxFigure* second = nullptr;
  VARIANT_BOOL result = -1;
  // A value that is no point is not an error code here: the call answers S_OK, and only the result
  // of 0 shows that nothing was broken.
  ASSERT_EQ(S_OK, own->Break(CVariant(2.0).get(), ClientPoint(6, 0, 0).get(), &self, &second, &result));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(self, nullptr);
  ExpectPoint(line->GetEnd(), {10, 0, 0});
}

// The new entity is an [out] value: whatever the caller left in it is not
// released (it may be no object at all), whether or not the line breaks.
TEST_F(LineAutomation, BreakDoesNotReleaseWhatTheNewEntityHeld) {
  CKxLine* line = AddLine({0, 0, 0}, {10, 0, 0});
  CKxLine* bystander = AddLine({0, 1, 0}, {1, 1, 0});
  kxLine* own = Ask(*line);
  kxFigure* held = Ask<kxFigure>(*bystander, IID_kxFigure);
  const LONG before = bystander->m_dwRef;
  // The end at 6 leaves a second part, while 20 lies beyond the line's end at 10.
  for (const double end : {6.0, 20.0}) {
    kxFigure* self = nullptr;
    kxFigure* second = held;
    VARIANT_BOOL result = -1;
    ASSERT_EQ(S_OK, own->Break(ClientPoint(3, 0, 0).get(), ClientPoint(end, 0, 0).get(), &self, &second, &result));
    // Checked before the releases below, which could otherwise hide a wrong count.
    EXPECT_EQ(bystander->m_dwRef.load(), before) << end;
    if (second) second->Release();
    if (self) self->Release();
  }
}

TEST_F(LineAutomation, IntersectWithGivesTheCrossingsAsAPointList) {
  CKxLine* line = AddLine({0, 0, 0}, {4, 4, 0});
  CKxLine* other = AddLine({0, 4, 0}, {4, 0, 0});
  kxLine* own = Ask(*line);
  CVariant points;
  // The lines y = x and y = 4 - x cross at (2, 2). The answer is a flat array of doubles, which
  // VariantToPoints turns back into points.
  ASSERT_EQ(S_OK, own->IntersectWith(Ask<IDispatch>(*other, IID_IDispatch), KxIntOnBothOperands, points.ptr()));
  ASSERT_EQ(points.get().vt, VT_ARRAY | VT_R8);
  KxPoint3d crossing;
  ASSERT_TRUE(VariantToPoints(points.get(), 1, &crossing));
  ExpectPoint(crossing, {2, 2, 0});

  CVariant none;
  EXPECT_EQ(E_INVALIDARG, own->IntersectWith(nullptr, KxIntExtendBoth, none.ptr()));
  EXPECT_EQ(none.get().vt, VT_EMPTY);
  // With the other line's extrusion turned over, the call succeeds but leaves the variant empty.
  // Check its type before reading points from it.
  other->SetExtrusionValue({0, 0, -1});
  EXPECT_EQ(S_OK, own->IntersectWith(Ask<IDispatch>(*other, IID_IDispatch), KxIntExtendBoth, none.ptr()));
  EXPECT_EQ(none.get().vt, VT_EMPTY);
}

TEST_F(LineAutomation, TheEntityListBuildsRealLines) {
  auto* entities = dynamic_cast<CKxEntityList*>(&document->GetModelEntities());
  ASSERT_NE(entities, nullptr);
  IDispatch* made = entities->AddLine(ClientPoint(1, 2, 3).get(), ClientPoint(4, 5, 6).get(), true);
  ASSERT_NE(made, nullptr);
  // FromDispatch leads from the client's pointer back to the C++ object, so the cast proves that a
  // real CKxLine was made.
  auto* line = dynamic_cast<CKxLine*>(FromDispatch(made));
  ASSERT_NE(line, nullptr);
  ExpectPoint(line->GetStart(), {1, 2, 3});
  ExpectPoint(line->GetEnd(), {4, 5, 6});
  // Building through the list also enters the line in it and gives it a handle.
  EXPECT_EQ(line->GetOwnerList(), entities);
  EXPECT_FALSE(line->GetHandle().IsEmpty());
}

TEST(LineRegistration, TheFactoryAndTheMakerBuildLinesAndRegisteringTwiceChangesNothing) {
  KxRegisterEntityClasses();
  KxRegisterEntityClasses();
  const KxObjectFactory factory = KxFindObjectFactory(kxTypeLine);
  ASSERT_NE(factory, nullptr);
  // The factory returns a plain pointer; the reference object takes it over and releases it at the
  // end of the test.
  const KxObjectRef<CKxLine> created(dynamic_cast<CKxLine*>(factory()));
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetTypeCode(), 7u);

  // Makers are found by the type of the values they take, here KxLineValues, and not by a type
  // code as factories are.
  const auto maker = KxFindEntityMaker<KxLineValues>();
  ASSERT_NE(maker, nullptr);
  const KxObjectRef<CKxFigure> made(maker(KxLineValues{{1, 1, 1}, {2, 2, 2}}));
  auto* line = dynamic_cast<CKxLine*>(made.get());
  ASSERT_NE(line, nullptr);
  ExpectPoint(line->GetEnd(), {2, 2, 2});
}

TEST(LineCopy, ACloneCarriesThePropertiesAndPointsButNoHandle) {
  const auto line = KxMakeObject<CKxLine>(KxPoint3d{1, 2, 3}, KxPoint3d{4, 5, 6});
  line->SetLayerNameText(u"WALLS");
  line->SetThickness(2.0);
  line->SetHandleText(u"2A");
  line->PenColor().SetColorIndex(3);
  const KxObjectRef<CKxFigure> clone(line->Clone());
  auto* copy = dynamic_cast<CKxLine*>(clone.get());
  ASSERT_NE(copy, nullptr);
  ExpectPoint(copy->GetStart(), {1, 2, 3});
  ExpectPoint(copy->GetEnd(), {4, 5, 6});
  EXPECT_EQ(copy->GetLayerName(), CString(u"WALLS"));
  EXPECT_EQ(copy->GetThickness(), 2.0);
  // A handle names one object in a drawing, and a taken one is refused, so the clone must start
  // without.
  EXPECT_TRUE(copy->GetHandle().IsEmpty());
  EXPECT_EQ(copy->PenColor().GetColorValue(), line->PenColor().GetColorValue());
  copy->PenColor().SetColorIndex(5);  // each keeps its own colour
  EXPECT_NE(copy->PenColor().GetColorValue(), line->PenColor().GetColorValue());
}

}  // namespace

namespace {

// The entity list hands out a new line as its kxLine face.
TEST_F(LineAutomation, TheEntityListsAddLineHandsOutKxLine) {
  auto* list = dynamic_cast<CKxEntityList*>(&document->GetModelEntities());
  ASSERT_NE(nullptr, list);
  kxLine* line = nullptr;
  CVariant from = ClientPoint(1, 2, 3);
  CVariant to = ClientPoint(4, 5, 6);
  // Unlike the AddLine that returns IDispatch, this one reports through an HRESULT and writes a
  // typed pointer. The test owns that reference and releases it below.
  ASSERT_EQ(S_OK, list->GetEntitiesInterface()->AddLine(*from.ptr(), *to.ptr(), &line));
  ASSERT_NE(nullptr, line);
  CVariant start;
  EXPECT_EQ(S_OK, InvokeByName(*line, u"StartPoint", DISPATCH_PROPERTYGET, {}, start.out()));
  ExpectPoint(PointOf(*start.ptr()), {1, 2, 3});
  line->Release();
}

}  // namespace
