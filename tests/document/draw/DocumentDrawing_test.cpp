/*
 * Checks how a drawing is drawn into device contexts and bitmaps: first the window arithmetic
 * alone, then the whole run through the document. No real renderer takes part in that run. The
 * fixture gives the document a control that is also its pass maker, and the pass it makes writes
 * the calls it receives into a string list owned by the control. Timer calls land in the same
 * list, so one comparison covers their order against the pass. Pixels set through GDI show where
 * the clip lies and which bitmap was drawn into.
 */
#include "document/DataBase.h"
#include "document/draw/DrawWindow.h"
#include "document/draw/DrawingPass.h"
#include "document/layouts/LayOut.h"
#include "entities/line/Line.h"
#include "platform/gdi/Gdi.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/platform/gdi/GdiTestSurface.h"
#include "tests/support/QuietFigureControl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The three channels differ, so a test reading raw bytes notices swapped channels.
constexpr COLORREF kInk = RGB(10, 200, 30);

TEST(DrawWindow, ViewsOfAWindowInATarget) {
  struct Case {
    const char* what;
    KxPoint3d lo, hi;
    LONG width, height;
    bool fit;
    // Drawing units per pixel; 0.0 means that no scale is given.
    double scale;
    // In drawing units, whereas pixelHeight below counts device rows.
    double viewHeight;
    LONG pixelHeight;
  };
  // Without fit or scale the view is as high as the window, 50. A scale gives height times scale,
  // 300 * 0.5 = 150. In the flat case 300 * 1e-12 = 3e-10 counts as no height, so the view becomes
  // one row of 100 / 200 = 0.5 units.
  const Case cases[] = {
      {"plain", {0, 0, 0}, {100, 50, 0}, 200, 200, false, 0.0, 50.0, 200},
      // s = min(200 / 100, 200 / 50) = 2: 200 / 2 + 2 / 2.
      {"fit", {0, 0, 0}, {100, 50, 0}, 200, 200, true, 0.0, 101.0, 200},
      // No width: s = height / dy = 4; 200 / 4 + 2 / 4.
      {"fit without width", {5, 0, 0}, {5, 50, 0}, 200, 200, true, 0.0, 50.5, 200},
      {"scale", {0, 0, 0}, {100, 50, 0}, 200, 300, false, 0.5, 150.0, 300},
      // A view height of nothing shows the window's width on one pixel row.
      {"flat", {0, 0, 0}, {100, 50, 0}, 200, 300, false, 1e-12, 0.5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto view = KxDrawAllView(c.lo, c.hi, c.width, c.height, 3, 4, c.fit, c.scale);
    ASSERT_TRUE(view.has_value());
    EXPECT_DOUBLE_EQ(c.viewHeight, view->viewHeight);
    EXPECT_EQ(c.pixelHeight, view->pixelHeight);
    EXPECT_EQ(c.width, view->width);
    EXPECT_EQ(3, view->left);
    EXPECT_EQ(4, view->top);
    // Fit and scale change the view's height but not its centre, which stays the middle of the
    // window.
    EXPECT_DOUBLE_EQ((c.lo.x + c.hi.x) / 2, view->centre.x);
    EXPECT_DOUBLE_EQ((c.lo.y + c.hi.y) / 2, view->centre.y);
  }
  // No height, or no pixels: nothing to draw.
  EXPECT_FALSE(KxDrawAllView({0, 0, 0}, {100, 5e-9, 0}, 200, 200, 0, 0, true, 0.0));
  // The height of 5e-9 just tried is above zero and still counts as none. Here the window is good
  // and a pixel side is zero instead.
  EXPECT_FALSE(KxDrawAllView({0, 0, 0}, {100, 50, 0}, 200, 0, 0, 0, false, 0.0));
  EXPECT_FALSE(KxDrawAllView({0, 0, 0}, {100, 50, 0}, 0, 200, 0, 0, false, 0.0));
}

TEST(DrawWindow, BitmapWindowIsWhatThePixelsCover) {
  // 100 x 50 drawing units into 400 x 100 pixels: 0.5 units a pixel, so the
  // pixels cover 200 units across the window's centre.
  const auto window = KxBitmapWindowOf({0, 0, 1}, {100, 50, 2}, 400, 100, 0.0);
  ASSERT_TRUE(window.has_value());
  EXPECT_DOUBLE_EQ(0.5, KxPixelSizeOf(window->view));
  EXPECT_DOUBLE_EQ(-50, window->lo.x);
  EXPECT_DOUBLE_EQ(0, window->lo.y);
  EXPECT_DOUBLE_EQ(150, window->hi.x);
  EXPECT_DOUBLE_EQ(50, window->hi.y);
  // The depth range passes through as given; x and y follow from the view.
  EXPECT_EQ(1, window->lo.z);
  EXPECT_EQ(2, window->hi.z);
  // A window without height gives no pixel size, so there is no result.
  EXPECT_FALSE(KxBitmapWindowOf({0, 0, 0}, {100, 0, 0}, 400, 100, 0.0));
}

TEST(DrawWindow, SizeLimitHalvesBothSidesTogether) {
  struct Case {
    LONG width, height, limit, halvedWidth, halvedHeight;
  };
  // A pixel takes 3 bytes and the limit is in KiB. For the last case 29 KiB are 29696 bytes, and
  // 101 x 100 needs at least 30300, so one halving follows; integer division turns 101 into 50.
  const Case cases[] = {
      {100, 100, 1, 12, 12},     // 30000, 7500, 1875, then 432 bytes
      {100, 100, 0, 100, 100},   // no limit
      {100, 100, 30, 100, 100},  // 30000 bytes fit 30 KiB
      {101, 100, 29, 50, 50},
  };
  for (const Case& c : cases) {
    // KxHalveToLimit changes both sides in place, so it works on copies.
    LONG width = c.width;
    LONG height = c.height;
    KxHalveToLimit(width, height, c.limit);
    EXPECT_EQ(c.halvedWidth, width) << c.limit;
    EXPECT_EQ(c.halvedHeight, height) << c.limit;
  }
}

// A pass that writes down what the document asks of it, and marks its
// target's first pixel when it draws.
class RecordingPass : public KxDrawingPass {
 public:
  // The pass keeps a reference to the list, which must outlive it, but its own copy of the mark.
  RecordingPass(std::vector<std::string>& calls, std::optional<POINT> farMark) : m_calls(calls), m_farMark(farMark) {}

  void TakeViewSettings(bool ownList) override { Note(ownList ? "settings own" : "settings layout"); }
  void SetDrawFlags(DWORD flags) override { Note("flags " + std::to_string(flags)); }
  // The DC is kept for DrawList, so a device has to be attached before anything is drawn. The log
  // tells apart an attribute DC that is the same, a different one, or null.
  void AttachDevice(HDC dc, HDC attributeDc, bool memory) override {
    m_dc = dc;
    Note(std::string("attach") +
         (attributeDc == dc ? " self"
          : attributeDc     ? " other"
                            : " none") +
         (memory ? " memory" : ""));
  }
  // Writes down sizes and view height but not the position or centre. std::to_string prints a
  // double with six decimals, hence entries such as 50.000000.
  bool SetView(const KxDrawingPassView& view) override {
    Note("view " + std::to_string(view.width) + "x" + std::to_string(view.pixelHeight) + " " +
         std::to_string(view.viewHeight));
    return true;
  }
  // None of the expected call lists below holds this entry, so a clip sent through the pass would
  // make them fail.
  void SetClip(const RECT&) override { Note("clip"); }
  void SetPrintMode(LONG mode) override { Note("mode " + std::to_string(mode)); }
  // Of the 256 widths it logs index 3, the one a test sets in the layout.
  void BeginPrintPass(const std::array<double, 256>& widths, LONG blackWhite) override {
    Note("print " + std::to_string(widths[3]) + " " + std::to_string(blackWhite));
  }
  // The right edge is enough to recognise the fixture's line, which ends at x = 80.
  void SetExtents(const C_extents& box) override {
    Note(box.IsEmpty() ? "extents empty" : "extents " + std::to_string(box.maxX));
  }
  void SetRenderMode(LONG mode) override { Note("render " + std::to_string(mode)); }
  void SetTargetRect(const RECT& r) override {
    Note("target " + std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top));
  }
  void FillBackground(const kxCmEntityColor* colour) override { Note(colour ? "background layout" : "background 0"); }
  // SetPixelV obeys the DC's clip region, so a mark appears only where the document lets the pass
  // paint. That makes the two pixels probes for the clip.
  int DrawList(CKxObList& list) override {
    Note("draw " + std::to_string(list.GetCount()));
    SetPixelV(m_dc, 0, 0, kInk);
    if (m_farMark) SetPixelV(m_dc, m_farMark->x, m_farMark->y, kInk);
    return 0;
  }
  void ReleaseDevice() override { Note("release"); }

 private:
  void Note(const std::string& call) { m_calls.push_back(call); }
  std::vector<std::string>& m_calls;
  std::optional<POINT> m_farMark;
  HDC m_dc = nullptr;
};

