#include "document/fonts/InstalledFonts.h"

#include "platform/gdi/DcCalls.h"
#include "platform/gdi/FontEnumCalls.h"

namespace {

int KxFontEnumCallback(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM data) {
  if ((type & TRUETYPE_FONTTYPE) != 0) {
    const auto* e = reinterpret_cast<const ENUMLOGFONTW*>(font);
    reinterpret_cast<KxInstalledFonts*>(data)->Add(CString(e->elfLogFont.lfFaceName), CString(e->elfFullName),
                                                   e->elfLogFont.lfCharSet);
  }
  return 1;  // every family is listed
}

}  // namespace

void KxInstalledFonts::Clear() {
  m_faceNames.RemoveAll();
  m_fullNames.RemoveAll();
  m_charSets.RemoveAll();
}

void KxInstalledFonts::Add(const CString& face, const CString& fullName, int charSet) {
  m_faceNames.Add(face);
  m_fullNames.Add(fullName);
  m_charSets.Add(charSet);
}

void KxEnumFontNames(CQUARNDataBase& document) {
  KxInstalledFonts& fonts = KxInstalledFonts::Of(document);
  fonts.Clear();
  const HDC screen = GetDC(nullptr);
  if (screen == nullptr) return;
  // The names are all it keeps: the families' metrics are never worked out.
  KxEnumFontFamilyNames(screen, &KxFontEnumCallback, reinterpret_cast<LPARAM>(&fonts));
  ReleaseDC(nullptr, screen);
}
