/*
 * Checks font creation, metrics, text drawing, glyph outlines and font enumeration against numbers
 * that follow from the Liberation fonts. A typical test makes a small surface, selects a font into
 * its DC for a scope, and compares what the calls report or which pixels changed. The drawing
 * tests take their expected positions from the measured height, ascent and extent, so measuring
 * and drawing have to agree. The outline tests first decode the returned bytes into contours, and
 * the enumeration tests collect through callbacks that are handed a container's address. A font is
 * declared after its surface because its destructor still uses the DC.
 */
#include "platform/gdi/Gdi.h"
#include "platform/win32/Registry.h"
#include "tests/platform/gdi/GdiTestSurface.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A font made and selected for the life of the object.
class SelectedFont {
 public:
  // The one angle is passed both as escapement and as orientation, so the line of text and its
  // characters turn together. The previous font is kept so that scopes can nest: an inner font
  // hands the DC back to the outer one.
  SelectedFont(HDC dc, int height, const char16_t* face = u"Arial", int weight = 0, bool italic = false,
               bool underline = false, bool strikeOut = false, int escapement = 0)
      : dc_(dc),
        font_(CreateFontW(height, 0, escapement, escapement, weight, italic, underline, strikeOut, ANSI_CHARSET, 0, 0,
                          0, 0, face)) {
    old_ = SelectObject(dc_, font_);
  }
  ~SelectedFont() {
    // The old font goes back first, so the font is no longer selected when it is deleted.
    SelectObject(dc_, old_);
    DeleteObject(font_);
  }
  // A copy would restore and delete the same handles a second time.
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;
  HFONT font() const { return font_; }

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ old_;
};

// A failed call is reported but does not stop the test; the caller then sees the zeroed record.
TEXTMETRICW MetricsOf(HDC dc) {
  TEXTMETRICW tm{};
  EXPECT_TRUE(GetTextMetricsW(dc, &tm));
  return tm;
}

// The size starts at -1 so that a call which succeeds without writing it cannot pass for an empty
// extent. The length is passed along, so the view needs no terminator.
SIZE ExtentOf(HDC dc, std::u16string_view text) {
  SIZE size{-1, -1};
  EXPECT_TRUE(GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size));
  return size;
}

// The bounding box of the pixels that differ from white.
RECT InkBox(const KxTestSurface& surface) {
  // The box starts inside out, so the first pixel sets all four sides; with no ink it stays that
  // way. Right and bottom are exclusive: a single pixel at (3, 4) gives {3, 4, 4, 5}.
  RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const POINT& p : surface.Differing(RGB(255, 255, 255))) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x + 1);
    box.bottom = std::max(box.bottom, p.y + 1);
  }
  return box;
}

