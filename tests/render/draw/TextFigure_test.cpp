// Text entities through the drawing unit: the golden sheet of texts in a
// TrueType style and in a hand-built shape font, justified around their
// insertion points, turned, mirrored and upside down, drawn through the list
// drawer like every other kind; and the text's drawn pixels inside its box.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "annotation/text/Text.h"
#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleList.h"
#include "entities/line/Line.h"
#include "entities/polyhatch/PolyHatch.h"
#include "render/core/Render.h"
#include "render/draw/DrawFigure.h"
#include "render/draw/DrawList.h"
#include "tests/annotation/shapefonts/ShapeFontImages.h"
#include "tests/platform/gdi/GdiTestSurface.h"
#include "tests/platform/gdi/GoldenSheet.h"
#include "tests/render/draw/DrawTestDrawing.h"
#include "tests/support/ExplodedParts.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::DrawTestDrawing;

constexpr LONG kWidth = 400;
constexpr LONG kHeight = 300;

// Above 10, below 2: "A" a peak, "B" a box with a half circle for its
// right side, "?" a bar.
quarn::test::Bytes HandFont() {
  using quarn::test::ShapeDefinition;
  return quarn::test::ShapeFileImage({quarn::test::Description(10, 2),
                                      ShapeDefinition{65, "A", {1, 0x52, 0x5E, 2, 0x20, 0}},
                                      ShapeDefinition{66, "B", {1, 0xA4, 0x40, 12, 0, 0xF6, 0x81, 0x48, 2, 0xB0, 0}},
                                      ShapeDefinition{63, "q", {1, 0x84, 2, 0x8C, 0x30, 0}}});
}

class TextFigure : public ::testing::Test, public DrawTestDrawing {
 protected:
  TextFigure() {
    const quarn::test::Bytes font = HandFont();
    std::ofstream(folder / "hand.shx", std::ios::binary)
        .write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    document->SetSupportPath(CString::FromUtf8(folder.path().string()));
    KxAddTextStyle(document->GetTextStyles(), u"Faces")->SetFontFileValue(u"Arial");
    KxAddTextStyle(document->GetTextStyles(), u"Shapes")->SetFontFileValue(u"hand");
    for (CKxTextStyle& style : KxLiveMembers<CKxTextStyle>(document->GetTextStyles())) style.Update();
  }

  CKxText* Text(const char16_t* style, const char16_t* string, KxPoint3d at, WORD hor, WORD ver, int colour) {
    auto* text = Put(document->GetModelEntities(), new CKxText(at, CString(string)), u"0", colour);
    text->SetStyleNameValue(style);
    text->SetHeightValue(4.0);
    text->SetHorJustifyValue(hor);
    text->SetVerJustifyValue(ver);
    return text;
  }

  // A small cross at each insertion point, so that the sheet shows where
  // the justification puts the text.
  void Cross(const KxPoint3d& at) {
    Put(document->GetModelEntities(), new CKxLine({at.x - 1, at.y, 0}, {at.x + 1, at.y, 0}), u"0", 1);
    Put(document->GetModelEntities(), new CKxLine({at.x, at.y - 1, 0}, {at.x, at.y + 1, 0}), u"0", 1);
  }

  KxPicture Draw() {
    for (CKxText& text : KxLiveMembers<CKxText>(document->GetModelEntities())) text.Update();
    KxgeoRender render;
    const COLORREF background = render.palette->GetColor(0);
    KxTestSurface surface(kWidth, kHeight, 24, background);
    SetBkColor(surface.dc(), background);
    EXPECT_TRUE(render.AttachDC(surface.dc(), false, nullptr));
    EXPECT_TRUE(render.SetView(kWidth, kHeight, 0, 0, 75.0, 50.0, 37.5, 0.0, nullptr));
    int count = 0;
    drawn = KxDraw::DrawFigureList(&render, &document->GetModelEntities(), &count, nullptr, 0, true, false, nullptr,
                                   nullptr, 0);
    render.ReleaseDevice();
    return KxPicture{surface.width(), surface.height(), surface.Colours()};
  }

  quarn::test::TempDir folder;
  int drawn = 0;
};

