// Objects the control makes by type name, and kxEntities.Add, which appends
// the entities among them.

#include "control/objects/CreateNewKxFigure.h"

#include <gtest/gtest.h>

#include "control/headless/HeadlessControl.h"
#include "control/module/ModuleClasses.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/xproperty/XProperty.h"
#include "document/entities/EntityList.h"
#include "document/layers/Layer.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/face3d/3DFace.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyline/PolyLine.h"
#include "typelib/generated/entities.h"
#include "typelib/generated/xproperty.h"

namespace {

// The base members are built first, so control already exists when the constructor body registers
// the classes, and registration is done before a test body asks for an object by name.
class NewObjects : public ::testing::Test {
 protected:
  NewObjects() { KxRegisterModuleClasses(); }

  // The object behind a new interface, and whether the interface was the
  // object's only reference (the object goes with it).
  template <class T>
  static bool MadeOnlyReference(IDispatch* made, T*& object) {
    // A null cast means the name made some other kind. The helper then returns false without
    // releasing made, so that reference stays with the test.
    object = dynamic_cast<T*>(FromDispatch(made));
    if (!object) return false;
    // The id is read while the object is surely alive. After Release the pointer may dangle, so
    // only the id is used to ask whether the object still exists.
    const LONG id = object->GetID();
    made->Release();
    return CKxObject::FromID(id) == nullptr;
  }

