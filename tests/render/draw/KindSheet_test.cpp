// The golden sheet of every entity kind the drawing unit draws, on several
// layers (one of them frozen), in indexed and by-layer colours, drawn
// through the list drawer into a render attached to a surface.

#include <gtest/gtest.h>

#include "document/settings/SettingFields.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/face3d/3DFace.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "render/core/Render.h"
#include "render/draw/DrawFigure.h"
#include "render/draw/DrawList.h"
#include "tests/platform/gdi/GdiTestSurface.h"
#include "tests/platform/gdi/GoldenSheet.h"
#include "tests/render/draw/DrawTestDrawing.h"

namespace {

using quarn::test::DrawTestDrawing;

// The picture has the view's own proportions: Draw shows 75 units of height on 300 pixels, so one
// pixel is 0.25 units, x runs from 0 to 100 and y from 0 to 75. A figure placed outside that range
// would be missing from the sheet.
constexpr LONG kWidth = 400;
constexpr LONG kHeight = 300;

// The constructor places the figures and Draw paints them. Colour 0 in a Put call means by layer,
// and the other numbers used here are palette indices, so both sources of colour reach the sheet.
class KindSheet : public ::testing::Test, public DrawTestDrawing {
 protected:
  KindSheet() {
    CKxObList& model = document->GetModelEntities();
    Put(model, new CKxLine({2, 70, 0}, {22, 62, 0}), u"RED", 0);
    Put(model, new CKxLine({2, 62, 0}, {22, 70, 0}), u"BLUE", 3);
    // The diagonal crosses the whole view, so it would cut across the sheet if its layer were
    // drawn.
    Put(model, new CKxLine({0, 0, 0}, {100, 75, 0}), u"OFF", 1);  // frozen: never shown

    Put(model, new CKxCircle({10, 45, 0}, 7), u"BLUE", 0);
    Put(model, new CKxArc({27, 45, 0}, 7, 0.3, 2.6), u"RED", 6);
    auto* ellipse = Put(model, new CKxEllipse, u"0A", 0);
    ellipse->SetCenterValue({47, 45, 0});
    ellipse->SetAxesValue(0.4, 9, 4);
    // A range from 0 to 2 pi closes this ellipse; the next one runs from 0.5 to 4.5 and stays
    // open.
    ellipse->SetAnglesValue(0, 2 * 3.14159265358979);
    auto* ellipticArc = Put(model, new CKxEllipse, u"RED", 4);
    ellipticArc->SetCenterValue({70, 45, 0});
    ellipticArc->SetAxesValue(0, 9, 5);
    ellipticArc->SetAnglesValue(0.5, 4.5);
    auto* rect = Put(model, new CKxRect({82, 38, 0}, 14, 10), u"BLUE", 3);
    rect->SetRotationValue(0.3);

    // kKxPlineClosed adds the segment from (3, 22) back to (3, 10); without it the last vertex's
    // -1 would have no segment to act on.
    Put(model,
        new CKxPolyLine({PlineVertex(3, 10, 0, 0), PlineVertex(13, 10, 0, 0.6), PlineVertex(13, 22, 0, 0),
                         PlineVertex(3, 22, 0, -1)},
                        kKxPlineClosed),
        u"RED", 0);
    auto* spline = Put(model,
                       new CKxPolyLine({PlineVertex(20, 8, 0, 0), PlineVertex(25, 25, 0, 0), PlineVertex(30, 8, 0, 0),
                                        PlineVertex(35, 25, 0, 0), PlineVertex(40, 8, 0, 0)}),
                       u"BLUE", 2);
    spline->SetSplineFlagValue(kKxSplineQuadratic);
    Put(model, new CKx3DFace({KxPoint3d{45, 8, 0}, {58, 8, 0}, {58, 22, 0}, {45, 25, 0}}, 4), u"0", 1);
    std::vector<KxPoint3d> grid;
    // Points are stored row by row, so number 3 * row + column + 1 is the one at that row and
    // column; number 5 is the centre, (69, 15).
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) grid.push_back({62.0 + 7 * column, 8.0 + 7 * row, 0});
    // The list runs in fives: four one-based point numbers round one cell of the grid, then a
    // value that is not a point. The first cell takes points 1, 2, 5 and 4.
    const LONG gridFaces[] = {1, 2, 5, 4, 256, 2, 3, 6, -5, 1, 4, 5, 8, 7, 3, 5, 6, 9, 8, 256};
    Put(model, new CKxPolyFace(grid, gridFaces), u"BLUE", 0);
    auto* hatch = Put(model, new CKxPolyHatch, u"RED", 6);
    // The triangle lies wholly inside the rectangle appended next, so a plain union of the two
    // would hide it.
    hatch->AppendBoundary({PlineVertex(88, 9, 0, 0), PlineVertex(93, 9, 0, 0), PlineVertex(90.5, 14, 0, 0)},
                          CKxPolyHatch::kCombineExclude, true);
    hatch->AppendBoundary(
        {PlineVertex(80, 6, 0, 0), PlineVertex(97, 6, 0, 0), PlineVertex(97, 24, 0, 0), PlineVertex(80, 24, 0, 0)}, 0,
        true);

