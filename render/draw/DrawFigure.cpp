// The dispatcher's prologue (visibility, events, pen), the kinds drawn here
// directly (line, point, 3D face, polyface mesh) and the epilogue (highlight
// back, pick record, after-draw event).

#include "render/draw/DrawFigure.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "annotation/inserts/Insert.h"
#include "annotation/text/Text.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectKind.h"
#include "document/tables/DrawingTables.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/face3d/3DFace.h"
#include "entities/image/Image.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "render/core/Render.h"
#include "render/draw/ClosedFigures.h"
#include "render/draw/DrawImage.h"
#include "render/draw/PenResolution.h"
#include "render/draw/PlainLineRoad.h"
#include "render/draw/TextFigure.h"

namespace {

bool IsPicking(const KxgeoRender& render) { return render.renderMode <= 1; }

void Count(int* count) {
  if (count) ++*count;
}

void DrawLine(KxgeoRender& render, const CKxLine& line) {
  const KxPoint3d& a = line.GetStart();
  const KxPoint3d& b = line.GetEnd();
  render.DrawExtrudedLine(a.x, a.y, a.z, b.x, b.y, b.z, line.GetExtrusion(), line.GetThickness());
}

// The point's display lists are in world coordinates, so they are drawn in
// the world plane rather than the point's own.
void DrawPoint(KxgeoRender& render, CKxPoint& point) {
  point.BuildDisplayShape();
  const bool dotShape = point.GetBaseShape() == kKxPointShapeDot;
  for (const CKxPoint::DisplayList& list : point.GetDisplayLists()) {
    if (dotShape && list.size() == 2) render.singleDot = 1;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
      const KxPoint3d& a = list[i];
      const KxPoint3d& b = list[i + 1];
      render.DrawExtrudedLine(a.x, a.y, a.z, b.x, b.y, b.z, CKxFigure::kDefaultExtrusion, 0.0);
    }
  }
  render.singleDot = 0;
}

void Draw3DFace(KxgeoRender& render, const CKx3DFace& face) {
  const auto& corners = face.GetCorners();
  const KxPoint3d points[4] = {corners[0], corners[1], corners[2], corners[3]};
  render.snapState.hitSubElement = render.Draw3DFaceEdges(points, face.GetEdgeFlags());
}

// Faces are runs of five: four 1-based vertex indices (negative hides the
// edge starting there) and a colour word whose low 16 bits are a palette
// index (by block: the mesh's own colour).
void DrawPolyFace(KxgeoRender& render, const CKxPolyFace& mesh, const CKxInsert* insert) {
  const std::span<const LONG> faces = mesh.GetFaces();
  const std::span<const KxPoint3d> vertices = mesh.GetVertices();
  const auto vertexCount = static_cast<long long>(vertices.size());
  kxCmEntityColor colour;
  for (std::size_t i = 0; i + 5 <= faces.size(); i += 5) {
    KxPoint3d points[4];
    WORD hidden = 0;
    bool usable = faces[i] != 0;
    for (std::size_t k = 0; k < 4 && usable; ++k) {
      const long long index = std::llabs(static_cast<long long>(faces[i + k]));
      usable = index != 0 && index <= vertexCount;
      if (!usable) break;
      points[k] = vertices[static_cast<std::size_t>(index - 1)];
      if (faces[i + k] < 0) hidden |= static_cast<WORD>(1u << k);
    }
    if (!usable) continue;
    DWORD faceColour = mesh.GetPenColorValue();
    const int index = static_cast<int>(faces[i + 4] & 0xFFFF);
    if (index != kxCmEntityColor::kByBlockIndex) kxCmEntityColor::SetIndexOf(faceColour, index);
    colour.SetColorValue(KxDraw::ResolveColorOf(&render, mesh, insert, faceColour));
    if (colour.IsPlainColor()) {
      render.SelectPen(render.penStyle, colour, render.penWidthPixels * render.GetPixelSize(), TRUE);
    }
    render.snapState.hitSubElement = render.Draw3DFaceEdges(points, hidden) + static_cast<LONG>(i);
    if (IsPicking(render) && render.pickHit) break;
  }
}

