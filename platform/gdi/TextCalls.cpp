/*
 * Draws and measures text in the DC's selected font. TextOutW and ExtTextOutW share Put, which
 * turns the string into a run and hands it to KxPutTextRun. DrawTextW instead splits its text into
 * lines, builds a run for each and places them from rect and format rather than from the DC's
 * alignment. SetTextAlign stores the flags that Put reads, and with TA_UPDATECP each Put moves the
 * current position on for the next one.
 */
#include "platform/gdi/TextCalls.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/TransformCalls.h"
#include "platform/gdi/font/GdiFont.h"
#include "platform/gdi/font/TextRun.h"
#include "platform/gdi/raster/PixelWriter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool Put(KxDeviceContext& dc, int x, int y, std::u16string_view text, const INT* dx, const RECT* clip) {
  KxGdiFont& font = KxSelectedFont(dc);
  KxFontFace* face = font.Face();
  if (face == nullptr) return false;
  const KxTextRun run(*face, text, dx);
  const bool updateCp = (dc.state.textAlign & TA_UPDATECP) != 0;
  // With TA_UPDATECP the caller's x and y are ignored.
  const POINT reference = updateCp ? dc.state.position : POINT{x, y};
  const POINT moved = KxPutTextRun(dc, font, run, {reference, dc.state.textAlign, clip, dc.state.bkMode == OPAQUE});
  // moved is a displacement, not a point, so it is added to the reference.
  if (updateCp) dc.state.position = POINT{reference.x + moved.x, reference.y + moved.y};
  return true;
}

// The text as drawn, without the "&" prefix marks ("&&" is one "&").
std::u16string WithoutPrefixes(std::u16string_view text) {
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Stepping over the mark lets the push below copy whatever follows it, so "A&B" gives "AB". A
    // mark at the very end has nothing after it and is dropped.
    if (text[i] == u'&' && i + 1 < text.size())
      ++i;
    else if (text[i] == u'&')
      continue;
    out.push_back(text[i]);
  }
  return out;
}

// The rest after the last break is pushed even when empty, so "a\r\n" gives "a" and an empty line,
// and empty text gives one empty line. In single mode each break character becomes a space, so
// "\r\n" gives two.
std::vector<std::u16string> LinesOf(std::u16string_view text, bool single) {
  std::vector<std::u16string> lines;
  std::u16string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (!single && (c == u'\n' || c == u'\r')) {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      lines.push_back(std::move(line));
      // A moved-from string has no specified content, so it is emptied before the next line is
      // collected.
      line.clear();
      continue;
    }
    line.push_back(single && (c == u'\n' || c == u'\r') ? u' ' : c);
  }
  lines.push_back(std::move(line));
  return lines;
}

}  // namespace

UINT SetTextAlign(HDC dc, UINT align) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return GDI_ERROR;
  const UINT old = context->state.textAlign;
  // TA_CENTER includes the TA_RIGHT bit and TA_BASELINE the TA_BOTTOM bit, so the mask keeps those
  // choices too. Other bits are dropped without failing.
  context->state.textAlign = align & (TA_UPDATECP | TA_CENTER | TA_BASELINE);
  return old;
}

UINT GetTextAlign(HDC dc) {
  const KxDeviceContext* context = KxFindDc(dc);
  return context == nullptr ? GDI_ERROR : context->state.textAlign;
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
  KxDeviceContext* context = KxFindDc(dc);
  // A negative count must be refused here, as the cast to size_t would make it huge.
  if (context == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
  return Put(*context, x, y, std::u16string_view(text, static_cast<size_t>(count)), nullptr, nullptr) ? TRUE : FALSE;
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT* dx) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || (text == nullptr && count > 0)) return FALSE;
  if ((options & ETO_OPAQUE) != 0 && rect != nullptr) {
    KxPixelWriter writer(*context, R2_COPYPEN);
    if (writer.CanDraw()) {
      const DWORD background = writer.RawOf(context->state.bkColor);
      // min and max below put the two mapped corners back in order when the transform flips an
      // axis.
      const POINT a = KxToDevice(context->state.world, POINT{rect->left, rect->top});
      const POINT b = KxToDevice(context->state.world, POINT{rect->right, rect->bottom});
      for (LONG row = std::min(a.y, b.y); row < std::max(a.y, b.y); ++row)
        writer.Span(row, std::min(a.x, b.x), std::max(a.x, b.x), background);
    }
  }
  // Tested only after the fill, so a call without text can still paint the rectangle.
  if (count == 0) return TRUE;
  const RECT* clip = (options & ETO_CLIPPED) != 0 ? rect : nullptr;
  return Put(*context, x, y, std::u16string_view(text, count), dx, clip) ? TRUE : FALSE;
}

int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || rect == nullptr || (text == nullptr && count != 0)) return 0;
  // A negative count means the text ends at its terminating zero.
  const std::u16string_view given = count < 0 ? std::u16string_view(text) : std::u16string_view(text, count);
  const std::u16string shown = (format & DT_NOPREFIX) != 0 ? std::u16string(given) : WithoutPrefixes(given);
  KxGdiFont& font = KxSelectedFont(*context);
  KxFontFace* face = font.Face();
  if (face == nullptr) return 0;
  const LONG lineHeight = face->Metrics().ascent + face->Metrics().descent;
  const bool single = (format & DT_SINGLELINE) != 0;
  std::vector<std::u16string> lines = LinesOf(shown, single);
  std::vector<KxTextRun> runs;
  LONG width = 0;
  for (const auto& line : lines) {
    runs.emplace_back(*face, line, nullptr);
    width = std::max(width, runs.back().Width());
  }
  const LONG height = lineHeight * static_cast<LONG>(lines.size());

  if ((format & DT_CALCRECT) != 0) {
    // Left and top stay as the anchor; only the other two edges move.
    rect->right = rect->left + width;
    rect->bottom = rect->top + height;
    return height;
  }

  // Only single-line text is placed vertically. With rect from 10 to 50 and height 16, DT_VCENTER
  // starts at 10 + (40 - 16) / 2 = 22 and DT_BOTTOM at 34.
  LONG top = rect->top;
  if (single && (format & DT_VCENTER) != 0)
    top = rect->top + (rect->bottom - rect->top - height) / 2;
  else if (single && (format & DT_BOTTOM) != 0)
    top = rect->bottom - height;
  const RECT* clip = (format & DT_NOCLIP) != 0 ? nullptr : rect;
  // DT_CENTER wins when DT_RIGHT is given as well.
  const UINT align = (format & DT_CENTER) != 0 ? TA_CENTER : (format & DT_RIGHT) != 0 ? TA_RIGHT : TA_LEFT;
  const LONG x = align == TA_CENTER ? (rect->left + rect->right) / 2 : align == TA_RIGHT ? rect->right : rect->left;
  for (size_t i = 0; i < runs.size(); ++i) {
    const POINT at{x, top + lineHeight * static_cast<LONG>(i)};
    KxPutTextRun(*context, font, runs[i], {at, align | TA_TOP, clip, context->state.bkMode == OPAQUE});
  }
  // Measured from the top of rect, so the centred case above returns 12 + 16 = 28.
  return top - rect->top + height;
}
