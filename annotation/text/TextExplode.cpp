// A text exploded into curve entities where it is drawn: a shape font's
// glyph strokes become polylines with bulges, a TrueType face's glyph
// outlines one solid polyhatch.

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "annotation/shapefonts/ShapeGlyphExplode.h"
#include "annotation/text/Text.h"
#include "annotation/text/TextDrawArguments.h"
#include "annotation/textlayout/ShapeFontText.h"
#include "annotation/textlayout/TextExplode.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/color/EntityColor.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "entities/common/fill/FillExplode.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "typelib/generated/fill_constants.h"

namespace {

constexpr std::uint16_t kQuestionMark = 63;

// A new part of the text: its common properties, shown normally, in the
// owner (when asked) and the target.
void AddPart(CKxFigure& part, const CKxFigure& text, CKxObList* owner, CKxObList& target) {
  part.CopyProperties(&text);
  part.Update();
  part.SetHighLightState(kKxHighLightNormal);
  KxAddExplodedPart(part, owner, target);
}

}  // namespace

void CKxText::Explode(CKxObList& target, LONG keep, LONG addToOwner) {
  if (!GetDocument()) return;
  CKxTextStyle* style = ResolveStyle();
  C_extents box;
  if (!style || !GetExtents(box, TRUE)) return;
  const CString display = GetDisplayString(GetDrawnString());
  const bool exploded = style->IsShapeFont() && style->GetShapeFont().loaded
                            ? ExplodeShapeFont(*style, display, target, addToOwner)
                            : ExplodeTrueType(target, addToOwner);
  if (exploded && keep == 0) Erase();
}

bool CKxText::ExplodeShapeFont(const CKxTextStyle& style, const CString& display, CKxObList& target, LONG addToOwner) {
  const ShxFont& font = style.GetShapeFont();
  const std::vector<std::uint16_t> codes =
      KxShapeFontCodes(font, std::u16string_view(display.GetString(), static_cast<std::size_t>(display.GetLength())));
  const std::optional<KxTextDrawArgs> args = KxTextDrawArgumentsOf(*this, GetDrawnString(), kKxTextMeasure);
  const double k = KxShapeFontScale(font, GetEffectiveHeight());
  if (codes.empty() || !args || k == 0.0 || m_widthFactor == 0.0) return false;
  // The laid-out width in glyph units, as the box was measured.
  const double width = std::hypot(m_box[1].x - m_box[0].x, m_box[1].y - m_box[0].y) / (k * std::abs(m_widthFactor));
  const KxMatrix toWorld = KxShapeFontPlacement(*args, font, k, width, true);

  const KxObjectRef<CKxObList> strokes = KxMakeObject<CKxObList>();
  ShxPoint origin;
  for (const std::uint16_t code : codes) {
    const ShxGlyph* glyph = ShxFindGlyph(&font, code);
    if (!glyph) glyph = ShxFindGlyph(&font, kQuestionMark);
    if (!glyph) continue;
    ShxPenState pen;
    KxExplodeShapeGlyph(*strokes, toWorld, &font, *glyph, pen, origin, glyph->scale > 0.0 ? glyph->scale : 1.0);
  }
  CKxObList* owner = addToOwner ? GetOwnerList() : nullptr;
  bool made = false;
  for (CKxPolyLine& stroke : KxLiveMembers<CKxPolyLine>(*strokes)) {
    if (stroke.GetVertices().size() < 2) continue;
    const KxObjectRef<CKxFigure> part(stroke.Clone());
    if (!part) continue;
    AddPart(*part, *this, owner, target);
    made = true;
  }
  return made;
}

bool CKxText::ExplodeTrueType(CKxObList& target, LONG addToOwner) {
  const std::optional<KxTextDrawArgs> args = KxTextDrawArgumentsOf(*this, GetDrawnString(), kKxTextMeasure);
  if (!args) return false;
  const KxObjectRef<CKxPolyHatch> hatch = KxDraw::ExplodeText(*args, m_box);
  if (!hatch) return false;
  hatch->Fill().SetFillMode(KxFillModeSolid);
  AddPart(*hatch, *this, addToOwner ? GetOwnerList() : nullptr, target);
  // The copied properties leave the fill alone: its colour is the text's.
  hatch->Fill().FillColor().SetColorValue(GetPenColorValue());
  return true;
}