TEST_F(TextFigure, TextsOnTheSheetByJustificationMirrorAndFont) {
  const struct {
    KxPoint3d at;
    WORD hor;
    WORD ver;
  } placed[] = {
      {{4, 66, 0}, KxTextHorLeft, KxTextVerBottom},
      {{50, 66, 0}, KxTextHorCenter, KxTextVerCen},
      {{96, 66, 0}, KxTextHorRight, KxTextVerTop},
      {{4, 52, 0}, KxTextHorLeft, KxTextVerBaseLine},
  };
  for (const auto& p : placed) {
    Text(u"Faces", u"Quarn", p.at, p.hor, p.ver, 5);
    Cross(p.at);
  }
  Text(u"Faces", u"Turned", {60, 30, 0}, KxTextHorLeft, KxTextVerBottom, 3)->SetRotationValue(0.5);
  Text(u"Faces", u"Backward", {40, 40, 0}, KxTextHorLeft, KxTextVerBottom, 6)->SetFlagValue(kKxTextBackward);
  Text(u"Faces", u"Upside", {4, 40, 0}, KxTextHorLeft, KxTextVerBottom, 2)->SetFlagValue(kKxTextUpsideDown);
  Text(u"Shapes", u"ABZ", {4, 12, 0}, KxTextHorLeft, KxTextVerBottom, 1);
  Text(u"Shapes", u"BA", {96, 12, 0}, KxTextHorRight, KxTextVerBaseLine, 4)->SetWidthFactorValue(2.0);
  Cross({4, 12, 0});
  Cross({96, 12, 0});
  const KxPicture picture = Draw();
  EXPECT_EQ(21, drawn) << "every text and cross counts";
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "texts", picture));
}

// Exploded with keep, the parts (red) lie on the texts (blue) they came
// from: shape-font strokes as polylines, exactly over the drawn strokes; a
// face's outlines as a polyhatch around the drawn glyphs.
TEST_F(TextFigure, TheExplosionLiesOnTheDrawnText) {
  CKxText* shapes = Text(u"Shapes", u"ABAB", {10, 55, 0}, KxTextHorLeft, KxTextVerBottom, 5);
  shapes->SetHeightValue(12.0);
  shapes->SetRotationValue(-0.2);
  CKxText* faces = Text(u"Faces", u"Qu%%d", {50, 20, 0}, KxTextHorCenter, KxTextVerCen, 5);
  faces->SetHeightValue(16.0);
  for (CKxText* text : {shapes, faces}) {
    text->Update();
    const auto parts = quarn::test::MakeExplodedParts();
    text->Explode(*parts, 1, 1);
    EXPECT_GT(parts->GetCount(), 0);
    for (CKxFigure& part : KxLiveMembers<CKxFigure>(*parts)) {
      part.PenColor().SetColorIndex(1);
      if (auto* hatch = KxObjectAs<CKxPolyHatch>(&part)) hatch->Fill().SetFillMode(0);
    }
  }
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "text-explode", Draw()));
}

// The text is in the picture: its colour shows inside its box and nowhere
// outside it.
TEST_F(TextFigure, ATextDrawsInsideItsBox) {
  CKxText* text = Text(u"Faces", u"HHH", {20, 30, 0}, KxTextHorLeft, KxTextVerBottom, 1);
  const KxPicture picture = Draw();
  ASSERT_EQ(1, drawn);
  C_extents box;
  ASSERT_EQ(1, text->GetExtents(box, TRUE));
  // 75 drawing units over 400 pixels, the view centred on (50, 37.5).
  const double perPixel = 75.0 / kHeight;
  const auto column = [&](double x) { return static_cast<LONG>((x - 50.0) / perPixel + kWidth / 2.0); };
  const auto row = [&](double y) { return static_cast<LONG>((37.5 - y) / perPixel + kHeight / 2.0); };
  const COLORREF background = picture.pixels.front();
  int inside = 0, outside = 0;
  for (LONG y = 0; y < picture.height; ++y) {
    for (LONG x = 0; x < picture.width; ++x) {
      if (picture.pixels[static_cast<std::size_t>(y * picture.width + x)] == background) continue;
      const bool within =
          x >= column(box.minX) - 1 && x <= column(box.maxX) + 1 && y >= row(box.maxY) - 1 && y <= row(box.minY) + 1;
      ++(within ? inside : outside);
    }
  }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(0, outside);
}

