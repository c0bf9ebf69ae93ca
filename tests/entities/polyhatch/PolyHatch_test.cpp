// The polyhatch as drawing code and clients see it: boundaries and their
// combine values, areas with holes, box, transforms, copies, explosion, the
// kxPolyhatch members and the entity list's maker.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/color/EntityColor.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantLists.h"
#include "document/entities/EntityList.h"
#include "entities/polyhatch/PolyHatch.h"
#include "platform/com/EnumVariant.h"
#include "platform/mfc/Array.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::ExpectPoint;
using quarn::test::GetByName;
using quarn::test::IdOf;
using quarn::test::InvokeByName;
using quarn::test::MethodByName;
using quarn::test::PutByName;

// The square of side from (x, y), counter-clockwise.
std::vector<PlineVertex> Square(double x, double y, double side) {
  // Corner index 2 is the one opposite the start, which later tests read to see where a square
  // ended up. The first corner is not repeated, so the fourth edge exists only once the boundary
  // is closed.
  return {PlineVertex(x, y, 0, 0), PlineVertex(x + side, y, 0, 0), PlineVertex(x + side, y + side, 0, 0),
          PlineVertex(x, y + side, 0, 0)};
}

// The coordinates are flat x, y, z triples packed as doubles, so twelve numbers make four points.
CVariant PointArray(const std::vector<double>& coordinates) {
  CVariant points;
  EXPECT_TRUE(DoublesToVariant(*points.ptr(), coordinates.data(), static_cast<int>(coordinates.size()), VT_R8));
  return points;
}

// A value that cannot be read as an array of longs comes back as an empty list, so a test that
// expects combine values fails at its comparison.
std::vector<LONG> LongsOf(const VARIANT& value) {
  CArray<LONG> read;
  if (!VariantToLongArray(value, read)) return {};
  return {read.GetData(), read.GetData() + read.GetSize()};
}

// --- geometry without a document ------------------------------------------------------