// Liberation Sans: 2048 units to the em, Windows ascent 1854, descent 434,
// line gap 67; the advances of "Hello, World" add up to 11151 units.
TEST(FontCalls, MetricsAndExtentsOfTheDefaultFaceAtSeveralHeights) {
  struct Case {
    int height;
    TEXTMETRICW expected;  // height, ascent, descent, internal and external leading, average and maximum width
    LONG extent;
  };
  // A negative height is the em size, a positive one the whole cell. For -12 the ascent is 12 *
  // 1854 / 2048 = 10.9, so 11, and the descent 2.5, so 3; the cell is 14 and the internal leading
  // 14 - 12 = 2. Small sizes do not simply scale the text width: 11151 units at 16 pixels would be
  // 87, yet 84 is expected. At -1000 the scaled sum holds: 5444.8 becomes 5445.
  const Case cases[] = {
      {-12, {14, 11, 3, 2, 0, 7, 22}, 67},
      {-16, {17, 14, 3, 1, 1, 9, 30}, 84},
      {20, {20, 16, 4, 2, 1, 10, 33}, 98},  // a cell height: ascent and descent add up to it
      {0, {16, 13, 3, 2, 0, 8, 26}, 76},
      // The outline height the text drawing measures with: 1000 pixels to the em.
      {-1000, {1117, 905, 212, 117, 33, 580, 1846}, 5445},
  };
  KxTestSurface surface(8, 8);
  for (const Case& c : cases) {
    // Names the height in a failure message, as the checks below are the same lines for all cases.
    SCOPED_TRACE(c.height);
    SelectedFont font(surface.dc(), c.height);
    const TEXTMETRICW tm = MetricsOf(surface.dc());
    EXPECT_EQ(c.expected.tmHeight, tm.tmHeight);
    EXPECT_EQ(c.expected.tmAscent, tm.tmAscent);
    EXPECT_EQ(c.expected.tmDescent, tm.tmDescent);
    EXPECT_EQ(c.expected.tmInternalLeading, tm.tmInternalLeading);
    EXPECT_EQ(c.expected.tmExternalLeading, tm.tmExternalLeading);
    EXPECT_EQ(c.expected.tmAveCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(c.expected.tmMaxCharWidth, tm.tmMaxCharWidth);
    EXPECT_EQ(FW_NORMAL, tm.tmWeight);
    // In Windows the TMPF_FIXED_PITCH bit has the reverse of its name's meaning: it is set for a
    // font of variable pitch, as here.
    EXPECT_EQ(TMPF_VECTOR | TMPF_TRUETYPE | TMPF_FIXED_PITCH, tm.tmPitchAndFamily & 0x0F);
    const SIZE extent = ExtentOf(surface.dc(), u"Hello, World");
    EXPECT_EQ(c.extent, extent.cx);
    EXPECT_EQ(tm.tmHeight, extent.cy);
  }
  // The loop's fonts are gone by now, so this one is selected over the DC's original font. Empty
  // text has no width but still reports the full line height.
  SelectedFont font(surface.dc(), -1000);
  EXPECT_EQ((SIZE{0, 1117}), ExtentOf(surface.dc(), u""));
  // At 1000 pixels to the em the advances are the design's: 1479 units of "H".
  EXPECT_EQ(722, ExtentOf(surface.dc(), u"H").cx);
}

// Reads the variable-length outline record, whose strings lie behind the fixed part, with a font
// that asks for bold, italic, underline and strike-out at once.
TEST(FontCalls, OutlineMetricsOfTheMinusThousandHeight) {
  KxTestSurface surface(8, 8);
  SelectedFont font(surface.dc(), -1000, u"Arial", FW_BOLD, true, true, true);
  // With no buffer the call answers with the bytes needed, strings included, which is why the
  // result must exceed the bare record.
  const UINT needed = GetOutlineTextMetricsW(surface.dc(), 0, nullptr);
  ASSERT_GT(needed, sizeof(OUTLINETEXTMETRICW));
  std::vector<std::byte> image(needed);
  auto* otm = reinterpret_cast<OUTLINETEXTMETRICW*>(image.data());
  ASSERT_EQ(needed, GetOutlineTextMetricsW(surface.dc(), needed, otm));
  EXPECT_EQ(needed, otm->otmSize);
  EXPECT_EQ(905, otm->otmAscent);
  EXPECT_EQ(-212, otm->otmDescent);  // negative, below the baseline
  EXPECT_EQ(2048u, otm->otmEMSquare);
  EXPECT_EQ(FW_BOLD, otm->otmTextMetrics.tmWeight);
  // The metrics report a set flag as 255, while the font's own description keeps the 1 it was
  // created with, as the creation test below shows.
  EXPECT_EQ(255, otm->otmTextMetrics.tmItalic);
  EXPECT_EQ(255, otm->otmTextMetrics.tmUnderlined);
  EXPECT_EQ(255, otm->otmTextMetrics.tmStruckOut);
  EXPECT_LT(otm->otmItalicAngle, 0);  // the bold italic face was opened
  // The name fields hold byte offsets from the start of the record although they are declared as
  // pointers, so the text is found by adding them to the buffer's address.
  auto text = [&](ULONG_PTR offset) {
    return std::u16string(reinterpret_cast<const char16_t*>(image.data() + offset));
  };
  // Arial was asked for, but the record names the face that was really opened.
  EXPECT_EQ(u"Liberation Sans", text(otm->otmpFamilyName));
  EXPECT_EQ(u"Bold Italic", text(otm->otmpStyleName));
  EXPECT_EQ(u"Liberation Sans Bold Italic", text(otm->otmpFullName));
  // The record alone when the room is short of the strings; nothing when short of the record.
  OUTLINETEXTMETRICW only{};
  // A buffer of exactly the record's size is accepted and the return value is that size; one byte
  // less gives 0.
  EXPECT_EQ(sizeof(only), GetOutlineTextMetricsW(surface.dc(), sizeof(only), &only));
  EXPECT_EQ(905, only.otmAscent);
  EXPECT_EQ(0u, GetOutlineTextMetricsW(surface.dc(), sizeof(only) - 1, &only));
}

TEST(FontCalls, AMissingFaceFallsBackToTheDefaultFace) {
  KxTestSurface surface(8, 8);
  SelectedFont arial(surface.dc(), -1000);
  const SIZE expected = ExtentOf(surface.dc(), u"Hello");
  // An unknown name, an empty one and names in another letter case must all measure like Arial.
  // The scoped font ends with the loop body, so each face starts from the same selection.
  for (const char16_t* face : {u"No Such Face", u"", u"liberation sans", u"ARIAL"}) {
    SelectedFont font(surface.dc(), -1000, face);
    EXPECT_EQ(expected, ExtentOf(surface.dc(), u"Hello"));
  }
  // A face the table does not map opens as itself.
  SelectedFont mono(surface.dc(), -1000, u"Courier New");
  // The face has a fixed pitch of 600 pixels at this height, so five characters take 3000.
  EXPECT_EQ(600 * 5, ExtentOf(surface.dc(), u"Hello").cx);
  char16_t name[LF_FACESIZE] = {};
  // The count includes the terminator: eleven characters and one zero. The name returned is the
  // one asked for.
  EXPECT_EQ(12, GetTextFaceW(surface.dc(), LF_FACESIZE, name));
  EXPECT_EQ(std::u16string(u"Courier New"), name);
}

TEST(FontCalls, CreationKeepsTheDescriptionAndRefusesWhatCannotBe) {
  // Escapement and orientation are in tenths of a degree, so 450 is 45 degrees. The font is never
  // selected, so the test can delete it directly after reading its description back.
  const HFONT font = CreateFontW(-1000, 0, 450, 450, FW_BOLD, 1, 1, 1, 2, 0, 0, 0, 0, u"Arial");
  ASSERT_NE(nullptr, font);
  EXPECT_EQ(OBJ_FONT, GetObjectType(font));
  LOGFONTW f{};
  // On success the return value is the number of bytes stored, here the whole LOGFONTW.
  EXPECT_EQ(static_cast<int>(sizeof f), GetObject(font, sizeof f, &f));
  EXPECT_EQ(-1000, f.lfHeight);
  EXPECT_EQ(450, f.lfEscapement);
  EXPECT_EQ(FW_BOLD, f.lfWeight);
  EXPECT_EQ(1, f.lfItalic);
  EXPECT_EQ(1, f.lfUnderline);
  EXPECT_EQ(1, f.lfStrikeOut);
  EXPECT_EQ(2, f.lfCharSet);
  EXPECT_EQ(std::u16string(u"Arial"), f.lfFaceName);
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_EQ(nullptr, CreateFontIndirectW(nullptr));
  // A LOGFONTW face name has 32 places, one of them for the terminator. A longer name is refused
  // rather than cut short.
  EXPECT_EQ(nullptr, CreateFontW(-1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 u"A face name longer than the thirty-one characters"));
  // A height of 1048576 pixels is refused at creation, not later when the font is used.
  EXPECT_EQ(nullptr, CreateFontW(1 << 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, u"Arial"));
}

// "H" is drawn on white at (100, 50) under each alignment; its ink box shows
// where the reference point fell.
TEST(TextCalls, AlignmentPlacesTheReferencePoint) {
  // The reference measures come from a separate surface, so nothing drawn or set here can affect
  // the boxes compared below.
  KxTestSurface probe(8, 8);
  SelectedFont probeFont(probe.dc(), -40);
  const TEXTMETRICW tm = MetricsOf(probe.dc());
  const LONG width = ExtentOf(probe.dc(), u"H").cx;

  // Draws on a fresh surface for each alignment, so the ink box holds one letter and the DC starts
  // with its default settings.
  auto boxFor = [&](UINT align) {
    KxTestSurface surface(200, 120);
    SelectedFont font(surface.dc(), -40);
    SetBkMode(surface.dc(), TRANSPARENT);
    // SetTextAlign returns the previous alignment, which is 0 (left, top) on a new DC.
    EXPECT_EQ(0u, SetTextAlign(surface.dc(), align));
    EXPECT_EQ(align, GetTextAlign(surface.dc()));
    EXPECT_TRUE(TextOutW(surface.dc(), 100, 50, u"H", 1));
    return InkBox(surface);
  };
  const RECT topLeft = boxFor(TA_LEFT | TA_TOP);
  // The stems of "H" sit inside the advance, the cap height below the top.
  EXPECT_GT(topLeft.left, 100);
  EXPECT_LT(topLeft.right, 100 + width);
  // At -40 the ascent is 40 * 1854 / 2048, rounded to 36, so the ink's exclusive bottom is 50 + 36
  // = 86. With baseline alignment it is 50, and with bottom alignment the descent of 8 puts it at
  // 42.
  EXPECT_EQ(50 + tm.tmAscent, topLeft.bottom);  // the baseline: the ink ends on the row above it
  const RECT baseline = boxFor(TA_LEFT | TA_BASELINE);
  EXPECT_EQ(50, baseline.bottom);
  EXPECT_EQ(topLeft.left, baseline.left);
  const RECT bottom = boxFor(TA_LEFT | TA_BOTTOM);
  EXPECT_EQ(50 - tm.tmDescent, bottom.bottom);
  const RECT right = boxFor(TA_RIGHT | TA_TOP);
  // Right alignment moves the text left by its whole advance, not by the width of its ink, so the
  // side bearings stay as they were.
  EXPECT_EQ(topLeft.left - width, right.left);
  EXPECT_EQ(topLeft.top, right.top);
  const RECT centre = boxFor(TA_CENTER | TA_BASELINE);
  // The half is an integer division: an advance of 29 would shift the text by 14.
  EXPECT_EQ(topLeft.left - width / 2, centre.left);

  // TA_UPDATECP draws at the current position and moves it past the text.
  KxTestSurface surface(200, 120);
  SelectedFont font(surface.dc(), -40);
  // With this flag the position comes from MoveToEx. The (150, 150) handed to TextOutW lies below
  // the 120 rows of the surface, so using it would leave no ink and fail the checks.
  SetTextAlign(surface.dc(), TA_UPDATECP | TA_BASELINE);
  MoveToEx(surface.dc(), 10, 60, nullptr);
  EXPECT_TRUE(TextOutW(surface.dc(), 150, 150, u"HH", 2));
  POINT at{};
  // MoveToEx is used here to read the position back, since it reports the one it replaces. Two
  // letters moved it by two advances and left y alone.
  MoveToEx(surface.dc(), 0, 0, &at);
  EXPECT_EQ((POINT{10 + 2 * width, 60}), at);
  EXPECT_EQ(60, InkBox(surface).bottom);
  EXPECT_GT(InkBox(surface).left, 10);
  EXPECT_EQ(GDI_ERROR, SetTextAlign(nullptr, 0));
}

// Uses blue behind red so that the filled background shows up as ink against the white surface.
TEST(TextCalls, OpaqueBackgroundFillsTheCellAndClippedOutputStaysInside) {
  KxTestSurface surface(200, 80);
  SelectedFont font(surface.dc(), -20);
  const TEXTMETRICW tm = MetricsOf(surface.dc());
  const SIZE extent = ExtentOf(surface.dc(), u"Hello");
  SetBkColor(surface.dc(), RGB(0, 0, 255));
  SetTextColor(surface.dc(), RGB(255, 0, 0));
  EXPECT_TRUE(TextOutW(surface.dc(), 10, 10, u"Hello", 5));
  // The DC is still in its default opaque mode, so the box is the full cell: the advance wide and
  // the line height tall, not just the letters.
  EXPECT_EQ((RECT{10, 10, 10 + extent.cx, 10 + tm.tmHeight}), InkBox(surface));
  EXPECT_EQ(RGB(0, 0, 255), surface.At(10, 10));

  surface.Fill(RGB(255, 255, 255));
  SetBkMode(surface.dc(), TRANSPARENT);
  // ETO_OPAQUE fills this rectangle even though the background mode is now transparent, and
  // ETO_CLIPPED cuts the letters to it. The line is taller than the ten rows, so without clipping
  // the ink would pass the bottom edge.
  const RECT clip{10, 10, 30, 20};
  EXPECT_TRUE(ExtTextOutW(surface.dc(), 10, 10, ETO_CLIPPED | ETO_OPAQUE, &clip, u"Hello", 5, nullptr));
  EXPECT_EQ(clip, InkBox(surface));
  EXPECT_EQ(RGB(0, 0, 255), surface.At(10, 10));

  // Given advances replace the font's.
  surface.Fill(RGB(255, 255, 255));
  // The second "l" starts 40 pixels after the first, so the ink spans 40 plus one thin stem. This
  // relies on the transparent mode set above; an opaque cell would count as ink over the full 80
  // pixels.
  const INT dx[] = {40, 40};
  EXPECT_TRUE(ExtTextOutW(surface.dc(), 10, 10, 0, nullptr, u"ll", 2, dx));
  const RECT box = InkBox(surface);
  EXPECT_GT(box.right - box.left, 40);
  EXPECT_LT(box.right - box.left, 50);
}

TEST(TextCalls, DrawTextMeasuresWithCalcRect) {
  KxTestSurface surface(300, 100);
  SelectedFont font(surface.dc(), -20);
  const LONG line = MetricsOf(surface.dc()).tmHeight;
  struct Case {
    const char16_t* text;
    UINT format;
    const char16_t* widest;  // the line whose extent is the width
    LONG lines;
  };
  // A carriage return with a line feed is one break, and a trailing break opens a further, empty
  // line, so the third case has three. DT_SINGLELINE measures the break as a space. A single "&"
  // is a prefix that takes no room, "&&" stands for one "&", and DT_NOPREFIX switches both rules
  // off.
  const Case cases[] = {
      {u"Hello", 0, u"Hello", 1},
      {u"Hello\nWide World", 0, u"Wide World", 2},
      {u"Hello\r\nWide World\n", 0, u"Wide World", 3},
      {u"Hello\nWorld", DT_SINGLELINE, u"Hello World", 1},
      {u"&Hello", 0, u"Hello", 1},
      {u"&&Hello", 0, u"&Hello", 1},
      {u"&Hello", DT_NOPREFIX, u"&Hello", 1},
  };
  for (const Case& c : cases) {
    // Narrows the text one unit at a time for the message, which works because the cases are plain
    // ASCII.
    SCOPED_TRACE(std::string(c.text, c.text + std::u16string_view(c.text).size()));
    // The one-pixel rectangle shows that measuring keeps the left and top and replaces the right
    // and bottom, whatever size came in. The length of -1 means that the text ends at its
    // terminator.
    RECT rect{5, 7, 6, 8};
    EXPECT_EQ(line * c.lines, DrawTextW(surface.dc(), c.text, -1, &rect, c.format | DT_CALCRECT));
    EXPECT_EQ((RECT{5, 7, 5 + ExtentOf(surface.dc(), c.widest).cx, 7 + line * c.lines}), rect);
  }
  EXPECT_TRUE(surface.Differing(RGB(255, 255, 255)).empty());  // measuring draws nothing
  RECT rect{0, 0, 0, 0};
  EXPECT_EQ(0, DrawTextW(surface.dc(), nullptr, 3, &rect, DT_CALCRECT));
  EXPECT_EQ(0, DrawTextW(nullptr, u"x", 1, &rect, DT_CALCRECT));

  // Drawn centred in a box, the text's ink is centred too.
  SetBkMode(surface.dc(), TRANSPARENT);
  // For -20 the line is 22 pixels (ascent 18, descent 4), so the reported height is (100 - 22) / 2
  // + 22 = 61.
  RECT box{0, 0, 300, 100};
  // The height reported counts from the box's top: the centring offset and the line.
  EXPECT_EQ((100 - line) / 2 + line,
            DrawTextW(surface.dc(), u"Hello", 5, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE));
  const RECT ink = InkBox(surface);
  EXPECT_NEAR(150, (ink.left + ink.right) / 2, 2);
  // The tolerance is wider than the horizontal one because the cell is centred, not the ink, and
  // "Hello" leaves the rows of the descent empty.
  EXPECT_NEAR(50, (ink.top + ink.bottom) / 2, 4);
}

TEST(TextCalls, TextInAPathBecomesGlyphOutlines) {
  KxTestSurface surface(8, 8);
  SelectedFont font(surface.dc(), -1000);
  // With the baseline at y = 0, heights above it come out as negative coordinates in the path.
  SetTextAlign(surface.dc(), TA_BASELINE);
  // Between BeginPath and EndPath the text is recorded as outlines and draws no pixels, which the
  // last check of this test confirms on the surface.
  ASSERT_TRUE(BeginPath(surface.dc()));
  EXPECT_TRUE(TextOutW(surface.dc(), 0, 0, u"Ho", 2));
  ASSERT_TRUE(EndPath(surface.dc()));
  // Flattening replaces curves with short lines, so the points lie on the outline itself and no
  // control point can widen the box.
  ASSERT_TRUE(FlattenPath(surface.dc()));
  // A count of 0 asks for the number of points, which then sizes both arrays.
  const int n = GetPath(surface.dc(), nullptr, nullptr, 0);
  ASSERT_GT(n, 20);
  std::vector<POINT> points(n);
  std::vector<BYTE> types(n);
  ASSERT_EQ(n, GetPath(surface.dc(), points.data(), types.data(), n));
  int figures = 0;
  RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int i = 0; i < n; ++i) {
    // A figure starts with one PT_MOVETO, so counting those counts the contours.
    figures += types[i] == PT_MOVETO;
    box = RECT{std::min(box.left, points[i].x), std::min(box.top, points[i].y), std::max(box.right, points[i].x),
               std::max(box.bottom, points[i].y)};
  }
  EXPECT_EQ(3, figures);  // "H" one contour, "o" two
  // The cap height of Liberation Sans is 1409 units: 688 pixels above the baseline.
  EXPECT_NEAR(-688, box.top, 1);
  EXPECT_NEAR(0, box.bottom, 12);  // the "o" overshoots the baseline a little
  EXPECT_GT(box.left, 0);
  EXPECT_LT(box.right, ExtentOf(surface.dc(), u"Ho").cx);
  EXPECT_TRUE(surface.Differing(RGB(255, 255, 255)).empty());
}

