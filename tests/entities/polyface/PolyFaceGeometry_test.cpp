// The mesh's measures, Compact, face checks, single faces, snaps, explosion
// and its kxPolyface members.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/color/EntityColor.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "core/variant/OleArrays.h"
#include "entities/face3d/3DFace.h"
#include "entities/polyface/PolyFace.h"
#include "platform/com/SafeArray.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::ExpectPoint;
using testing::ElementsAre;
using testing::ElementsAreArray;

using Points = std::vector<KxPoint3d>;

// The unit square and its neighbour to the right: six vertices.
Points TwoSquares() { return {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}}; }

// The face list runs in groups of five: four vertex numbers counted from 1, then a colour. A minus
// sign hides the edge starting at that corner, and a triangle repeats a corner, as in 1, 2, 3, 3.
// Nothing is checked here, which lets the tests build meshes with bad numbers.
KxObjectRef<CKxPolyFace> Mesh(const Points& vertices, const std::vector<LONG>& faces) {
  return KxMakeObject<CKxPolyFace>(vertices, faces);
}

// The two lists differ when empty: the vertices come back as VT_EMPTY, the faces as a real array
// of longs with no elements. A caller has to be ready for both.
TEST(PolyFaceGeometry, ANewMeshHasNothing) {
  const auto mesh = KxMakeObject<CKxPolyFace>();
  C_extents box;
  EXPECT_EQ(mesh->GetExtents(box, TRUE), 0);
  EXPECT_EQ(mesh->GetLength(), 0.0);
  EXPECT_EQ(mesh->GetArea(), 0.0);
  CVariant vertices;
  mesh->get_VertexList(*vertices.ptr());
  EXPECT_EQ(vertices.get().vt, VT_EMPTY);
  CVariant faces;
  mesh->get_FaceList(*faces.ptr());
  ASSERT_EQ(faces.get().vt, VT_ARRAY | VT_I4);
  EXPECT_EQ(COleIntArray(faces.get()).GetSize(), 0);
  EXPECT_EQ(mesh->GetPolyFace(8), nullptr);
  EXPECT_EQ(mesh->ToPolyline(), nullptr);
}

// Length adds up the four edges of each valid face, so an edge shared by two faces counts twice:
// two unit squares give 4 + 4 = 8, not 7. The triangle 1, 2, 3, 3 has a last side of no length and
// gives 1 + 1 + 0 + sqrt(2). Signs do not matter to either measure, and an invalid face adds
// nothing without spoiling its neighbours.
TEST(PolyFaceGeometry, AreaAndLengthOfValidFaces) {
  const double diagonal = std::sqrt(2.0);
  const struct {
    const char* name;
    std::vector<LONG> faces;
    double area;
    double length;
  } cases[] = {
      {"one square", {1, 2, 3, 4, 1}, 1.0, 4.0},
      {"a triangle", {1, 2, 3, 3, 1}, 0.5, 2.0 + diagonal},
      {"two squares", {1, 2, 3, 4, 1, 2, 5, 6, 3, 256}, 2.0, 8.0},
      {"hidden edges count", {1, -2, 3, -4, 1}, 1.0, 4.0},
      {"corner 0 of 0 is no face", {0, 2, 3, 4, 1, 1, 2, 3, 4, 1}, 1.0, 4.0},
      // A 0 after corner 0 names no vertex either: never vertex -1.
      {"a 0 in corners 1-3 is no face", {1, 0, 3, 4, 1, 1, 2, 3, 0, 1}, 0.0, 0.0},
      {"a corner past the vertices is no face", {1, 2, 3, 7, 1, 1, -9, 3, 4, 1}, 0.0, 0.0},
      {"a partial face is no face", {1, 2, 3, 4}, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mesh = Mesh(TwoSquares(), c.faces);
    EXPECT_NEAR(mesh->GetArea(), c.area, 1e-12);
    EXPECT_NEAR(mesh->GetLength(), c.length, 1e-12);
  }
}

// A square with sides of 0.01 would have an area of 0.0001; so small a face is left out and the
// sum is exactly 0.
TEST(PolyFaceGeometry, ATinyFaceAddsNoArea) {
  const auto mesh = Mesh({{0, 0, 0}, {0.01, 0, 0}, {0.01, 0.01, 0}, {0, 0.01, 0}}, {1, 2, 3, 4, 1});
  EXPECT_EQ(mesh->GetArea(), 0.0);
  // A tilted square is measured in its own plane.
  const auto tilted = Mesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}}, {1, 2, 3, 4, 1});
  // The sides are 1 and sqrt(2) long. Measured in the xy plane instead, the area would come out as
  // 1.
  EXPECT_NEAR(tilted->GetArea(), std::sqrt(2.0), 1e-12);
}