// Being both control and pass maker lets timer stops and pass calls share one list, which is what
// shows that the timers are stopped around the draw.
class DrawingControl : public quarn::test::RecordingControl,
                       public quarn::test::QuietFigureControl,
                       public KxDrawingPassMaker {
 public:
  // The getter is const but hands out a mutable pointer, hence the cast.
  KxFigureControl* GetFigureControl() const override { return const_cast<DrawingControl*>(this); }
  KxDrawingPassMaker* GetDrawingPassMaker() override { return makes ? this : nullptr; }
  // Comes back in the logs as "flags 2282", which shows that the value reaches the pass.
  DWORD GetActionValidates() const override { return 2282; }
  void StopViewTimers() override { passCalls.push_back("stop timers"); }
  void StartViewTimers() override { passCalls.push_back("start timers"); }
  // farMark is copied at this point, so a test has to set it before it starts the draw.
  std::unique_ptr<KxDrawingPass> MakePass(KxDocumentInterface&, bool ownList) override {
    passCalls.push_back(ownList ? "make own" : "make layout");
    return std::make_unique<RecordingPass>(passCalls, farMark);
  }

  bool makes = true;
  // A second pixel the pass marks, past its target or not.
  std::optional<POINT> farMark;
  std::vector<std::string> passCalls;
};

