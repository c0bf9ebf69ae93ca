#include "render/core/Render.h"
#include "tests/platform/gdi/GdiTestSurface.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// A render drawing into a surface at one drawing unit a pixel.
class RenderPen : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(render.AttachDC(surface.dc(), false, nullptr));
    ASSERT_TRUE(render.SetView(100, 100, 0, 0, 100.0, 50.0, 50.0, 0.0, nullptr));
  }
  void TearDown() override { render.ReleaseDevice(); }

  // The device pen the render selected, as its extended form (or the plain
  // one, widened into the same fields).
  EXTLOGPEN Pen() const {
    EXTLOGPEN pen{};
    HGDIOBJ selected = GetCurrentObject(surface.dc(), OBJ_PEN);
    if (GetObjectType(selected) == OBJ_EXTPEN) {
      EXPECT_NE(0, GetObject(selected, sizeof(pen), &pen));
      return pen;
    }
    LOGPEN plain{};
    EXPECT_NE(0, GetObject(selected, sizeof(plain), &plain));
    pen.elpPenStyle = plain.lopnStyle;
    pen.elpWidth = static_cast<DWORD>(plain.lopnWidth.x);
    pen.elpColor = plain.lopnColor;
    pen.elpBrushStyle = BS_SOLID;
    return pen;
  }
  bool IsGeometric() const { return GetObjectType(GetCurrentObject(surface.dc(), OBJ_PEN)) == OBJ_EXTPEN; }

  KxTestSurface surface{100, 100};
  KxgeoRender render;
};

TEST_F(RenderPen, WidthsBecomePixelsAndWidePensAreGeometric) {
  struct Case {
    double width;  // drawing units, one a pixel
    WORD caps;
    WORD lineWeight;
    bool geometric;
    DWORD pixels;
    DWORD style;  // PS_STYLE | caps | join of a geometric pen
  };
  const Case cases[] = {
      {0.0, 1, 0, false, 0, PS_SOLID},
      {0.9, 1, 0, false, 0, PS_SOLID},  // a hair line
      {1.0, 1, 0, false, 1, PS_SOLID},
      {1.01, 1, 0, true, 1, PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER},
      {3.7, 1, 0, true, 3, PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER},
      {3.7, 1, 1, true, 3, PS_GEOMETRIC | PS_ENDCAP_ROUND | PS_JOIN_ROUND},
      {3.7, 0, 0, false, 3, PS_SOLID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " caps " << c.caps << " weight " << c.lineWeight);
    render.penCaps = c.caps;
    render.lineWeightWidth = c.lineWeight;
    render.SelectPen(0, kxCmEntityColor(1), c.width, 1);
    EXPECT_EQ(static_cast<LONG>(c.pixels), render.penWidthPixels);
    EXPECT_EQ(c.geometric, IsGeometric());
    const EXTLOGPEN pen = Pen();
    EXPECT_EQ(c.pixels, pen.elpWidth);
    EXPECT_EQ(c.style, pen.elpPenStyle);
    EXPECT_EQ(kRed, pen.elpColor);
    render.penStyle = -100;  // the next request makes a new pen
  }
}

TEST_F(RenderPen, WidthsScaleByTheCurrentMatrixUnlessTheyComeFromALineWeight) {
  KxMatrix scaled;
  KxMatrix::Scaling(3.0, 3.0, 3.0, scaled);
  render.SetCurrentMatrix(scaled);
  render.SelectPen(0, kxCmEntityColor(1), 2.0, 1);
  EXPECT_EQ(6, render.penWidthPixels);
  render.SelectPen(0, kxCmEntityColor(1), 2.0, 0);
  EXPECT_EQ(2, render.penWidthPixels);
  render.lineWeightWidth = 1;
  render.SelectPen(0, kxCmEntityColor(1), 2.5, 1);
  EXPECT_EQ(2, render.penWidthPixels);
}

TEST_F(RenderPen, AnEqualRequestMakesNoNewPen) {
  render.SelectPen(0, kxCmEntityColor(3), 4.2, 0);
  const HPEN first = render.currentPen;
  ASSERT_NE(nullptr, first);
  render.SelectPen(0, kxCmEntityColor(3), 4.9, 0);  // truncates to 4 as well
  EXPECT_EQ(first, render.currentPen);
  EXPECT_EQ(first, GetCurrentObject(surface.dc(), OBJ_PEN));
  // Any other colour, style or pixel width replaces it and deletes the old one.
  render.SelectPen(0, kxCmEntityColor(4), 4.2, 0);
  EXPECT_NE(first, render.currentPen);
  EXPECT_EQ(0u, GetObjectType(first));
}