TEST(PolyHatchGeometry, HolesSubtractFromTheArea) {
  const struct {
    const char* name;
    std::vector<std::vector<PlineVertex>> boundaries;
    // Nesting alternates between adding and taking away: the island case is 100 - 36 + 1 = 65,
    // while squares that do not contain each other simply add up, 100 + 25 = 125.
    double area;
  } cases[] = {
      {"no boundaries", {}, 0.0},
      {"a square", {Square(0, 0, 10)}, 100.0},
      {"a square with a square hole", {Square(0, 0, 10), Square(2, 2, 4)}, 84.0},
      {"the hole given first", {Square(2, 2, 4), Square(0, 0, 10)}, 84.0},
      {"an island inside the hole", {Square(0, 0, 10), Square(2, 2, 6), Square(3, 3, 1)}, 65.0},
      {"two squares side by side", {Square(0, 0, 10), Square(20, 0, 5)}, 125.0},
      // Clockwise: the sign of the outline's own area does not matter.
      {"a clockwise hole",
       {Square(0, 0, 10),
        {PlineVertex(2, 2, 0, 0), PlineVertex(2, 6, 0, 0), PlineVertex(6, 6, 0, 0), PlineVertex(6, 2, 0, 0)}},
       84.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto hatch = KxMakeObject<CKxPolyHatch>();
    // Each boundary gets the same combine value 0, so what makes one a hole here is its place
    // inside another, not the value stored with it.
    for (const auto& boundary : c.boundaries) hatch->AppendBoundary(boundary, 0, true);
    EXPECT_NEAR(hatch->GetArea(), c.area, 1e-9);
  }
}

TEST(PolyHatchGeometry, ARoundHoleTakesOffItsArcs) {
  // A circle of radius 2 about (5, 5) as two half circles.
  auto hatch = KxMakeObject<CKxPolyHatch>();
  hatch->AppendBoundary(Square(0, 0, 10), 0, true);
  // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. The chord from
  // (3, 5) to (7, 5) is 4 long, which gives radius 2, and the second vertex's arc leads back to
  // the first because the boundary is closed.
  hatch->AppendBoundary({PlineVertex(3, 5, 0, 1), PlineVertex(7, 5, 0, 1)}, CKxPolyHatch::kCombineExclude, true);
  EXPECT_NEAR(hatch->GetArea(), 100.0 - KX_PI * 4.0, 1e-9);
  // Lengths add up even where areas subtract: the hole's circumference of 4 pi comes on top of the
  // square's 40.
  EXPECT_NEAR(hatch->GetLength(), 40.0 + KX_2PI * 2.0, 1e-9);
}

TEST(PolyHatchGeometry, TheBoxUnitesTheBoundariesAndTheThickness) {
  auto hatch = KxMakeObject<CKxPolyHatch>();
  C_extents box;
  // Without boundaries there is no box to report, and the return value 0 says so; callers have to
  // check it before they read the box.
  EXPECT_EQ(hatch->GetExtents(box, FALSE), 0);
  hatch->AppendBoundary(Square(0, 0, 10), 0, true);
  hatch->AppendBoundary(Square(-5, 2, 1), 0, true);
  // A negative thickness extends the box downward, so the hatch at height 0 reaches from -2 to 0.
  // The far left edge comes from the second square and the other sides from the first.
  hatch->SetThicknessValue(-2.0);
  ASSERT_EQ(hatch->GetExtents(box, FALSE), 1);
  EXPECT_EQ(box.minX, -5.0);
  EXPECT_EQ(box.minY, 0.0);
  EXPECT_EQ(box.maxX, 10.0);
  EXPECT_EQ(box.maxY, 10.0);
  EXPECT_EQ(box.minZ, -2.0);
  EXPECT_EQ(box.maxZ, 0.0);
}

TEST(PolyHatchGeometry, TransformsMoveEveryBoundaryAndTheFill) {
  auto hatch = KxMakeObject<CKxPolyHatch>();
  hatch->AppendBoundary(Square(0, 0, 1), 0, true);
  hatch->AppendBoundary(Square(0.25, 0.25, 0.5), 16, true);
  hatch->Fill().SetFillMode(9);
  hatch->Fill().SetHatchScale(1.5);
  hatch->SetThicknessValue(1.0);
  C_extents before;
  // The box is asked for once before the transform, so that a result remembered from this call
  // would show up as a wrong box afterwards.
  hatch->GetExtents(before, FALSE);
  // Scaled first, then turned a quarter about z.
  KxMatrix scale, turn, m;
  KxMatrix::Scaling(2.0, 2.0, 3.0, scale);
  KxMatrix::RotationZ(KX_PI_2, turn);
  // The left operand applies first. The corner (1, 0) scales to (2, 0) and turns to (0, 2); the
  // inner square's (0.25, 0.25) goes to (0.5, 0.5) and then to (-0.5, 0.5).
  KxMatrix::Multiply(scale, turn, m);
  hatch->Transformby(m, 0);
  ExpectPoint(hatch->GetBoundary(0)->GetVertices()[1].GetPoint(), {0, 2, 0});
  ExpectPoint(hatch->GetBoundary(1)->GetVertices()[0].GetPoint(), {-0.5, 0.5, 0});
  EXPECT_NEAR(hatch->Fill().GetHatchAngle(), KX_PI_2, 1e-12);
  // The pattern scale follows the factor in the plane, 1.5 * 2 = 3, while the thickness follows
  // the factor along z, 1 * 3 = 3. The two factors differ so that mixing them up would be noticed.
  EXPECT_NEAR(hatch->Fill().GetHatchScale(), 3.0, 1e-12);
  EXPECT_NEAR(hatch->GetThickness(), 3.0, 1e-12);
  EXPECT_NEAR(hatch->GetArea(), 4.0 - 1.0, 1e-9);
  C_extents after;
  ASSERT_EQ(hatch->GetExtents(after, FALSE), 1);
  // The outer square now spans x from -2 to 0 and y from 0 to 2, since the quarter turn carries
  // its right side to the top and its top to the left.
  EXPECT_NEAR(after.minX, -2.0, 1e-12);
  EXPECT_NEAR(after.maxY, 2.0, 1e-12);
  EXPECT_EQ(hatch->GetCombineList(), (std::vector<LONG>{0, 16}));
}

TEST(PolyHatchGeometry, CloneCopiesEveryBoundaryAndValueApart) {
  auto hatch = KxMakeObject<CKxPolyHatch>();
  hatch->SetLayerNameText(u"WALLS");
  hatch->AppendBoundary(Square(0, 0, 10), 0, true);
  hatch->AppendBoundary(Square(2, 2, 4), 16, true);
  hatch->Fill().SetFillMode(1);
  hatch->Fill().FillColor().SetColorIndex(3);
  const KxObjectRef<CKxPolyHatch> clone(static_cast<CKxPolyHatch*>(hatch->Clone()));
  ASSERT_EQ(clone->GetBoundaryCount(), 2u);
  // The clone needs polylines of its own: with shared pointers, an edit of one hatch's boundary
  // would change the other hatch too.
  EXPECT_NE(clone->GetBoundary(0), hatch->GetBoundary(0));
  EXPECT_EQ(clone->GetBoundary(1)->GetVertices()[2].GetPoint(), (KxPoint3d{6, 6, 0}));
  EXPECT_EQ(clone->GetCombineList(), (std::vector<LONG>{0, 16}));
  EXPECT_EQ(clone->GetLayerName(), CString(u"WALLS"));
  EXPECT_EQ(clone->GetBoundary(0)->GetLayerName(), CString(u"WALLS"));
  EXPECT_EQ(clone->Fill().GetFillMode(), 1);
  EXPECT_EQ(clone->Fill().FillColor().ColorIndex(), 3);
  // Taking a vertex from the original after the copy shows that the vertex lists are separate as
  // well: the clone keeps its four corners and its area of 100 - 16 = 84.
  hatch->GetBoundary(0)->RemoveVertex(0);
  EXPECT_EQ(clone->GetBoundary(0)->GetNumVerticies(), 4u);
  EXPECT_NEAR(clone->GetArea(), 84.0, 1e-9);
}

TEST(PolyHatchGeometry, BoundariesFollowTheHatchLayerAndCloseOnRequest) {
  auto hatch = KxMakeObject<CKxPolyHatch>();
  hatch->AppendBoundary(Square(0, 0, 1), 0, false);
  hatch->AppendBoundary(Square(0, 0, 2), 0, false);
  // Two boundaries exist before the rename and one is added after it, so the loop below covers
  // both ways a boundary gets its layer: being updated along with the hatch, and taking the
  // hatch's current layer on arrival.
  hatch->SetLayerNameText(u"HATCH");
  hatch->AppendBoundary(Square(0, 0, 3), 0, false);
  ASSERT_EQ(hatch->GetBoundaryCount(), 3u);
  for (const CKxPolyLine* boundary : hatch->GetBoundaries()) {
    EXPECT_EQ(boundary->GetLayerName(), CString(u"HATCH"));
    // The hatch's own text, not a copy of it, before and after the rename.
    EXPECT_TRUE(boundary->GetLayerNameText().SharesTextWith(hatch->GetLayerNameText()));
    EXPECT_FALSE(boundary->IsClosed());
  }
  // Appending with false left the boundaries open; this call closes them all afterwards, whatever
  // they were appended with.
  hatch->CloseBoundaries();
  for (const CKxPolyLine* boundary : hatch->GetBoundaries()) EXPECT_TRUE(boundary->IsClosed());
}

// --- in a drawing -----------------------------------------------------------------------

class PolyHatchAutomation : public quarn::test::EntityDrawing {
 protected:
  // The type infos are loaded before each test body and released after it, so each load has its
  // release. The check is an EXPECT because a fatal assertion cannot be used in a constructor.
  PolyHatchAutomation() { EXPECT_TRUE(KxLoadTypeInfos(9)); }
  ~PolyHatchAutomation() override { KxReleaseTypeInfos(); }

  // The returned reference carries no count of its own: callers must not release it, and it is
  // good only as long as the figure lives.
  static IDispatch& Face(CKxFigure& figure) {
    IDispatch* out = nullptr;
    EXPECT_EQ(S_OK, figure.ExternalQueryInterface(IID_kxPolyhatch, reinterpret_cast<void**>(&out)));
    out->Release();  // the list holds the entity
    return *out;
  }
};

TEST_F(PolyHatchAutomation, TheEntityListMakesAnEmptyHatchWithTheActiveFill) {
  CKxEntityList& model = document->GetModelEntities();
  // The maker hands its caller a counted reference, which the Release at the end of the test gives
  // back; the entity list is the hatch's owner meanwhile.
  IDispatch* made = model.AddPolyHatch();
  ASSERT_NE(made, nullptr);
  auto* hatch = dynamic_cast<CKxPolyHatch*>(FromDispatch(made));
  ASSERT_NE(hatch, nullptr);
  EXPECT_EQ(hatch->GetOwnerList(), &model);
  EXPECT_EQ(hatch->GetDocument(), document.get());
  EXPECT_EQ(hatch->GetBoundaryCount(), 0u);
  EXPECT_EQ(hatch->GetTypeCode(), static_cast<DWORD>(kxTypePolyHatch));
  EXPECT_EQ(hatch->GetPolyFace(8), nullptr);
  IDispatch& face = Face(*hatch);
  EXPECT_EQ(GetByName(face, u"Count").get().lVal, 0);
  // A hatch without boundaries answers with an empty variant and not with an array of length 0, so
  // a client has to test the type before it indexes.
  EXPECT_EQ(GetByName(face, u"CombineList").get().vt, VT_EMPTY);
  made->Release();
}

TEST_F(PolyHatchAutomation, DispatchIdsOfTheOwnMembers) {
  IDispatch& face = Face(*AddToModel(new CKxPolyHatch));
  // The numbers are part of the contract: a client bound early calls by id and would reach the
  // wrong member if one changed, even though lookup by name still worked. Id 0 marks the default
  // member, which lets a client index the hatch directly.
  EXPECT_EQ(IdOf(face, u"Item"), 0x0);
  EXPECT_EQ(IdOf(face, u"FillBkColor"), 0x13b7);
  EXPECT_EQ(IdOf(face, u"hatchScale"), 0x19);
  EXPECT_EQ(IdOf(face, u"Count"), 0x12c);
  EXPECT_EQ(IdOf(face, u"AddPolyPath"), 0x12e);
  EXPECT_EQ(IdOf(face, u"EraseAll"), 0x12f);
  EXPECT_EQ(IdOf(face, u"CombineList"), 0x130);
  EXPECT_EQ(IdOf(face, u"hatchAngle"), 0x3ea);
  EXPECT_EQ(IdOf(face, u"SolidFillTransparency"), 0x13fa);
}

TEST_F(PolyHatchAutomation, AddPolyPathAddsABoundaryWithItsCombineValue) {
  auto* hatch = AddToModel(new CKxPolyHatch);
  hatch->SetLayerNameText(u"0");
  // The extrusion is set before the first boundary is added, because a new boundary takes it over
  // from the hatch, as checked further down.
  hatch->SetExtrusionValue({0, 0, -1});
  IDispatch& face = Face(*hatch);
  CVariant first;
  ASSERT_EQ(S_OK, MethodByName(face, u"AddPolyPath",
                               {CVariant(static_cast<LONG>(0)), PointArray({0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0})},
                               first.out()));
  ASSERT_EQ(first.get().vt, VT_DISPATCH);
  ASSERT_NE(first.get().pdispVal, nullptr);
  EXPECT_TRUE(document->IsModified());
  ASSERT_EQ(S_OK, MethodByName(face, u"AddPolyPath",
                               {CVariant(static_cast<LONG>(16)), PointArray({2, 2, 0, 6, 2, 0, 6, 6, 0, 2, 6, 0})}));
  // Not a point array: a boundary without vertices.
  ASSERT_EQ(S_OK, MethodByName(face, u"AddPolyPath", {CVariant(static_cast<LONG>(3)), CVariant(1.0)}));

  EXPECT_EQ(GetByName(face, u"Count").get().lVal, 3);
  EXPECT_EQ(LongsOf(GetByName(face, u"CombineList").get()), (std::vector<LONG>{0, 16, 3}));
  CKxPolyLine* boundary = hatch->GetBoundary(0);
  EXPECT_EQ(FromDispatch(first.get().pdispVal), boundary);
  EXPECT_EQ(boundary->GetExtrusion(), (KxPoint3d{0, 0, -1}));
  EXPECT_EQ(boundary->Fill().GetFillMode(), 0);
  // A boundary knows its drawing but sits in no entity list: it is reached through the hatch and
  // is not an entity of the model by itself.
  EXPECT_EQ(boundary->GetDocument(), document.get());
  EXPECT_EQ(boundary->GetOwnerList(), nullptr);
  EXPECT_EQ(hatch->GetBoundary(2)->GetNumVerticies(), 0u);
  // The boundary without vertices adds nothing, which leaves 100 - 16 = 84.
  EXPECT_NEAR(hatch->GetArea(), 84.0, 1e-9);

  // Item by index among the boundaries; null and success outside.
  CVariant item = GetByName(face, u"Item", {CVariant(static_cast<LONG>(1))});
  ASSERT_EQ(item.get().vt, VT_DISPATCH);
  EXPECT_EQ(FromDispatch(item.get().pdispVal), hatch->GetBoundary(1));
  // With three boundaries the valid indices are 0 to 2, so these are the nearest values outside on
  // either side.
  for (const LONG outside : {-1L, 3L}) {
    CVariant none = GetByName(face, u"Item", {CVariant(outside)});
    EXPECT_TRUE(none.get().vt == VT_EMPTY || (none.get().vt == VT_DISPATCH && none.get().pdispVal == nullptr));
  }

  // The enumerator walks the boundaries in order.
  CVariant enumerator = GetByName(face, u"_NewEnum");
  ASSERT_EQ(enumerator.get().vt, VT_UNKNOWN);
  IEnumVARIANT* walk = nullptr;
  ASSERT_EQ(S_OK, enumerator.get().punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&walk)));
  // There is room for one element more than there are boundaries, so the fetched count shows where
  // the walk ends. The array is not initialised, hence only the first fetched elements may be read
  // or cleared.
  VARIANT element[4];
  ULONG fetched = 0;
  walk->Next(4, element, &fetched);
  ASSERT_EQ(fetched, 3u);
  for (ULONG i = 0; i < fetched; ++i) {
    EXPECT_EQ(FromDispatch(element[i].pdispVal), hatch->GetBoundary(i));
    // Each element handed out holds a reference that the receiver owns, and clearing the variant
    // gives it back.
    VariantClear(&element[i]);
  }
  walk->Release();

  // The combine values belong to the boundaries: a put changes nothing.
  CArray<LONG> other;
  other.Add(5);
  CVariant replacement;
  LongArrayToVariant(other, *replacement.ptr());
  EXPECT_EQ(S_OK, PutByName(face, u"CombineList", replacement));
  EXPECT_EQ(hatch->GetCombineList(), (std::vector<LONG>{0, 16, 3}));
}

