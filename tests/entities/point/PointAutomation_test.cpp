// kxPoint as clients see it: one identity for every interface, its member by
// name, points made by the entity list and by the object-type factory, and
// the figure members that a point answers with nothing.

#include <gtest/gtest.h>

#include "core/automation/TypeLibrary.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "document/entities/EntityList.h"
#include "document/entities/EntityMakers.h"
#include "entities/point/Point.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/support/LateBoundClient.h"
#include "typelib/generated/entities.h"

namespace {

using quarn::test::ClientPoint;
using quarn::test::ExpectPoint;
using quarn::test::GetByName;
using quarn::test::IdOf;
using quarn::test::PointOf;
using quarn::test::PutByName;

// Adds to the entity drawing the loaded type information that calls by name rely on. Loading and
// releasing are paired in the constructor and destructor, so each test gets its own.
class PointAutomation : public quarn::test::EntityDrawing {
 protected:
  // EXPECT and not ASSERT, because a fatal assertion returns from its function and Google Test
  // does not allow that in a constructor.
  PointAutomation() { EXPECT_TRUE(KxLoadTypeInfos(9)); }
  ~PointAutomation() override { KxReleaseTypeInfos(); }

  CKxPoint* AddPoint(const KxPoint3d& position) { return AddToModel(new CKxPoint(position)); }

