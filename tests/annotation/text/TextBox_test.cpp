// The text's box as its drawing measures it, the extents that follow, the
// client's box, aligned and fit texts, grips, snaps and the clip test.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/geometry/PointList.h"
#include "core/section/SectionClips.h"
#include "document/layouts/LayOut.h"
#include "document/tables/DrawingTables.h"
#include "platform/com/SafeArray.h"
#include "platform/win32/Utf.h"
#include "tests/annotation/text/TextTestSupport.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ClientPoint;
using quarn::test::kFaceBoxShare;
using quarn::test::kFaceDescentShare;

std::vector<double> DoublesOf(const VARIANT& value) {
  LONG upper = -1;
  SafeArrayGetUBound(value.parray, 1, &upper);
  void* data = nullptr;
  SafeArrayAccessData(value.parray, &data);
  const auto* doubles = static_cast<const double*>(data);
  std::vector<double> out(doubles, doubles + upper + 1);
  SafeArrayUnaccessData(value.parray);
  return out;
}

double Distance(const KxPoint3d& a, const KxPoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

void ExpectAt(const KxPoint3d& corner, double x, double y, double tolerance, const char* which) {
  EXPECT_NEAR(x, corner.x, tolerance) << which;
  EXPECT_NEAR(y, corner.y, tolerance) << which;
}

class TextBox : public quarn::test::TextDrawing {
 protected:
  C_extents Extents(CKxText& text) {
    C_extents box;
    EXPECT_EQ(1, text.GetExtents(box, TRUE));
    return box;
  }
};

TEST_F(TextBox, ATrueTypeTextStandsOnItsInsertionPoint) {
  CKxText& text = AddText(u"Faces", u"ABC");
  const C_extents box = Extents(text);
  const auto& corners = text.GetTextBox();
  // "ABC" is 2056 units of the 1000-unit font, scaled by 2 / 905.
  const double width = Distance(corners[0], corners[1]);
  EXPECT_NEAR(2056.0 * 2.0 / 905.0, width, 0.02);
  ExpectAt(corners[0], 10, 20, 1e-9, "corner 0 on the point");
  ExpectAt(corners[1], 10 + width, 20, 1e-9, "corner 1 along the baseline");
  ExpectAt(corners[3], 10, 20 + 2 * kFaceBoxShare, 1e-3, "corner 3 a cell above");
  ExpectAt(corners[2], corners[1].x, corners[3].y, 1e-9, "corner 2");
  EXPECT_NEAR(10.0, box.minX, 1e-9);
  EXPECT_NEAR(10.0 + width, box.maxX, 1e-9);
  EXPECT_NEAR(20.0 + 2 * kFaceBoxShare, box.maxY, 1e-3);

  // Centred: symmetric about the insertion point.
  text.SetHorJustifyValue(KxTextHorCenter);
  Extents(text);
  EXPECT_NEAR(10.0 - corners[0].x, corners[1].x - 10.0, 1e-9);
  // Baseline: the descent below the point.
  text.SetVerJustifyValue(KxTextVerBaseLine);
  Extents(text);
  EXPECT_NEAR(20.0 - 2 * kFaceDescentShare, corners[0].y, 1e-3);
}

// Every justification against the offsets: dx of the width W (right -W,
// centre -W/2, else 0) and dy of the ascent A and descent D (top -A, bottom
// +D, centre D - (D + A)/2, baseline 0), in font units before the scale
// height / A. Aligned and fit shift like left (their points derive the
// rest, which this leaves out).
TEST_F(TextBox, EachJustificationOffsetsTheBoxByItsFormula) {
  const WORD hors[] = {KxTextHorLeft, KxTextHorRight, KxTextHorCenter, KxTextHorAligned, KxTextHorFit};
  const WORD vers[] = {KxTextVerTop, KxTextVerBottom, KxTextVerBaseLine, KxTextVerCen};
  struct Font {
    const char16_t* style;
    const char16_t* string;
    double ascent, descent;  // font units
    double left, bottom;     // where the laid-out strokes begin, font units
    double tolerance;        // the face's metrics are its own, rounded
  };
  // The face: 905 and 212 of its em; the hand font: above 10, below 2, "AB"
  // drawn from (0, 0) up to (6, 4).
  const Font fonts[] = {{u"Faces", u"ABC", 905.0, 212.0, 0.0, -212.0, 1e-3},
                        {u"Shapes", u"AB", 10.0, 2.0, 0.0, 0.0, 1e-9}};
  for (const Font& f : fonts) {
    CKxText& text = AddText(f.style, f.string);
    Extents(text);
    const double scale = 2.0 / f.ascent;
    const double width = Distance(text.GetTextBox()[0], text.GetTextBox()[1]) / scale;
    for (const WORD hor : hors) {
      for (const WORD ver : vers) {
        SCOPED_TRACE(testing::Message() << CString(f.style).ToUtf8() << " " << hor << "/" << ver);
        text.SetHorJustifyValue(hor);
        text.SetVerJustifyValue(ver);
        Extents(text);
        const double dx = hor == KxTextHorRight ? -width : hor == KxTextHorCenter ? -width / 2 : 0.0;
        const double dy = ver == KxTextVerTop      ? -f.ascent
                          : ver == KxTextVerBottom ? f.descent
                          : ver == KxTextVerCen    ? f.descent - (f.descent + f.ascent) / 2
                                                   : 0.0;
        ExpectAt(text.GetTextBox()[0], 10 + (f.left + dx) * scale, 20 + (f.bottom + dy) * scale, f.tolerance,
                 "corner 0");
        EXPECT_NEAR(width * scale, text.GetTextBox()[1].x - text.GetTextBox()[0].x, 1e-9);
      }
    }
  }
}

TEST_F(TextBox, MirrorFlagsOfTheTextOrItsStyleTurnTheBox) {
  CKxText& text = AddText(u"Faces", u"ABC");
  text.SetFlagValue(kKxTextBackward);
  Extents(text);
  EXPECT_LT(text.GetTextBox()[1].x, text.GetTextBox()[0].x);
  text.SetFlagValue(0);
  document->GetTextStyles().FindName(u"Faces")->SetFlagValue(kKxTextUpsideDown);
  text.Update();
  Extents(text);
  EXPECT_LT(text.GetTextBox()[3].y, text.GetTextBox()[0].y);
}

TEST_F(TextBox, AShapeFontTextIsTheBoxOfItsStrokes) {
  // "AB": A spans x 0..2 and y 0..4 and advances 4; B runs 4..6 along the
  // baseline. Height 2 over above 10: 0.2 per glyph unit.
  CKxText& text = AddText(u"Shapes", u"AB");
  Extents(text);
  const auto& c = text.GetTextBox();
  ExpectAt(c[0], 10.0, 20.0 + 2 * 0.2, 1e-9, "bottom-left: bottom justified, up by the font's below");
  ExpectAt(c[1], 10.0 + 6 * 0.2, 20.4, 1e-9, "bottom-right");
  ExpectAt(c[2], 11.2, 20.4 + 4 * 0.2, 1e-9, "top-right");
}

TEST_F(TextBox, ThicknessAndPenWidthWidenTheExtents) {
  CKxText& text = AddText(u"Faces", u"ABC");
  const C_extents flat = Extents(text);
  EXPECT_EQ(0.0, flat.minZ);
  EXPECT_EQ(0.0, flat.maxZ);
  text.SetThicknessValue(5.0);
  text.Update();
  EXPECT_NEAR(5.0, Extents(text).maxZ, 1e-12);
  text.SetThicknessValue(-5.0);
  text.Update();
  EXPECT_NEAR(-5.0, Extents(text).minZ, 1e-12);
  EXPECT_EQ(0.0, Extents(text).maxZ);
  text.SetThicknessValue(0.0);
  text.SetPenWidthValue(0.4);
  text.Update();
  const C_extents wide = Extents(text);
  EXPECT_NEAR(flat.minX - 0.2, wide.minX, 1e-12);
  EXPECT_NEAR(flat.maxY + 0.2, wide.maxY, 1e-12);
  EXPECT_NEAR(0.2, wide.maxZ, 1e-12);
}

TEST_F(TextBox, TextsWithNothingToShowHaveNoExtentsAndAnEmptyBox) {
  const CString strings[] = {u"", u"   ", u"%%u"};
  for (const CString& string : strings) {
    SCOPED_TRACE(string.ToUtf8());
    CKxText& text = AddText(u"Faces", string);
    C_extents box;
    EXPECT_EQ(0, text.GetExtents(box, TRUE));
    EXPECT_TRUE(box.IsEmpty());
  }
  // A measured text whose style or string goes: the box empties, not the
  // old corners.
  for (const bool emptied : {false, true}) {
    CKxText& text = AddText(u"Faces", u"ABC");
    Extents(text);
    emptied ? text.SetTextStringValue(u"") : text.SetStyleNameValue(u"Missing");
    C_extents box;
    EXPECT_EQ(0, text.GetExtents(box, TRUE));
    for (const KxPoint3d& corner : text.GetTextBox()) EXPECT_EQ(corner, KxPoint3d{});
  }
}

TEST_F(TextBox, TheHeightZeroTakesTheStylesHeight) {
  CKxText& text = AddText(u"Faces", u"ABC");
  document->GetTextStyles().FindName(u"Faces")->SetHeightValue(4.0);
  text.SetHeightValue(0.0);
  EXPECT_EQ(4.0, text.GetEffectiveHeight());
  Extents(text);
  EXPECT_NEAR(4.0 * kFaceBoxShare, Distance(text.GetTextBox()[0], text.GetTextBox()[3]), 1e-3);
  document->GetTextStyles().FindName(u"Faces")->SetHeightValue(0.0);
  EXPECT_EQ(1.0, text.GetEffectiveHeight());
}

TEST_F(TextBox, TheClientsBoxIsTwelveDoublesWithZeroZ) {
  CKxText& text = AddText(u"Faces", u"ABC");
  text.SetInsertionPointValue({10, 20, 7});
  CVariant out;
  text.GetTextBox(*out.ptr());
  ASSERT_EQ(VT_ARRAY | VT_R8, out.get().vt);
  const std::vector<double> values = DoublesOf(out.get());
  ASSERT_EQ(12u, values.size());
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(text.GetTextBox()[i].x, values[3 * i]);
    EXPECT_EQ(text.GetTextBox()[i].y, values[3 * i + 1]);
    EXPECT_EQ(0.0, values[3 * i + 2]);
  }
  auto loose = KxMakeObject<CKxText>(KxPoint3d{}, CString(u"ABC"));
  CVariant none;
  loose->GetTextBox(*none.ptr());
  EXPECT_EQ(VT_EMPTY, none.get().vt);
}

