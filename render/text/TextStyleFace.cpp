/*
 * Turns a text style into drawing arguments, starting from the fallback face so that a missing
 * style still gives a usable result.
 */
#include "render/text/TextStyleFace.h"

#include "annotation/textstyles/TextStyle.h"
#include "core/DocumentInterface.h"
#include "core/util/StringLists.h"
#include "document/fonts/InstalledFonts.h"

namespace {

constexpr char16_t kFallbackFace[] = u"Arial";

}  // namespace

KxTextDrawArgs KxTextArgsOfStyle(CKxTextStyle* style) {
  KxTextDrawArgs args;
  args.faceName = kFallbackFace;
  args.charSet = 1;
  args.codePage = 0;
  if (style == nullptr) return args;
  // args keeps a pointer to the style's font, so the style must outlive args.
  if (style->CreateFont()) args.shapeFont = &style->GetShapeFont();
  args.extra = style->GetExtra();
  args.style = style;
  CString face = style->GetFontFile();
  args.faceName = face.GetString();
  // Without a list of installed fonts the style's face is kept unchecked, and the character set
  // and code page stay 1 and 0.
  if (const KxInstalledFonts* fonts = KxInstalledFonts::Of(style->GetDocument())) {
    if (!KxFindStringNoCase(fonts->FaceNames(), face)) args.faceName = kFallbackFace;
    args.charSet = static_cast<LONG>(style->GetCharSet());
    args.codePage = static_cast<LONG>(style->GetDocument()->GetWindowsCodePage());
  }
  return args;
}