// True when the kind draws something and counts.
bool DrawKind(KxgeoRender& render, CKxFigure& figure, const CKxInsert* insert) {
  switch (figure.GetTypeCode()) {
    case kxTypeLine:
      DrawLine(render, static_cast<CKxLine&>(figure));
      return true;
    case kxTypePoint:
      DrawPoint(render, static_cast<CKxPoint&>(figure));
      return true;
    case kxType3DFace:
      Draw3DFace(render, static_cast<CKx3DFace&>(figure));
      return true;
    case kxTypePolyFace:
      DrawPolyFace(render, static_cast<CKxPolyFace&>(figure), insert);
      return true;
    case kxTypeArc:
    case kxTypeCircle:
    case kxTypeEllipse:
      KxDraw::DrawCurveOutline(render, figure);
      return true;
    case kxTypePolyLine:
      render.snapState.hitSubElement = KxDraw::DrawCurveOutline(render, figure);
      return true;
    case kxTypeRect:
      render.snapState.hitSubElement = KxDraw::DrawRectOutline(render, static_cast<CKxRect&>(figure));
      return true;
    case kxTypePolyHatch:
      return KxDraw::DrawPolyHatchOutline(render, static_cast<CKxPolyHatch&>(figure));
    case kxTypeText:
      return KxDraw::DrawTextFigure(render, static_cast<CKxText&>(figure));
    case kxTypeImage:
      render.snapState.hitSubElement = KxDraw::DrawImageFigure(render, static_cast<CKxImage&>(figure));
      return true;
    default:
      // Blocks, layers, styles and the kinds whose drawing comes later.
      return false;
  }
}

// True unless the figure has the code of one of the kinds and is not of its
// class.
template <class... Kinds>
bool ClassMatchesCodeOf(CKxFigure& figure) {
  const DWORD code = figure.GetTypeCode();
  return ((code != Kinds::kTypeCode || KxObjectAs<Kinds>(&figure) != nullptr) && ...);
}

// The kinds are cast by type code; a figure whose class does not match its
// code is not drawn.
bool ClassMatchesCode(CKxFigure& figure) {
  return ClassMatchesCodeOf<CKxLine, CKxPoint, CKx3DFace, CKxPolyFace, CKxEllipse, CKxPolyLine, CKxRect, CKxImage,
                            CKxPolyHatch, CKxText>(figure);
}

void RecordHit(KxgeoRender& render, CKxFigure& figure, const CKxInsert* insert) {
  CString& toolTip = render.unitStrings[0];
  CString& url = render.unitStrings[1];
  if (toolTip.IsEmpty()) toolTip = figure.GetToolTip();
  if (url.IsEmpty()) url = figure.GetURL();
  if (insert) {
    if (CString insertTip = insert->GetToolTip(); !insertTip.IsEmpty()) toolTip = insertTip;
    if (CString insertUrl = insert->GetURL(); !insertUrl.IsEmpty()) url = insertUrl;
  }
  if (!render.hitFigure) {
    render.hitFigure = &figure;
    render.hitMatrix = render.CurrentMatrix();
  }
}

// The visibility, pen and line-type scale of a figure by the full rules;
// the render's line-weight-used flag is left as it was.
KxDrawSettled Settle(KxgeoRender& render, CKxFigure& figure, const CKxInsert* insert) {
  KxDrawSettled settled;
  KxDrawingTables* tables = KxDrawingTables::Of(figure.GetDocument());
  settled.lineTypes = tables ? &tables->GetLineTypes() : nullptr;
  settled.visible = KxDraw::IsFigureVisible(figure, insert);
  if (!settled.visible) return settled;
  const WORD flagBefore = render.lineWeightWidth;
  settled.colour = KxDraw::ResolveColor(&render, figure, insert);
  settled.width = KxDraw::ResolvePenWidth(&render, figure, insert);
  settled.lineWeightWidth = render.lineWeightWidth;
  render.lineWeightWidth = flagBefore;
  settled.style = KxDraw::ResolvePenStyle(&render, figure, insert);
  settled.lineTypeScale = KxDraw::GetLineTypeScale(&render, figure);
  return settled;
}

}  // namespace

const KxDrawSettled& KxDraw::SettleInWalk(KxgeoRender& render, CKxFigure& figure, const CKxInsert* insert,
                                          std::uint64_t walk) {
  KxDrawMemo& memo = render.drawMemo;
  KxDrawMemoKey key = KxDrawMemo::FieldsOf(figure, insert);
  if (const KxDrawSettled* recent = memo.FindRecent(walk, key)) return *recent;
  memo.CompleteKey(walk, key);
  const KxDrawSettled* known = memo.Find(walk, key);
  const KxDrawSettled& settled = known ? *known : memo.Store(walk, key, Settle(render, figure, insert));
  memo.RememberRecent(walk, key, settled);
  return settled;
}

