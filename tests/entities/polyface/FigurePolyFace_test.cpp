// The polyface every figure hands out: its outline swept along the
// thickness, caps for filled kinds; and the polyline's, built from the
// pieces of its solid fill where the drawing unit gives them.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "entities/circle/Circle.h"
#include "entities/common/fill/FillPattern.h"
#include "entities/line/Line.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "tests/document/layers/LayerTestDocument.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ExpectPoint;

KxObjectRef<CKxPolyFace> PolyFaceOf(CKxFigure& figure, int resolution = 8) {
  CKxFigure* made = figure.GetPolyFace(resolution);
  auto* mesh = dynamic_cast<CKxPolyFace*>(made);
  EXPECT_EQ(made == nullptr, mesh == nullptr);
  return KxObjectRef<CKxPolyFace>(mesh);
}

std::vector<LONG> Face(const CKxPolyFace& mesh, std::size_t face) {
  const auto first = mesh.GetFaces().begin() + static_cast<std::ptrdiff_t>(face * 5);
  return {first, first + 5};
}

// Faces whose corners are all negative: the caps.
std::size_t CapCount(const CKxPolyFace& mesh) {
  std::size_t caps = 0;
  for (std::size_t f = 0; f < mesh.GetFaceCount(); ++f) caps += Face(mesh, f)[0] < 0 ? 1 : 0;
  return caps;
}

std::vector<PlineVertex> Square() {
  return {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0), PlineVertex(0, 10, 0, 0)};
}

class FigurePolyFace : public quarn::test::EntityDrawing {};

TEST_F(FigurePolyFace, ALineWithThicknessGivesOneSideFace) {
  const auto line = KxMakeObject<CKxLine>(KxPoint3d{0, 0, 0}, KxPoint3d{4, 0, 0});
  line->SetThicknessValue(2.0);
  line->PenColor().SetColorIndex(3);
  line->SetLayerNameText(u"WALLS");
  const auto mesh = PolyFaceOf(*line);
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->GetVertices().size(), 4u);
  ExpectPoint(mesh->GetVertices()[3], {4, 0, 2});
  ASSERT_EQ(mesh->GetFaceCount(), 1u);
  EXPECT_EQ(Face(*mesh, 0), (std::vector<LONG>{1, 2, 4, 3, 256}));
  EXPECT_EQ(mesh->PenColor().ColorIndex(), 3);
  EXPECT_EQ(mesh->GetLayerName(), CString(u"WALLS"));
  EXPECT_EQ(mesh->GetDocument(), nullptr);
  EXPECT_EQ(mesh->GetOwnerList(), nullptr);
}

TEST_F(FigurePolyFace, AFlatLineCollapsesToNoFace) {
  const auto line = KxMakeObject<CKxLine>(KxPoint3d{0, 0, 0}, KxPoint3d{4, 0, 0});
  const auto mesh = PolyFaceOf(*line);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetVertices().size(), 2u);
  EXPECT_EQ(mesh->GetFaceCount(), 0u);
}

TEST_F(FigurePolyFace, AFilledClosedFigureGetsCapsInItsFillColour) {
  // Without the drawing unit the polyline takes the generic road.
  const auto polyline = KxMakeObject<CKxPolyLine>(Square(), kKxPlineClosed);
  polyline->SetThicknessValue(2.0);
  polyline->Fill().SetFillSettings(1, nullptr, nullptr);
  polyline->Fill().FillColor().SetColorIndex(5);
  const auto mesh = PolyFaceOf(*polyline);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetVertices().size(), 8u);  // the closing sample merged away
  // Two triangles, each capped at the bottom and the top; four sides.
  EXPECT_EQ(CapCount(*mesh), 4u);
  EXPECT_EQ(mesh->GetFaceCount(), 8u);
  EXPECT_NEAR(mesh->GetArea(), 2 * 100 + 4 * 20, 1e-9);
  for (std::size_t f = 0; f < mesh->GetFaceCount(); ++f) {
    EXPECT_EQ(Face(*mesh, f)[4], Face(*mesh, f)[0] < 0 ? 5 : 256) << f;
  }

  // Unfilled: sides only.
  polyline->Fill().SetFillSettings(0, nullptr, nullptr);
  const auto open = PolyFaceOf(*polyline);
  EXPECT_EQ(CapCount(*open), 0u);
  EXPECT_EQ(open->GetFaceCount(), 4u);
}

