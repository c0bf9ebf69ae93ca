// kxArc, kxCircle and kxEllipse as clients see them: members by name and
// dispatch id, the fill members answered by the fill group, one identity for
// every interface, and the entity list's makers.

#include <gtest/gtest.h>

#include <cmath>

#include "core/automation/TypeLibrary.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/geometry/Constants.h"
#include "document/entities/EntityList.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "platform/com/Bstr.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::ClientPoint;
using quarn::test::ExpectPoint;
using quarn::test::GetByName;
using quarn::test::IdOf;
using quarn::test::PointOf;
using quarn::test::PutByName;

class ConicAutomation : public quarn::test::EntityDrawing {
 protected:
  ConicAutomation() { EXPECT_TRUE(KxLoadTypeInfos(9)); }
  ~ConicAutomation() override { KxReleaseTypeInfos(); }

  static IDispatch& Face(CKxFigure& figure) {
    IDispatch* out = nullptr;
    EXPECT_EQ(S_OK, figure.ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&out)));
    out->Release();  // the list holds the entity
    return *out;
  }
  static void* Ask(CKxFigure& figure, const IID& iid) {
    IUnknown* out = nullptr;
    EXPECT_EQ(S_OK, figure.ExternalQueryInterface(iid, reinterpret_cast<void**>(&out)));
    if (out) out->Release();
    return out;
  }
};

TEST_F(ConicAutomation, EveryInterfaceIsTheSameObject) {
  CKxFigure* figures[] = {AddToModel(new CKxArc), AddToModel(new CKxCircle), AddToModel(new CKxEllipse)};
  const IID* own[] = {&IID_kxArc, &IID_kxCircle, &IID_kxEllipse};
  for (int i = 0; i < 3; ++i) {
    void* face = Ask(*figures[i], *own[i]);
    ASSERT_NE(face, nullptr);
    for (const IID* iid : {&IID_IUnknown, &IID_IDispatch, &IID_kxPrimary, &IID_kxFigure}) {
      EXPECT_EQ(Ask(*figures[i], *iid), face);
    }
  }
}

TEST_F(ConicAutomation, DispatchIdsOfTheOwnMembers) {
  IDispatch& arc = Face(*AddToModel(new CKxArc));
  IDispatch& circle = Face(*AddToModel(new CKxCircle));
  IDispatch& ellipse = Face(*AddToModel(new CKxEllipse));
  EXPECT_EQ(IdOf(arc, u"CenterPoint"), 0x14);
  EXPECT_EQ(IdOf(arc, u"radius"), 0x15);
  EXPECT_EQ(IdOf(arc, u"EndAngle"), 0x19);
  EXPECT_EQ(IdOf(arc, u"StartAngle"), 0x1a);
  EXPECT_EQ(IdOf(arc, u"hatchScale"), 0x1c);
  EXPECT_EQ(IdOf(arc, u"FillMode"), 0x13b5);
  EXPECT_EQ(IdOf(circle, u"hatchScale"), 0x1a);
  EXPECT_EQ(IdOf(circle, u"SolidFillTransparency"), 0x13fa);
  EXPECT_EQ(IdOf(ellipse, u"MajorLength"), 0x1d);
  EXPECT_EQ(IdOf(ellipse, u"MinorLength"), 0x1e);
  EXPECT_EQ(IdOf(ellipse, u"MajorAngle"), 0x1f);
  EXPECT_EQ(IdOf(ellipse, u"hatchAngle"), 0x3ea);
}

