// Exploding a glyph: one polyline per pen-down run, arcs as bulges, mapped
// into the world.

#include <gtest/gtest.h>

#include <vector>

#include "annotation/shapefonts/ShapeGlyphExplode.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "entities/polyline/PolyLine.h"

namespace {

ShxGlyph Glyph(std::vector<std::uint8_t> program) {
  ShxGlyph glyph;
  glyph.used = 1;
  glyph.code = 65;
  glyph.bytes = std::move(program);
  glyph.bytes.insert(glyph.bytes.end(), {0, 0});
  glyph.byteCount = static_cast<std::uint16_t>(glyph.bytes.size());
  return glyph;
}

std::vector<std::vector<PlineVertex>> Explode(const ShxGlyph& glyph, const KxMatrix& m, ShxPoint& origin) {
  const KxObjectRef<CKxObList> list = KxMakeObject<CKxObList>();
  ShxPenState pen;
  KxExplodeShapeGlyph(*list, m, nullptr, glyph, pen, origin, 2.0);
  std::vector<std::vector<PlineVertex>> out;
  for (CKxPolyLine& polyline : KxAllMembers<CKxPolyLine>(*list)) {
    out.emplace_back(polyline.GetVertices().begin(), polyline.GetVertices().end());
  }
  return out;
}

TEST(ShapeGlyphExplode, RunsBecomePolylinesInTheWorld) {
  // A line up, pen up, a half circle to the right bulging below.
  const ShxGlyph glyph = Glyph({0x14, 2, 0x10, 1, 12, 2, 0, 127});
  KxMatrix m;
  m(0, 3) = 100.0;  // moved 100 along x
  ShxPoint origin{1, 0};
  const auto lines = Explode(glyph, m, origin);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0][0].x, 101.0);
  EXPECT_DOUBLE_EQ(lines[0][1].y, 2.0);
  ASSERT_EQ(lines[1].size(), 2u);
  EXPECT_DOUBLE_EQ(lines[1][0].x, 103.0);
  EXPECT_DOUBLE_EQ(lines[1][0].bulge, 1.0);
  EXPECT_DOUBLE_EQ(lines[1][1].x, 107.0);
  EXPECT_DOUBLE_EQ(lines[1][1].bulge, 0.0);
  // The origin advances by the factor times the end position.
  EXPECT_DOUBLE_EQ(origin.x, 1.0 + 2.0 * 3.0);
  EXPECT_DOUBLE_EQ(origin.y, 2.0);

  // Mirrored in x, the arc turns the other way.
  KxMatrix mirror;
  mirror(0, 0) = -1.0;
  ShxPoint start;
  const auto mirrored = Explode(glyph, mirror, start);
  ASSERT_EQ(mirrored.size(), 2u);
  EXPECT_DOUBLE_EQ(mirrored[1][0].x, -2.0);
  EXPECT_DOUBLE_EQ(mirrored[1][0].bulge, -1.0);
}

}  // namespace