TEST_F(FigurePolyFace, ByLayerCapsTakeTheLayersColour) {
  quarn::test::QuietControl control;
  const KxObjectRef<CQUARNDataBase> drawing(new CQUARNDataBase(&control));
  drawing->NewDocument(true, false, false);
  drawing->GetLayers().RegisterLayer(u"ROOF");
  CKxLayer* layer = drawing->GetLayers().FindName(u"ROOF");
  ASSERT_NE(layer, nullptr);
  layer->PenColor().SetColorIndex(4);
  auto* circle = new CKxCircle(KxPoint3d{0, 0, 0}, 1.0);
  drawing->GetModelEntities().Add(circle);
  circle->SetLayerNameText(u"ROOF");
  circle->Fill().SetFillSettings(1, nullptr, nullptr);
  circle->Fill().FillColor().SetByLayer();
  circle->Update();
  const auto mesh = PolyFaceOf(*circle);
  ASSERT_NE(mesh, nullptr);
  ASSERT_GT(CapCount(*mesh), 0u);
  EXPECT_EQ(Face(*mesh, 0)[4], 4);

  circle->Fill().FillColor().SetByBlock();
  const auto byBlock = PolyFaceOf(*circle);
  EXPECT_EQ(Face(*byBlock, 0)[4], 256);
}

// --- the polyline's own road ---------------------------------------------------------------

// A stand-in for the drawing unit: the square's fill as two closed halves
// and a line that is no piece; it notes what the entity looked like.
struct FillUnit {
  static inline double thicknessSeen = -1.0;
  static inline WORD fillWordSeen = 0xFFFF;
  static inline bool fail = false;

  static int Generate(double /*precision*/, double /*minimumLength*/, int /*resolution*/, CKxFigure& figure,
                      CKxObList& out) {
    thicknessSeen = figure.GetThickness();
    fillWordSeen = dynamic_cast<KxFillMembers&>(figure).Fill().GetFillMode();
    if (fail) throw std::runtime_error("the unit failed");
    if (static_cast<SHORT>(fillWordSeen) <= 0) return 0;
    for (const double x : {0.0, 5.0}) {
      out.Add(new CKxPolyLine({PlineVertex(x, 0, 0, 0), PlineVertex(x + 5, 0, 0, 0), PlineVertex(x + 5, 10, 0, 0),
                               PlineVertex(x, 10, 0, 0)},
                              kKxPlineClosed));
    }
    out.Add(new CKxLine(KxPoint3d{0, 0, 0}, KxPoint3d{1, 1, 0}));
    return 1;
  }
};

class PolyLinePolyFace : public quarn::test::EntityDrawing {
 protected:
  PolyLinePolyFace() {
    KxSetFillPatternProvider(&FillUnit::Generate);
    FillUnit::fail = false;
  }
  ~PolyLinePolyFace() override { KxSetFillPatternProvider(nullptr); }

  static KxObjectRef<CKxPolyLine> FilledSquare(double thickness, WORD fillWord) {
    auto polyline = KxMakeObject<CKxPolyLine>(Square(), kKxPlineClosed);
    polyline->SetThicknessValue(thickness);
    polyline->Fill().SetFillSettings(fillWord, nullptr, nullptr);
    polyline->Fill().FillColor().SetColorIndex(6);
    return polyline;
  }
};

