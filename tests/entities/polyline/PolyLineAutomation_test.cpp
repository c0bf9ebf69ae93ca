// kxPolyline as clients see it: members by name and dispatch id, the
// members past the type library through the interface's table, and what
// each records in the drawing.

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/variant/ClientArray.h"
#include "core/variant/PointVariants.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::ClientPoint;
using quarn::test::ExpectPoint;
using quarn::test::GetByName;
using quarn::test::IdOf;
using quarn::test::MethodByName;
using quarn::test::PointOf;
using quarn::test::PutByName;

// Both orders start at (0, 0) and visit the same corners, so only the direction of travel differs
// between them.
std::vector<PlineVertex> Square(bool clockwise) {
  if (clockwise) {
    return {PlineVertex(0, 0, 0, 0), PlineVertex(0, 10, 0, 0), PlineVertex(10, 10, 0, 0), PlineVertex(10, 0, 0, 0)};
  }
  return {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0), PlineVertex(0, 10, 0, 0)};
}

CVariant ClientPoints(const std::vector<KxPoint3d>& points) {
  CVariant list;
  PointsToVariant(points.data(), points.size(), *list.ptr());
  return list;
}

// min x, min y, max x, max y of the client's bounding box.
std::vector<double> BoxOf(IDispatch& face) {
  // The client's array holds six numbers with the limits in x and y first; the last two are not
  // read here. If the array cannot be opened, the result stays at zeros and the expectation
  // reports the failure.
  CVariant box = GetByName(face, u"GetBoundingBox");
  std::vector<double> values(4);
  const std::optional<KxClientArray> array = KxClientArray::Open(box.get());
  EXPECT_TRUE(array && array->Size() == 6);
  for (std::size_t i = 0; array && i < 4; ++i) array->NumberAt(i, values[i]);
  return values;
}

class PolyLineAutomation : public quarn::test::EntityDrawing {
 protected:
  PolyLineAutomation() { EXPECT_TRUE(KxLoadTypeInfos(9)); }
  ~PolyLineAutomation() override { KxReleaseTypeInfos(); }

  // Vertices are taken by value and moved into the new polyline. It is open unless a test passes
  // another flag, so the last vertex has no segment back to the first.
  CKxPolyLine* Add(std::vector<PlineVertex> vertices, WORD flag = kKxPlineOpen) {
    return AddToModel(new CKxPolyLine(std::move(vertices), flag));
  }
  // The count gained from the query is dropped at once, so the result is borrowed: it must not be
  // released again or used after the figure is gone.
  static kxPolyline& Face(CKxFigure& figure) {
    kxPolyline* out = nullptr;
    EXPECT_EQ(S_OK, figure.ExternalQueryInterface(IID_kxPolyline, reinterpret_cast<void**>(&out)));
    out->Release();  // the list holds the entity
    return *out;
  }
};

TEST_F(PolyLineAutomation, EveryInterfaceIsTheSameObjectAndTheIdsAreTheLibrarys) {
  CKxPolyLine* polyline = Add({});
  kxPolyline& face = Face(*polyline);
  for (const IID* iid : {&IID_IUnknown, &IID_IDispatch, &IID_kxPrimary, &IID_kxFigure}) {
    IUnknown* asked = nullptr;
    ASSERT_EQ(S_OK, polyline->ExternalQueryInterface(*iid, reinterpret_cast<void**>(&asked)));
    asked->Release();
    // Only the addresses are compared. COM identity demands one fixed pointer for IUnknown; this
    // test asks the same of the dispatch and base interfaces, so a client may hold any of them for
    // the same object.
    EXPECT_EQ(static_cast<void*>(asked), static_cast<void*>(&face));
  }
  const std::pair<const char16_t*, DISPID> ids[] = {
      {u"VertexList", 0x17},    {u"GetNumVerticies", 0x18},
      {u"AppendVertex", 0x19},  {u"GetVertexAt", 0x1a},
      {u"SetVertexAt", 0x1b},   {u"SetBulge", 0x1c},
      {u"GetBulge", 0x1d},      {u"hatchScale", 0x20},
      {u"FilletRadius", 0x12c}, {u"InsertVertex", 0x12d},
      {u"RemoveVertex", 0x12e}, {u"SPlineFlag", 0x131},
      {u"hatchAngle", 0x3ea},   {u"Flag", 0xfc3},
      {u"CLOCKWISE", 0xfc0},    {u"Reverse", 0x13b1},
      {u"BulgeList", 0x13b0},   {u"FillMode", 0x13b5},
      {u"hatchBlock", 0x13b6},  {u"SolidFillTransparency", 0x13fa},
  };
  for (const auto& [name, id] : ids) EXPECT_EQ(IdOf(face, name), id) << CString(name).ToUtf8();
}