int KxDraw::DrawFigure(KxgeoRender* render, CKxFigure* figure, int* count, CKxInsert* insert, int limit,
                       bool testExtents, bool interruptible, double* lastTick, HDC target, int redrawKind) {
  return DrawFigureInWalk(render, figure, count, insert, limit, testExtents, interruptible, lastTick, target,
                          redrawKind, 0);
}

int KxDraw::DrawFigureInWalk(KxgeoRender* render, CKxFigure* figure, int* count, CKxInsert* insert, int limit,
                             bool testExtents, bool /*interruptible*/, double* /*lastTick*/, HDC /*target*/,
                             int /*redrawKind*/, std::uint64_t walk) {
  if (figure) {
    figure->SetDrawingParent(insert);
    // Only the insert class is made with the insert's code.
    if (figure->GetTypeCode() == kxTypeInsert) {
      if (const auto* asInsert = KxObjectAs<CKxInsert>(figure); asInsert && IsXrefInsert(*asInsert)) {
        figure->SetDrawingParent(nullptr);
      }
    }
  }
  if (!render || !figure) return 0;
  render->snapState.hitSubElement = 0;
  if (!insert && IsPicking(*render)) render->pickHit = 0;
  const int drawn = count ? *count : 0;
  if (limit > 0 && drawn >= limit) return drawn > 0 ? 1 : 0;
  // A plain line as a walk's road draws it; the limit is counted above.
  if (const std::optional<int> plain = PlainLineRoad(*render, insert, 0, walk).Draw(*figure, count, testExtents)) {
    return *plain;
  }
  const bool drawing = render->renderMode >= 2;
  const bool events = drawing && (!render->silentDrawDocument || figure->GetDocument() != render->silentDrawDocument);

  // While nothing reaches the host, a walk settles each combination of
  // layer and fields once; a figure with a cache record of its own, whose
  // layer may be the one it keeps, is settled by the full rules.
  const bool memo = walk != 0 && !events && !figure->KeepsCacheRecord() && !figure->IsDeleted();
  KxDrawSettled own;
  if (!memo) {
    KxDrawingTables* tables = KxDrawingTables::Of(figure->GetDocument());
    own.lineTypes = tables ? &tables->GetLineTypes() : nullptr;
  }
  const KxDrawSettled& settled = memo ? SettleInWalk(*render, *figure, insert, walk) : own;
  render->lineTypeTable = settled.lineTypes;
  if (memo ? !settled.visible : figure->IsDeleted() || !IsFigureVisible(*figure, insert)) return 0;
  if (!ClassMatchesCode(*figure)) return 0;
  if (testExtents) {
    C_extents box;
    if (!figure->GetDrawExtents(box, TRUE) || !IsBoxInView(render, box)) return 0;
  }

  if (memo) {
    render->lineWeightWidth = settled.lineWeightWidth;
  } else {
    own.colour = ResolveColor(render, *figure, insert);
    own.width = ResolvePenWidth(render, *figure, insert);
    own.style = ResolvePenStyle(render, *figure, insert);
    own.lineTypeScale = GetLineTypeScale(render, *figure);
  }
  render->SelectPenValue(settled.style, settled.colour, settled.width, TRUE);
  const double scale = settled.lineTypeScale;
  if (scale != render->lineTypeScale) render->lineTypeScale = std::max(scale, kMinLineTypeScale);
  render->currentFigure = figure;

  if (events && figure->FireDrawEntity(render)) return 0;
  const WORD ownHighLight = figure->GetHighLight();
  if (insert && ownHighLight != kKxHighLightInvisible) figure->SetHighLightState(insert->GetHighLight());

  render->pickHit = 0;
  if (DrawKind(*render, *figure, insert)) Count(count);

  figure->SetHighLightState(ownHighLight);
  if (!drawing && render->pickHit) RecordHit(*render, *figure, insert);
  if (events) figure->FireDrawAfterEntity(render);
  if (!drawing) return render->pickHit ? 1 : 0;
  return 1;
}