TEST_F(PolyHatchAutomation, AddPolyPathOutsideADrawingAddsNothing) {
  auto hatch = KxMakeObject<CKxPolyHatch>();
  kxPolyline* polyline = nullptr;
  // The call still reports success, so a client has to look at the returned pointer to learn that
  // no boundary was made.
  EXPECT_EQ(S_OK, hatch->AddPolyPath(16, PointArray({0, 0, 0, 1, 0, 0, 1, 1, 0}).get(), &polyline));
  EXPECT_EQ(polyline, nullptr);
  EXPECT_EQ(hatch->GetBoundaryCount(), 0u);
}

TEST_F(PolyHatchAutomation, EraseAllDropsEveryBoundaryAndMarksTheDrawingModified) {
  auto* hatch = AddToModel(new CKxPolyHatch);
  hatch->AppendBoundary(Square(0, 0, 10), 0, true);
  hatch->AppendBoundary(Square(2, 2, 4), 16, true);
  // The flag is cleared after the boundaries are set up, so that finding it set again can only be
  // the work of EraseAll.
  document->SetModifiedFlag(FALSE);
  const std::size_t undoRecords = Undo().GetRecordCount();
  ASSERT_EQ(S_OK, MethodByName(Face(*hatch), u"EraseAll"));
  EXPECT_EQ(hatch->GetBoundaryCount(), 0u);
  EXPECT_TRUE(hatch->GetCombineList().empty());
  EXPECT_TRUE(document->IsModified());
  // Erasing the boundaries marks the drawing modified but adds no undo record, unlike the polyline
  // edits that are recorded one by one.
  EXPECT_EQ(Undo().GetRecordCount(), undoRecords);
  EXPECT_EQ(hatch->GetArea(), 0.0);
}

