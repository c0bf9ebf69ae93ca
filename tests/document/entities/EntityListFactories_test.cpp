// The factories: what they read from the client, what they take from the
// document, and what they leave alone.

#include <gtest/gtest.h>

#include <cmath>

#include "core/color/EntityColor.h"
#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "core/variant/PointVariants.h"
#include "document/DataBase.h"
#include "document/entities/EntityList.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "document/settings/SettingFields.h"
#include "platform/com/Variant.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/document/entities/EntityListTestSupport.h"

namespace {

using quarn::test::AsFake;
using quarn::test::FakeEntity;

// A client's argument, handed on as the VARIANT it holds.
struct ClientValue {
  CVariant value;
  // The reference points into this object, so a temporary from Point() stays valid until the end
  // of the full expression that calls the factory.
  operator const VARIANT&() const { return value.get(); }
};

// Writes the point into the raw VARIANT inside the CVariant, so the factories have to convert it
// back as they would a real client's argument.
ClientValue Point(double x, double y, double z = 0.0) {
  ClientValue point;
  PointToVariant(*point.value.ptr(), KxPoint3d{x, y, z});
  return point;
}

// Compares x and y; z is left out. The text in what tells the points apart when one test checks
// several.
void ExpectPoint(const KxPoint3d& actual, double x, double y, const char* what) {
  EXPECT_NEAR(actual.x, x, 1e-9) << what;
  EXPECT_NEAR(actual.y, y, 1e-9) << what;
}

// A text style whose height new texts may fall back to.
class HeightStyle : public quarn::test::NamedEntry, public KxTextStyleHeight {
 public:
  HeightStyle(const CString& name, double styleHeight) : NamedEntry(name), height(styleHeight) {}
  double GetTextStyleHeight() const override { return height; }
  double height;
};

// The pen width 0.35 and line weight 50 differ from what a figure has without a document (0.0 and
// 0xFFFF, see the test with the bare list), so a setting that was not handed on shows up.
class EntityListFactories : public ::testing::Test {
 protected:
  EntityListFactories() {
    list->SetDocument(document.get());
    document->SetActivePenWidth(0.35);
    document->ChangeDescribedSetting(KxSettingNamed<u"DefaultLineWeight">(), LONGLONG{50});
    document->SetActiveFillMode(1);
    // Cleared last, so whatever the setup did to the flag, a set flag seen later comes from the
    // test body.
    document->SetModifiedFlag(FALSE);
  }