// Switching to fit keeps the length; an alignment point then sets the
// direction and the stretch.
TEST_F(TextBox, FitTextsRunBetweenTheirTwoPoints) {
  CKxText& text = AddText(u"Faces", u"ABC");
  text.SetWidthFactorValue(2.0);
  Extents(text);
  const double length = Distance(text.GetTextBox()[0], text.GetTextBox()[1]);
  text.SetHorJustify(KxTextHorFit);
  EXPECT_NEAR(10.0 + length, text.GetAlignmentPoint().x, 1e-9);
  EXPECT_NEAR(20.0, text.GetAlignmentPoint().y, 1e-9);
  EXPECT_EQ(KxTextVerBaseLine, text.GetVerJustify());
  EXPECT_NEAR(2.0, text.GetWidthFactor(), 1e-9);

  const double natural = length / 2.0;
  text.SetAlignmentPoint(
      ClientPoint(10.0 + 3.0 * natural / std::sqrt(2.0), 20.0 + 3.0 * natural / std::sqrt(2.0), 0).get());
  EXPECT_NEAR(std::numbers::pi / 4, text.GetRotation(), 1e-9);
  EXPECT_NEAR(3.0, text.GetWidthFactor(), 1e-9);
  EXPECT_EQ(2.0, text.GetHeight());
  Extents(text);
  // The baseline ends on the alignment point; corner 1 lies the descent
  // below it.
  const double descent = 2.0 * kFaceDescentShare / std::sqrt(2.0);
  EXPECT_NEAR(text.GetAlignmentPoint().x + descent, text.GetTextBox()[1].x, 1e-3);
  EXPECT_NEAR(text.GetAlignmentPoint().y - descent, text.GetTextBox()[1].y, 1e-3);
}