// One curve record of a contour. The start point is not among the points: it is the contour's
// start, or the last point of the curve before.
struct Curve {
  WORD type;
  std::vector<POINTFX> points;
};
struct Contour {
  POINTFX start;
  std::vector<Curve> curves;
};

// The fraction is unsigned and adds to a signed whole part, so -0.5 is held as value -1 and fract
// 32768.
double Value(FIXED f) { return f.value + f.fract / 65536.0; }

// The byte image GetGlyphOutlineW hands out, read back record by record.
std::vector<Contour> ParseOutline(const std::vector<BYTE>& image) {
  std::vector<Contour> contours;
  size_t at = 0;
  // The header's cb covers the header and all curves of its contour, so adding it to the offset
  // leads to the next contour.
  while (at < image.size()) {
    TTPOLYGONHEADER header{};
    std::memcpy(&header, image.data() + at, sizeof header);
    EXPECT_EQ(TT_POLYGON_TYPE, header.dwType);
    EXPECT_LE(at + header.cb, image.size());
    Contour contour{header.pfxStart, {}};
    size_t c = at + sizeof header;
    while (c < at + header.cb) {
      // A curve record opens with two 16-bit words, the type and the number of points, followed by
      // the points at 8 bytes each. Two points thus take 4 + 16 = 20 bytes.
      WORD head[2];
      std::memcpy(head, image.data() + c, 4);
      Curve curve{head[0], std::vector<POINTFX>(head[1])};
      std::memcpy(curve.points.data(), image.data() + c + 4, head[1] * sizeof(POINTFX));
      c += 4 + head[1] * sizeof(POINTFX);
      contour.curves.push_back(std::move(curve));
    }
    // The curves must fill the contour exactly; a remainder would mean that cb and the point
    // counts disagree.
    EXPECT_EQ(at + header.cb, c);
    at += header.cb;
    contours.push_back(std::move(contour));
  }
  return contours;
}