TEST_F(RenderPen, StylesOfPensAndLineTypes) {
  render.penCaps = 1;
  // A wide dotted pen draws through a diagonal-cross hatch.
  render.SelectPen(2, kxCmEntityColor(1), 3.0, 0);
  EXPECT_EQ(static_cast<UINT>(BS_HATCHED), Pen().elpBrushStyle);
  EXPECT_EQ(static_cast<ULONG_PTR>(HS_DIAGCROSS), Pen().elpHatch);
  render.penCaps = 0;
  render.penStyle = -100;  // the switch is no part of the cache's test
  render.SelectPen(2, kxCmEntityColor(1), 3.0, 0);
  EXPECT_EQ(static_cast<DWORD>(PS_DOT), Pen().elpPenStyle);
  // Without a line-type table a line type is one past the last: 100, drawn solid.
  render.SelectPen(150, kxCmEntityColor(1), 0.0, 0);
  EXPECT_EQ(100, render.penStyle);
  EXPECT_EQ(static_cast<DWORD>(PS_SOLID), Pen().elpPenStyle);
}

TEST_F(RenderPen, WithoutADeviceThePenIsOnlyStored) {
  render.ReleaseDevice();
  render.SelectPen(1, kxCmEntityColor(5), 3.0, 0);
  EXPECT_EQ(1, render.penStyle);
  EXPECT_EQ(3, render.penWidthPixels);
  EXPECT_EQ(5, render.GetPenColor());
  EXPECT_EQ(nullptr, render.currentPen);

  ASSERT_TRUE(render.AttachDC(surface.dc(), false, nullptr));
  render.renderMode = 1;  // picking
  render.SelectPen(0, kxCmEntityColor(6), 1.0, 0);
  EXPECT_EQ(nullptr, render.currentPen);
  EXPECT_EQ(6, render.GetPenColor());
}

TEST_F(RenderPen, PrintWidthsComeFromTheTableInDevicePixels) {
  KxDeviceCaps& caps = KxFindDc(surface.dc())->caps;
  caps.horzRes = 4960;
  caps.horzSizeMm = 210;
  caps.dpiY = 300;
  render.printMode = PRINT_PRINTER;
  render.penWidthByColor[3] = 0.5;
  render.SelectPen(0, kxCmEntityColor(3), 0.0, 0);
  EXPECT_EQ(11, render.penWidthPixels);  // trunc(4960 x 0.5 / 210)
  EXPECT_EQ(11u, Pen().elpWidth);
  // A colour with no table width gets the 0.003-inch hair line: 0.9 at 300 DPI.
  render.SelectPen(0, kxCmEntityColor(4), 0.0, 0);
  EXPECT_EQ(0, render.penWidthPixels);
  EXPECT_EQ(0u, Pen().elpWidth);
  caps.dpiY = 600;  // 1.8 pixels
  render.SelectPen(0, kxCmEntityColor(5), 0.0, 0);
  EXPECT_EQ(1u, Pen().elpWidth);
  // By block has no entry of its own.
  EXPECT_EQ(0, render.PrintPenWidthPixels(256));
  EXPECT_EQ(0, render.PrintPenWidthPixels(-1));
  // A screen pass keeps width 0.
  render.printMode = SCREEN;
  render.SelectPen(0, kxCmEntityColor(3), 0.0, 0);
  EXPECT_EQ(0, render.penWidthPixels);
}

