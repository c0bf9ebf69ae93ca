/*
 * Turns a stored font description into an open face and into the metrics record callers expect.
 * The face is opened on the first request and kept with the font, while the metrics combine two
 * sources: sizes come from the face, and weight, style flags and character set from the
 * description.
 */
#include "platform/gdi/font/GdiFont.h"

#include "platform/gdi/DeviceContext.h"

#include <algorithm>
#include <cstring>

int KxGdiFont::Describe(int bytes, void* out) const {
  if (out == nullptr) return static_cast<int>(sizeof(LOGFONTW));
  if (bytes < static_cast<int>(sizeof(LOGFONTW))) return 0;
  std::memcpy(out, &logFont, sizeof(LOGFONTW));
  return static_cast<int>(sizeof(LOGFONTW));
}

std::u16string KxGdiFont::FaceName() const {
  const WCHAR* begin = logFont.lfFaceName;
  return std::u16string(begin, std::find(begin, begin + LF_FACESIZE, u'\0'));
}

KxFontFace* KxGdiFont::Face() {
  // A separate flag, because a null face_ is also a valid outcome: a failed open is remembered and
  // not tried again.
  if (!opened_) {
    face_ = KxOpenFace(FaceName(), logFont.lfHeight, logFont.lfWeight, logFont.lfItalic != 0);
    opened_ = true;
  }
  return face_.get();
}

KxGdiFont& KxSelectedFont(KxDeviceContext& dc) {
  if (auto* font = KxFindGdiObject<KxGdiFont>(dc.state.font)) return *font;
  // A DC without a font draws in the default face at the default size.
  thread_local KxGdiFont fallback(LOGFONTW{});
  return fallback;
}

TEXTMETRICW KxTextMetricsOf(const KxGdiFont& font, const KxFaceMetrics& m) {
  const LOGFONTW& f = font.logFont;
  TEXTMETRICW tm{};
  tm.tmAscent = m.ascent;
  tm.tmDescent = m.descent;
  tm.tmHeight = m.ascent + m.descent;
  // The part of the cell beyond the em: ascent 15 and descent 4 at 16 pixels per em give 3. A cell
  // smaller than the em gives 0, not a negative leading.
  tm.tmInternalLeading = std::max<LONG>(0, tm.tmHeight - static_cast<LONG>(m.emPixels + 0.5));
  tm.tmExternalLeading = m.externalLeading;
  tm.tmAveCharWidth = m.aveCharWidth;
  tm.tmMaxCharWidth = m.maxCharWidth;
  tm.tmWeight = f.lfWeight == FW_DONTCARE ? FW_NORMAL : f.lfWeight;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = m.firstChar;
  tm.tmLastChar = m.lastChar;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmItalic = f.lfItalic != 0 ? 255 : 0;
  tm.tmUnderlined = f.lfUnderline != 0 ? 255 : 0;
  tm.tmStruckOut = f.lfStrikeOut != 0 ? 255 : 0;
  // A variable pitch roman face gives 0x17, a fixed pitch one 0x16.
  tm.tmPitchAndFamily = static_cast<BYTE>(TMPF_VECTOR | TMPF_TRUETYPE | (m.fixedPitch ? 0 : TMPF_FIXED_PITCH) |
                                          (m.panose[0] == 2 && m.panose[1] >= 11 ? FF_SWISS : FF_ROMAN));
  tm.tmCharSet = f.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : f.lfCharSet;
  return tm;
}