// Asks for the size first and then for the bytes, which must come to the same count. A caller that
// passes gm gets the metrics from the second call.
std::vector<BYTE> OutlineOf(HDC dc, UINT ch, UINT format, const MAT2& m, GLYPHMETRICS* gm = nullptr) {
  GLYPHMETRICS metrics{};
  const DWORD bytes = GetGlyphOutlineW(dc, ch, format, &metrics, 0, nullptr, &m);
  EXPECT_NE(GDI_ERROR, bytes);
  std::vector<BYTE> image(bytes);
  EXPECT_EQ(bytes, GetGlyphOutlineW(dc, ch, format, gm != nullptr ? gm : &metrics, bytes, image.data(), &m));
  return image;
}

// FIXED holds its fraction before its whole part, so {0, 1} is 1.0 and not 1/65536.
constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};

TEST(GlyphOutline, NativeAndBezierFormsDescribeTheSameCurves) {
  KxTestSurface surface(8, 8);
  SelectedFont font(surface.dc(), -1000);
  GLYPHMETRICS gm{};
  const auto native = ParseOutline(OutlineOf(surface.dc(), u'o', GGO_NATIVE, kIdentity, &gm));
  const auto bezier = ParseOutline(OutlineOf(surface.dc(), u'o', GGO_BEZIER, kIdentity));
  ASSERT_EQ(2u, native.size());
  ASSERT_EQ(2u, bezier.size());
  EXPECT_EQ(556, gm.gmCellIncX);
  EXPECT_EQ(0, gm.gmCellIncY);
  for (size_t k = 0; k < 2; ++k) {
    // Walk both forms together: each quadratic (p, c, e) is the cubic (p, p + 2/3 (c - p), e + 2/3 (c - e), e).
    std::vector<std::pair<WORD, std::vector<POINTFX>>> quads;  // flattened to single segments
    for (const Curve& c : native[k].curves) {
      EXPECT_TRUE(c.type == TT_PRIM_LINE || c.type == TT_PRIM_QSPLINE);
      // A line adds one point and a quadratic two, its control and its end. A spline record of six
      // points therefore becomes three segments.
      const size_t step = c.type == TT_PRIM_LINE ? 1 : 2;
      for (size_t i = 0; i < c.points.size(); i += step)
        quads.push_back({c.type, std::vector<POINTFX>(c.points.begin() + i, c.points.begin() + i + step)});
    }
    std::vector<std::pair<WORD, std::vector<POINTFX>>> cubics;
    for (const Curve& c : bezier[k].curves) {
      EXPECT_TRUE(c.type == TT_PRIM_LINE || c.type == TT_PRIM_CSPLINE);
      // A cubic adds three points: two controls and the end.
      const size_t step = c.type == TT_PRIM_LINE ? 1 : 3;
      ASSERT_EQ(0u, c.points.size() % step);
      for (size_t i = 0; i < c.points.size(); i += step)
        cubics.push_back({c.type, std::vector<POINTFX>(c.points.begin() + i, c.points.begin() + i + step)});
    }
    ASSERT_EQ(quads.size(), cubics.size());
    EXPECT_GT(quads.size(), 4u);
    double px = Value(native[k].start.x), py = Value(native[k].start.y);
    for (size_t i = 0; i < quads.size(); ++i) {
      // Both forms must switch between lines and curves at the same places, otherwise the pairs
      // compared below would not belong together.
      ASSERT_EQ(quads[i].first == TT_PRIM_LINE, cubics[i].first == TT_PRIM_LINE);
      const POINTFX end = quads[i].second.back();
      EXPECT_EQ(Value(end.x), Value(cubics[i].second.back().x));
      EXPECT_EQ(Value(end.y), Value(cubics[i].second.back().y));
      if (quads[i].first == TT_PRIM_QSPLINE) {
        const double cx = Value(quads[i].second[0].x), cy = Value(quads[i].second[0].y);
        // The first control of the cubic lies two thirds of the way from the start to the
        // quadratic's control: from 0 towards 3 it is 2. The tolerance is two steps of the 16.16
        // format, for rounding.
        EXPECT_NEAR(px + 2.0 / 3.0 * (cx - px), Value(cubics[i].second[0].x), 1.0 / 32768);
        EXPECT_NEAR(py + 2.0 / 3.0 * (cy - py), Value(cubics[i].second[0].y), 1.0 / 32768);
      }
      // The end of this segment is the start of the next, for lines as well as for curves.
      px = Value(end.x);
      py = Value(end.y);
    }
  }
  // The outer contour of "o" spans its black box, y up from the baseline.
  double top = -1e9, bottom = 1e9;
  for (const Curve& c : native[0].curves)
    for (const POINTFX& p : c.points) {
      top = std::max(top, Value(p.y));
      bottom = std::min(bottom, Value(p.y));
    }
  EXPECT_NEAR(gm.gmptGlyphOrigin.y, top, 2);
  // The origin is the top of the box, so the bottom is that minus its height. The cast comes first
  // because gmBlackBoxY is unsigned, and a bottom below the baseline would wrap to a huge number.
  EXPECT_NEAR(static_cast<double>(gm.gmptGlyphOrigin.y) - gm.gmBlackBoxY, bottom, 2);
}