  // Fetches an interface as a borrowed pointer. It stays valid as long as the figure sits in the
  // model's list, so it must not be used on a free point, and callers must not release it. A
  // failed query is reported and gives null.
  template <class Interface = kxPoint>
  static Interface* Ask(CKxFigure& figure, const IID& iid = IID_kxPoint) {
    Interface* out = nullptr;
    EXPECT_EQ(S_OK, figure.ExternalQueryInterface(iid, reinterpret_cast<void**>(&out)));
    // The query added a reference for the caller. Giving it back at once spares each test a
    // Release of its own.
    if (out) out->Release();  // the list holds the point
    return out;
  }
};

// COM asks for a stable pointer from IUnknown alone. Here the six interfaces must share one
// address, so the results are compared as raw pointers, and FromDispatch must lead from that
// address back to the figure.
TEST_F(PointAutomation, EveryInterfaceOfAPointIsTheSameObject) {
  CKxPoint* point = AddPoint({1, 2, 3});
  kxPoint* own = Ask(*point);
  for (const IID* iid : {&IID_IUnknown, &IID_IDispatch, &IID_kxObject, &IID_kxPrimary, &IID_kxFigure, &IID_kxPoint}) {
    EXPECT_EQ(static_cast<void*>(Ask<IUnknown>(*point, *iid)), static_cast<void*>(own));
  }
  EXPECT_EQ(FromDispatch(own), point);
}

TEST_F(PointAutomation, TheInsertionPointByName) {
  CKxPoint* point = AddPoint({1, 2, 3});
  IDispatch& object = *Ask<IDispatch>(*point, IID_IDispatch);
  EXPECT_EQ(IdOf(object, u"InsertionPoint"), 0x14);
  // The tolerance of 0.0 asks for exact equality: a position passes through the variant without
  // any arithmetic that could round it.
  ExpectPoint(PointOf(GetByName(object, u"InsertionPoint").get()), {1, 2, 3}, 0.0);
  EXPECT_EQ(GetByName(object, u"Type").get().vt, VT_BSTR);
  EXPECT_EQ(CString(GetByName(object, u"Type").get().bstrVal), CString(u"KXPOINT"));

  EXPECT_EQ(PutByName(object, u"InsertionPoint", ClientPoint(4, 5, 6)), S_OK);
  ExpectPoint(point->GetPosition(), {4, 5, 6}, 0.0);
  EXPECT_EQ(Undo().GetRecordCount(), 1u);
  EXPECT_TRUE(document->IsModified());
}

// The put answers S_OK, so a client can't tell from the result that its text was ignored. The
// position and the undo stream stay as they were, but the document still counts as modified.
TEST_F(PointAutomation, AValueThatIsNoPointChangesNothingButTheModifiedMark) {
  CKxPoint* point = AddPoint({1, 2, 3});
  IDispatch& object = *Ask<IDispatch>(*point, IID_IDispatch);
  EXPECT_EQ(PutByName(object, u"InsertionPoint", CVariant(u"here")), S_OK);
  ExpectPoint(point->GetPosition(), {1, 2, 3}, 0.0);
  EXPECT_EQ(Undo().GetRecordCount(), 0u);
  EXPECT_TRUE(document->IsModified());
}

// Each of these members succeeds with an empty answer instead of an error, so clients can call
// them on any figure without a special case for points.
TEST_F(PointAutomation, APointHasNothingToExplodeBreakOrCross) {
  CKxPoint* point = AddPoint({1, 2, 3});
  kxPoint* face = Ask(*point);
  CVariant parts;
  EXPECT_EQ(face->Explode(0, parts.out()), S_OK);
  EXPECT_EQ(parts.vt(), VT_EMPTY);
  EXPECT_FALSE(point->IsDeleted()) << "nothing exploded, nothing erased";

  CVariant crossings;
  EXPECT_EQ(
      face->IntersectWith(Ask<IDispatch>(*AddPoint({1, 2, 3}), IID_IDispatch), KxIntOnBothOperands, crossings.out()),
      S_OK);
  EXPECT_EQ(crossings.vt(), VT_EMPTY);
  // Starts at -1 so that the 0.0 checked below must have been written by get_Length.
  double length = -1;
  EXPECT_EQ(face->get_Length(&length), S_OK);
  EXPECT_EQ(length, 0.0);
}

// Unlike a point built directly, one made through the list's interface comes back already owned by
// the model and with a handle.
TEST_F(PointAutomation, TheEntityListsAddPointHandsOutKxPoint) {
  CKxEntityList& model = document->GetModelEntities();
  kxEntities* entities = model.GetEntitiesInterface();
  kxPoint* made = nullptr;
  ASSERT_EQ(entities->AddPoint(ClientPoint(7, 8, 9).get(), &made), S_OK);
  ASSERT_NE(made, nullptr);
  auto* point = dynamic_cast<CKxPoint*>(FromDispatch(made));
  ASSERT_NE(point, nullptr);
  ExpectPoint(point->GetPosition(), {7, 8, 9}, 0.0);
  EXPECT_EQ(point->GetOwnerList(), &model);
  EXPECT_FALSE(point->GetHandle().IsEmpty());
  // AddPoint handed out a reference of the caller's own, unlike the borrowed pointers from Ask, so
  // it has to be given back here. The model keeps its own hold on the point.
  made->Release();
}

// Registration fills two lookups: one finds a factory by object type and builds a default point,
// the other finds a maker by its value type and builds a point at the given position. Both return
// raw pointers, which the references here take in.
TEST(PointRegistration, TheFactoryAndTheMakerBuildPoints) {
  KxRegisterEntityClasses();
  KxRegisterEntityClasses();  // twice changes nothing
  const KxObjectFactory factory = KxFindObjectFactory(kxTypePoint);
  ASSERT_NE(factory, nullptr);
  const KxObjectRef<CKxPoint> made(dynamic_cast<CKxPoint*>(factory()));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetTypeCode(), 17u);
  const auto maker = KxFindEntityMaker<KxPointValues>();
  ASSERT_NE(maker, nullptr);
  const KxObjectRef<CKxFigure> figure(maker(KxPointValues{{1, 2, 3}}));
  auto* point = dynamic_cast<CKxPoint*>(figure.get());
  ASSERT_NE(point, nullptr);
  ExpectPoint(point->GetPosition(), {1, 2, 3}, 0.0);
}

}  // namespace