  // Declared first because members are destroyed in reverse order: the makers are registered
  // before the list exists and stay so until the list and the document references are gone.
  quarn::test::FakeKinds kinds;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  KxObjectRef<CKxEntityList> list = KxMakeObject<CKxEntityList>();
};

TEST_F(EntityListFactories, CommonStepsGiveTheDocumentsSettingsAndAHandle) {
  document->GetLayers().RegisterLayer(u"WALLS");
  document->SetActiveLayer(u"WALLS");
  document->SetActiveColorValue(0xC3000005);
  // Registering the layer and choosing settings belong to the setup too; without this the final
  // IsModified check would not prove that AddLine marks the document.
  document->SetModifiedFlag(FALSE);

  FakeEntity* line = AsFake(list->AddLine(Point(0, 0), Point(3, 4), true));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_EQ(line->GetOwnerList(), list.get());
  EXPECT_FALSE(line->GetHandle().IsEmpty());
  EXPECT_EQ(line->GetDocument(), document.get());
  EXPECT_EQ(line->GetLayerName(), CString(u"WALLS"));
  EXPECT_EQ(line->PenColor().GetColorValue(), 0xC3000005u);
  EXPECT_EQ(line->GetPenStyle(), 0xFFFF);  // the document's by-layer pen
  EXPECT_DOUBLE_EQ(line->GetPenWidth(), 0.35);
  EXPECT_EQ(line->GetLineWeight(), 50);
  ExpectPoint(line->line.endPoint, 3, 4, "end point");
  EXPECT_TRUE(document->IsModified());
}

TEST_F(EntityListFactories, FiguresMadeOnTheActiveLayerShareItsNameText) {
  // The drawing unit knows a layer's figures by one shared text, as those
  // read from a file share theirs; figures made one by one must not each
  // hold a copy of their own.
  document->GetLayers().RegisterLayer(u"WALLS");
  document->SetActiveLayer(u"WALLS");
  const CKxLayer* walls = document->GetLayers().FindName(u"WALLS");
  ASSERT_NE(walls, nullptr);
  FakeEntity* line = AsFake(list->AddLine(Point(0, 0), Point(3, 4), true));
  FakeEntity* circle = AsFake(list->AddCircle(Point(1, 1), 2.0, true));
  ASSERT_NE(line, nullptr);
  ASSERT_NE(circle, nullptr);
  // Equal characters would not be enough here: a private copy of "WALLS" would pass a plain
  // comparison, so the test asks whether the text itself is shared.
  EXPECT_TRUE(line->GetLayerNameText().SharesTextWith(walls->GetLayerNameText()));
  EXPECT_TRUE(circle->GetLayerNameText().SharesTextWith(walls->GetLayerNameText()));
}

TEST_F(EntityListFactories, FilledKindsTakeTheFillSettings) {
  FakeEntity* circle = AsFake(list->AddCircle(Point(1, 1), 2.0, true));
  ASSERT_NE(circle, nullptr);
  EXPECT_TRUE(circle->fillGiven);
  EXPECT_EQ(circle->fillMode, 1);
}

TEST_F(EntityListFactories, WithoutDocumentNoDefaultsNoHandleNoMark) {
  // This list never gets SetDocument, so the values below are the figure's own starting values.
  // The fixture's document is a bystander and has to stay unmodified.
  auto bare = KxMakeObject<CKxEntityList>();
  FakeEntity* line = AsFake(bare->AddLine(Point(0, 0), Point(1, 0), true));
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->GetHandle().IsEmpty());
  EXPECT_EQ(line->GetLayerName(), CString(u"0"));
  EXPECT_EQ(line->GetLineWeight(), 0xFFFF);
  EXPECT_DOUBLE_EQ(line->GetPenWidth(), 0.0);
  EXPECT_EQ(line->GetDocument(), nullptr);
  EXPECT_FALSE(document->IsModified());
}

TEST_F(EntityListFactories, APointThatDoesNotConvertMakesNothing) {
  // The counter is static and runs on through the whole test program, so the test compares it with
  // its value at the start, not with zero.
  const int madeBefore = FakeEntity::made;
  // A text that reads like coordinates is still no point. Each factory below gets it in a position
  // it must convert.
  const ClientValue notAPoint{CVariant(u"3,4")};
  EXPECT_EQ(list->AddLine(Point(0, 0), notAPoint, true), nullptr);
  EXPECT_EQ(list->AddDimRadial(Point(0, 0), notAPoint, true), nullptr);
  EXPECT_EQ(list->InsertBlock(notAPoint, u"DOOR", 1, 1, 0, true), nullptr);
  // Stronger than an empty list: conversion has to fail before the maker is called, so there is no
  // half-made entity to release.
  EXPECT_EQ(FakeEntity::made, madeBefore);
  EXPECT_EQ(list->GetCountAll(), 0);
  EXPECT_FALSE(document->IsModified());
}

TEST_F(EntityListFactories, AKindWithoutMakerGivesNull) {
  // Replaces the line maker that the fixture registered. The fixture's destructor clears every
  // kind anyway and the next fixture registers them afresh, so nothing needs restoring here.
  KxRegisterEntityMaker<KxLineValues>(nullptr);
  EXPECT_EQ(list->AddLine(Point(0, 0), Point(1, 1), true), nullptr);
  EXPECT_EQ(list->GetCountAll(), 0);
}

TEST_F(EntityListFactories, WithoutAppendTheCallerOwnsTheEntity) {
  IDispatch* made = list->AddPoint(Point(1, 2), false);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(list->GetCountAll(), 0);
  FakeEntity* point = AsFake(made);
  EXPECT_EQ(point->GetOwnerList(), nullptr);
  // Nothing else holds the point, so the creator's reference has to be given up by hand. With true
  // as the last argument the list would have held it.
  point->ExternalRelease();
}