TEST(GlyphOutline, TheMatrixScalesAndTheCallsRefuseWhatTheyCannotAnswer) {
  KxTestSurface surface(8, 8);
  SelectedFont font(surface.dc(), -100);
  const auto plain = ParseOutline(OutlineOf(surface.dc(), u'l', GGO_NATIVE, kIdentity));
  const MAT2 twice{{0, 2}, {0, 0}, {0, 0}, {0, 2}};
  const auto doubled = ParseOutline(OutlineOf(surface.dc(), u'l', GGO_NATIVE, twice));
  ASSERT_EQ(1u, plain.size());  // "l" is one rectangle
  ASSERT_EQ(1u, doubled.size());
  ASSERT_EQ(plain[0].curves.size(), doubled[0].curves.size());
  // The allowed difference is four steps of 1/65536, as the scaled value is rounded anew.
  EXPECT_NEAR(2 * Value(plain[0].start.x), Value(doubled[0].start.x), 1.0 / 16384);
  EXPECT_NEAR(2 * Value(plain[0].start.y), Value(doubled[0].start.y), 1.0 / 16384);
  for (const Curve& c : plain[0].curves) EXPECT_EQ(TT_PRIM_LINE, c.type);

  GLYPHMETRICS gm{};
  // For GGO_METRICS a return of 0 is success; failure is GDI_ERROR.
  EXPECT_EQ(0u, GetGlyphOutlineW(surface.dc(), u'l', GGO_METRICS, &gm, 0, nullptr, &kIdentity));
  EXPECT_EQ(22, gm.gmCellIncX);
  const DWORD bytes = GetGlyphOutlineW(surface.dc(), u'l', GGO_NATIVE, &gm, 0, nullptr, &kIdentity);
  // One byte short of the size just reported must be refused, not filled in part.
  std::vector<BYTE> small(bytes - 1);
  EXPECT_EQ(GDI_ERROR, GetGlyphOutlineW(surface.dc(), u'l', GGO_NATIVE, &gm, bytes - 1, small.data(), &kIdentity));
  EXPECT_EQ(GDI_ERROR, GetGlyphOutlineW(surface.dc(), u'l', GGO_NATIVE, &gm, 0, nullptr, nullptr));
  EXPECT_EQ(GDI_ERROR, GetGlyphOutlineW(surface.dc(), u'l', GGO_BITMAP, &gm, 0, nullptr, &kIdentity));
  EXPECT_EQ(GDI_ERROR, GetGlyphOutlineW(nullptr, u'l', GGO_NATIVE, &gm, 0, nullptr, &kIdentity));
  // A space has no outline, and a box of one pixel.
  EXPECT_EQ(0u, GetGlyphOutlineW(surface.dc(), u' ', GGO_NATIVE, &gm, 0, nullptr, &kIdentity));
  EXPECT_EQ(1u, gm.gmBlackBoxX);
}