TEST_F(PolyHatchAutomation, ExplodeGivesClosedBoundariesAndErasesUnlessKept) {
  for (const LONG keep : {1L, 0L}) {
    SCOPED_TRACE(keep);
    auto* hatch = AddToModel(new CKxPolyHatch);
    hatch->SetLayerNameText(u"0");
    // The boundaries go in open, so the closed polylines found below must have been closed by the
    // explosion.
    hatch->AppendBoundary(Square(0, 0, 10), 0, false);
    hatch->AppendBoundary(Square(2, 2, 4), 16, false);
    hatch->PenColor().SetColorIndex(6);
    const KxObjectRef<CKxObList> parts = KxMakeObject<CKxObList>();
    hatch->Explode(*parts, keep, 0);
    std::vector<CKxPolyLine*> made;
    for (CKxPolyLine& part : KxLiveMembers<CKxPolyLine>(*parts)) made.push_back(&part);
    ASSERT_EQ(made.size(), 2u);
    for (std::size_t i = 0; i < made.size(); ++i) {
      EXPECT_NE(made[i], hatch->GetBoundary(i));
      EXPECT_TRUE(made[i]->IsClosed());
      EXPECT_EQ(made[i]->Fill().GetFillMode(), 0);
      EXPECT_EQ(made[i]->PenColor().ColorIndex(), 6);
      ASSERT_EQ(made[i]->GetNumVerticies(), 4u);
      // In the second round the hatch is already erased at this point, yet its boundaries must
      // still be readable for the comparison.
      EXPECT_EQ(made[i]->GetVertices()[2].GetPoint(), hatch->GetBoundary(i)->GetVertices()[2].GetPoint());
    }
    EXPECT_EQ(hatch->IsDeleted() != FALSE, keep == 0);
  }
}

