// Golden sheets of texts drawn through the render object: the justification
// chart (each text's insertion point crossed and its measured box drawn
// round it), mirrored and turned texts, and a text's explosion over it.

#include <gtest/gtest.h>

#include <numbers>
#include <span>
#include <string>

#include "annotation/shapefonts/ShapeFontLoader.h"
#include "annotation/textlayout/TextDraw.h"
#include "annotation/textlayout/TextExplode.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "tests/annotation/shapefonts/ShapeFontImages.h"
#include "tests/platform/gdi/GoldenSheet.h"
#include "tests/render/core/RenderCanvas.h"

namespace {

// None of the helpers puts the previous pen back, so every drawing step picks its own colour
// first.
constexpr COLORREF kGrid = RGB(70, 70, 70);
constexpr COLORREF kBox = RGB(0, 160, 255);
constexpr COLORREF kCross = RGB(255, 60, 60);
constexpr COLORREF kExplosion = RGB(255, 0, 0);

// Copies the canvas row by row into a list that starts empty. With y as the outer loop, pixel (x,
// y) lands at index y * width + x; swapping the loops would transpose the picture.
KxPicture Sheet(const RenderCanvas& canvas) {
  KxPicture sheet{canvas.render.pixelWidth, canvas.render.pixelHeight, {}};
  for (LONG y = 0; y < sheet.height; ++y)
    for (LONG x = 0; x < sheet.width; ++x) sheet.pixels.push_back(canvas.At(x, y));
  return sheet;
}

// Draws with whatever pen is current, so the caller sets one beforehand.
void Line(RenderCanvas& canvas, const KxPoint3d& a, const KxPoint3d& b) {
  canvas.render.MoveTo(a);
  canvas.render.LineTo(b);
}

// A line leaves out its end pixel, so each arm runs from 4 before the point to 5 past it. At one
// unit a pixel that colours offsets -4 to 4, nine pixels with the point in the middle.
void Cross(RenderCanvas& canvas, const KxPoint3d& p) {
  canvas.UsePen(kCross);
  Line(canvas, KxPoint3d{p.x - 4, p.y, 0}, KxPoint3d{p.x + 5, p.y, 0});
  Line(canvas, KxPoint3d{p.x, p.y - 4, 0}, KxPoint3d{p.x, p.y + 5, 0});
}

void Box(RenderCanvas& canvas, const KxTextBox& box) {
  canvas.UsePen(kBox);
  // The corners go round the box, and the remainder closes the ring: edges 0-1, 1-2, 2-3 and 3-0.
  for (int i = 0; i < 4; ++i) Line(canvas, box[i], box[(i + 1) % 4]);
}

// Measures the text, draws its box and its insertion cross, then the text.
void Show(RenderCanvas& canvas, KxTextDrawArgs args) {
  // The measuring call fills the box, and the drawing call below takes the same one. The arguments
  // are a copy, so the changes of mode and render stay in here.
  KxTextBox box;
  args.mode = kKxTextMeasure;
  // A failed ASSERT leaves only this helper, which must return void for it; the calling test goes
  // on with its next cell.
  ASSERT_TRUE(KxDraw::DrawText(args, box));
  Box(canvas, box);
  args.mode = kKxTextDraw;
  args.render = &canvas.render;
  canvas.UsePen(kCanvasPen);
  ASSERT_TRUE(KxDraw::DrawText(args, box));
  // The cross comes last so that neither the glyphs nor the box can cover the insertion point.
  Cross(canvas, args.insertion);
}

void Grid(RenderCanvas& canvas, LONG columns, LONG rows, LONG cellWidth, LONG cellHeight) {
  canvas.UsePen(kGrid);
  const double width = columns * cellWidth;
  const double height = rows * cellHeight;
  for (LONG column = 1; column < columns; ++column)
    Line(canvas, KxPoint3d{column * cellWidth + 0.5, 0, 0}, KxPoint3d{column * cellWidth + 0.5, height, 0});
  for (LONG row = 1; row < rows; ++row)
    Line(canvas, KxPoint3d{0, row * cellHeight + 0.5, 0}, KxPoint3d{width, row * cellHeight + 0.5, 0});
}

// "F" and "L" of a hand-built shape font (above 10, below 2), each 8 wide,
// so that a mirrored text shows which way it was turned.
ShxFont LetterFont() {
  using quarn::test::Description;
  using quarn::test::ShapeDefinition;
  const std::vector<ShapeDefinition> shapes{
      Description(10, 2),
      {70, "F", {1, 0xA4, 0x60, 2, 8, 0xFA, 0xFB, 1, 0x40, 2, 8, 4, 0xFB, 0}},
      {76, "L", {1, 0xA4, 2, 0xAC, 1, 0x60, 2, 0x20, 0}},
  };
  ShxFont font;
  // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(ShxLoadFontImages(&font, quarn::test::ShapeFileImage(shapes), {}));
  return font;
}

}  // namespace