// The face names vertices 1 and 2, yet the box must also reach the third at (5, -2, 3). Half the
// pen width is 0.5, so maxX = 5 + 0.5, minY = -2 - 0.5 and maxZ = 3 + 0.5.
TEST(PolyFaceGeometry, BoxHoldsEveryVertexGrownByHalfThePenWidth) {
  const auto mesh = Mesh({{0, 0, 0}, {1, 1, 0}, {5, -2, 3}}, {1, 2, 2, 2, 1});
  mesh->SetPenWidthValue(1.0);
  C_extents box;
  ASSERT_EQ(mesh->GetExtents(box, TRUE), 1);
  EXPECT_EQ(box.maxX, 5.5);
  EXPECT_EQ(box.minY, -2.5);
  EXPECT_EQ(box.maxZ, 3.5);
}

// The face uses four of the six vertices; the other two have to move as well, as (2, 0, 0)
// becoming (3, 2, 3) shows.
TEST(PolyFaceGeometry, TransformMovesEveryVertex) {
  const auto mesh = Mesh(TwoSquares(), {1, 2, 3, 4, 1});
  KxMatrix move;
  KxMatrix::Translation(1, 2, 3, move);
  mesh->Transformby(move, 0);
  // Whole numbers move exactly.
  EXPECT_THAT(mesh->GetVertices(), ElementsAre(KxPoint3d{1, 2, 3}, KxPoint3d{2, 2, 3}, KxPoint3d{2, 3, 3},
                                               KxPoint3d{1, 3, 3}, KxPoint3d{3, 2, 3}, KxPoint3d{3, 3, 3}));
}

// --- Compact --------------------------------------------------------------------------

TEST(PolyFaceCompact, MergesCloseVerticesAndDropsCollapsedFaces) {
  // Vertices are merged first and the faces renumbered to match. In the first case vertices 1 and
  // 2 lie 5e-8 apart and become one, so corner -2 turns into -1, 3 into 2 and 4 into 3, while the
  // colour 5 in the fifth slot is left alone. A face with fewer than three different corners, such
  // as 1, 1, 2, 2 or 1, 2, 2, 1, is dropped.
  const struct {
    const char* name;
    Points vertices;
    std::vector<LONG> faces;
    std::size_t vertexCount;
    std::vector<LONG> expected;
  } cases[] = {
      {"close vertices merge, signs stay",
       {{0, 0, 0}, {5e-8, 0, 0}, {1, 0, 0}, {1, 1, 0}},
       {-2, 3, 4, 4, 5},
       3,
       {-1, 2, 3, 3, 5}},
      {"collapsed faces go, a triangle stays",
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}},
       {1, 1, 2, 2, 7, 1, 2, 2, 1, 7, 1, 2, 3, 3, 7},
       3,
       {1, 2, 3, 3, 7}},
      {"unreferenced vertices survive",
       {{0, 0, 0}, {9, 9, 9}, {1, 0, 0}, {1, 1, 0}},
       {1, 3, 4, 4, 2},
       4,
       {1, 3, 4, 4, 2}},
      // A 0 stays 0 rather than becoming vertex -1; the face stays invalid.
      {"a 0 corner stays 0",
       {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}},
       {0, 2, 3, 3, 1, 2, 0, 3, 3, 1},
       2,
       {0, 1, 2, 2, 1, 1, 0, 2, 2, 1}},
      {"a partial tail is kept as it came",
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}},
       {1, 2, 3, 3, 7, 3, 1},
       3,
       {1, 2, 3, 3, 7, 3, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mesh = Mesh(c.vertices, c.faces);
    // A 0 corner or an incomplete tail does not make Compact fail; a corner past the last vertex
    // does, as the next test shows.
    EXPECT_TRUE(mesh->Compact());
    EXPECT_EQ(mesh->GetVertices().size(), c.vertexCount);
    EXPECT_THAT(mesh->GetFaces(), ElementsAreArray(c.expected));
  }
}