TEST_F(PolyHatchAutomation, TransformedCopiesAreAHatchOrItsBoundaries) {
  auto* hatch = AddToModel(new CKxPolyHatch);
  hatch->AppendBoundary(Square(0, 0, 2), 0, true);
  hatch->AppendBoundary(Square(0.5, 0.5, 1), 16, true);
  KxMatrix stretch;
  KxMatrix::Scaling(3.0, 1.0, 1.0, stretch);
  // The matrix is the same stretch in both rounds; it is the flag passed in, not a look at the
  // matrix, that decides between one whole hatch and separate polylines.
  for (const BOOL uniform : {TRUE, FALSE}) {
    SCOPED_TRACE(uniform);
    const KxObjectRef<CKxObList> copies = KxMakeObject<CKxObList>();
    EXPECT_TRUE(hatch->CopyTransformed(uniform, stretch, copies.get(), nullptr));
    std::vector<CKxFigure*> made;
    for (CKxFigure& copy : KxLiveMembers<CKxFigure>(*copies)) made.push_back(&copy);
    if (uniform) {
      ASSERT_EQ(made.size(), 1u);
      auto* copy = dynamic_cast<CKxPolyHatch*>(made[0]);
      ASSERT_NE(copy, nullptr);
      // The stretch triples x only, so the area of 4 - 1 = 3 becomes 9.
      EXPECT_NEAR(copy->GetArea(), 3.0 * (4.0 - 1.0), 1e-9);
    } else {
      // A hatch cannot follow a stretch whole: its boundaries do, as polylines.
      ASSERT_EQ(made.size(), 2u);
      auto* outline = dynamic_cast<CKxPolyLine*>(made[0]);
      ASSERT_NE(outline, nullptr);
      ExpectPoint(outline->GetVertices()[2].GetPoint(), {6, 2, 0});
    }
  }
  // The hatch itself stays as it was.
  ExpectPoint(hatch->GetBoundary(0)->GetVertices()[2].GetPoint(), {2, 2, 0});
  EXPECT_FALSE(hatch->IsDeleted());
}

}  // namespace
