// A chart of a hand-built shape font drawn through the render object: one
// cell for each kind of glyph code, and a big-font glyph scaled to the
// main font.

#include <gtest/gtest.h>

#include "annotation/shapefonts/ShapeFontLoader.h"
#include "render/text/ShapeGlyphDrawing.h"
#include "tests/annotation/shapefonts/ShapeFontImages.h"
#include "tests/platform/gdi/GoldenSheet.h"
#include "tests/render/core/RenderCanvas.h"

namespace {

using namespace quarn::test;

constexpr LONG kCell = 64;
constexpr LONG kColumns = 4;
constexpr LONG kRows = 3;

// Sixteen rays from the middle, each drawn out and gone back with the pen up.
std::vector<std::uint8_t> Rays() {
  std::vector<std::uint8_t> program{2, 8, 6, 6};
  for (std::uint8_t direction = 0; direction < 16; ++direction) {
    program.insert(program.end(), {1, static_cast<std::uint8_t>(0x50 | direction), 2,
                                   static_cast<std::uint8_t>(0x50 | (direction + 8) % 16)});
  }
  program.push_back(0);
  return program;
}

// Each shape stays within 0..12 glyph units.
const std::vector<ShapeDefinition> kChartShapes{
    {1, "vectors", {0xC0, 0xC4, 0xC8, 0xCC, 0x62, 0x66, 0}},
    {2, "directions", Rays()},
    {3, "circle", {2, 8, 12, 6, 1, 10, 6, 0x00, 0}},
    {4, "octants", {2, 8, 12, 3, 1, 10, 3, 0x04, 2, 8, 0, 6, 1, 10, 3, 0x94, 0}},
    {5, "fraction", {2, 8, 12, 6, 1, 11, 0, 128, 0, 6, 0x03, 0}},
    {6, "bulges", {2, 8, 0, 6, 1, 12, 6, 0, 127, 12, 6, 0, 0x81, 0}},
    {7, "run", {2, 8, 0, 2, 1, 13, 4, 4, 60, 4, 0xFC, 60, 4, 4, 0xC4, 0, 0, 0}},
    {8, "list", {2, 8, 1, 1, 1, 9, 10, 0, 0, 10, 0xF6, 0, 0, 0xF6, 0, 0, 0}},
    {9, "stack", {2, 8, 6, 0, 1, 5, 0x66, 6, 5, 0x62, 6, 5, 0xC4, 6, 0}},
    {10, "scale", {2, 8, 1, 1, 1, 4, 2, 0x50, 3, 4, 0x84, 3, 0, 0x88, 4, 4, 0x34, 0}},
    {11, "subshape", {7, 8, 2, 8, 5, 0, 1, 14, 0xC4, 0x44, 0}},
};
const ShapeDefinition kBigGlyph{0x8141, "big", {2, 8, 22, 12, 1, 10, 10, 0x00, 0}};

}  // namespace

TEST(ShapeFontSheet, EachCodeOfTheHandFontInItsCell) {
  std::vector<ShapeDefinition> shapes{Description(12, 2)};
  shapes.insert(shapes.end(), kChartShapes.begin(), kChartShapes.end());
  ShxFont font;
  // The big font is twice as tall: its glyph is drawn at half size.
  ASSERT_TRUE(ShxLoadFontImages(&font, ShapeFileImage(shapes), BigFontImage(24, 0, {{0x81, 0x81}}, {kBigGlyph})));

  const LONG width = kColumns * kCell;
  const LONG height = kRows * kCell;
  RenderCanvas canvas(width, height);
  // One world unit per pixel, the origin at the sheet's lower left.
  ASSERT_TRUE(canvas.render.SetView(width, height, 0, 0, height, width / 2.0, height / 2.0, 0, nullptr));
  canvas.UsePen(RGB(80, 80, 80));
  for (LONG column = 1; column < kColumns; ++column) {
    canvas.render.MoveTo(KxPoint3d{column * kCell + 0.5, 0, 0});
    canvas.render.LineTo(KxPoint3d{column * kCell + 0.5, double(height), 0});
  }
  for (LONG row = 1; row < kRows; ++row) {
    canvas.render.MoveTo(KxPoint3d{0, row * kCell + 0.5, 0});
    canvas.render.LineTo(KxPoint3d{double(width), row * kCell + 0.5, 0});
  }
  canvas.UsePen(RGB(255, 255, 255));
  std::vector<std::uint16_t> codes;
  for (const auto& shape : kChartShapes) codes.push_back(shape.code);
  codes.push_back(kBigGlyph.code);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const auto column = static_cast<LONG>(i) % kColumns;
    const auto row = kRows - 1 - static_cast<LONG>(i) / kColumns;
    ShxPoint origin{column * kCell + 4.0, row * kCell + 4.0};
    KxDrawShapeGlyph(canvas.render, font, codes[i], origin, 4.0);
  }

  KxPicture sheet{width, height, {}};
  for (LONG y = 0; y < height; ++y)
    for (LONG x = 0; x < width; ++x) sheet.pixels.push_back(canvas.At(x, y));
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "shape-font-chart", KxZoomed(sheet, 2)));
}