// Owns its strings, so the list can be read after the enumeration has ended.
struct Enumerated {
  std::u16string face;
  std::u16string fullName;
  int charSet;
  DWORD type;
};

// The LOGFONTW is the first member of a larger ENUMLOGFONTW, and the cast reaches the full name
// behind it. The data argument carries the vector's address, and returning 1 keeps the enumeration
// going.
int Collect(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM data) {
  const auto* e = reinterpret_cast<const ENUMLOGFONTW*>(font);
  reinterpret_cast<std::vector<Enumerated>*>(data)->push_back(
      {e->elfLogFont.lfFaceName, e->elfFullName, e->elfLogFont.lfCharSet, type});
  return 1;
}

// Returning 0 ends the enumeration, so the counter shows whether any further call was made.
int StopAtOnce(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM data) {
  ++*reinterpret_cast<int*>(data);
  return 0;
}

TEST(FontEnumeration, ListsTheFamiliesAndTheRegistryNamesTheirFiles) {
  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment environment;
  // The registry file is set before the first registry call of the test. The folder is declared
  // before the environment and so is removed after the variable has been restored.
  environment.Set("QUARN_REGISTRY_FILE", (dir / "registry.ini").string());
  quarn::registry::CloseStore();

  KxTestSurface surface(8, 8);
  std::vector<Enumerated> all;
  EXPECT_EQ(1, EnumFontFamiliesW(surface.dc(), nullptr, &Collect, reinterpret_cast<LPARAM>(&all)));
  // Compares names exactly, including letter case, unlike the lookup by family name tested below.
  auto find = [&](std::u16string_view face) {
    return std::find_if(all.begin(), all.end(), [&](const Enumerated& e) { return e.face == face; });
  };
  ASSERT_NE(all.end(), find(u"Liberation Sans"));
  EXPECT_EQ(u"Liberation Sans", find(u"Liberation Sans")->fullName);
  EXPECT_EQ(0, find(u"Liberation Sans")->charSet);
  EXPECT_EQ(TRUETYPE_FONTTYPE, find(u"Liberation Sans")->type);
  // The faces drawings name are listed under their own names.
  ASSERT_NE(all.end(), find(u"Arial"));
  EXPECT_EQ(u"Arial", find(u"Arial")->fullName);
  EXPECT_NE(all.end(), find(u"Times New Roman"));
  EXPECT_EQ(1, std::count_if(all.begin(), all.end(), [](const Enumerated& e) { return e.face == u"Arial"; }));

  std::vector<Enumerated> one;
  // A family name in another case finds the one entry, which is reported in its listed spelling.
  EnumFontFamiliesW(surface.dc(), u"arial", &Collect, reinterpret_cast<LPARAM>(&one));
  ASSERT_EQ(1u, one.size());
  EXPECT_EQ(u"Arial", one[0].face);
  int calls = 0;
  EXPECT_EQ(0, EnumFontFamiliesW(surface.dc(), nullptr, &StopAtOnce, reinterpret_cast<LPARAM>(&calls)));
  EXPECT_EQ(1, calls);

  HKEY key = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts",
                                         0, KEY_READ, &key));
  // Gives an empty string for a name without a value, which the unknown face below depends on. The
  // size goes in as bytes, not characters.
  auto file = [&](const char16_t* name) {
    char16_t value[512] = {};
    DWORD type = 0;
    DWORD size = sizeof value;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS)
      return std::string();
    EXPECT_EQ(REG_SZ, type);
    return std::filesystem::path(std::u16string(value)).string();
  };
  // An Arial name leads to the Liberation file that stands in for it, with the weight matched as
  // well.
  for (const auto& [name, leaf] : {std::pair{u"Arial (TrueType)", "LiberationSans-Regular.ttf"},
                                   std::pair{u"Arial Bold (TrueType)", "LiberationSans-Bold.ttf"},
                                   std::pair{u"Liberation Sans (TrueType)", "LiberationSans-Regular.ttf"},
                                   std::pair{u"Liberation Serif Bold (TrueType)", "LiberationSerif-Bold.ttf"}}) {
    const std::string path = file(name);
    EXPECT_EQ(leaf, std::filesystem::path(path).filename().string());
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
  EXPECT_EQ("", file(u"No Such Face (TrueType)"));
  RegCloseKey(key);
  // The list is the system's answer: the user's registry file is not written for it.
  EXPECT_FALSE(std::filesystem::exists(dir / "registry.ini"));
  // Closes the store while the temporary folder and the variable pointing into it still exist.
  quarn::registry::CloseStore();
}