TEST_F(PolyLineAutomation, VertexListAndBulgeListTravelBothWays) {
  CKxPolyLine* polyline = Add({});
  kxPolyline& face = Face(*polyline);
  EXPECT_EQ(GetByName(face, u"VertexList").get().vt, VT_EMPTY);
  EXPECT_EQ(GetByName(face, u"BulgeList").get().vt, VT_EMPTY);

  ASSERT_EQ(S_OK, PutByName(face, u"VertexList", ClientPoints({{0, 0, 0}, {10, 0, 1}, {10, 10, 2}})));
  const double three[] = {0.5, 0, -1};
  CVariant numbers;
  DoublesToVariant(*numbers.ptr(), three, 3, VT_R8);
  ASSERT_EQ(S_OK, PutByName(face, u"BulgeList", numbers));
  EXPECT_EQ(GetByName(face, u"GetNumVerticies").get().iVal, 3);
  CVariant vertices = GetByName(face, u"VertexList");
  KxPoint3d read[3];
  ASSERT_TRUE(VariantToPoints(vertices.get(), 3, read));
  ExpectPoint(read[1], {10, 0, 1});
  ExpectPoint(read[2], {10, 10, 2});
  CVariant bulges = GetByName(face, u"BulgeList");
  // Three bulges have the same shape as one point, an array of three doubles, so the point reader
  // serves to unpack them.
  KxPoint3d threeBulges;
  ASSERT_TRUE(VariantToPoint(bulges.get(), threeBulges));
  ExpectPoint(threeBulges, {0.5, 0, -1});

  // New points keep the bulges at their indices; the extra one has none.
  ASSERT_EQ(S_OK, PutByName(face, u"VertexList", ClientPoints({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}})));
  ASSERT_EQ(polyline->GetNumVerticies(), 4u);
  EXPECT_EQ(polyline->GetVertices()[0].bulge, 0.5);
  EXPECT_EQ(polyline->GetVertices()[2].bulge, -1.0);
  EXPECT_EQ(polyline->GetVertices()[3].bulge, 0.0);
  // The three puts leave one record each, and the reads in between leave none.
  EXPECT_EQ(Undo().GetRecordCount(), 3u);
  EXPECT_TRUE(document->IsModified());
}

TEST_F(PolyLineAutomation, VerticesAndBulgesByIndex) {
  CKxPolyLine* polyline = Add({PlineVertex(0, 0, 0, 0.25), PlineVertex(10, 0, 0, 0)});
  kxPolyline& face = Face(*polyline);
  ExpectPoint(PointOf(GetByName(face, u"GetVertexAt", {CVariant(static_cast<SHORT>(1))}).get()), {10, 0, 0});
  for (const SHORT outside : {SHORT{-1}, SHORT{2}, SHORT{300}}) {
    EXPECT_EQ(GetByName(face, u"GetVertexAt", {CVariant(outside)}).get().vt, VT_EMPTY) << outside;
  }

  // The odd starting value shows whether the call wrote to its output: a failed call must leave it
  // as it was.
  double bulge = -7.0;
  EXPECT_EQ(S_OK, face.GetBulge(0, &bulge));
  EXPECT_EQ(bulge, 0.25);
  // Outside the list is an error, not vertex 0's bulge.
  for (const LONG outside : {-1L, 2L}) {
    bulge = -7.0;
    EXPECT_EQ(E_INVALIDARG, face.GetBulge(outside, &bulge)) << outside;
    EXPECT_EQ(bulge, -7.0);
  }

  ASSERT_EQ(S_OK, face.SetBulge(1, -0.5));
  ASSERT_EQ(S_OK, face.SetBulge(2, 9.0));  // no such vertex: nothing
  EXPECT_EQ(polyline->GetVertices()[1].bulge, -0.5);

  // Starting at -1 makes both answers visible as writes. Success is reported as 1, not as the
  // usual VARIANT_TRUE of -1, so a client that compares with -1 would miss it.
  VARIANT_BOOL done = -1;
  ASSERT_EQ(S_OK, face.SetVertexAt(0, ClientPoint(1, 2, 3).get(), &done));
  EXPECT_EQ(done, 1);
  ExpectPoint(polyline->GetVertices()[0].GetPoint(), {1, 2, 3});
  // Moving a vertex replaces its point only; the bulge of the segment that starts there stays.
  EXPECT_EQ(polyline->GetVertices()[0].bulge, 0.25);
  ASSERT_EQ(S_OK, face.SetVertexAt(2, ClientPoint(1, 2, 3).get(), &done));
  EXPECT_EQ(done, 0);

  // A refused append must leave no undo record, otherwise the user would get an undo step that
  // changes nothing.
  const std::size_t records = Undo().GetRecordCount();
  ASSERT_EQ(S_OK, face.AppendVertex(CVariant(u"not a point").get(), &done));
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Undo().GetRecordCount(), records);
  ASSERT_EQ(S_OK, face.AppendVertex(ClientPoint(20, 0, 0).get(), &done));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(polyline->GetNumVerticies(), 3u);
}

