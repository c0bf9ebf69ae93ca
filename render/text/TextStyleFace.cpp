#include "render/text/TextStyleFace.h"

#include "annotation/textstyles/TextStyle.h"
#include "core/util/StringLists.h"
#include "document/DataBase.h"

namespace {

constexpr char16_t kFallbackFace[] = u"Arial";

}  // namespace

KxTextDrawArgs KxTextArgsOfStyle(CKxTextStyle* style) {
  KxTextDrawArgs args;
  args.faceName = kFallbackFace;
  args.charSet = 1;
  args.codePage = 0;
  if (style == nullptr) return args;
  if (style->CreateFont()) args.shapeFont = &style->GetShapeFont();
  args.extra = style->GetExtra();
  args.style = style;
  CString face = style->GetFontFile();
  args.faceName = face.GetString();
  if (CQUARNDataBase* document = CQUARNDataBase::From(style->GetDocument())) {
    if (!KxFindStringNoCase(document->GetInstalledFonts().FaceNames(), face)) args.faceName = kFallbackFace;
    args.charSet = static_cast<LONG>(style->GetCharSet());
    args.codePage = static_cast<LONG>(document->GetWindowsCodePage());
  }
  return args;
}