struct NamesOnly {
  std::vector<Enumerated> listed;
  bool metricsGiven = false;
};

int CollectNames(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM data) {
  auto* names = reinterpret_cast<NamesOnly*>(data);
  // Once set the flag stays set, so metrics given for a single family are enough to fail the test.
  names->metricsGiven = names->metricsGiven || metrics != nullptr;
  return Collect(font, metrics, type, reinterpret_cast<LPARAM>(&names->listed));
}

// Lets two lists be compared as whole vectors, so the order of the families counts as well as
// their contents.
bool operator==(const Enumerated& a, const Enumerated& b) {
  return a.face == b.face && a.fullName == b.fullName && a.charSet == b.charSet && a.type == b.type;
}

TEST(FontEnumeration, TheNamesAloneAreTheFamiliesListedInTheirOrderWithoutMetrics) {
  KxTestSurface surface(8, 8);
  std::vector<Enumerated> all;
  ASSERT_EQ(1, EnumFontFamiliesW(surface.dc(), nullptr, &Collect, reinterpret_cast<LPARAM>(&all)));
  NamesOnly names;
  EXPECT_EQ(1, KxEnumFontFamilyNames(surface.dc(), &CollectNames, reinterpret_cast<LPARAM>(&names)));
  // Without this, two empty lists would count as a match.
  ASSERT_FALSE(all.empty());
  EXPECT_TRUE(names.listed == all);
  EXPECT_FALSE(names.metricsGiven);

  int calls = 0;
  EXPECT_EQ(0, KxEnumFontFamilyNames(surface.dc(), &StopAtOnce, reinterpret_cast<LPARAM>(&calls)));
  EXPECT_EQ(1, calls);
  // A null DC gives 0 without calling back, so the counter stays at 1.
  EXPECT_EQ(0, KxEnumFontFamilyNames(nullptr, &StopAtOnce, reinterpret_cast<LPARAM>(&calls)));
  EXPECT_EQ(1, calls);
}

}  // namespace