TEST_F(PolyLineAutomation, FlagsKeepWhatTheirFieldsHold) {
  CKxPolyLine* polyline = Add(Square(false));
  kxPolyline& face = Face(*polyline);
  // The flag is kept in 16 bits and read back with its sign. 0x10001 loses its upper half and
  // becomes 1, while 0x8001 is stored whole but reads as 32769 - 65536 = -32767.
  struct FlagCase {
    LONG put;
    WORD stored;
    LONG read;
  };
  const FlagCase flags[] = {{0x10001, 1, 1}, {0x8001, 0x8001, -32767}, {0x8000, 0x8000, -32768}, {0, 0, 0}};
  for (const FlagCase& c : flags) {
    ASSERT_EQ(S_OK, face.put_Flag(static_cast<KxConstPlineFlag>(c.put)));
    EXPECT_EQ(polyline->GetFlag(), c.stored) << c.put;
    KxConstPlineFlag read{};
    ASSERT_EQ(S_OK, face.get_Flag(&read));
    EXPECT_EQ(static_cast<LONG>(read), c.read) << c.put;
  }
  // Of the values tried, 3 and 4 are kept; 5 and 7 read back as 0, although the put itself
  // succeeds.
  const std::pair<LONG, LONG> splines[] = {{4, 4}, {3, 3}, {7, 0}, {5, 0}, {0, 0}};
  for (const auto& [put, read] : splines) {
    ASSERT_EQ(S_OK, PutByName(face, u"SPlineFlag", CVariant(put)));
    EXPECT_EQ(GetByName(face, u"SPlineFlag").get().lVal, read) << put;
  }
}

TEST_F(PolyLineAutomation, ClockwiseIsOneOrZero) {
  for (const bool clockwise : {false, true}) {
    kxPolyline& face = Face(*Add(Square(clockwise), kKxPlineClosed));
    VARIANT_BOOL answer = -1;
    ASSERT_EQ(S_OK, face.get_CLOCKWISE(&answer));
    EXPECT_EQ(answer, clockwise ? 1 : 0);
  }
}

TEST_F(PolyLineAutomation, InsertAndRemoveVertexRefreshTheExtents) {
  CKxPolyLine* polyline = Add({PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0)});
  kxPolyline& face = Face(*polyline);
  // Reading the box before the first edit matters: if an edit failed to refresh the extents, the
  // next reading would still show these numbers.
  EXPECT_EQ(BoxOf(face), (std::vector<double>{0, 0, 10, 0}));

  // The index names the vertex to insert after, so 0 puts the new point between the two existing
  // ones, at index 1.
  ASSERT_EQ(S_OK, face.InsertVertex(0, ClientPoint(5, 8, 0).get()));
  ASSERT_EQ(polyline->GetNumVerticies(), 3u);
  ExpectPoint(polyline->GetVertices()[1].GetPoint(), {5, 8, 0});
  EXPECT_EQ(BoxOf(face), (std::vector<double>{0, 0, 10, 8}));
  EXPECT_EQ(Undo().GetRecordCount(), 1u);
  EXPECT_TRUE(document->IsModified());

  // After the last vertex appends; the count itself names no vertex.
  ASSERT_EQ(S_OK, face.InsertVertex(2, ClientPoint(10, -4, 0).get()));
  ASSERT_EQ(S_OK, face.InsertVertex(4, ClientPoint(99, 99, 0).get()));
  ASSERT_EQ(S_OK, face.InsertVertex(-1, ClientPoint(99, 99, 0).get()));
  ASSERT_EQ(S_OK, face.InsertVertex(0, CVariant(u"no point").get()));
  ASSERT_EQ(polyline->GetNumVerticies(), 4u);
  ExpectPoint(polyline->GetVertices()[3].GetPoint(), {10, -4, 0});
  EXPECT_EQ(BoxOf(face), (std::vector<double>{0, -4, 10, 8}));

  // This takes out (5, 8), the only point above y = 0, so the top of the box must shrink from 8 to
  // 0. A box that only ever grew would fail here.
  ASSERT_EQ(S_OK, face.RemoveVertex(1));
  ASSERT_EQ(S_OK, face.RemoveVertex(3));  // beyond the list: nothing
  ASSERT_EQ(S_OK, face.RemoveVertex(-1));
  ASSERT_EQ(polyline->GetNumVerticies(), 3u);
  EXPECT_EQ(BoxOf(face), (std::vector<double>{0, -4, 10, 0}));
  // Two insertions and one removal took effect; the calls with a bad index or without a point
  // succeed but record nothing.
  EXPECT_EQ(Undo().GetRecordCount(), 3u);
}