class DocumentDrawing : public testing::Test {
 protected:
  void SetUp() override {
    document->NewDocument(true, false, false);
    // One line up to (80, 40) gives the logs their "draw 1" and "extents 80.000000".
    document->GetModelEntities().Add(new CKxLine({0, 0, 0}, {80, 40, 0}));
  }
  void TearDown() override { document->ReleaseAll(); }

  KxDrawAllRequest Request(HDC dc) const {
    KxDrawAllRequest request;
    request.dc = dc;
    request.hi = {100, 50, 0};
    request.width = 200;
    request.height = 100;
    return request;
  }

  // Declared before the document, which takes its address: members are destroyed in reverse order,
  // so the control is still there when the document goes.
  DrawingControl control;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>(&control);
};

TEST_F(DocumentDrawing, DrawAllRunsThePassInOrder) {
  HBITMAP bitmap = document->RenderToDIB(0, {0, 0, 0}, {100, 50, 0}, 200, 100, nullptr, false);
  ASSERT_NE(nullptr, bitmap);
  DeleteObject(bitmap);
  // All settings reach the pass before the timers stop; the draw lies between stop and start, and
  // the device is released last.
  const std::vector<std::string> expected{"make layout",
                                          "settings layout",
                                          "flags 2282",
                                          "attach none memory",
                                          "view 200x100 50.000000",
                                          "mode 0",
                                          "extents 80.000000",
                                          "render 4",
                                          "target 200x100",
                                          "background layout",
                                          "stop timers",
                                          "draw 1",
                                          "start timers",
                                          "release"};
  EXPECT_EQ(expected, control.passCalls);
}

TEST_F(DocumentDrawing, OwnListsAndPrintPassesSetThePassUpTheirWay) {
  CKxLayOut& layout = KxDrawingTables::Of(*document).GetDrawnLayout();
  layout.GetPrintSettings().penWidths[3] = 0.5;
  layout.GetPrintSettings().blackAndWhite = 1;
  layout.SetDrawModeValue(1);  // below 2 draws as 2
  // An empty list of the caller's own replaces the drawing's entities, hence "extents empty" and
  // "draw 0" although the drawing holds a line.
  auto own = KxMakeObject<CKxObList>();
  HBITMAP bitmap = document->RenderToDIB(2, {0, 0, 0}, {100, 50, 0}, 200, 100, own.get(), false);
  ASSERT_NE(nullptr, bitmap);
  DeleteObject(bitmap);
  // The print entry follows the mode and carries the pen width and black-and-white value set
  // above. The render mode is 4 although the layout asks for 1: the layout's value does not apply
  // in this draw.
  const std::vector<std::string> expected{
      "make own",     "settings own",     "flags 2282",    "attach none memory", "view 200x100 50.000000",
      "mode 2",       "print 0.500000 1", "extents empty", "render 4",           "target 200x100",
      "background 0", "stop timers",      "draw 0",        "start timers",       "release"};
  EXPECT_EQ(expected, control.passCalls);

  // Empties the log so that index 7 counts from the next draw: make, settings, flags, attach,
  // view, mode, extents, then render.
  control.passCalls.clear();
  bitmap = document->RenderToDIB(0, {0, 0, 0}, {100, 50, 0}, 200, 100, nullptr, false);
  DeleteObject(bitmap);
  ASSERT_GT(control.passCalls.size(), 7u);
  EXPECT_EQ("render 2", control.passCalls[7]);
}

