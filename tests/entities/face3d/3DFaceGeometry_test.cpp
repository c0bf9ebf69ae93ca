// The 3D face's measures, box, transformation, outline, explosion, snaps
// and its kx3DFace members.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/color/EntityColor.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "entities/face3d/3DFace.h"
#include "entities/polyline/PolyLine.h"
#include "platform/com/SafeArray.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::ClientPoint;
using quarn::test::ExpectPoint;

// The unit square, counter-clockwise from the origin.
const CKx3DFace::Corners kSquare{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}};

TEST(Face3DGeometry, ANewFaceIsOnePointWithEveryEdgeShown) {
  const auto face = KxMakeObject<CKx3DFace>();
  EXPECT_EQ(face->GetLength(), 0.0);
  EXPECT_EQ(face->GetArea(), 0.0);
  EXPECT_EQ(face->GetEdgeFlags(), 0);
  C_extents box;
  // Four corners in one place still count as something to measure: the call succeeds and gives a
  // box of no size.
  EXPECT_EQ(face->GetExtents(box, TRUE), 1);
  EXPECT_EQ(box.minX, 0.0);
  EXPECT_EQ(box.maxX, 0.0);
  EXPECT_EQ(face->GetPolyFace(8), nullptr);  // a face has no outline samples
}

TEST(Face3DGeometry, LengthAndSignedArea) {
  const auto square = KxMakeObject<CKx3DFace>(kSquare);
  EXPECT_DOUBLE_EQ(square->GetLength(), 4.0);
  // The sign tells the direction of the corners: negative for counter-clockwise, positive for
  // clockwise.
  EXPECT_DOUBLE_EQ(square->GetArea(), -1.0);  // counter-clockwise
  // Taking the corners in the order 0, 3, 2, 1 walks the same square the other way round.
  const auto clockwise = KxMakeObject<CKx3DFace>(CKx3DFace::Corners{{kSquare[0], kSquare[3], kSquare[2], kSquare[1]}});
  EXPECT_DOUBLE_EQ(clockwise->GetArea(), 1.0);
  // A triangle repeats its third corner.
  const auto triangle = KxMakeObject<CKx3DFace>(CKx3DFace::Corners{{kSquare[0], kSquare[1], kSquare[2], kSquare[2]}});
  // The edge between the two equal corners has no length, so the sum is 1 + 1 + √2, and the area
  // is half the square's.
  EXPECT_DOUBLE_EQ(triangle->GetLength(), 2.0 + std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(std::fabs(triangle->GetArea()), 0.5);
}

TEST(Face3DGeometry, BoxGrowsByHalfThePenWidthNotByThickness) {
  const auto face = KxMakeObject<CKx3DFace>(kSquare);
  face->SetPenWidthValue(0.5);
  face->SetThicknessValue(10.0);
  C_extents box;
  ASSERT_EQ(face->GetExtents(box, TRUE), 1);
  // Half of 0.5 is added on each side, in z as well: 0 - 0.25, 1 + 0.25 and 0 + 0.25. Had the
  // thickness of 10 counted, maxZ would be far above 0.25.
  EXPECT_EQ(box.minX, -0.25);
  EXPECT_EQ(box.maxY, 1.25);
  EXPECT_EQ(box.maxZ, 0.25);
}

TEST(Face3DGeometry, PenWidthFollowsOnlyAUniformScale) {
  const struct {
    double sx, sy, width, thickness;
  } cases[] = {{2, 2, 1.0, 2.0}, {2, 3, 0.5, 2.0}};  // z scales by sx in both
  // Scaling by 2 in x and y doubles the width from 0.5 to 1.0; with 2 and 3 there is no single
  // factor, and it stays 0.5. The thickness goes from 1 to 2 in both cases.
  for (const auto& c : cases) {
    const auto face = KxMakeObject<CKx3DFace>(kSquare);
    face->SetPenWidthValue(0.5);
    face->SetThicknessValue(1.0);
    KxMatrix scale;
    KxMatrix::Scaling(c.sx, c.sy, c.sx, scale);
    face->Transformby(scale, 0);
    EXPECT_DOUBLE_EQ(face->GetPenWidth(), c.width) << c.sx << " " << c.sy;
    EXPECT_DOUBLE_EQ(face->GetThickness(), c.thickness) << c.sx << " " << c.sy;
    ExpectPoint(face->GetCorners()[2], {c.sx, c.sy, 0});
  }
}

TEST(Face3DGeometry, TheOutlineReturnsToTheFirstCornerWithEveryEdgeShown) {
  // The flags 15 are 1 + 2 + 4 + 8, so all four edges are hidden, yet the outline below has the
  // full run of vertices.
  const auto face = KxMakeObject<CKx3DFace>(kSquare, WORD{15});
  face->PenColor().SetColorIndex(3);
  const KxObjectRef<CKxFigure> made(face->ToPolyline());
  auto* outline = dynamic_cast<CKxPolyLine*>(made.get());
  ASSERT_NE(outline, nullptr);
  ASSERT_EQ(outline->GetNumVerticies(), 5u);
  // The polyline is not marked closed; its fifth vertex repeats the first corner to close the
  // shape, which is why the loop below wraps with i % 4.
  EXPECT_EQ(outline->GetFlag(), kKxPlineOpen);
  for (int i = 0; i < 5; ++i) ExpectPoint(outline->GetVertices()[i].GetPoint(), kSquare[i % 4]);
  EXPECT_EQ(outline->PenColor().ColorIndex(), 3);
}

TEST(Face3DGeometry, ACloneCarriesCornersFlagsAndProperties) {
  // The flags 5 are 1 + 4, which hide edges 0 and 2.
  const auto face = KxMakeObject<CKx3DFace>(kSquare, WORD{5});
  face->SetLayerNameText(u"WALLS");
  const KxObjectRef<CKxFigure> made(face->Clone());
  auto* clone = dynamic_cast<CKx3DFace*>(made.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetEdgeFlags(), 5);
  for (int i = 0; i < 4; ++i) ExpectPoint(clone->GetCorners()[i], kSquare[i]);
  EXPECT_EQ(clone->GetLayerName(), CString(u"WALLS"));
}

TEST(Face3DGeometry, NoCrossingsWithAFigureOfAnotherPlane) {
  const auto face = KxMakeObject<CKx3DFace>(kSquare);
  const auto other = KxMakeObject<CKx3DFace>(kSquare);
  // The corners coincide with those of the first face; the reversed extrusion is what puts the two
  // in different planes.
  other->SetExtrusionValue({0, 0, -1});
  std::vector<CKxDoublePoint> points;
  EXPECT_FALSE(face->IntersectWith(*other, 0, points, 0, false, 0));
  EXPECT_TRUE(points.empty());
}

// --- snaps ------------------------------------------------------------------------------

struct Snap {
  // Taken from the node's flag. It is the tag the face gives the point, which need not equal the
  // mode asked for, as when several modes are combined.
  int kind;
  KxPoint3d point;
};

// Runs one snap query and copies the list into a vector. On each call it also checks that the
// returned result agrees with whether points were found, so the tests need not repeat that.
std::vector<Snap> Snaps(CKx3DFace& face, int mode, int edge, const KxPoint3d& pick, const KxPoint3d& reference = {}) {
  PointList list;
  const bool found = face.GetOsnapPoints(KxMatrix{}, mode, pick, reference, edge, list);
  std::vector<Snap> snaps;
  for (const PointNode& node : list) snaps.push_back({node.flag, node.Point()});
  EXPECT_EQ(found, !snaps.empty());
  return snaps;
}

// Edge i runs from corner i to corner (i + 1) % 4, so edge 2 goes from (1, 1) to (0, 1) and has
// its middle at (0.5, 1). The nearest point is the pick dropped onto the edge and held to its
// ends: x = 3 on edge 0 becomes 1.
TEST(Face3DSnaps, EachModeOnThePickedEdge) {
  const auto face = KxMakeObject<CKx3DFace>(kSquare);
  const struct {
    const char* name;
    int mode;
    int edge;
    KxPoint3d pick;
    std::vector<Snap> expected;
  } cases[] = {
      {"ends of edge 1", KxOsnapEnd, 1, {}, {{KxOsnapEnd, {1, 0, 0}}, {KxOsnapEnd, {1, 1, 0}}}},
      {"edge 3 closes on corner 0", KxOsnapEnd, 3, {}, {{KxOsnapEnd, {0, 1, 0}}, {KxOsnapEnd, {0, 0, 0}}}},
      {"middle", KxOsnapMidle, 2, {}, {{KxOsnapMidle, {0.5, 1, 0}}}},
      {"nearest inside", KxOsnapNearest, 0, {0.25, 0.5, 0}, {{KxOsnapNearest, {0.25, 0, 0}}}},
      {"nearest beyond the end is the end", KxOsnapNearest, 0, {3, 0.5, 0}, {{KxOsnapNearest, {1, 0, 0}}}},
      {"nearest and intersection tag 64",
       KxOsnapNearest | KxOsnapIntersection,
       0,
       {0.5, 0.5, 0},
       {{KxOsnapIntersection, {0.5, 0, 0}}}},
      {"a negative edge counts as 0", KxOsnapEnd, -3, {}, {{KxOsnapEnd, {0, 0, 0}}, {KxOsnapEnd, {1, 0, 0}}}},
      // The mesh hands its colour slot on as edge 4: it stays on the last edge.
      {"an edge past 3 stays on edge 3", KxOsnapEnd, 4, {}, {{KxOsnapEnd, {0, 1, 0}}, {KxOsnapEnd, {0, 0, 0}}}},
      {"centre finds nothing", KxOsnapCenter, 0, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto snaps = Snaps(*face, c.mode, c.edge, c.pick);
    // The sizes must agree before the loop, since it indexes the expected list by the number of
    // snaps found.
    ASSERT_EQ(snaps.size(), c.expected.size());
    for (std::size_t i = 0; i < snaps.size(); ++i) {
      EXPECT_EQ(snaps[i].kind, c.expected[i].kind);
      ExpectPoint(snaps[i].point, c.expected[i].point);
    }
  }
}

TEST(Face3DSnaps, PerpendicularFootFromTheReference) {
  const auto face = KxMakeObject<CKx3DFace>(kSquare);
  // The pick is left at the origin, so x = 0.75 can only come from the reference point, dropped
  // straight down onto edge 0.
  const auto snaps = Snaps(*face, KxOsnapPerpendicular, 0, {}, {0.75, 4, 0});
  ASSERT_EQ(snaps.size(), 1u);
  EXPECT_EQ(snaps[0].kind, KxOsnapPerpendicular);
  ExpectPoint(snaps[0].point, {0.75, 0, 0});
}

// --- in a drawing -----------------------------------------------------------------------

class Face3DDrawing : public quarn::test::EntityDrawing {};

TEST_F(Face3DDrawing, ExplodeGivesTheOutlineAndErasesUnlessKept) {
  for (const LONG keep : {1, 0}) {
    CKx3DFace* face = AddToModel(new CKx3DFace(kSquare));
    // Counted anew in each pass, after the face has joined the model, because the first pass
    // leaves its face and its outline behind.
    const INT_PTR before = document->GetModelEntities().GetCount();
    const auto out = KxMakeObject<CKxObList>();
    face->Explode(*out, keep, 1);
    ASSERT_EQ(out->GetCount(), 1);
    EXPECT_EQ(KxAllMembers<CKxPolyLine>(*out).begin()->GetNumVerticies(), 5u);
    // The outline always adds one. Keeping the face gives before + 1; erasing it takes one off
    // again, back to before.
    EXPECT_EQ(document->GetModelEntities().GetCount(), before + 1 - (keep ? 0 : 1));
    EXPECT_EQ(face->IsDeleted() != FALSE, keep == 0);
  }
  // A face outside a document has nowhere to put its outline: nothing comes out, and it is not
  // erased although keep is 0.
  const auto free = KxMakeObject<CKx3DFace>(kSquare);
  const auto out = KxMakeObject<CKxObList>();
  free->Explode(*out, 0, 1);
  EXPECT_EQ(out->GetCount(), 0);
  EXPECT_FALSE(free->IsDeleted());
}

TEST_F(Face3DDrawing, InvisibleEdgesAndVisibility) {
  CKx3DFace* face = AddToModel(new CKx3DFace(kSquare));
  face->SetInvisibleEdge(2, true);
  // Edge 2 is bit 1 << 2, so the flags read 4.
  EXPECT_EQ(face->get_Visibility(), 4);
  EXPECT_TRUE(document->IsModified());
  // Hiding an edge marks the document as modified but writes no undo record, unlike setting the
  // vertex list.
  EXPECT_EQ(Undo().GetRecordCount(), 0u);

  // Cleared so that the next check shows the mark set by the call for edge 4 itself, which changes
  // no flag.
  document->SetModifiedFlag(FALSE);
  face->SetInvisibleEdge(4, true);  // no such edge
  EXPECT_EQ(face->get_Visibility(), 4);
  EXPECT_TRUE(document->IsModified());
  face->SetInvisibleEdge(2, false);
  EXPECT_EQ(face->get_Visibility(), 0);

  // The flags hold 16 bits and are read back signed: 65535 returns as -1, and 0x1000F loses its
  // upper part and returns as 15. The value 16 is kept although it belongs to none of the four
  // edges.
  const struct { LONG put, get; } values[] = {{16, 16}, {65535, -1}, {0x1000F, 15}};
  for (const auto& v : values) {
    face->put_Visibility(v.put);
    EXPECT_EQ(face->get_Visibility(), v.get) << v.put;
  }
  // The last value put was 15, whose bit 8 stands for edge 3.
  EXPECT_TRUE(face->IsEdgeHidden(3));
}

TEST_F(Face3DDrawing, VertexListTakesExactlyFourPoints) {
  CKx3DFace* face = AddToModel(new CKx3DFace(kSquare));
  CVariant list;
  face->get_VertexList(*list.ptr());
  // The points come as one array of doubles with two dimensions, not as a list of separate point
  // objects.
  ASSERT_EQ(list.get().vt, VT_ARRAY | VT_R8);
  EXPECT_EQ(SafeArrayGetDim(list.get().parray), 2u);

  // Three points: nothing changes, yet the record and the mark are there.
  const KxPoint3d three[] = {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}};
  CVariant short3;
  PointsToVariant(three, 3, *short3.ptr());
  face->SetVertexList(short3.get());
  for (int i = 0; i < 4; ++i) ExpectPoint(face->GetCorners()[i], kSquare[i]);
  EXPECT_TRUE(document->IsModified());
  // The record is written before the points are judged, so even a refused list leaves one behind.
  EXPECT_EQ(Undo().GetRecordCount(), 1u);

  // Its own list, doubled, comes back in.
  const KxPoint3d four[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 1}};
  CVariant doubled;
  PointsToVariant(four, 4, *doubled.ptr());
  // The fourth point is lifted to z = 1, so the corners need not lie in one plane.
  face->SetVertexList(doubled.get());
  for (int i = 0; i < 4; ++i) ExpectPoint(face->GetCorners()[i], four[i]);
}

