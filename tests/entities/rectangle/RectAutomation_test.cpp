// kxRect as clients see it: its members by name and dispatch id, one
// identity for every interface, the refusals of values that are not finite,
// the fill members answered by the fill group, and the entity list's maker.

#include <gtest/gtest.h>

#include <cmath>

#include "core/automation/TypeLibrary.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "document/entities/EntityList.h"
#include "entities/rectangle/Rect.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::ClientPoint;
using quarn::test::ExpectPoint;
using quarn::test::GetByName;
using quarn::test::IdOf;
using quarn::test::PointOf;
using quarn::test::PutByName;

// Drives rectangles in a document's model through IDispatch, by member name, and checks the
// results against the C++ object behind the interface. The fixture loads the type infos before a
// test body and releases them after it. Ask and Face turn an entity into an interface pointer that
// is borrowed: it is good as long as the entity list holds the entity. Puts are followed into the
// undo file and the document's modified flag, and refused values must leave both the fields and
// the record count as they were.
class RectAutomation : public quarn::test::EntityDrawing {
 protected:
  // Not fatal: gtest's fatal assertions return from the function and cannot be used in a
  // constructor, so a failed load is reported and the test still runs.
  RectAutomation() { EXPECT_TRUE(KxLoadTypeInfos(9)); }
  ~RectAutomation() override { KxReleaseTypeInfos(); }

  static void* Ask(CKxFigure& figure, const IID& iid) {
    IUnknown* out = nullptr;
    // Every COM interface starts with the members of IUnknown, so the pointer can be held and
    // released as one whatever iid was asked for.
    EXPECT_EQ(S_OK, figure.ExternalQueryInterface(iid, reinterpret_cast<void**>(&out)));
    if (out) out->Release();  // the list holds the entity
    return out;
  }
  // The void pointer is the one handed out for IID_IDispatch, so casting it back to that type is
  // exact. The figure must answer that interface.
  static IDispatch& Face(CKxFigure& figure) { return *static_cast<IDispatch*>(Ask(figure, IID_IDispatch)); }
};

TEST_F(RectAutomation, EveryInterfaceIsTheSameObject) {
  CKxRect* rect = AddToModel(new CKxRect);
  void* face = Ask(*rect, IID_kxRect);
  ASSERT_NE(face, nullptr);
  // COM asks for a stable pointer only for IUnknown; here the other interfaces must share that
  // address too, so the raw pointers are compared.
  for (const IID* iid : {&IID_IUnknown, &IID_IDispatch, &IID_kxPrimary, &IID_kxFigure}) {
    EXPECT_EQ(Ask(*rect, *iid), face);
  }
}

TEST_F(RectAutomation, DispatchIdsOfTheOwnMembers) {
  // Clients that bind early keep the numbers instead of the names, so an id must stay with its
  // member.
  IDispatch& rect = Face(*AddToModel(new CKxRect));
  const struct {
    const char16_t* name;
    DISPID id;
  } members[] = {{u"InsertionPoint", 0x14},
                 {u"Width", 0x1a},
                 {u"Height", 0x1b},
                 {u"Rotation", 0x12c},
                 {u"hatchScale", 0x19},
                 {u"hatchBlock", 0x13b6},
                 {u"FillMode", 0x13b5},
                 {u"FillColor", 0x13b8},
                 {u"FillBkColor", 0x13b7},
                 {u"hatchAngle", 0x3ea},
                 {u"SetHatchPattern", 0x13d2},
                 {u"SolidFillTransparency", 0x13fa}};
  for (const auto& m : members) EXPECT_EQ(IdOf(rect, m.name), m.id) << CString(m.name).ToUtf8();
}