TEST_F(RenderPen, BlackAndWhiteDrawsEveryOtherColourInTheForeground) {
  render.blackWhite = 1;
  render.palette->SetColor(RGB(255, 255, 255), 0);  // a print pass: white paper, black ink
  ASSERT_EQ(RGB(0, 0, 0), render.palette->GetColor(7));
  kxCmEntityColor black;
  black.SetRGB(0, 0, 0);
  kxCmEntityColor white;
  white.SetRGB(255, 255, 255);
  struct Case {
    kxCmEntityColor color;
    COLORREF drawn;
  };
  const Case cases[] = {{kxCmEntityColor(1), RGB(0, 0, 0)},
                        {kxCmEntityColor(3), RGB(0, 0, 0)},
                        {black, RGB(0, 0, 0)},
                        {white, RGB(255, 255, 255)},
                        {kxCmEntityColor(7), RGB(0, 0, 0)}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.drawn, render.ColorRefOf(render.ResolveDrawColor(c.color))) << std::hex << c.color.GetColorValue();
    render.SelectPen(0, c.color, 0.0, 0);
    EXPECT_EQ(c.drawn, Pen().elpColor);
  }
  // A pure white pen keeps its colour as it came (a true colour).
  EXPECT_EQ(white.GetColorValue(), render.ResolveDrawColor(white).GetColorValue());
  render.blackWhite = 0;
  EXPECT_EQ(kRed, render.ColorRefOf(render.ResolveDrawColor(kxCmEntityColor(1))));
}

TEST_F(RenderPen, XorPensContrastWithLightAndDarkBackgrounds) {
  struct Case {
    COLORREF background;
    int index;
    COLORREF drawn;
    bool invisible;
  };
  const Case cases[] = {
      // Apart from the background: the colour XOR the background.
      {RGB(0, 0, 0), 3, kGreen, false},
      {RGB(255, 255, 255), 3, kGreen ^ 0xFFFFFF, false},
      // Close to a dark background: inverted; to a light one: unchanged.
      {RGB(0, 0, 0), 100, RGB(20, 20, 20) ^ 0xFFFFFF, false},
      {RGB(255, 255, 255), 101, RGB(240, 240, 240), false},
      // The background itself: no pen at all.
      {RGB(0, 0, 0), 0, RGB(255, 255, 255), true},
  };
  render.SetRop(KxgeoRender::kRopXor);
  render.palette->SetColor(RGB(20, 20, 20), 100);
  render.palette->SetColor(RGB(240, 240, 240), 101);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "index " << c.index << " over " << std::hex << c.background);
    render.palette->SetColor(c.background, 0);
    render.penStyle = -100;
    render.SelectPen(0, kxCmEntityColor(c.index), 0.0, 0);
    EXPECT_EQ(c.drawn, Pen().elpColor);
    EXPECT_EQ(c.invisible ? static_cast<DWORD>(PS_NULL) : static_cast<DWORD>(PS_SOLID), Pen().elpPenStyle);
    EXPECT_EQ(0, render.penStyle);  // the stored style is the request's
  }
}

TEST_F(RenderPen, OverrideReplacesTheRequest) {
  render.overrideActive = 1;
  render.overridePenColor.SetColorIndex(5);
  render.overridePenStyle = 1;
  render.overridePenWidth = 2.0;
  KxMatrix scaled;
  KxMatrix::Scaling(4.0, 4.0, 4.0, scaled);
  render.SetCurrentMatrix(scaled);
  render.SelectPen(0, kxCmEntityColor(1), 1.0, 1);
  EXPECT_EQ(1, render.penStyle);
  EXPECT_EQ(2, render.penWidthPixels);  // not scaled
  EXPECT_EQ(5, render.GetPenColor());
  // A style read unsigned at 1000 or more, and a negative width, keep the request's.
  render.overridePenStyle = -1;
  render.overridePenWidth = -1.0;
  render.SelectPen(3, kxCmEntityColor(1), 1.0, 1);
  EXPECT_EQ(3, render.penStyle);
  EXPECT_EQ(4, render.penWidthPixels);
}

TEST_F(RenderPen, AutomationSlotsMapByLayerAndByBlockStyles) {
  EXPECT_EQ(S_OK, render.SelectPenByIndex(999, 2, 0.0));
  EXPECT_EQ(-1, render.penStyle);
  EXPECT_EQ(2, render.GetPenColor());
  EXPECT_EQ(S_OK, render.SelectPenByIndex(998, 4, 0.0));
  EXPECT_EQ(-2, render.penStyle);
  // Not a colour object: nothing happens, and success.
  EXPECT_EQ(S_OK, render.SelectPenByColor(0, nullptr, 0.0));
  EXPECT_EQ(-2, render.penStyle);
  kxCmEntityColor colour(6);
  EXPECT_EQ(S_OK, render.SelectPenByColor(1, &colour, 0.0));
  EXPECT_EQ(1, render.penStyle);
  EXPECT_EQ(6, render.GetPenColor());
}

}  // namespace
