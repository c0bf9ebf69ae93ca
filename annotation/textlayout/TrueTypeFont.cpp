/*
 * Does the GDI work for TrueType texts: describes the font, selects it into a DC, reads its
 * metrics, measures widths and extracts outlines. Width and outline come from the font the DC
 * holds at the time of the call, so the selection object must still be alive then, and the DC must
 * outlive it. Results stay in font units until the scale turns them into drawing units.
 */
#include "annotation/textlayout/TrueTypeFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "annotation/textstyles/TextStyle.h"
#include "platform/gdi/Gdi.h"

namespace {

// A negative height asks GDI for the character height, without internal leading. The fixed large
// size keeps rounding to whole units small, even for tiny texts.
constexpr LONG kTextFontHeight = -1000;
constexpr double kMinScale = 1e-8;

}  // namespace

LOGFONTW KxTextFontDescription(const KxTextDrawArgs& args) {
  LOGFONTW font{};
  font.lfHeight = kTextFontHeight;
  font.lfWeight = (args.extra & kKxTextStyleBold) != 0 ? FW_BOLD : FW_THIN;
  font.lfItalic = (args.extra & kKxTextStyleItalic) != 0 ? 1 : 0;
  font.lfUnderline = (args.extra & kKxTextStyleUnderLine) != 0 ? 1 : 0;
  font.lfStrikeOut = (args.extra & kKxTextStyleStrikeOut) != 0 ? 1 : 0;
  font.lfCharSet = static_cast<BYTE>(args.charSet);
  // Cuts the name to 31 units; the zeroed structure supplies the terminator.
  const std::size_t length = std::min<std::size_t>(args.faceName.size(), LF_FACESIZE - 1);
  std::copy_n(args.faceName.begin(), length, font.lfFaceName);
  return font;
}

KxMeasuringDc::KxMeasuringDc() : dc_(CreateCompatibleDC(nullptr)) {}

KxMeasuringDc::~KxMeasuringDc() {
  if (dc_ != nullptr) DeleteDC(dc_);
}

KxSelectedTextFont::KxSelectedTextFont(HDC dc, const LOGFONTW& description)
    : dc_(dc), savedAlign_(GetTextAlign(dc)), font_(CreateFontIndirectW(&description)) {
  // With baseline alignment, text written at y 0 has its baseline there, as the placement expects.
  SetTextAlign(dc_, TA_BASELINE);
  if (font_ != nullptr) previous_ = SelectObject(dc_, font_);
}

KxSelectedTextFont::~KxSelectedTextFont() {
  SetTextAlign(dc_, savedAlign_);
  if (font_ == nullptr) return;
  // The old font goes back first, because a font still selected into a DC must not be deleted.
  if (previous_ != nullptr) SelectObject(dc_, previous_);
  DeleteObject(font_);
}

KxTextFontMetrics KxReadTextFontMetrics(HDC dc, LONG fontHeight) {
  const LONG height = std::abs(fontHeight);
  const auto fallbackAscent = static_cast<INT>(height / 0.75);
  OUTLINETEXTMETRICW metrics{};
  // Filled in before the call, so these values remain if the call fails. For a height of -1000 the
  // ascent is 1333 and the descent 1000 - 1333 = -333, returned as 333.
  metrics.otmAscent = fallbackAscent;
  metrics.otmDescent = height - fallbackAscent;
  GetOutlineTextMetricsW(dc, sizeof(metrics), &metrics);
  if (metrics.otmAscent == 0) {
    metrics.otmAscent = fallbackAscent;
    metrics.otmDescent = height - fallbackAscent;
  }
  return KxTextFontMetrics{std::fabs(double(metrics.otmAscent)), std::fabs(double(metrics.otmDescent))};
}

double KxMeasureTextWidth(HDC dc, std::u16string_view text, double ascent) {
  RECT rect{0, 0, 0, 0};
  // "&" is a character of the text, not a mark for the next one: measured
  // as a prefix, a text with one would measure narrower than it is drawn.
  if (DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_NOPREFIX) == 0) {
    // A rough estimate: four UTF-16 units at ascent 800 give a width of 2400.
    rect = RECT{0, 0, static_cast<LONG>(double(text.size()) * ascent * 0.75), static_cast<LONG>(ascent * 1.33)};
  }
  return double(rect.right - rect.left);
}

// The lower bound keeps the scale positive for a zero or negative height, so callers can divide by
// it. The ascent must not be zero.
double KxTrueTypeScale(double height, const KxTextFontMetrics& metrics) {
  return std::max(kMinScale, height / metrics.ascent);
}

KxFlatTextOutline KxTextOutline(HDC dc, std::u16string_view text) {
  KxFlatTextOutline outline;
  MoveToEx(dc, 0, 0, nullptr);
  // In opaque mode the path would also take in the background box around the text.
  const int savedMode = SetBkMode(dc, TRANSPARENT);
  BeginPath(dc);
  TextOutW(dc, 0, 0, text.data(), static_cast<int>(text.size()));
  EndPath(dc);
  FlattenPath(dc);
  SetBkMode(dc, savedMode);
  // The first call only asks for the number of points; the second fills the arrays, and a
  // differing count discards both.
  const int count = GetPath(dc, nullptr, nullptr, 0);
  if (count > 0) {
    outline.points.resize(static_cast<std::size_t>(count));
    outline.types.resize(static_cast<std::size_t>(count));
    if (GetPath(dc, outline.points.data(), outline.types.data(), count) != count) outline = KxFlatTextOutline{};
  }
  AbortPath(dc);
  return outline;
}
