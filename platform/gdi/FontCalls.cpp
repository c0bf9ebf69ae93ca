/*
 * Creates font objects and answers questions about the font selected into a DC. CreateFontW packs
 * its arguments into a LOGFONTW and hands it to CreateFontIndirectW, which makes the object and
 * its handle. The queries find the context, then its font through KxSelectedFont; those that
 * measure also need the font's face, and fail with 0 or FALSE when there is none, leaving the
 * caller's buffer as it was.
 */
#include "platform/gdi/FontCalls.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FontEnumCalls.h"
#include "platform/gdi/font/GdiFont.h"
#include "platform/gdi/font/TextRun.h"
#include "platform/win32/ErrorCodes.h"
#include "platform/win32/LastError.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// Heights past this are no font the platform makes.
constexpr LONG kMaxHeight = 16384;

}  // namespace

HFONT CreateFontIndirectW(const LOGFONTW* description) {
  // The limit holds for both signs of lfHeight. Widening before abs matters for the lowest LONG,
  // whose magnitude doesn't fit in a LONG.
  if (description == nullptr || std::abs(static_cast<long long>(description->lfHeight)) > kMaxHeight) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  KxAnswerFontRegistry();  // whoever uses fonts may look their files up
  return KxInsertGdiObject(std::make_unique<KxGdiFont>(*description));
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCWSTR face) {
  // The values are positional and have to stay in LOGFONTW's field order. The DWORD arguments keep
  // only their low byte, and the empty braces at the end zero the face name.
  LOGFONTW f{height,
             width,
             escapement,
             orientation,
             weight,
             static_cast<BYTE>(italic),
             static_cast<BYTE>(underline),
             static_cast<BYTE>(strikeOut),
             static_cast<BYTE>(charSet),
             static_cast<BYTE>(outPrecision),
             static_cast<BYTE>(clipPrecision),
             static_cast<BYTE>(quality),
             static_cast<BYTE>(pitchAndFamily),
             {}};
  if (face != nullptr) {
    const std::u16string_view name(face);
    // LF_FACESIZE counts the final 0, so a name of that length is already too long. A shorter one
    // is ended by the zeros already in the array.
    if (name.size() >= LF_FACESIZE) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    std::copy(name.begin(), name.end(), f.lfFaceName);
  }
  return CreateFontIndirectW(&f);
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || metrics == nullptr) return FALSE;
  KxGdiFont& font = KxSelectedFont(*context);
  const KxFontFace* face = font.Face();
  if (face == nullptr) return FALSE;
  *metrics = KxTextMetricsOf(font, face->Metrics());
  return TRUE;
}

UINT GetOutlineTextMetricsW(HDC dc, UINT bytes, OUTLINETEXTMETRICW* metrics) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return 0;
  KxGdiFont& font = KxSelectedFont(*context);
  const KxFontFace* face = font.Face();
  if (face == nullptr) return 0;
  const KxFaceMetrics& m = face->Metrics();
  // The order has to match offsets below; the full name serves as the face name too. Each string
  // takes its characters and a final 0, so a family name of 5 characters takes 12 bytes.
  const std::u16string strings[] = {m.family, m.fullName, m.style, m.fullName};
  size_t total = sizeof(OUTLINETEXTMETRICW);
  for (const auto& s : strings) total += (s.size() + 1) * sizeof(WCHAR);
  if (metrics == nullptr) return static_cast<UINT>(total);
  if (bytes < sizeof(OUTLINETEXTMETRICW)) return 0;

  OUTLINETEXTMETRICW o{};
  o.otmSize = static_cast<UINT>(total);
  o.otmTextMetrics = KxTextMetricsOf(font, m);
  std::copy(std::begin(m.panose), std::end(m.panose), &o.otmPanoseNumber.bFamilyType);
  o.otmfsSelection = m.fsSelection;
  o.otmfsType = m.fsType;
  // italicAngle is in tenths of a degree: -120 is -12 degrees and gives a rise of 1000 and a run
  // of 213. An angle of 0 keeps the upright 1 and 0.
  const double slant = m.italicAngle / 10.0 * 3.14159265358979 / 180.0;
  o.otmsCharSlopeRise = 1;
  o.otmsCharSlopeRun = 0;
  if (slant != 0) {
    o.otmsCharSlopeRise = 1000;
    o.otmsCharSlopeRun = static_cast<INT>(std::lround(-std::tan(slant) * 1000));
  }
  o.otmItalicAngle = m.italicAngle;
  o.otmEMSquare = m.unitsPerEm;
  o.otmAscent = m.macAscent;
  o.otmDescent = m.macDescent;
  // A negative gap cast to UINT would become huge, -50 turning into 4294967246, so it is held at
  // 0.
  o.otmLineGap = static_cast<UINT>(std::max<LONG>(0, m.lineGap));
  o.otmsCapEmHeight = static_cast<UINT>(std::max<LONG>(0, m.capHeight));
  o.otmsXHeight = static_cast<UINT>(std::max<LONG>(0, m.xHeight));
  o.otmrcFontBox = m.box;
  o.otmMacAscent = m.macAscent;
  o.otmMacDescent = m.macDescent;
  o.otmMacLineGap = o.otmLineGap;
  o.otmusMinimumPPEM = 9;
  o.otmsStrikeoutSize = static_cast<UINT>(m.strikeoutSize);
  o.otmsStrikeoutPosition = m.strikeoutPosition;
  o.otmsUnderscoreSize = m.underlineSize;
  o.otmsUnderscorePosition = m.underlinePosition;

  // The record, then its strings as far as the caller's room goes.
  std::string image(total, '\0');
  size_t at = sizeof(OUTLINETEXTMETRICW);
  // These fields receive byte offsets from the start of the record, not addresses.
  ULONG_PTR* offsets[] = {&o.otmpFamilyName, &o.otmpFaceName, &o.otmpStyleName, &o.otmpFullName};
  for (size_t i = 0; i < 4; ++i) {
    *offsets[i] = at;
    std::memcpy(image.data() + at, strings[i].c_str(), (strings[i].size() + 1) * sizeof(WCHAR));
    at += (strings[i].size() + 1) * sizeof(WCHAR);
  }
  // The record is copied after the loop because the loop fills in its offsets. With too little
  // room the strings are cut off, while otmSize and the offsets still describe the whole.
  std::memcpy(image.data(), &o, sizeof(o));
  const size_t written = std::min<size_t>(bytes, total);
  std::memcpy(metrics, image.data(), written);
  return static_cast<UINT>(written);
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size) {
  KxDeviceContext* context = KxFindDc(dc);
  // A negative count has to be refused before the cast to size_t; null text passes only with a
  // count of 0.
  if (context == nullptr || size == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
  KxGdiFont& font = KxSelectedFont(*context);
  KxFontFace* face = font.Face();
  if (face == nullptr) return FALSE;
  const KxTextRun run(*face, std::u16string_view(text, static_cast<size_t>(count)), nullptr);
  *size = SIZE{run.Width(), face->Metrics().ascent + face->Metrics().descent};
  return TRUE;
}

int GetTextFaceW(HDC dc, int count, LPWSTR out) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return 0;
  const std::u16string name = KxSelectedFont(*context).FaceName();
  if (out == nullptr) return static_cast<int>(name.size() + 1);
  if (count <= 0) return 0;
  // One place is kept for the final 0: a name of 5 characters with count 4 is cut to 3, and the
  // call returns 4.
  const size_t n = std::min(name.size(), static_cast<size_t>(count - 1));
  std::copy_n(name.begin(), n, out);
  out[n] = u'\0';
  return static_cast<int>(n + 1);
}