TEST_F(PolyLineAutomation, ReverseRecordsUndoAndKeepsEverySegmentsShape) {
  CKxPolyLine* polyline =
      Add({PlineVertex(0, 0, 0, 0.5), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0.25)}, kKxPlineClosed);
  ASSERT_EQ(S_OK, MethodByName(Face(*polyline), u"Reverse"));
  EXPECT_EQ(Undo().GetRecordCount(), 1u);
  EXPECT_TRUE(document->IsModified());
  const std::span<const PlineVertex> v = polyline->GetVertices();
  ExpectPoint(v[0].GetPoint(), {10, 10, 0});
  // A bulge belongs to the segment that leaves its vertex, so reversing moves it to the segment's
  // other end and flips its sign. The arc from (0, 0) to (10, 0) with 0.5 now leaves (10, 0) with
  // -0.5, and the closing segment's 0.25 ends up on the last vertex as -0.25.
  EXPECT_EQ(v[0].bulge, 0.0);
  EXPECT_EQ(v[1].bulge, -0.5);
  EXPECT_EQ(v[2].bulge, -0.25);
}

TEST_F(PolyLineAutomation, TheMembersPastTheLibraryAnswerThroughTheTable) {
  // (0, 0) to (10, 0) as the half circle below, then up to (10, 10).
  CKxPolyLine* polyline = Add({PlineVertex(0, 0, 0, 1), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)});
  kxPolyline& face = Face(*polyline);
  EXPECT_EQ(S_OK, face.ReservedEntry());

  CVariant nearest;
  ASSERT_EQ(S_OK, face.GetNearestPoint(ClientPoint(5, -9, 0).get(), nearest.out()));
  // The half circle has its centre at (5, 0) and radius 5, so the point straight below the centre
  // is met at (5, -5), on the arc and not on its chord.
  ExpectPoint(PointOf(nearest.get()), {5, -5, 0}, 1e-9);
  // The same variant is passed again on purpose: a value that is no point must clear the earlier
  // answer.
  ASSERT_EQ(S_OK, face.GetNearestPoint(CVariant(2.0).get(), nearest.out()));
  EXPECT_EQ(nearest.get().vt, VT_EMPTY);

  LONG index = 7;
  // The point lies 0.01 to the right of the upright segment at x = 10, within the tolerance of
  // 0.1, and that segment starts at vertex 1. At 10.5 the distance is 0.5 and nothing is hit.
  ASSERT_EQ(S_OK, face.GetSegmentAtPoint(ClientPoint(10.01, 5, 0).get(), 0.1, &index));
  EXPECT_EQ(index, 1);
  ASSERT_EQ(S_OK, face.GetSegmentAtPoint(ClientPoint(10.5, 5, 0).get(), 0.1, &index));
  EXPECT_EQ(index, -1);  // strict
  index = 7;
  ASSERT_EQ(S_OK, face.GetSegmentAtPoint(CVariant(u"x").get(), 0.1, &index));
  EXPECT_EQ(index, -1);

  SHORT united = 5;
  ASSERT_EQ(S_OK, face.Union(nullptr, &united));
  EXPECT_EQ(united, 0);

  ASSERT_EQ(S_OK, face.FilletRadius(3.0));
  // The fillet call reports success but leaves the corners alone: a rounded corner would have
  // added a vertex.
  EXPECT_EQ(polyline->GetNumVerticies(), 3u);
}

}  // namespace