TEST_F(DocumentDrawing, NothingIsDrawnWithoutAWindowAPassMakerOrPixels) {
  // A flat window ends before a pass is made, so the log stays empty. Whether a bitmap comes back
  // is left open; DeleteObject merely fails on a null handle.
  HBITMAP flat = document->RenderToDIB(0, {0, 0, 0}, {100, 0, 0}, 200, 100, nullptr, false);
  DeleteObject(flat);
  EXPECT_TRUE(control.passCalls.empty());
  // Zero width is different: here the absence of a bitmap is part of the contract.
  EXPECT_EQ(nullptr, document->RenderToDIB(0, {0, 0, 0}, {100, 50, 0}, 0, 100, nullptr, false));

  control.makes = false;
  HBITMAP undrawn = document->RenderToDIB(0, {0, 0, 0}, {100, 50, 0}, 200, 100, nullptr, false);
  EXPECT_NE(nullptr, undrawn);  // the bitmap is made; nothing draws into it
  DeleteObject(undrawn);
  EXPECT_TRUE(control.passCalls.empty());
}

TEST_F(DocumentDrawing, TheCallersClipIsBackAfterTheDraw) {
  KxTestSurface surface(60, 40);
  KxDrawAllRequest request = Request(surface.dc());
  request.width = 30;
  request.height = 20;
  request.left = 5;
  request.top = 6;
  // No clip before: none after.
  document->DrawAll(request);
  // GetClipRgn copies into an existing region, so one must be created first. It returns 0 when the
  // DC has no clip and 1 when it copied one.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(0, GetClipRgn(surface.dc(), region));
  // A clip of the caller's comes back as it was.
  IntersectClipRect(surface.dc(), 1, 2, 50, 30);
  document->DrawAll(request);
  ASSERT_EQ(1, GetClipRgn(surface.dc(), region));
  RECT box{};
  GetRgnBox(region, &box);
  EXPECT_EQ(1, box.left);
  EXPECT_EQ(2, box.top);
  EXPECT_EQ(50, box.right);
  EXPECT_EQ(30, box.bottom);
  DeleteObject(region);
  // The pass drew inside the target, one pixel of slack around it: its mark
  // at the DC's origin fell outside and was clipped away.
  EXPECT_EQ(RGB(255, 255, 255), surface.At(0, 0));
  // The log holds both draws of this test, 14 calls each, so the last 14 belong to the second one.
  EXPECT_EQ((std::vector<std::string>{"make layout", "settings layout", "flags 2282", "attach none memory",
                                      "view 30x20 50.000000", "mode 0", "extents 80.000000", "render 4", "target 30x20",
                                      "background layout", "stop timers", "draw 1", "start timers", "release"}),
            std::vector<std::string>(control.passCalls.end() - 14, control.passCalls.end()));
}

TEST_F(DocumentDrawing, RenderToDibIsA24BitSectionOfARoundedWidth) {
  HBITMAP bitmap = document->RenderToDIB(0, {0, 0, 0}, {100, 50, 0}, 37, 20, nullptr, false);
  ASSERT_NE(nullptr, bitmap);
  DIBSECTION section{};
  // GetObject fills a whole DIBSECTION only for a DIB section; for an ordinary bitmap it returns
  // the smaller size of a BITMAP.
  ASSERT_EQ(static_cast<int>(sizeof(section)), GetObject(bitmap, sizeof(section), &section));
  // 37 is rounded up to 40, so a row is 120 bytes, already a multiple of four, and the image size
  // has no padding in it.
  EXPECT_EQ(40, section.dsBm.bmWidth);
  EXPECT_EQ(20, section.dsBm.bmHeight);
  EXPECT_EQ(24, section.dsBm.bmBitsPixel);
  EXPECT_EQ(40u * 20u * 3u, section.dsBmih.biSizeImage);
  // The pass drew into it: its top-left pixel is the last row of a bottom-up DIB.
  const auto* bits = static_cast<const BYTE*>(section.dsBm.bmBits);
  const BYTE* topLeft = bits + 19 * 40 * 3;
  // A 24-bit DIB stores blue first, then green, then red: 30, 200, 10.
  EXPECT_EQ(GetBValue(kInk), topLeft[0]);
  EXPECT_EQ(GetGValue(kInk), topLeft[1]);
  EXPECT_EQ(GetRValue(kInk), topLeft[2]);
  DeleteObject(bitmap);
}