TEST(TextSheets, JustificationChart) {
  constexpr LONG kColumns = 5;
  constexpr LONG kRows = 4;
  constexpr LONG kCellWidth = 120;
  constexpr LONG kCellHeight = 64;
  const LONG width = kColumns * kCellWidth;
  const LONG height = kRows * kCellHeight;
  RenderCanvas canvas(width, height);
  // One world unit per pixel, the origin at the sheet's lower left.
  ASSERT_TRUE(canvas.render.SetView(width, height, 0, 0, height, width / 2.0, height / 2.0, 0, nullptr));
  canvas.UsePen(kGrid);
  for (LONG column = 1; column < kColumns; ++column)
    Line(canvas, KxPoint3d{column * kCellWidth + 0.5, 0, 0}, KxPoint3d{column * kCellWidth + 0.5, double(height), 0});
  for (LONG row = 1; row < kRows; ++row)
    Line(canvas, KxPoint3d{0, row * kCellHeight + 0.5, 0}, KxPoint3d{double(width), row * kCellHeight + 0.5, 0});

  // The order of these two arrays is the layout of the chart: the column index picks the
  // horizontal justification and the row index the vertical one.
  const LONG horizontal[kColumns] = {KxTextHorLeft, KxTextHorCenter, KxTextHorRight, KxTextHorAligned, KxTextHorFit};
  // Top row first.
  const LONG vertical[kRows] = {KxTextVerTop, KxTextVerCen, KxTextVerBaseLine, KxTextVerBottom};
  for (LONG row = 0; row < kRows; ++row) {
    for (LONG column = 0; column < kColumns; ++column) {
      KxTextDrawArgs args;
      args.text = u"Text";
      args.height = 14.0;
      args.horJust = horizontal[column];
      args.verJust = vertical[row];
      // The middle of the cell. Rows count down from the top while world y grows upwards, hence
      // the flip: row 0 has y = 3 * 64 + 32 = 224 and row 3 has y = 32.
      args.insertion =
          KxPoint3d{column * kCellWidth + kCellWidth / 2.0, (kRows - 1 - row) * kCellHeight + kCellHeight / 2.0, 0};
      Show(canvas, args);
    }
  }
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "text-justification-chart", Sheet(canvas)));
}

TEST(TextSheets, MirroredTurnedAndStretchedTexts) {
  constexpr LONG kColumns = 4;
  constexpr LONG kRows = 3;
  constexpr LONG kCellWidth = 150;
  constexpr LONG kCellHeight = 80;
  const LONG width = kColumns * kCellWidth;
  const LONG height = kRows * kCellHeight;
  RenderCanvas canvas(width, height);
  // 240 units of height on 240 pixels, centred on (300, 120), make one unit a pixel and put (0, 0)
  // at the lower left, which the grid and the cell positions rely on.
  ASSERT_TRUE(canvas.render.SetView(width, height, 0, 0, height, width / 2.0, height / 2.0, 0, nullptr));
  Grid(canvas, kColumns, kRows, kCellWidth, kCellHeight);
  // The arguments hold only a pointer to this font, so it has to outlive the loops below.
  const ShxFont letters = LetterFont();

  // The table below fills this struct by position, so a new or moved field means changing each row
  // of it.
  struct Cell {
    const char16_t* text;
    WORD generation;
    double rotation;  // degrees
    double widthFactor;
    // 1024 asks for the outline road. The first two cells of the middle row differ in nothing
    // else, which sets a turned text beside its outlined twin.
    DWORD extra;
    bool shapeFont;
  };
  // Row by row from the top: the mirrorings of a TrueType text, the same
  // turned, stretched and outlined, then the mirrorings in a shape font.
  const Cell cells[kRows][kColumns] = {
      {{u"Quarn", 0, 0, 1, 0, false},
       {u"Quarn", kKxTextBackward, 0, 1, 0, false},
       {u"Quarn", kKxTextUpsideDown, 0, 1, 0, false},
       {u"Quarn", kKxTextBackward | kKxTextUpsideDown, 0, 1, 0, false}},
      {{u"Quarn", 0, 30, 1, 0, false},
       {u"Quarn", 0, 30, 1, 1024, false},
       {u"Quarn", 0, 0, 1.6, 0, false},
       {u"Quarn", 0, 0, 0.6, 0, false}},
      {{u"FLF", 0, 0, 1, 0, true},
       {u"FLF", kKxTextBackward, 0, 1, 0, true},
       {u"FLF", kKxTextUpsideDown, 0, 1, 0, true},
       {u"FLF", 0, 30, 1.5, 0, true}},
  };
  for (LONG row = 0; row < kRows; ++row) {
    for (LONG column = 0; column < kColumns; ++column) {
      const Cell& cell = cells[row][column];
      KxTextDrawArgs args;
      args.text = cell.text;
      args.height = 18.0;
      args.generation = cell.generation;
      args.rotation = cell.rotation * std::numbers::pi / 180.0;
      args.widthFactor = cell.widthFactor;
      args.extra = cell.extra;
      // Without a shape font the text is drawn in a TrueType face.
      args.shapeFont = cell.shapeFont ? &letters : nullptr;
      args.horJust = KxTextHorCenter;
      args.verJust = KxTextVerCen;
      args.insertion =
          KxPoint3d{column * kCellWidth + kCellWidth / 2.0, (kRows - 1 - row) * kCellHeight + kCellHeight / 2.0, 0};
      Show(canvas, args);
    }
  }
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "text-mirrored", Sheet(canvas)));
}

