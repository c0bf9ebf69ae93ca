/*
 * Draws or measures one shape or text element of a line type. Both methods find the text style,
 * work out the element's point from its placement, and then either widen the caller's extents or
 * draw with a solid hair-line pen. They set an identity matrix for the drawing and restore the
 * render's matrix and pen afterwards. The shape method needs a shape font, while the text method
 * also works with a TrueType face.
 */
#include "render/text/LineTypeText.h"

#include <numbers>

#include "annotation/shapefonts/ShapeGlyphExtents.h"
#include "annotation/textlayout/TextDraw.h"
#include "annotation/textstyles/TextStyle.h"
#include "document/tables/DrawingTables.h"
#include "render/core/Render.h"
#include "render/text/SavedPen.h"
#include "render/text/ShapeGlyphDrawing.h"
#include "render/text/TextStyleFace.h"

namespace {

// The style of the name in the document the render draws, else the first
// style of its table; none without a document or a style.
CKxTextStyle* ElementStyle(const KxgeoRender& render, const CString& styleName) {
  KxDrawingTables* tables = KxDrawingTables::Of(render.document);
  // When the render's own document leads to no tables, the document of the figure being drawn is
  // tried.
  if (tables == nullptr && render.currentFigure != nullptr)
    tables = KxDrawingTables::Of(render.currentFigure->GetDocument());
  if (tables == nullptr) return nullptr;
  KxNamedTable<CKxTextStyle>& styles = tables->GetTextStyles();
  if (CKxTextStyle* style = styles.FindName(styleName)) return style;
  return styles.GetItem(0);
}

// Goes along the segment first and then a quarter turn to the left of it. With a line-type scale
// of 2, start (10, 0), angle 0, position 3 and offsets 0.5 and 1, the point is (17, 0) and then
// (17, 2).
KxPoint3d ElementPoint(const KxgeoRender& render, const KxLineTypePlacement& element) {
  const double l = render.lineTypeScale;
  const KxPoint3d along = KxPolarPoint(element.start, element.segmentAngle, l * (element.position + element.offsetX));
  return KxPolarPoint(along, element.segmentAngle + std::numbers::pi / 2, l * element.offsetY);
}

// The pen kept, and a solid hair-line pen of its colour selected.
class HairLinePen : public KxSavedPen {
 public:
  // The base class has stored the old pen before SelectPen runs, so colour() is the colour from
  // before, and the base destructor selects that pen again.
  explicit HairLinePen(KxgeoRender& render) : KxSavedPen(render) { render.SelectPen(0, colour(), 0.0, 0); }
};

}  // namespace

// False without a style, a loadable shape font or the glyph. A glyph that has no strokes still
// gives true.
bool KxgeoRender::DrawLineTypeShape(const CString& styleName, WORD shapeNumber, const KxLineTypePlacement& element) {
  CKxTextStyle* style = ElementStyle(*this, styleName);
  if (style == nullptr || !style->CreateFont()) return false;
  const ShxFont& font = style->GetShapeFont();
  const ShxGlyph* glyph = ShxFindGlyph(&font, shapeNumber);
  if (glyph == nullptr) return false;

  const double size = lineTypeScale * element.scale;
  KxMatrix m;
  KxMatrix step;
  // The order is size, turn, move: the glyph's origin then lands on the element's point, and
  // neither the scale nor the rotation shifts that point.
  KxMatrix::Scaling(size, size, 1.0, m);
  KxMatrix::RotationZ(element.segmentAngle + element.rotation, step);
  KxMatrix::Multiply(m, step, m);
  const KxPoint3d p = ElementPoint(*this, element);
  KxMatrix::Translation(p.x, p.y, p.z, step);
  KxMatrix::Multiply(m, step, m);

  // Two matrices are pushed and two popped at the end. A return added in between would leave the
  // render's matrix stack unbalanced.
  PushMatrix();
  SetCurrentMatrix(KxMatrix{});
  PushMatrix();
  SetCurrentMatrix(m);
  // A glyph scale of 0 or below counts as 1.
  const double factor = glyph->scale > 0.0 ? glyph->scale : 1.0;
  ShxPenState pen;
  ShxPoint origin;
  if (element.measureOnly) {
    ShxGlyphExtents strokes;
    ShxInterpretGlyph(&font, *glyph, pen, origin, factor, strokes);
    // A glyph without strokes leaves the caller's extents as they were. Otherwise its box is
    // measured in glyph coordinates and brought to the element's place by m.
    if (element.extents != nullptr && !strokes.empty()) {
      C_extents box;
      C_extents::AddXYZ(box, strokes.low().x, strokes.low().y, 0.0);
      C_extents::AddXYZ(box, strokes.high().x, strokes.high().y, 0.0);
      C_extents::Transform(box, m);
      C_extents::Unite(*element.extents, box);
    }
  } else {
    // Lives to the end of this block, so the old pen is back before the matrices are popped.
    const HairLinePen hairLine(*this);
    MoveTo(KxPoint3d{});
    KxShapeGlyphDrawing drawing(*this);
    ShxInterpretGlyph(&font, *glyph, pen, origin, factor, drawing);
  }
  PopMatrix();
  PopMatrix();
  return true;
}

// The box is an estimate from the character count, one height h of width for each, and starts h /
// 2 below the point. For "GAS" with h = 2, angle 0 and point (10, 5) in a shape font, it runs from
// (10, 4) to (16, 6). Without a shape font it is half as tall again and its top is at 7.
bool KxgeoRender::DrawLineTypeText(const CString& styleName, const CString& text, const KxLineTypePlacement& element) {
  CKxTextStyle* style = ElementStyle(*this, styleName);
  if (style == nullptr) return false;
  const bool shapeFont = style->CreateFont();
  const double h = lineTypeScale * element.scale;
  const double boxHeight = shapeFont ? h : 1.5 * h;
  const double a = element.segmentAngle + element.rotation;
  const KxPoint3d p = ElementPoint(*this, element);
  KxTextBox box;
  box[0] = KxPolarPoint(p, a - std::numbers::pi / 2, h * 0.5);
  box[1] = KxPolarPoint(box[0], a, text.GetLength() * h);
  box[2] = KxPolarPoint(box[1], a + std::numbers::pi / 2, boxHeight);
  box[3] = KxPolarPoint(box[0], a + std::numbers::pi / 2, boxHeight);
  // Measuring stops here, before any pen or matrix is touched, and gives true even when there are
  // no extents to widen.
  if (element.measureOnly) {
    if (element.extents != nullptr) {
      for (const KxPoint3d& corner : box) C_extents::AddPoint(*element.extents, corner);
    }
    return true;
  }

  KxTextDrawArgs args = KxTextArgsOfStyle(style);
  args.render = this;
  args.text = text.GetString();
  // The box's height and not h, so a TrueType text is drawn at 1.5 times the element's height.
  args.height = boxHeight;
  args.insertion = p;
  args.rotation = a;
  args.horJust = KxTextHorLeft;
  args.verJust = KxTextVerBaseLine;
  args.mode = kKxTextDraw;
  PushMatrix();
  // The point and the box are computed without the current matrix, so an identity matrix stands in
  // for it while the text is drawn.
  SetCurrentMatrix(KxMatrix{});
  {
    const HairLinePen hairLine(*this);
    KxDraw::DrawText(args, box);
  }
  PopMatrix();
  return true;
}