TEST_F(Face3DDrawing, TheEntityListMakesFacesFromFourPoints) {
  const KxPoint3d four[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 1}};
  CVariant points;
  PointsToVariant(four, 4, *points.ptr());
  // The caller receives a reference of its own to the new object, given back by the Release at the
  // end.
  IDispatch* made = document->GetModelEntities().Add3DFace(points.get());
  ASSERT_NE(made, nullptr);
  CKx3DFace* face = nullptr;
  // The loop leaves the pointer on the last live face of the list.
  for (CKx3DFace& each : KxLiveMembers<CKx3DFace>(document->GetModelEntities())) face = &each;
  ASSERT_NE(face, nullptr);
  ExpectPoint(face->GetCorners()[3], {0, 2, 1});
  EXPECT_EQ(face->GetType(), CString(u"KX3DFACE"));
  made->Release();
}

TEST_F(Face3DDrawing, MembersByName) {
  // The type information is loaded before the lookups by name and released as the last step, so
  // that the test leaves none loaded behind it.
  EXPECT_TRUE(KxLoadTypeInfos(9));
  CKx3DFace* face = AddToModel(new CKx3DFace(kSquare));
  IDispatch* object = nullptr;
  ASSERT_EQ(S_OK, face->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&object)));
  // The reference is given back at once. The pointer stays usable because the face lives on in the
  // model.
  object->Release();
  // The ids are pinned as numbers because a client may keep an id instead of asking by name again.
  EXPECT_EQ(quarn::test::IdOf(*object, u"SetInvisibleEdge"), 0x14);
  EXPECT_EQ(quarn::test::IdOf(*object, u"VertexList"), 0x15);
  EXPECT_EQ(quarn::test::IdOf(*object, u"Visibility"), 0x16);
  // 8 is 1 << 3, the flag of edge 3.
  ASSERT_EQ(S_OK, quarn::test::PutByName(*object, u"Visibility", CVariant(static_cast<LONG>(8))));
  EXPECT_TRUE(face->IsEdgeHidden(3));
  CVariant area;
  ASSERT_EQ(S_OK, quarn::test::InvokeByName(*object, u"Area", DISPATCH_PROPERTYGET, {}, area.out()));
  // The Area property is positive for this counter-clockwise square, where GetArea gives -1.
  EXPECT_DOUBLE_EQ(area.get().dblVal, 1.0);
  for (const IID* iid : {&IID_kxObject, &IID_kxPrimary, &IID_kxFigure, &IID_kx3DFace}) {
    IUnknown* asked = nullptr;
    ASSERT_EQ(S_OK, face->ExternalQueryInterface(*iid, reinterpret_cast<void**>(&asked)));
    // Each of the four interfaces is answered with the very pointer that IDispatch gave.
    EXPECT_EQ(static_cast<void*>(asked), static_cast<void*>(object));
    asked->Release();
  }
  KxReleaseTypeInfos();
}

}  // namespace