  KxHeadlessControl control;
};

TEST_F(NewObjects, EntitiesAndTableRecordsComeWithTheControlsDocument) {
  IDispatch* line = control.CreateNewKxFigure(u"KXLINE");
  ASSERT_NE(line, nullptr);
  kxPrimary* primary = nullptr;
  ASSERT_EQ(line->QueryInterface(IID_kxPrimary, reinterpret_cast<void**>(&primary)), S_OK);
  // Comparing raw addresses shows that the returned IDispatch pointer is the kxPrimary interface
  // itself, not a second interface of the same object.
  EXPECT_EQ(static_cast<void*>(primary), static_cast<void*>(line)) << "handed out as kxPrimary";
  primary->Release();
  // madeLine is never read; it only tells the helper which class T to cast to. The same holds for
  // the typed pointers of the other kinds below.
  CKxLine* madeLine = nullptr;
  ASSERT_NE(dynamic_cast<CKxLine*>(FromDispatch(line)), nullptr);
  EXPECT_EQ(dynamic_cast<CKxLine*>(FromDispatch(line))->GetDocument(), &control.GetDocument());
  // This must stay the last use of line, because the helper releases the only reference and the
  // object goes with it.
  EXPECT_TRUE(MadeOnlyReference(line, madeLine));

  CKxPoint* point = nullptr;
  IDispatch* made = control.CreateNewKxFigure(u"KXPOINT");
  ASSERT_NE(made, nullptr);
  // A newly made entity has the control's document but stands in no list; joining one is the work
  // of kxEntities.Add.
  EXPECT_EQ(dynamic_cast<CKxPoint*>(FromDispatch(made))->GetOwnerList(), nullptr);
  EXPECT_TRUE(MadeOnlyReference(made, point));

  CKxArc* arc = nullptr;
  EXPECT_TRUE(MadeOnlyReference(control.CreateNewKxFigure(u"KXARC"), arc));
  CKxCircle* circle = nullptr;
  EXPECT_TRUE(MadeOnlyReference(control.CreateNewKxFigure(u"KXCIRCLE"), circle));
  CKxEllipse* ellipse = nullptr;
  EXPECT_TRUE(MadeOnlyReference(control.CreateNewKxFigure(u"KXELLIPSE"), ellipse));
  CKxPolyLine* polyline = nullptr;
  EXPECT_TRUE(MadeOnlyReference(control.CreateNewKxFigure(u"KXPOLYLINE"), polyline));
  CKx3DFace* face = nullptr;
  EXPECT_TRUE(MadeOnlyReference(control.CreateNewKxFigure(u"KX3DFACE"), face));
  CKxPolyFace* mesh = nullptr;
  EXPECT_TRUE(MadeOnlyReference(control.CreateNewKxFigure(u"KXPOLYFACE"), mesh));

  // A layer is a table record, not an entity, yet it is made by the same call and with the same
  // single reference.
  CKxLayer* layer = nullptr;
  EXPECT_TRUE(MadeOnlyReference(control.CreateNewKxFigure(u"KXLAYER"), layer));
}

TEST_F(NewObjects, AnExtendedPropertyComesFreeAsKxXProperty) {
  IDispatch* made = control.CreateNewKxFigure(u"KXXPROPERTY");
  ASSERT_NE(made, nullptr);
  auto* property = dynamic_cast<CKxXProperty*>(FromDispatch(made));
  ASSERT_NE(property, nullptr);
  // The caller gets the property's own interface pointer, and name and type code are already
  // filled in with defaults before anything is set.
  EXPECT_EQ(static_cast<void*>(made), static_cast<void*>(property->GetXPropertyInterface()));
  EXPECT_EQ(property->GetName(), "KX_XPROPERTIES");
  EXPECT_EQ(property->GetCode(), static_cast<DWORD>(XD_LONG));
  const LONG id = property->GetID();
  made->Release();
  EXPECT_EQ(CKxObject::FromID(id), nullptr);
}

// Matching is exact: lower case or one trailing blank is enough to get null. A caller must
// therefore test the result before using it.
TEST_F(NewObjects, OnlyTheExactNamesOfLinkedKindsMakeAnything) {
  for (const char16_t* name : {u"kxline", u"KXLINE ", u"", u"KXNOTHING", u"KXVIEWPORT"}) {
    EXPECT_EQ(control.CreateNewKxFigure(name), nullptr) << CString(name).ToUtf8();
  }
}

// --- kxEntities.Add -------------------------------------------------------------

TEST_F(NewObjects, AddAppendsANewEntityThatListAndCallerBothHold) {
  // After Add there are two holders, the list and the caller. Releasing the caller's reference
  // leaves the list's, so the id still leads to the same point.
  CKxEntityList& model = control.GetDocument().GetModelEntities();
  kxFigure* added = nullptr;
  ASSERT_EQ(model.GetEntitiesInterface()->Add(CBstr(u"KXPOINT").get(), &added), S_OK);
  ASSERT_NE(added, nullptr);
  auto* point = dynamic_cast<CKxPoint*>(FromDispatch(added));
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(model.GetCount(), 1);
  EXPECT_EQ(point->GetOwnerList(), &model);
  EXPECT_FALSE(point->GetHandle().IsEmpty());
  const LONG id = point->GetID();
  added->Release();
  EXPECT_EQ(CKxObject::FromID(id), point) << "the list keeps it";
}

TEST_F(NewObjects, AddOfWhatIsNoEntityGivesNothing) {
  CKxEntityList& model = control.GetDocument().GetModelEntities();
  for (const char16_t* name : {u"KXLAYER", u"KXXPROPERTY", u"KXNOTHING"}) {
    // The out pointer starts as a non-null dummy, so the null checked below can only have been
    // written by Add.
    kxFigure* added = reinterpret_cast<kxFigure*>(1);
    // KXLAYER and KXXPROPERTY can be made by name, but a list takes entities only. Add still
    // answers S_OK, so callers have to look at the pointer and not at the result code.
    EXPECT_EQ(model.GetEntitiesInterface()->Add(CBstr(name).get(), &added), S_OK);
    EXPECT_EQ(added, nullptr) << CString(name).ToUtf8();
  }
  EXPECT_EQ(model.GetCount(), 0);
}

TEST_F(NewObjects, AListWithoutControlAddsNothing) {
  // This list is made on its own, outside any control. KXLINE is a good name elsewhere, so the
  // null comes from the missing control and not from the name.
  const auto list = KxMakeObject<CKxEntityList>();
  kxFigure* added = reinterpret_cast<kxFigure*>(1);
  EXPECT_EQ(list->GetEntitiesInterface()->Add(CBstr(u"KXLINE").get(), &added), S_OK);
  EXPECT_EQ(added, nullptr);
  EXPECT_EQ(list->GetCount(), 0);
}

}  // namespace
