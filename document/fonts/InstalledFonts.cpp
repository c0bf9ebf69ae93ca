/*
 * Collects the screen's TrueType families into three parallel tables on first demand. The getters
 * pass through ListOnce, which runs Fill under the once flag, while List uses up that flag and
 * then fills directly. The enumeration callback appends to a local vector whose address travels as
 * the LPARAM.
 */
#include "document/fonts/InstalledFonts.h"

#include <vector>

#include "platform/gdi/DcCalls.h"
#include "platform/gdi/FontEnumCalls.h"

namespace {

struct Family {
  CString face;
  CString fullName;
  int charSet;
};

int KxFontEnumCallback(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM data) {
  if ((type & TRUETYPE_FONTTYPE) != 0) {
    // The LOGFONTW is the first member of an ENUMLOGFONTW, and the cast reaches the full name
    // behind it.
    const auto* e = reinterpret_cast<const ENUMLOGFONTW*>(font);
    reinterpret_cast<std::vector<Family>*>(data)->push_back(
        {CString(e->elfLogFont.lfFaceName), CString(e->elfFullName), e->elfLogFont.lfCharSet});
  }
  return 1;  // every family is listed
}

std::vector<Family> ScreenFamilies() {
  std::vector<Family> families;
  const HDC screen = GetDC(nullptr);
  // Without a screen DC the tables end up empty, and as the once flag is spent, only List tries
  // again.
  if (screen == nullptr) return families;
  // The names are all it keeps: the families' metrics are never worked out.
  KxEnumFontFamilyNames(screen, &KxFontEnumCallback, reinterpret_cast<LPARAM>(&families));
  ReleaseDC(nullptr, screen);
  return families;
}

}  // namespace

const CStringArray& KxInstalledFonts::FaceNames() const {
  ListOnce();
  return m_faceNames;
}

const CStringArray& KxInstalledFonts::FullNames() const {
  ListOnce();
  return m_fullNames;
}

const CArray<int, int>& KxInstalledFonts::CharSets() const {
  ListOnce();
  return m_charSets;
}

void KxInstalledFonts::ListOnce() const {
  std::call_once(m_listed, [this] { Fill(); });
}

void KxInstalledFonts::List() {
  // Listed now, a first question later must not list again over it.
  std::call_once(m_listed, [] {});
  Fill();
}

void KxInstalledFonts::Fill() const {
  const std::vector<Family> families = ScreenFamilies();
  m_faceNames.RemoveAll();
  m_fullNames.RemoveAll();
  m_charSets.RemoveAll();
  // One Add to each table per family keeps the indexes in step.
  for (const Family& family : families) {
    m_faceNames.Add(family.face);
    m_fullNames.Add(family.fullName);
    m_charSets.Add(family.charSet);
  }
}
