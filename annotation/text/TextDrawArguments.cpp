/*
 * Gathers what the text layout needs from a text entity, its style and its document into one
 * argument record. Whatever would leave nothing to lay out ends it early with no value, before the
 * style's font is made.
 */
#include "annotation/text/TextDrawArguments.h"

#include "annotation/text/Text.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/DocumentInterface.h"

namespace {

// An empty string counts as blank too, since the loop then finds nothing against it.
bool IsBlank(const CString& text) {
  for (int i = 0; i < text.GetLength(); ++i) {
    const char16_t c = text[i];
    if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n' && c != u'\v' && c != u'\f') return false;
  }
  return true;
}

}  // namespace

std::optional<KxTextDrawArgs> KxTextDrawArgumentsOf(const CKxText& entity, const CString& text, LONG mode) {
  const KxDocumentInterface* document = entity.GetDocument();
  if (!document) return std::nullopt;
  const CString display = entity.GetDisplayString(text);
  if (IsBlank(display)) return std::nullopt;
  CKxTextStyle* style = entity.ResolveStyle();
  if (!style) return std::nullopt;
  // Comes before the style is read below, so that the shape font and character set are taken after
  // the font is made.
  style->CreateFont();
  KxTextDrawArgs args;
  args.codePage = static_cast<LONG>(document->GetWindowsCodePage());
  args.charSet = static_cast<LONG>(style->GetCharSet());
  // Points into the style, as args.style does: the record must not outlive it.
  if (style->IsShapeFont()) args.shapeFont = &style->GetShapeFont();
  args.faceName = std::u16string(entity.GetFaceName(*style).GetString());
  args.extra = style->GetExtra();
  args.text = std::u16string(display.GetString());
  // The effective height, since a stored height of 0 means the style's.
  args.height = entity.GetEffectiveHeight();
  args.insertion = entity.GetInsertionPoint();
  args.rotation = entity.GetRotation();
  args.horJust = entity.GetHorJustify();
  args.verJust = entity.GetVerJustify();
  args.generation = entity.GetGenerationFlags();
  args.widthFactor = entity.GetWidthFactor();
  args.extrusion = entity.GetExtrusion();
  args.mode = mode;
  args.thickness = entity.GetThickness();
  args.style = style;
  return args;
}