TEST_F(ConicAutomation, PutsRecordUndoAndGetsReadBack) {
  CKxArc* arc = AddToModel(new CKxArc({0, 0, 0}, 1, 0, 1));
  IDispatch& face = Face(*arc);
  ASSERT_EQ(S_OK, PutByName(face, u"CenterPoint", ClientPoint(1, 2, 3)));
  ASSERT_EQ(S_OK, PutByName(face, u"radius", CVariant(2.5)));
  ASSERT_EQ(S_OK, PutByName(face, u"StartAngle", CVariant(7.0)));
  ASSERT_EQ(S_OK, PutByName(face, u"FillMode", CVariant(static_cast<LONG>(KxFillModeSolid))));
  ASSERT_EQ(S_OK, PutByName(face, u"hatchScale", CVariant(3.0)));
  EXPECT_EQ(Undo().GetRecordCount(), 5u);
  EXPECT_TRUE(document->IsModified());
  ExpectPoint(PointOf(GetByName(face, u"CenterPoint").get()), {1, 2, 3});
  EXPECT_EQ(GetByName(face, u"radius").get().dblVal, 2.5);
  EXPECT_NEAR(GetByName(face, u"StartAngle").get().dblVal, 7.0 - KX_2PI, 1e-12);
  EXPECT_EQ(arc->Fill().GetFillMode(), KxFillModeSolid);
  EXPECT_EQ(GetByName(face, u"hatchScale").get().dblVal, 3.0);
  EXPECT_NEAR(GetByName(face, u"Length").get().dblVal, (1.0 - (7.0 - KX_2PI)) * 2.5 + 0.0, 1e-9);

  // What is not finite is refused before anything is recorded.
  ASSERT_EQ(S_OK, PutByName(face, u"radius", CVariant(std::nan(""))));
  EXPECT_EQ(arc->GetRadius(), 2.5);
  EXPECT_EQ(Undo().GetRecordCount(), 5u);

  CKxEllipse* ellipse = AddToModel(new CKxEllipse);
  IDispatch& oval = Face(*ellipse);
  ASSERT_EQ(S_OK, PutByName(oval, u"MinorLength", CVariant(3.0)));
  EXPECT_EQ(GetByName(oval, u"MajorLength").get().dblVal, 3.0);
  EXPECT_EQ(GetByName(oval, u"MinorLength").get().dblVal, 1.0);
  EXPECT_EQ(GetByName(oval, u"MajorAngle").get().dblVal, KX_PI_2);
  ASSERT_EQ(S_OK, PutByName(oval, u"MajorLength", CVariant(INFINITY)));
  EXPECT_EQ(ellipse->GetMajorLength(), 3.0);

  CKxCircle* circle = AddToModel(new CKxCircle);
  IDispatch& round = Face(*circle);
  ASSERT_EQ(S_OK, PutByName(round, u"hatchScale", CVariant(4.0)));
  EXPECT_EQ(circle->Fill().GetHatchScale(), 4.0);
  ASSERT_EQ(S_OK, PutByName(round, u"CenterPoint", CVariant(static_cast<LONG>(5))));
  ExpectPoint(circle->GetCenter(), {0, 0, 0});
}

TEST_F(ConicAutomation, TheEntityListMakesEachKind) {
  CKxEntityList& model = document->GetModelEntities();
  IDispatch* arc = model.AddArc(ClientPoint(1, 0, 0).get(), 2.0, -0.5, 7.0);
  IDispatch* circle = model.AddCircle(ClientPoint(0, 1, 0).get(), 3.0);
  IDispatch* ellipse = model.AddEllipse(ClientPoint(0, 0, 1).get(), 1.0, 2.0);
  ASSERT_NE(arc, nullptr);
  ASSERT_NE(circle, nullptr);
  ASSERT_NE(ellipse, nullptr);
  auto* madeArc = dynamic_cast<CKxArc*>(FromDispatch(arc));
  auto* madeCircle = dynamic_cast<CKxCircle*>(FromDispatch(circle));
  auto* madeEllipse = dynamic_cast<CKxEllipse*>(FromDispatch(ellipse));
  ASSERT_NE(madeArc, nullptr);
  ASSERT_NE(madeCircle, nullptr);
  ASSERT_NE(madeEllipse, nullptr);
  EXPECT_EQ(madeArc->GetOwnerList(), &model);
  EXPECT_NEAR(madeArc->GetStartAngle(), -0.5 + KX_2PI, 1e-12);
  EXPECT_NEAR(madeArc->GetEndAngle(), 7.0 - KX_2PI, 1e-12);
  EXPECT_EQ(madeCircle->GetRadius(), 3.0);
  EXPECT_EQ(madeEllipse->GetMajorLength(), 2.0);
  EXPECT_EQ(madeEllipse->GetMinorLength(), 1.0);
  EXPECT_EQ(madeEllipse->GetMajorAngle(), KX_PI_2);
  for (IDispatch* made : {arc, circle, ellipse}) made->Release();
}

}  // namespace