TEST_F(DocumentDrawing, TheViewClipCutsTheColumnsOfARoundedWidth) {
  // 37 pixels are a bitmap of 40: the view and its pixel of slack end at
  // column 38, and the clip holds there; a view as wide as its bitmap
  // reaches every column.
  struct Case {
    LONG width;
    LONG column;
    bool painted;
  };
  // A view of 37 pixels covers columns 0 to 36 and its slack adds column 37, so the mark shows at
  // 37 and is cut at 38 and 39.
  const Case cases[] = {{37, 37, true}, {37, 38, false}, {37, 39, false}, {40, 39, true}};
  for (const Case& c : cases) {
    control.farMark = POINT{c.column, 0};
    HBITMAP bitmap = document->RenderToDIB(0, {0, 0, 0}, {100, 50, 0}, c.width, 20, nullptr, false);
    ASSERT_NE(nullptr, bitmap);
    DIBSECTION section{};
    ASSERT_EQ(static_cast<int>(sizeof(section)), GetObject(bitmap, sizeof(section), &section));
    const auto* bits = static_cast<const BYTE*>(section.dsBm.bmBits);
    // Both widths give rows of 40 pixels, so one offset formula serves all cases; column 38 starts
    // at byte (760 + 38) * 3 = 2394.
    const BYTE* pixel = bits + (19 * 40 + c.column) * 3;
    // The recording pass paints no background, so a pixel whose mark was clipped still reads 0.
    EXPECT_EQ(c.painted ? GetRValue(kInk) : 0, pixel[2]) << c.width << " " << c.column;
    EXPECT_EQ(c.painted ? GetGValue(kInk) : 0, pixel[1]) << c.width << " " << c.column;
    DeleteObject(bitmap);
  }
}

TEST_F(DocumentDrawing, DrawToBitmapReportsTheAskedSizeOfAHalvedBitmap) {
  // This DC is not the one drawn into, which is why the log must say "attach other" and not
  // "none".
  HDC reference = CreateCompatibleDC(nullptr);
  KxBitmapRequest request;
  request.referenceDc = reference;
  // 100 x 100 pixels take 30000 bytes, so the sides halve three times, 50, 25, 12, until 432 bytes
  // fit into 1024.
  request.limitKiB = 1;
  request.hi = {100, 100, 0};
  request.width = 100;
  request.height = 100;
  const KxBitmapResult result = document->DrawToBitmap(request);
  ASSERT_NE(nullptr, result.bitmap);
  // The result repeats the asked size; the bitmap's true size has to be read from the bitmap
  // itself.
  EXPECT_EQ(100, result.width);
  EXPECT_EQ(100, result.height);
  EXPECT_NE(nullptr, result.bits);
  BITMAP bitmap{};
  ASSERT_NE(0, GetObject(result.bitmap, sizeof(bitmap), &bitmap));
  EXPECT_EQ(12, bitmap.bmWidth);
  EXPECT_EQ(12, bitmap.bmHeight);
  DeleteObject(result.bitmap);
  // The halved bitmap shows the same window, at the rounded width.
  EXPECT_NE(control.passCalls.end(),
            std::find(control.passCalls.begin(), control.passCalls.end(), "view 12x12 100.000000"));
  EXPECT_NE(control.passCalls.end(),
            std::find(control.passCalls.begin(), control.passCalls.end(), "attach other memory"));
  // The call leaves the request's window as the caller set it.
  EXPECT_DOUBLE_EQ(0, request.lo.x);
  EXPECT_DOUBLE_EQ(100, request.hi.y);

  KxBitmapRequest flat;
  flat.hi = {100, 0, 0};
  flat.width = 10;
  flat.height = 10;
  EXPECT_EQ(nullptr, document->DrawToBitmap(flat).bitmap);
  DeleteDC(reference);
}

}  // namespace