// Figures are drawn in list order: a line after a text lies over it.
TEST_F(TextFigure, AFigureAfterATextDrawsOverIt) {
  Text(u"Faces", u"HHHH", {20, 30, 0}, KxTextHorLeft, KxTextVerBaseLine, 5)->SetHeightValue(12.0);
  Put(document->GetModelEntities(), new CKxLine({10, 36, 0}, {90, 36, 0}), u"0", 1);
  const KxPicture picture = Draw();
  const LONG row = static_cast<LONG>((37.5 - 36.0) / 0.25 + kHeight / 2.0);
  const auto at = [&](LONG x) { return picture.pixels[static_cast<std::size_t>(row * picture.width + x)]; };
  // x = 12 lies on the line, left of the text.
  const COLORREF line = at(static_cast<LONG>((12.0 - 50.0) / 0.25 + kWidth / 2.0));
  ASSERT_NE(picture.pixels.front(), line);
  int crossings = 0;
  for (LONG x = static_cast<LONG>((10.0 - 50.0) / 0.25 + kWidth / 2.0) + 1;
       x < static_cast<LONG>((90.0 - 50.0) / 0.25 + kWidth / 2.0); ++x) {
    EXPECT_EQ(line, at(x)) << "column " << x;
    ++crossings;
  }
  EXPECT_GT(crossings, 100);
}

// A face's explosion, drawn after its text whether the text reads forwards,
// backwards, upside down or both: the outline (red) shows whole over the
// glyphs, as it does alone, and lies along the glyphs the text draws alone:
// within a pixel of the outline road's mirrored glyphs, within three of the
// forward text's hinted device glyphs.
TEST_F(TextFigure, AnExplosionAfterAMirroredTextShowsAlongItsGlyphs) {
  const COLORREF red = RGB(255, 0, 0);
  const auto inked = [](const KxPicture& p, COLORREF colour) {
    std::vector<bool> at(p.pixels.size());
    for (std::size_t i = 0; i < p.pixels.size(); ++i) at[i] = p.pixels[i] == colour;
    return at;
  };
  for (const WORD flags : {WORD{0}, kKxTextBackward, kKxTextUpsideDown, WORD(kKxTextBackward | kKxTextUpsideDown)}) {
    SCOPED_TRACE(flags);
    CKxText* text = Text(u"Faces", u"Qu%%d", {50, 37, 0}, KxTextHorCenter, KxTextVerCen, 5);
    text->SetHeightValue(16.0);
    text->SetFlagValue(flags);
    text->Update();
    const auto parts = quarn::test::MakeExplodedParts();
    text->Explode(*parts, 1, 1);
    ASSERT_EQ(1, parts->GetCount());
    CKxFigure& hatch = *KxObjectAs<CKxFigure>(parts->GetHead());
    hatch.PenColor().SetColorIndex(1);
    KxObjectAs<CKxPolyHatch>(&hatch)->Fill().SetFillMode(0);

    const std::vector<bool> over = inked(Draw(), red);
    text->PutDeleted(true);
    const std::vector<bool> alone = inked(Draw(), red);
    text->PutDeleted(false);
    hatch.PutDeleted(true);
    const KxPicture glyphs = Draw();
    text->PutDeleted(true);

    EXPECT_GT(std::count(alone.begin(), alone.end(), true), 300);
    EXPECT_TRUE(over == alone) << "the outline drawn after the text shows where it shows alone";
    // Every outline pixel lies near a glyph pixel (the text is blue, 5).
    const COLORREF blue = RGB(0, 0, 255);
    const LONG r = flags == 0 ? 3 : 1;
    int away = 0;
    for (LONG y = 1; y + 1 < glyphs.height; ++y) {
      for (LONG x = 1; x + 1 < glyphs.width; ++x) {
        if (!alone[static_cast<std::size_t>(y * glyphs.width + x)]) continue;
        bool near = false;
        for (LONG dy = -r; dy <= r; ++dy)
          for (LONG dx = -r; dx <= r; ++dx)
            if (y + dy >= 0 && y + dy < glyphs.height && x + dx >= 0 && x + dx < glyphs.width)
              near = near || glyphs.pixels[static_cast<std::size_t>((y + dy) * glyphs.width + x + dx)] == blue;
        away += near ? 0 : 1;
      }
    }
    EXPECT_EQ(0, away);
  }
}

}  // namespace