TEST_F(TextBox, AlignedTextsScaleTheirHeightToTheTwoPoints) {
  CKxText& text = AddText(u"Faces", u"ABC");
  Extents(text);
  const double natural = Distance(text.GetTextBox()[0], text.GetTextBox()[1]);
  text.SetHorJustify(KxTextHorAligned);
  EXPECT_NEAR(2.0, text.GetHeight(), 1e-9) << "switching keeps the height";
  text.SetAlignmentPoint(ClientPoint(10.0, 20.0 + 2.0 * natural, 0).get());
  EXPECT_NEAR(std::numbers::pi / 2, text.GetRotation(), 1e-9);
  EXPECT_NEAR(4.0, text.GetHeight(), 1e-9);
  EXPECT_EQ(1.0, text.GetWidthFactor());
}

// Deriving again from the same two points gives the same values to the
// last bit, so a drawing reopened and saved keeps its bytes (an aligned
// height scaled from the height it had crept by a bit each time).
TEST_F(TextBox, AlignedAndFitTextsDerivedAgainKeepTheirValuesExactly) {
  const struct {
    KxConstHorJust justify;
    const char16_t* string;
    double x;
    double y;
  } cases[] = {{KxTextHorAligned, u"Aligned", 18.0, 21.0},
               {KxTextHorAligned, u"ABC %%d", 13.7, 26.3},
               {KxTextHorFit, u"Fit %%U", 16.0, 22.0},
               {KxTextHorFit, u"W", 10.3, 19.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(quarn::utf::ToUtf8(c.string));
    CKxText& text = AddText(u"Faces", c.string);
    text.SetHorJustify(c.justify);
    text.SetAlignmentPoint(ClientPoint(c.x, c.y, 0).get());
    const double height = text.GetHeight();
    const double factor = text.GetWidthFactor();
    const double rotation = text.GetRotation();
    for (int again = 0; again < 4; ++again) {
      text.Update();
      EXPECT_EQ(height, text.GetHeight());
      EXPECT_EQ(factor, text.GetWidthFactor());
      EXPECT_EQ(rotation, text.GetRotation());
    }
  }
}

// A text that cannot be measured keeps what it has.
TEST_F(TextBox, AFitTextWithoutItsStyleKeepsItsStretchAndRotation) {
  CKxText& text = AddText(u"Faces", u"ABC");
  text.SetHorJustify(KxTextHorFit);
  text.SetAlignmentPoint(ClientPoint(10, 30, 0).get());
  const double factor = text.GetWidthFactor();
  text.SetStyleNameValue(u"Missing");
  text.Update();
  EXPECT_EQ(factor, text.GetWidthFactor());
  EXPECT_NEAR(std::numbers::pi / 2, text.GetRotation(), 1e-12);
}

TEST_F(TextBox, AnAlignmentPointOnTheInsertionPointKeepsTheTextAsItIs) {
  for (const KxConstHorJust justify : {KxTextHorFit, KxTextHorAligned}) {
    CKxText& text = AddText(u"Faces", u"ABC");
    text.SetHorJustify(justify);
    text.SetAlignmentPoint(ClientPoint(10, 30, 0).get());
    const double factor = text.GetWidthFactor();
    const double height = text.GetHeight();
    text.SetAlignmentPoint(ClientPoint(10, 20, 0).get());
    EXPECT_EQ(factor, text.GetWidthFactor());
    EXPECT_EQ(height, text.GetHeight());
    EXPECT_GT(text.GetHeight(), 0.0);
    EXPECT_NEAR(std::numbers::pi / 2, text.GetRotation(), 1e-12);
    EXPECT_EQ(text.GetAlignmentPoint(), (KxPoint3d{10, 20, 0}));
  }
}

TEST_F(TextBox, GripsAndSnaps) {
  CKxText& text = AddText(u"Faces", u"ABC");
  std::vector<CKxDoublePoint> grips;
  text.GetGripPoints(grips);
  ASSERT_EQ(1u, grips.size());
  text.SetHorJustify(KxTextHorAligned);
  grips.clear();
  text.GetGripPoints(grips);
  ASSERT_EQ(2u, grips.size());
  EXPECT_EQ(text.GetAlignmentPoint().x, grips[1].x);

  KxMatrix view;
  KxMatrix::Translation(1, 1, 0, view);
  PointList points;
  EXPECT_FALSE(text.GetOsnapPoints(view, 1, {}, {}, 0, points));
  EXPECT_TRUE(points.Empty());
  EXPECT_TRUE(text.GetOsnapPoints(view, 8, {}, {}, 0, points));
  ASSERT_EQ(1u, points.Count());
  EXPECT_EQ(11.0, points.begin()->x);
  EXPECT_EQ(8, points.begin()->flag);
}

// A text on the plane facing -z: its box in its object plane, whose x axis
// is world -x; its extents in the world.
TEST_F(TextBox, TheBoxLiesInTheObjectPlaneAndTheExtentsInTheWorld) {
  CKxText& text = AddText(u"Faces", u"ABC");
  C_extents flat = Extents(text);
  text.SetExtrusionValue({0, 0, -1});
  text.Update();
  const C_extents turned = Extents(text);
  ExpectAt(text.GetTextBox()[0], -10, 20, 1e-9, "the insertion point in object coordinates");
  EXPECT_NEAR(-flat.maxX + 20.0, turned.minX, 1e-9);
  EXPECT_NEAR(10.0, turned.maxX, 1e-9);
  EXPECT_NEAR(flat.maxY, turned.maxY, 1e-9);
}

TEST_F(TextBox, SectionClipsHideATextOnlyWhenEveryCornerIsCut) {
  CKxText& text = AddText(u"Faces", u"ABC", {0, 0, -1});
  auto& layout = KxDrawingTables::Of(*document).GetModelLayout();
  document->SetActiveLayOut(&layout);
  // Keeps z >= 0.
  auto* clip = new CkxSectionClip(KxPoint3d{0, 0, 0}, KxVector{0, 0, 1});
  layout.GetSections().Append(clip);
  clip->Release();
  layout.SetDrawModeValue(4);
  EXPECT_TRUE(text.IsInsideClip(nullptr)) << "plane views ignore clips";
  layout.SetDrawModeValue(5);
  EXPECT_FALSE(text.IsInsideClip(nullptr));
  KxMatrix up;
  KxMatrix::Translation(0, 0, 2, up);
  EXPECT_TRUE(text.IsInsideClip(&up));
}

TEST_F(TextBox, LengthAndAreaAreZero) {
  CKxText& text = AddText(u"Faces", u"ABC");
  EXPECT_EQ(0.0, text.GetLength());
  EXPECT_EQ(0.0, text.GetArea());
  EXPECT_TRUE(text.IsInsideClip(nullptr));
}

}  // namespace