// The first two vertices coincide and the first face is valid, so there would be something to
// merge. Corner 9 of 4 vertices in the second face must stop the work before vertices or faces are
// altered, as a half-renumbered mesh would point at the wrong corners.
TEST(PolyFaceCompact, ACornerPastTheVerticesRefusesTheWholeMesh) {
  const Points vertices{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  const std::vector<LONG> faces{1, 2, 3, 4, 1, 1, 2, 3, 9, 1};
  const auto mesh = Mesh(vertices, faces);
  EXPECT_FALSE(mesh->Compact());
  EXPECT_THAT(mesh->GetVertices(), ElementsAreArray(vertices));
  EXPECT_THAT(mesh->GetFaces(), ElementsAreArray(faces));
}

// --- single faces and snaps ----------------------------------------------------------------

TEST(PolyFaceParts, AnIndexNamesAFaceByFives) {
  // Three faces take up the indices 0-4, 5-9 and 10-14. Index 7 gives 7 / 5 = 1, the second face,
  // whose corners are vertices 2, 5, 6 and 3.
  const auto mesh = Mesh(TwoSquares(), {1, 2, 3, 4, 1, -2, 5, 6, 3, 256, 0, 1, 2, 3, 1});
  mesh->SetLayerNameText(u"MESH");
  const KxObjectRef<CKxFigure> second(mesh->GetSubEntity(7));
  auto* face = dynamic_cast<CKx3DFace*>(second.get());
  ASSERT_NE(face, nullptr);
  ExpectPoint(face->GetCorners()[0], {1, 0, 0});
  ExpectPoint(face->GetCorners()[1], {2, 0, 0});
  EXPECT_EQ(face->GetEdgeFlags(), 0);  // signs are not carried over
  EXPECT_EQ(face->GetLayerName(), CString(u"MESH"));
  // 10 and 14 fall in the third face, which is invalid because of its 0 corner; -1, 15 and 100 lie
  // outside the list.
  for (const int index : {-1, 10, 14, 15, 100}) EXPECT_EQ(mesh->GetSubEntity(index), nullptr) << index;

  // Index 7: edge 2 of the second face, corner 2 to corner 3.
  PointList points;
  ASSERT_TRUE(mesh->GetOsnapPoints(KxMatrix{}, KxOsnapEnd, {}, {}, 7, points));
  ASSERT_EQ(points.Count(), 2u);
  ExpectPoint(points.begin()->Point(), {2, 1, 0});
  ExpectPoint(std::next(points.begin())->Point(), {1, 1, 0});
  // The colour slot (index mod 5 = 4) stays on the face's last edge.
  PointList last;
  ASSERT_TRUE(mesh->GetOsnapPoints(KxMatrix{}, KxOsnapEnd, {}, {}, 9, last));
  // Index 9 is slot 4 of the second face and is taken as slot 3: the edge from vertex 3 at (1, 1,
  // 0) back to the face's first corner.
  ExpectPoint(last.begin()->Point(), {1, 1, 0});
  PointList none;
  EXPECT_FALSE(mesh->GetOsnapPoints(KxMatrix{}, KxOsnapEnd, {}, {}, 12, none));
  EXPECT_FALSE(mesh->GetOsnapPoints(KxMatrix{}, KxOsnapEnd, {}, {}, -3, none));
}

// The fifth number of each complete group becomes 256, by block. The trailing 1, 2 form no
// complete face and must stay as they are.
TEST(PolyFaceParts, ResetFaceColorsTakesEveryWholeFaceToByBlock) {
  const auto mesh = Mesh(TwoSquares(), {1, 2, 3, 4, 1, 2, 5, 6, 3, 9, 1, 2});
  mesh->ResetFaceColors();
  EXPECT_THAT(mesh->GetFaces(), ElementsAre(1, 2, 3, 4, 256, 2, 5, 6, 3, 256, 1, 2));
}

// --- in a drawing -----------------------------------------------------------------------

class PolyFaceDrawing : public quarn::test::EntityDrawing {};

// The middle face has a 0 corner and yields nothing, so three groups give two faces. Colour 256
// resolves to the mesh's own 3, while an explicit 5 is kept. The mesh itself counts as deleted
// afterwards.
TEST_F(PolyFaceDrawing, ExplodeGivesAFacePerValidFace) {
  CKxPolyFace* mesh = AddToModel(Mesh(TwoSquares(), {1, -2, 3, 4, 256, 0, 5, 6, 3, 1, 2, 5, 6, 3, 5}).release());
  mesh->PenColor().SetColorIndex(3);
  const auto out = KxMakeObject<CKxObList>();
  mesh->Explode(*out, 0, 1);
  std::vector<CKx3DFace*> faces;
  for (CKx3DFace& face : KxAllMembers<CKx3DFace>(*out)) faces.push_back(&face);
  ASSERT_EQ(faces.size(), 2u);
  // The minus sign is on the second corner, so bit 1 is set: 1 << 1 = 2.
  EXPECT_EQ(faces[0]->GetEdgeFlags(), 2);
  EXPECT_EQ(faces[0]->PenColor().ColorIndex(), 3);  // by block: the mesh's own
  EXPECT_EQ(faces[1]->GetEdgeFlags(), 0);
  EXPECT_EQ(faces[1]->PenColor().ColorIndex(), 5);
  EXPECT_TRUE(mesh->IsDeleted());
}

// The new list is checked before anything is stored. Corner 7 of 6 vertices is refused, and the
// old faces, the modified flag and the undo stream stay untouched.
TEST_F(PolyFaceDrawing, AFaceListNamingMissingVerticesIsRefused) {
  CKxPolyFace* mesh = AddToModel(Mesh(TwoSquares(), {1, 2, 3, 4, 1}).release());
  COleIntArray values;
  for (const LONG v : {1, 2, 3, 7, 1}) values.Add(v);
  EXPECT_EQ(mesh->put_FaceList(values.GetVariant()), E_INVALIDARG);
  EXPECT_THAT(mesh->GetFaces(), ElementsAre(1, 2, 3, 4, 1));
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(Undo().GetRecordCount(), 0u);

  COleIntArray good;
  // -6 passes because its magnitude is within the six vertices; the sign merely hides an edge. The
  // final 4 is a colour, not a corner.
  for (const LONG v : {1, -6, 5, 2, 4}) good.Add(v);
  EXPECT_EQ(mesh->put_FaceList(good.GetVariant()), S_OK);
  EXPECT_THAT(mesh->GetFaces(), ElementsAre(1, -6, 5, 2, 4));
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(Undo().GetRecordCount(), 1u);

  // What is no array leaves an empty list.
  EXPECT_EQ(mesh->put_FaceList(CVariant(u"1 2 3").get()), S_OK);
  EXPECT_TRUE(mesh->GetFaces().empty());
}

TEST_F(PolyFaceDrawing, TheEntityListMakesMeshesAndRefusesBadFaces) {
  CVariant points;
  const KxPoint3d corners[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  PointsToVariant(corners, 3, *points.ptr());
  COleIntArray faces;
  for (const LONG v : {1, 2, 3, 3, 256}) faces.Add(v);
  IDispatch* made = document->GetModelEntities().AddPolyFace(points.get(), faces.GetVariant());
  ASSERT_NE(made, nullptr);
  // Gives back the reference AddPolyFace returned. The entity list has its own, so the loop below
  // still finds the mesh.
  made->Release();
  INT_PTR meshes = 0;
  for (CKxPolyFace& mesh : KxLiveMembers<CKxPolyFace>(document->GetModelEntities())) {
    EXPECT_DOUBLE_EQ(mesh.GetArea(), 0.5);
    ++meshes;
  }
  EXPECT_EQ(meshes, 1);

  // Corner 4 of three vertices: the call returns null and the list still counts one entity, so no
  // half-made mesh is left behind.
  COleIntArray bad;
  for (const LONG v : {1, 2, 3, 4, 256}) bad.Add(v);
  EXPECT_EQ(document->GetModelEntities().AddPolyFace(points.get(), bad.GetVariant()), nullptr);
  EXPECT_EQ(document->GetModelEntities().GetCount(), 1);
}

// Adding the mesh through AddToModel does not set the modified flag, as the refused face list
// above shows, so the flag seen here comes from EraseAll.
TEST_F(PolyFaceDrawing, EraseAllMarksTheDrawingModified) {
  AddToModel(Mesh(TwoSquares(), {1, 2, 3, 4, 1}).release());
  document->GetModelEntities().EraseAll();
  EXPECT_EQ(document->GetModelEntities().GetCountAll(), 0);
  EXPECT_TRUE(document->IsModified());
}

TEST_F(PolyFaceDrawing, MembersByName) {
  // The type information has to be loaded before names can be looked up, and the release at the
  // end of the test pairs with it.
  EXPECT_TRUE(KxLoadTypeInfos(9));
  CKxPolyFace* mesh = AddToModel(Mesh(TwoSquares(), {1, 2, 3, 4, 1}).release());
  IDispatch* object = nullptr;
  ASSERT_EQ(S_OK, mesh->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&object)));
  // The reference is returned at once, but the pointer stays usable because the model list keeps
  // the mesh alive for the rest of the test.
  object->Release();
  EXPECT_EQ(quarn::test::IdOf(*object, u"VertexList"), 0x14);
  EXPECT_EQ(quarn::test::IdOf(*object, u"FaceList"), 0x15);
  CVariant vertices;
  ASSERT_EQ(S_OK, quarn::test::InvokeByName(*object, u"VertexList", DISPATCH_PROPERTYGET, {}, vertices.out()));
  ASSERT_EQ(vertices.get().vt, VT_ARRAY | VT_R8);
  LONG rows = -1;
  SafeArrayGetUBound(vertices.get().parray, 1, &rows);
  // Asks for the upper bound of the first dimension. With six vertices counted from 0 it is 5, not
  // 6.
  EXPECT_EQ(rows, 5);
  CVariant area;
  ASSERT_EQ(S_OK, quarn::test::InvokeByName(*object, u"Area", DISPATCH_PROPERTYGET, {}, area.out()));
  EXPECT_DOUBLE_EQ(area.get().dblVal, 1.0);
  // Each of the four interfaces must be answered with the same address as IDispatch, so a client
  // may switch between them without getting a different object. Every successful query adds a
  // reference, which is released within the loop.
  for (const IID* iid : {&IID_kxObject, &IID_kxPrimary, &IID_kxFigure, &IID_kxPolyface}) {
    IUnknown* asked = nullptr;
    ASSERT_EQ(S_OK, mesh->ExternalQueryInterface(*iid, reinterpret_cast<void**>(&asked)));
    EXPECT_EQ(static_cast<void*>(asked), static_cast<void*>(object));
    asked->Release();
  }
  KxReleaseTypeInfos();
}

}  // namespace