// Each cell measures a text, draws it and then traces its explosion over it from the same
// arguments and box, so a contour that strays from its glyph shows up in red.
TEST(TextSheets, ExplosionInRedOverItsText) {
  constexpr LONG kColumns = 2;
  constexpr LONG kRows = 2;
  constexpr LONG kCellWidth = 200;
  constexpr LONG kCellHeight = 90;
  const LONG width = kColumns * kCellWidth;
  const LONG height = kRows * kCellHeight;
  RenderCanvas canvas(width, height);
  ASSERT_TRUE(canvas.render.SetView(width, height, 0, 0, height, width / 2.0, height / 2.0, 0, nullptr));
  Grid(canvas, kColumns, kRows, kCellWidth, kCellHeight);

  struct Cell {
    WORD generation;
    double rotation;  // degrees
    double widthFactor;
    LONG horJust;
  };
  // The direct road, the outline road turned, mirrored and stretched: the
  // explosion's contours lie on the drawn glyphs in each.
  const Cell cells[kRows][kColumns] = {
      {{0, 0, 1, KxTextHorCenter}, {0, 15, 1, KxTextHorCenter}},
      {{kKxTextBackward, 0, 1, KxTextHorCenter}, {0, 0, 1.4, KxTextHorRight}},
  };
  for (LONG row = 0; row < kRows; ++row) {
    for (LONG column = 0; column < kColumns; ++column) {
      const Cell& cell = cells[row][column];
      KxTextDrawArgs args;
      args.text = u"Quarn&8";
      args.height = 28.0;
      args.generation = cell.generation;
      args.rotation = cell.rotation * std::numbers::pi / 180.0;
      args.widthFactor = cell.widthFactor;
      args.horJust = cell.horJust;
      args.verJust = KxTextVerCen;
      // A right-justified text runs leftwards from its insertion point, so the point moves 0.45 *
      // 200 = 90 right of the middle, 10 short of the cell's right edge.
      const double right = cell.horJust == KxTextHorRight ? kCellWidth * 0.45 : 0.0;
      args.insertion = KxPoint3d{column * kCellWidth + kCellWidth / 2.0 + right,
                                 (kRows - 1 - row) * kCellHeight + kCellHeight / 2.0, 0};
      KxTextBox box;
      // This first call names no render; it supplies the box that the drawing and the explosion
      // both need.
      ASSERT_TRUE(KxDraw::DrawText(args, box));
      args.mode = kKxTextDraw;
      args.render = &canvas.render;
      canvas.UsePen(kCanvasPen);
      ASSERT_TRUE(KxDraw::DrawText(args, box));
      const KxObjectRef<CKxPolyHatch> hatch = KxDraw::ExplodeText(args, box);
      // Stops the whole test, as the contours are read through this reference just below.
      ASSERT_NE(nullptr, hatch);
      // Set only after the text is drawn, so that the red lies on top of the glyphs.
      canvas.UsePen(kExplosion);
      for (const CKxPolyLine* contour : hatch->GetBoundaries()) {
        const std::span<const PlineVertex> vertices = contour->GetVertices();
        // Starting at the last vertex makes the first LineTo the closing edge: for A, B, C the pen
        // goes from C to A, B and C. Only the points are used, so every edge is drawn straight.
        canvas.render.MoveTo(vertices.back().GetPoint());
        for (const PlineVertex& v : vertices) canvas.render.LineTo(v.GetPoint());
      }
    }
  }
  // The golden picture holds the sheet after zooming by 2, unlike the other two charts, which are
  // compared as drawn.
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "text-explosion", KxZoomed(Sheet(canvas), 2)));
}