namespace {

// In advanced mode the world transform scales and turns the glyphs as well;
// SaveDC keeps the text alignment with the other settings.
TEST(TextCalls, TheWorldTransformReachesTheGlyphsInAdvancedMode) {
  auto inkOf = [](bool advanced, const XFORM& world) {  // the platform takes a world transform in advanced mode only
    KxTestSurface surface(300, 200);
    SelectedFont font(surface.dc(), -20);
    SetBkMode(surface.dc(), TRANSPARENT);
    // The mode has to be set before the transform, which is refused in the default mode. The plain
    // run passes the identity, so that refusal changes nothing for it.
    if (advanced) SetGraphicsMode(surface.dc(), GM_ADVANCED);
    SetWorldTransform(surface.dc(), &world);
    SetTextAlign(surface.dc(), TA_BASELINE);
    TextOutW(surface.dc(), 20, 40, u"Hello", 5);
    return InkBox(surface);
  };
  const RECT plain = inkOf(false, kKxIdentityTransform);
  const XFORM twice{2, 0, 0, 2, 0, 0};
  const RECT scaled = inkOf(true, twice);
  EXPECT_NEAR(2 * (plain.right - plain.left), scaled.right - scaled.left, 3);
  EXPECT_NEAR(2 * (plain.bottom - plain.top), scaled.bottom - scaled.top, 3);
  EXPECT_EQ(80, scaled.bottom);  // the reference point moved to (40, 80)
  KxTestSurface surface(8, 8);
  SetTextAlign(surface.dc(), TA_RIGHT | TA_BOTTOM);
  // SaveDC returns the level that RestoreDC needs to bring back the alignment changed in between.
  const int level = SaveDC(surface.dc());
  SetTextAlign(surface.dc(), TA_CENTER);
  EXPECT_TRUE(RestoreDC(surface.dc(), level));
  EXPECT_EQ(TA_RIGHT | TA_BOTTOM, GetTextAlign(surface.dc()));
}

}  // namespace