TEST_F(EntityListFactories, ArcAnglesAreNormalised) {
  struct Case {
    double given;
    double stored;
  };
  // -pi/2 gains a full turn and becomes 3pi/2; 2pi + 1 loses one and becomes 1; 1e-7 is close
  // enough to zero to be stored as 0; 2.0 lies within the turn and stays.
  for (const Case& c : {Case{-KX_PI_2, KX_3PI_2}, Case{1e-7, 0.0}, Case{KX_2PI + 1.0, 1.0}, Case{2.0, 2.0}}) {
    // The same angle goes in as start and end, so one call checks both. The tolerance of 1e-12 is
    // far below 1e-7, so an angle that was not snapped to zero would fail.
    FakeEntity* arc = AsFake(list->AddArc(Point(0, 0), 1.0, c.given, c.given, true));
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->arc.startAngle, c.stored, 1e-12) << c.given;
    EXPECT_NEAR(arc->arc.endAngle, c.stored, 1e-12) << c.given;
  }
}

TEST_F(EntityListFactories, EllipseLengthsAreSwappedWhenMinorIsNotLess) {
  struct Case {
    double major, minor, storedMajor, storedMinor;
    bool turned;
  };
  // Lengths 3 and 5 are stored as 5 and 3, and the major axis is turned by pi/2 to keep the shape.
  // Equal lengths 4 and 4 count as swapped too, so they also carry the angle; 5 and 3 pass through
  // with no angle at all.
  for (const Case& c : {Case{3, 5, 5, 3, true}, Case{4, 4, 4, 4, true}, Case{5, 3, 5, 3, false}}) {
    FakeEntity* ellipse = AsFake(list->AddEllipse(Point(0, 0), c.major, c.minor, true));
    ASSERT_NE(ellipse, nullptr);
    EXPECT_EQ(ellipse->ellipse.majorLength, c.storedMajor);
    EXPECT_EQ(ellipse->ellipse.minorLength, c.storedMinor);
    // Has to be an ASSERT: the next check reads the optional, which may be done only when it holds
    // a value.
    ASSERT_EQ(ellipse->ellipse.majorAngle.has_value(), c.turned) << c.major << " " << c.minor;
    if (c.turned) {
      EXPECT_DOUBLE_EQ(*ellipse->ellipse.majorAngle, KX_PI_2);
    }
  }
}

TEST_F(EntityListFactories, TextHeightFallsBackToStyleThenDocumentThenOne) {
  struct Case {
    double argument, styleHeight, activeHeight, stored;
  };
  // An argument of 3.0 wins over everything; 0.0 gives way to the style's 2.5; with a style height
  // of 0 the document's 4.0 is taken. A negative argument counts as not given, just like zero.
  for (const Case& c :
       {Case{3.0, 2.5, 4.0, 3.0}, Case{0.0, 2.5, 4.0, 2.5}, Case{0.0, 0.0, 4.0, 4.0}, Case{-1.0, 0.0, 1.0, 1.0}}) {
    auto doc = KxMakeObject<CQUARNDataBase>();
    auto* style = new HeightStyle(u"STANDARD", c.styleHeight);
    // The style goes in before the default tables are made, and the text must end up with this
    // very object, as the pointer comparison below shows.
    doc->GetTextStyles().Add(style);
    doc->InitDefaultTables();
    doc->SetActiveTextHeight(c.activeHeight);
    doc->SetActiveTextHorJustify(2);
    // Declared after doc, so this list is released before the document it was attached to.
    auto texts = KxMakeObject<CKxEntityList>();
    texts->SetDocument(doc.get());
    FakeEntity* text = AsFake(texts->AddText(u"Hello", Point(0, 0), c.argument, true));
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->height, c.stored) << c.argument << " " << c.styleHeight;
    EXPECT_EQ(text->textStyle, style);
    EXPECT_EQ(text->styleName, CString(u"STANDARD"));
    EXPECT_EQ(text->horJustify, 2);
    EXPECT_EQ(text->text.textString, CString(u"Hello"));
  }
}

