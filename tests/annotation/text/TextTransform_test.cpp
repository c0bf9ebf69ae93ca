// Texts under a matrix: scaling, mirrors that toggle the mirror flags, and
// the readable mirror of a drawing whose mirror-text setting is 0.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/annotation/text/TextTestSupport.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ClientPoint;
using quarn::test::ExpectPoint;

KxMatrix Scaling(double sx, double sy, double sz) {
  KxMatrix m;
  KxMatrix::Scaling(sx, sy, sz, m);
  return m;
}

class TextTransform : public quarn::test::TextDrawing {};

TEST_F(TextTransform, TheIdentityChangesNothing) {
  CKxText& text = AddText(u"Faces", u"ABC");
  KxMatrix identity;
  text.Transformby(identity, 0);
  EXPECT_EQ(text.GetInsertionPoint(), (KxPoint3d{10, 20, 0}));
  EXPECT_EQ(2.0, text.GetHeight());
}

TEST_F(TextTransform, ScalingMovesThePointsAndSizesTheText) {
  struct Case {
    const char* name;
    KxMatrix m;
    double height, widthFactor, penWidth, thickness;
  };
  const Case cases[] = {
      {"uniform 2", Scaling(2, 2, 2), 4.0, 1.0, 0.8, 10.0},
      {"3 along x", Scaling(3, 1, 1), 2.0, 3.0, 0.4, 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKxText& text = AddText(u"Faces", u"ABC");
    text.SetPenWidthValue(0.4);
    text.SetThicknessValue(5.0);
    text.Transformby(c.m, 0);
    EXPECT_NEAR(c.height, text.GetHeight(), 1e-12);
    EXPECT_NEAR(c.widthFactor, text.GetWidthFactor(), 1e-12);
    EXPECT_NEAR(c.penWidth, text.GetPenWidth(), 1e-12);
    EXPECT_NEAR(c.thickness, text.GetThickness(), 1e-12);
    EXPECT_NEAR(c.m(0, 0) * 10.0, text.GetInsertionPoint().x, 1e-12);
    EXPECT_EQ(0, text.GetFlag());
  }
}

TEST_F(TextTransform, AMirrorTogglesTheFlagsWhereMirroredTextsMayStayMirrored) {
  // The mirror-text setting is 1 from the drawing's making.
  CKxText& text = AddText(u"Faces", u"ABC");
  text.Transformby(Scaling(-1, 1, 1), 0);
  EXPECT_NEAR(std::numbers::pi, text.GetRotation(), 1e-12);
  EXPECT_EQ(kKxTextUpsideDown, text.GetFlag());
  EXPECT_EQ(2.0, text.GetHeight());
  EXPECT_EQ(1.0, text.GetWidthFactor());
  ExpectPoint(text.GetInsertionPoint(), {-10, 20, 0});
}

TEST_F(TextTransform, AReadableMirrorKeepsTheTextReadingLeftToRight) {
  document->SetMirrorText(0);
  CKxText& text = AddText(u"Faces", u"ABC");
  C_extents before;
  text.GetExtents(before, TRUE);
  text.Transformby(Scaling(-1, 1, 1), 0);
  EXPECT_NEAR(0.0, text.GetRotation(), 1e-12);
  EXPECT_EQ(0, text.GetFlag());
  EXPECT_EQ(KxTextHorRight, text.GetHorJustify());
  ExpectPoint(text.GetInsertionPoint(), {-10, 20, 0});
  // It now fills the mirrored box.
  C_extents after;
  ASSERT_EQ(1, text.GetExtents(after, TRUE));
  EXPECT_NEAR(-before.maxX, after.minX, 1e-9);
  EXPECT_NEAR(-before.minX, after.maxX, 1e-9);
  EXPECT_NEAR(before.minY, after.minY, 1e-9);
  EXPECT_NEAR(before.maxY, after.maxY, 1e-9);
}

// Upright again, its glyphs (baseline to cap height) lie where the mirrored
// ones did: the descent now hangs below them.
TEST_F(TextTransform, AReadableMirrorAboutTheXAxisPutsTheGlyphsWhereTheMirrorDid) {
  document->SetMirrorText(0);
  const double cell = 2.0 * quarn::test::kFaceBoxShare;
  const double descent = cell - 2.0;
  struct Case {
    WORD verJustify;
    double y;  // of the insertion point afterwards
  };
  // Before, the glyphs span 20 + b .. 22 + b, b the baseline's height above
  // the point: mirrored they span -22 - b .. -20 - b.
  const Case cases[] = {
      {KxTextVerBottom, -20.0 - cell - descent},
      {KxTextVerBaseLine, -22.0},
      {KxTextVerTop, -18.0},
      {KxTextVerCen, -20.0 - descent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verJustify);
    CKxText& text = AddText(u"Faces", u"ABC");
    text.SetVerJustifyValue(c.verJustify);
    C_extents box;
    text.GetExtents(box, TRUE);
    text.Transformby(Scaling(1, -1, 1), 0);
    EXPECT_EQ(0, text.GetFlag());
    EXPECT_NEAR(0.0, text.GetRotation(), 1e-12);
    EXPECT_EQ(KxTextHorLeft, text.GetHorJustify());
    EXPECT_NEAR(10.0, text.GetInsertionPoint().x, 1e-9);
    EXPECT_NEAR(c.y, text.GetInsertionPoint().y, 1e-6);
  }
}

TEST_F(TextTransform, AReadableMirrorOfATextWithoutItsStyleOnlyTogglesTheFlag) {
  document->SetMirrorText(0);
  CKxText& text = AddText(u"Missing", u"ABC");
  text.Transformby(Scaling(-1, 1, 1), 0);
  EXPECT_EQ(kKxTextUpsideDown, text.GetFlag());
  EXPECT_NEAR(std::numbers::pi, text.GetRotation(), 1e-12);
  EXPECT_EQ(KxTextHorLeft, text.GetHorJustify());
  ExpectPoint(text.GetInsertionPoint(), {-10, 20, 0});
}

TEST_F(TextTransform, AMirrorWithScalingIsNoReadableMirror) {
  document->SetMirrorText(0);
  CKxText& text = AddText(u"Faces", u"ABC");
  text.Transformby(Scaling(2, -2, 1), 0);
  EXPECT_EQ(kKxTextUpsideDown, text.GetFlag());
  EXPECT_NEAR(4.0, text.GetHeight(), 1e-12);
  EXPECT_EQ(KxTextHorLeft, text.GetHorJustify());
}

TEST_F(TextTransform, AFitTextFollowsItsMovedAlignmentPoint) {
  CKxText& text = AddText(u"Faces", u"ABC");
  text.SetHorJustify(KxTextHorFit);
  const double factor = text.GetWidthFactor();
  text.Transformby(Scaling(2, 1, 1), 0);
  EXPECT_NEAR(2.0 * factor, text.GetWidthFactor(), 1e-9);
  EXPECT_NEAR(0.0, text.GetRotation(), 1e-12);
  EXPECT_EQ(2.0, text.GetHeight());
}

}  // namespace