    // Wide solid pens stroke each outline as one path: mitred corners, closed circles.
    Put(model, new CKxRect({87, 63, 0}, 10, 7), u"0A", 5)->SetPenWidthValue(0.75);
    // At 0.25 units per pixel this pen is two pixels wide and the rectangle's is three.
    Put(model, new CKxCircle({92, 58, 0}, 2.5), u"0A", 1)->SetPenWidthValue(0.5);

    // The points live in the block, so that each is drawn in a display mode of its own.
    const LONG modes[] = {0, 2, 3, 4, 34, 67, 98};
    for (std::size_t i = 0; i < std::size(modes); ++i) {
      points.push_back({Put(block->GetEntities(), new CKxPoint({30.0 + 9.0 * i, 66, 0}), u"0A", 0), modes[i]});
    }
    document->ChangeDescribedSetting(KxSettingNamed<u"PtSize">(), 3.0);
  }

  KxPicture Draw() {
    KxgeoRender render;
    // The view's background: palette entry 0, also behind the gaps of dashed pens.
    const COLORREF background = render.palette->GetColor(0);
    KxTestSurface surface(kWidth, kHeight, 24, background);
    SetBkColor(surface.dc(), background);
    EXPECT_TRUE(render.AttachDC(surface.dc(), false, nullptr));
    EXPECT_TRUE(render.SetView(kWidth, kHeight, 0, 0, 75.0, 50.0, 37.5, 0.0, nullptr));
    int count = 0;
    // Fifteen figures are in the model list and the frozen line is not counted, which leaves 14.
    EXPECT_EQ(KxDraw::DrawFigureList(&render, &document->GetModelEntities(), &count, nullptr, 0, true, false, nullptr,
                                     nullptr, 0),
              14);
    for (const auto& [point, mode] : points) {
      // The mode is a setting of the whole document, so it must change before each draw; setting
      // all of them first would show every point in the last mode.
      document->ChangeDescribedSetting(KxSettingNamed<u"PtMode">(), LONGLONG{mode});
      EXPECT_EQ(KxDraw::DrawFigure(&render, point, &count, nullptr, 0, true, false, nullptr, nullptr, 0), 1);
    }
    // The device is let go while the surface still exists: locals are destroyed in reverse order,
    // so the surface goes before the render.
    render.ReleaseDevice();
    return KxPicture{surface.width(), surface.height(), surface.Colours()};
  }

  // Each point with its display mode; the figures sit in the block's list and are not deleted
  // here.
  std::vector<std::pair<CKxPoint*, LONG>> points;
};

TEST_F(KindSheet, EveryKindOnItsLayersInIndexedAndByLayerColours) {
  // An empty string stands for a match; anything else is printed by the failed check.
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "every_kind", Draw()));
}

}  // namespace
