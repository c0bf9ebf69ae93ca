// The text style's fonts: telling a TrueType face from a shape font,
// finding shape fonts where the document keeps its files, and loading them.

#include <exception>
#include <filesystem>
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
  const CString value = fullName + u" (TrueType)";
  WCHAR buffer[kFontFileChars] = {};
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
  if (title.Right(4).CompareNoCase(kShapeFontExtension) != 0) title += kShapeFontExtension;
  CString found;
  return files.FindFile(title, found) ? found : CString();
}

void CKxTextStyle::ResolveFont() {
  const CString font = m_resolvedFontFile;
  const CString bigFont = m_resolvedBigFontFile;
  m_resolvedFontFile.Empty();
  m_resolvedBigFontFile.Empty();
  // A drawing has all three; any other document none.
  KxReferencedFiles* files = KxReferencedFiles::Of(GetDocument());
  const KxDocumentCodePage* codePage = KxDocumentCodePage::Of(GetDocument());
  const KxInstalledFonts* fonts = KxInstalledFonts::Of(GetDocument());
  if (files && codePage && fonts) {
    m_charSet = static_cast<DWORD>(codePage->GetFontCharSet(m_fontFile, 0));
    if (!KxFindStringNoCase(fonts->FaceNames(), m_fontFile)) {
      m_resolvedFontFile = KxFindStyleFontFile(*files, m_fontFile);
      m_resolvedBigFontFile = KxFindStyleFontFile(*files, m_bigFontFile);
    }
  }
  // A font loaded from other files is not this style's any more.
  if (font != m_resolvedFontFile || bigFont != m_resolvedBigFontFile) ShxFreeFont(&m_shapeFont);
}

bool CKxTextStyle::CreateFont() {
  if (m_shapeFont.loaded) return true;
  if (m_resolvedFontFile.IsEmpty()) return false;
  const std::filesystem::path font = PathOf(m_resolvedFontFile);
  if (font.empty()) return false;
  try {
    return ShxLoadFont(&m_shapeFont, font, PathOf(m_resolvedBigFontFile)) && m_shapeFont.loaded;
  } catch (const std::exception&) {
    ShxFreeFont(&m_shapeFont);
    return false;
  }
}

CString CKxTextStyle::GetFontFullName() const {
  if (IsShapeFont()) return m_fontFile;
  const CString fallback = m_fontFile + u".TTF";
  const KxInstalledFonts* fonts = KxInstalledFonts::Of(GetDocument());
  if (!fonts) return fallback;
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
  if (!font) return;
  m_fontFile = font->face;
  m_extra +=
      (font->bold ? 2u : 0u) + (font->italic ? 4u : 0u) + (font->underline ? 8u : 0u) + (font->strikeOut ? 16u : 0u);
  m_charSet = static_cast<DWORD>(codePage->GetFontCharSet(m_fontFile, 0));
}