TEST_F(PolyLinePolyFace, ABoxOfFillPiecesAndSideFaces) {
  const auto polyline = FilledSquare(2.0, 12);  // a hatch pattern counts as solid
  const auto mesh = PolyFaceOf(*polyline);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(FillUnit::thicknessSeen, 0.0);
  EXPECT_EQ(FillUnit::fillWordSeen, 1);
  // The polyline is as it was.
  EXPECT_EQ(polyline->GetThickness(), 2.0);
  EXPECT_EQ(polyline->Fill().GetFillMode(), 12);

  // Two pieces at the bottom and two at the top, one wall per outline piece.
  ASSERT_EQ(mesh->GetFaceCount(), 8u);
  for (std::size_t f = 0; f < 4; ++f) {
    const auto face = Face(*mesh, f);
    EXPECT_LT(face[0], 0);
    EXPECT_GT(face[1], 0);
    EXPECT_LT(face[2], 0);
    EXPECT_GT(face[3], 0);
    EXPECT_EQ(face[4], 6);
  }
  for (std::size_t f = 4; f < 8; ++f) EXPECT_EQ(Face(*mesh, f)[4], 256);
  // Corners of the square and the middle seam, at the bottom and the top.
  EXPECT_EQ(mesh->GetVertices().size(), 12u);
  EXPECT_NEAR(mesh->GetArea(), 2 * 100 + 4 * 20, 1e-9);
}

TEST_F(PolyLinePolyFace, WithoutThicknessTheTopLiesOnTheBottomAndNoWallStays) {
  const auto polyline = FilledSquare(0.0, 1);
  const auto mesh = PolyFaceOf(*polyline);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetFaceCount(), 4u);
  EXPECT_EQ(mesh->GetVertices().size(), 6u);
  EXPECT_EQ(Face(*mesh, 0), Face(*mesh, 2));
}

TEST_F(PolyLinePolyFace, NoFillTakesTheGenericRoad) {
  const auto polyline = FilledSquare(2.0, 0);
  const auto mesh = PolyFaceOf(*polyline);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(CapCount(*mesh), 0u);
  EXPECT_EQ(mesh->GetFaceCount(), 4u);
}

TEST_F(PolyLinePolyFace, AFailingUnitStillGivesThePolylineBack) {
  const auto polyline = FilledSquare(2.0, 12);
  FillUnit::fail = true;
  EXPECT_THROW(polyline->GetPolyFace(8), std::runtime_error);
  EXPECT_EQ(polyline->GetThickness(), 2.0);
  EXPECT_EQ(polyline->Fill().GetFillMode(), 12);
}

TEST_F(PolyLinePolyFace, TheMeshIsInWorldCoordinates) {
  const auto polyline = FilledSquare(1.0, 1);
  polyline->SetExtrusionValue({0, 0, -1});
  const auto mesh = PolyFaceOf(*polyline);
  ASSERT_NE(mesh, nullptr);
  for (const PlineVertex& corner : polyline->GetVertices()) {
    const bool found = std::any_of(mesh->GetVertices().begin(), mesh->GetVertices().end(), [&](const KxPoint3d& v) {
      return KxPoint3d::IsEqualTol(v, corner.GetPoint(), 1e-9);
    });
    EXPECT_TRUE(found) << corner.x << " " << corner.y;
  }
}

// The hatch takes the same road, with a wall along every boundary and no
// generic mesh to fall back on.
TEST_F(PolyLinePolyFace, AHatchSweepsItsFillWithAWallPerBoundary) {
  auto hatch = KxMakeObject<CKxPolyHatch>();
  hatch->AppendBoundary(Square(), 0, true);
  hatch->AppendBoundary(
      {PlineVertex(2, 2, 0, 0), PlineVertex(8, 2, 0, 0), PlineVertex(8, 8, 0, 0), PlineVertex(2, 8, 0, 0)}, 0, true);
  hatch->SetThicknessValue(2.0);
  hatch->Fill().SetFillSettings(1, nullptr, nullptr);
  const auto mesh = PolyFaceOf(*hatch);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(FillUnit::thicknessSeen, 0.0);
  EXPECT_EQ(hatch->GetThickness(), 2.0);
  // Two pieces at the bottom and two at the top, four walls per boundary.
  ASSERT_EQ(mesh->GetFaceCount(), 12u);
  EXPECT_NEAR(mesh->GetArea(), 2 * 100 + 4 * 10 * 2 + 4 * 6 * 2, 1e-9);

  hatch->Fill().SetFillSettings(0, nullptr, nullptr);
  EXPECT_EQ(PolyFaceOf(*hatch), nullptr);
}

}  // namespace