TEST_F(EntityListFactories, AttribInvisibleTrueIsMinusOne) {
  FakeEntity* attrib = AsFake(list->AddAttrib(-1, u"TAG", u"Prompt", u"Value", Point(1, 1), 2.0, true));
  ASSERT_NE(attrib, nullptr);
  // -1 is COM's VARIANT_TRUE; the value must arrive as -1 and not be reduced to 1.
  EXPECT_EQ(attrib->attrib.invisible, -1);
  EXPECT_EQ(attrib->attrib.tagString, CString(u"TAG"));
  EXPECT_DOUBLE_EQ(attrib->height, 2.0);
}

TEST_F(EntityListFactories, DimensionsGetTheirTypeAndPoints) {
  FakeEntity* radial = AsFake(list->AddDimRadial(Point(0, 0), Point(4, 2), true));
  ASSERT_NE(radial, nullptr);
  EXPECT_EQ(radial->dimension.dimType, kKxDimRadial);
  ExpectPoint(*radial->dimension.defPoint1, 4, 2, "radial DefPoint1 is the point on the circle");
  ExpectPoint(radial->dimension.linePosition, 0, 0, "radial LinePosition is the centre");
  // Half way between the centre (0, 0) and the circle point (4, 2).
  ExpectPoint(radial->dimension.textPosition, 2, 1, "radial text at the mid point");

  FakeEntity* diameter = AsFake(list->AddDimDiameter(Point(-2, 0), Point(2, 0), true));
  ASSERT_NE(diameter, nullptr);
  EXPECT_EQ(diameter->dimension.dimType, kKxDimDiameter);
  ExpectPoint(diameter->dimension.textPosition, 0, 0, "diameter text");

  FakeEntity* angular = AsFake(list->AddDimAngular(Point(0, 0), Point(1, 0), Point(0, 1), Point(2, 0), true));
  ASSERT_NE(angular, nullptr);
  EXPECT_EQ(angular->dimension.dimType, kKxDimAngular);
  // An angular dimension leaves the second definition point unset, not at the origin; the third
  // argument, (0, 1), lands in the fourth.
  EXPECT_FALSE(angular->dimension.defPoint2.has_value());
  ExpectPoint(*angular->dimension.defPoint4, 0, 1, "angular DefPoint4");

  FakeEntity* rotated = AsFake(list->AddDimRotated(Point(0, 0), Point(10, 2), Point(3, 5), 0.0, true));
  ASSERT_NE(rotated, nullptr);
  EXPECT_EQ(rotated->dimension.dimType, kKxDimRotated);
  // An angle of zero is still a given rotation, so the optional has to hold 0.0.
  EXPECT_DOUBLE_EQ(*rotated->dimension.rotation, 0.0);
}

TEST_F(EntityListFactories, InsertBlockTakesTheTitleUnitScalesAndOnlyLayerColourAndPen) {
  // The folder and everything from the dot on are dropped, leaving DOOR. Scales of 0 would flatten
  // the block and are stored as 1, while the rotation is kept as given.
  FakeEntity* insert = AsFake(list->InsertBlock(Point(1, 2), u"C:\\blocks\\DOOR.V2", 0.0, 0.0, 0.5, true));
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(insert->insert.blockName, CString(u"DOOR"));
  EXPECT_EQ(insert->insert.xscale, 1.0);
  EXPECT_EQ(insert->insert.yscale, 1.0);
  EXPECT_EQ(insert->insert.rotation, 0.5);
  // The fixture's 0.35 and 50 must not reach an insert: it keeps the width and line weight it was
  // made with.
  EXPECT_DOUBLE_EQ(insert->GetPenWidth(), 0.0);
  EXPECT_EQ(insert->GetLineWeight(), 0xFFFF);
  EXPECT_TRUE(insert->attributesMade);
  EXPECT_EQ(list->GetCount(), 1);
}

}  // namespace