TEST_F(RectAutomation, PutsRecordUndoAndGetsReadBack) {
  CKxRect* rect = AddToModel(new CKxRect);
  IDispatch& face = Face(*rect);
  ASSERT_EQ(S_OK, PutByName(face, u"InsertionPoint", ClientPoint(1, 2, 3)));
  ASSERT_EQ(S_OK, PutByName(face, u"Width", CVariant(3.0)));
  ASSERT_EQ(S_OK, PutByName(face, u"Height", CVariant(-2.0)));
  ASSERT_EQ(S_OK, PutByName(face, u"Rotation", CVariant(KX_PI_2)));
  ASSERT_EQ(S_OK, PutByName(face, u"FillMode", CVariant(static_cast<LONG>(KxFillModeSolid))));
  ASSERT_EQ(S_OK, PutByName(face, u"hatchScale", CVariant(4.0)));
  // One record for each of the six puts above; the gets and refusals that follow must leave this
  // number alone.
  EXPECT_EQ(Undo().GetRecordCount(), 6u);
  EXPECT_TRUE(document->IsModified());
  ExpectPoint(PointOf(GetByName(face, u"InsertionPoint").get()), {1, 2, 3});
  EXPECT_EQ(GetByName(face, u"Width").get().dblVal, 3.0);
  EXPECT_EQ(GetByName(face, u"Height").get().dblVal, -2.0);
  EXPECT_EQ(GetByName(face, u"Rotation").get().dblVal, KX_PI_2);
  EXPECT_EQ(rect->Fill().GetFillMode(), KxFillModeSolid);
  EXPECT_EQ(GetByName(face, u"hatchScale").get().dblVal, 4.0);
  // The shared members: the area without its sign, the length as it is.
  EXPECT_DOUBLE_EQ(GetByName(face, u"Area").get().dblVal, 6.0);
  // Twice the sum of the signed sides: 2 * (3 - 2) = 2, where the area is |3 * -2| = 6.
  EXPECT_DOUBLE_EQ(GetByName(face, u"Length").get().dblVal, 2.0);

  // What is not finite is refused, reported (late-bound, as the exception
  // Invoke makes of the member's failure) and not recorded.
  for (const char16_t* member : {u"Width", u"Height", u"Rotation"}) {
    EXPECT_EQ(DISP_E_EXCEPTION, PutByName(face, member, CVariant(std::nan("")))) << CString(member).ToUtf8();
  }
  EXPECT_EQ(rect->GetWidth(), 3.0);
  EXPECT_EQ(rect->GetHeight(), -2.0);
  EXPECT_EQ(rect->GetRotation(), KX_PI_2);
  EXPECT_EQ(Undo().GetRecordCount(), 6u);
  // A VARIANT that is no point changes nothing either.
  ASSERT_EQ(S_OK, PutByName(face, u"InsertionPoint", CVariant(static_cast<LONG>(5))));
  ExpectPoint(rect->GetInsertionPoint(), {1, 2, 3});
  EXPECT_EQ(Undo().GetRecordCount(), 6u);
}

TEST_F(RectAutomation, AMirroredRectangleReportsItsAreaWithoutSign) {
  CKxRect* rect = AddToModel(new CKxRect({0, 0, 0}, 2.0, 3.0));
  KxMatrix mirror;
  KxMatrix::Scaling(-1, 1, 1, mirror);
  rect->Transformby(mirror, 1);
  EXPECT_EQ(rect->GetWidth(), -2.0);
  // The C++ getter keeps the sign, -2 * 3 = -6; it is dropped on the way to the client.
  EXPECT_DOUBLE_EQ(rect->GetArea(), -6.0);
  EXPECT_DOUBLE_EQ(GetByName(Face(*rect), u"Area").get().dblVal, 6.0);
}

TEST_F(RectAutomation, TheEntityListMakesRectangles) {
  CKxEntityList& model = document->GetModelEntities();
  // The caller owns a reference to what AddRect returns and gives it back below, once the checks
  // are done.
  IDispatch* made = model.AddRect(ClientPoint(1, 2, 0).get(), 3.0, 4.0);
  ASSERT_NE(made, nullptr);
  auto* rect = dynamic_cast<CKxRect*>(FromDispatch(made));
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->GetOwnerList(), &model);
  ExpectPoint(rect->GetInsertionPoint(), {1, 2, 0});
  EXPECT_EQ(rect->GetWidth(), 3.0);
  EXPECT_EQ(rect->GetHeight(), 4.0);
  EXPECT_EQ(rect->GetRotation(), 0.0);
  made->Release();

  // Sides that are not finite make no rectangle.
  const INT_PTR count = model.GetCount();
  // NaN and infinity are both tried, one on each side, and the count shows that no half-made
  // entity stays in the list.
  EXPECT_EQ(model.AddRect(ClientPoint(0, 0, 0).get(), std::nan(""), 1.0), nullptr);
  EXPECT_EQ(model.AddRect(ClientPoint(0, 0, 0).get(), 1.0, HUGE_VAL), nullptr);
  EXPECT_EQ(model.GetCount(), count);
}

}  // namespace
