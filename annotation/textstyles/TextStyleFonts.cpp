// The text style's fonts: telling a TrueType face from a shape font,
// finding shape fonts where the document keeps its files, and loading them.

#include <algorithm>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>

#include "annotation/shapefonts/ShapeFontLoader.h"
#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleFontSearch.h"
#include "core/util/NativePath.h"
#include "core/util/PathNames.h"
#include "core/util/StringLists.h"
#include "document/DataBaseControl.h"
#include "document/fonts/InstalledFonts.h"
#include "document/settings/DocumentCodePage.h"
#include "document/xref/ReferencedFiles.h"
#include "platform/win32/Registry.h"

namespace {

constexpr char16_t kShapeFontExtension[] = u".shx";
constexpr char16_t kFontsKey[] = u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
constexpr DWORD kFontFileChars = 512;

// The registry's file name of a face's full name; empty when not listed.
CString RegisteredFontFile(const CString& fullName) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kFontsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
  // Windows lists a TrueType font under its full name plus this suffix, so "Arial Bold" is looked
  // up as "Arial Bold (TrueType)".
  const CString value = fullName + u" (TrueType)";
  WCHAR buffer[kFontFileChars] = {};
  // One character is held back, 1022 of the 1024 bytes, so the zeroed buffer stays terminated even
  // when the registry data has no ending zero. A longer value makes the query fail and counts as
  // not listed.
  DWORD size = sizeof(buffer) - sizeof(WCHAR);
  DWORD type = 0;
  const LSTATUS status =
      RegQueryValueExW(key, value.GetString(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return {};
  return CString(buffer);
}

// Found paths use the drawing's separators; empty stays empty.
std::filesystem::path PathOf(const CString& path) {
  if (path.IsEmpty()) return {};
  return KxToNativePath(path).value_or(std::filesystem::path());
}

}  // namespace

CString KxFindStyleFontFile(KxReferencedFiles& files, const CString& name) {
  CString title = name;
  KxGetFileTitle(title, FALSE);
  if (title.IsEmpty()) return {};
  // The test ignores case: "romans" becomes "romans.shx", while "ROMANS.SHX" is kept as it is.
  if (title.Right(4).CompareNoCase(kShapeFontExtension) != 0) title += kShapeFontExtension;
  CString found;
  return files.FindFile(title, found) ? found : CString();
}

const KxDocumentCodePage* CKxTextStyle::DrawingCodePage() const {
  // A drawing has all three parts; any other document none.
  const KxDocumentCodePage* codePage = KxDocumentCodePage::Of(GetDocument());
  // A non-null answer also vouches for the referenced files and the installed fonts, which is why
  // ResolveFontNames can use both without a null test.
  return codePage && KxReferencedFiles::Of(GetDocument()) && KxInstalledFonts::Of(GetDocument()) ? codePage : nullptr;
}

void CKxTextStyle::ResolveFont() {
  if (const KxDocumentCodePage* codePage = DrawingCodePage())
    m_charSet = static_cast<DWORD>(codePage->GetFontCharSet(m_fontFile, 0));
  ResolveFontNames();
}

// Works on the members directly and must not call the getters or CreateFont: ResolvePendingFont
// runs it with m_pendingLock held, and those would take the lock again.
void CKxTextStyle::ResolveFontNames() {
  // An update's shape font is loaded once its files are known.
  const bool load = m_fontPending == KxPendingStyleFont::kNamesAndShapeFont;
  m_fontPending = KxPendingStyleFont::kNone;
  // The old paths are kept for the comparison below; when both come out the same, the loaded shape
  // font is still right and stays.
  const CString font = m_resolvedFontFile;
  const CString bigFont = m_resolvedBigFontFile;
  m_resolvedFontFile.Empty();
  m_resolvedBigFontFile.Empty();
  if (DrawingCodePage()) {
    KxReferencedFiles& files = *KxReferencedFiles::Of(GetDocument());
    // A name among the installed faces is a TrueType font, so both paths stay empty, even when a
    // big font is named.
    if (!KxFindStringNoCase(KxInstalledFonts::Of(GetDocument())->FaceNames(), m_fontFile)) {
      m_resolvedFontFile = KxFindStyleFontFile(files, m_fontFile);
      m_resolvedBigFontFile = KxFindStyleFontFile(files, m_bigFontFile);
    }
  }
  // A font loaded from other files is not this style's any more.
  if (font != m_resolvedFontFile || bigFont != m_resolvedBigFontFile) ShxFreeFont(&m_shapeFont);
  if (load) LoadShapeFont();
}

// In a drawing only the character set is worked out now; the file search waits for the first
// getter or CreateFont. Any other document has nothing to wait for and is resolved at once.
void CKxTextStyle::ResolveFontLater(KxPendingStyleFont pending) {
  const KxDocumentCodePage* codePage = DrawingCodePage();
  if (!codePage) {
    ResolveFont();
    if (pending == KxPendingStyleFont::kNamesAndShapeFont) LoadShapeFont();
    return;
  }
  m_charSet = static_cast<DWORD>(codePage->GetFontCharSet(m_fontFile, 0));
  // The larger request wins, so this relies on the order of the enumerators: a later kNames must
  // not cancel a shape font already asked for.
  m_fontPending = std::max(m_fontPending, pending);
}

void CKxTextStyle::ResolvePendingFont() const {
  // The names as stored decide the answer; resolving later changes none, so
  // two threads asking at once must see one resolution, as if it had been
  // done before either asked.
  const std::lock_guard guard(m_pendingLock);
  if (m_fontPending != KxPendingStyleFont::kNone) const_cast<CKxTextStyle&>(*this).ResolveFontNames();
}

// The reference is to the member itself, so a later resolution changes the text behind it; copy it
// to keep it.
const CString& CKxTextStyle::GetResolvedFontFile() const {
  ResolvePendingFont();
  return m_resolvedFontFile;
}

const CString& CKxTextStyle::GetResolvedBigFontFile() const {
  ResolvePendingFont();
  return m_resolvedBigFontFile;
}

const ShxFont& CKxTextStyle::GetShapeFont() const {
  ResolvePendingFont();
  return m_shapeFont;
}

bool CKxTextStyle::CreateFont() {
  ResolvePendingFont();
  return LoadShapeFont();
}

// Expects resolved paths, so callers settle a pending resolution first. A font already loaded is a
// success without reading it again. An empty big font path is passed on and does not stop the
// load, but an empty main path does.
bool CKxTextStyle::LoadShapeFont() {
  if (m_shapeFont.loaded) return true;
  if (m_resolvedFontFile.IsEmpty()) return false;
  const std::filesystem::path font = PathOf(m_resolvedFontFile);
  if (font.empty()) return false;
  try {
    return ShxLoadFont(&m_shapeFont, font, PathOf(m_resolvedBigFontFile)) && m_shapeFont.loaded;
  } catch (const std::exception&) {
    // The loader may have thrown halfway, so what it had filled in is given back before reporting
    // failure.
    ShxFreeFont(&m_shapeFont);
    return false;
  }
}

CString CKxTextStyle::GetFontFullName() const {
  if (IsShapeFont()) return m_fontFile;
  const CString fallback = m_fontFile + u".TTF";
  const KxInstalledFonts* fonts = KxInstalledFonts::Of(GetDocument());
  if (!fonts) return fallback;
  // The two lists run in parallel, face i having full name i, so the loop stops at the shorter
  // one. The first matching face decides, even when the registry has no file for it.
  for (INT_PTR i = 0; i < fonts->FaceNames().GetSize() && i < fonts->FullNames().GetSize(); ++i) {
    if (fonts->FaceNames()[i].CompareNoCase(m_fontFile.GetString()) != 0) continue;
    const CString file = RegisteredFontFile(fonts->FullNames()[i]);
    return file.IsEmpty() ? fallback : file;
  }
  return fallback;
}

void CKxTextStyle::InitFromControlFont() {
  KxDocumentControl* control = KxDocumentControl::Of(GetDocument());
  const KxDocumentCodePage* codePage = KxDocumentCodePage::Of(GetDocument());
  const std::optional<KxAlternativeFont> font =
      control && codePage ? control->GetAlternativeTrueTypeFont() : std::nullopt;
  // Without a control, a code page or an alternative font the style keeps the values it had. Past
  // this line codePage cannot be null.
  if (!font) return;
  m_fontFile = font->face;
  // Bold and underline together add 2 + 8 = 10. Adding equals setting the bits only while they are
  // clear, so this belongs on a newly made style: a second bold would carry into the italic bit.
  m_extra +=
      (font->bold ? 2u : 0u) + (font->italic ? 4u : 0u) + (font->underline ? 8u : 0u) + (font->strikeOut ? 16u : 0u);
  m_charSet = static_cast<DWORD>(codePage->GetFontCharSet(m_fontFile, 0));
}
