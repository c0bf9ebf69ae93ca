// The line's box, its transformation, the section-clip test and the copy of
// its layer into another drawing's table.

#include <algorithm>
#include <cmath>

#include "core/convert/EcsPoints.h"
#include "core/geometry/Tolerance.h"
#include "core/object/ObjectKind.h"
#include "core/section/SectionClips.h"
#include "core/xproperty/XPropertyList.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "document/layouts/LayOut.h"
#include "document/settings/DocumentSettings.h"
#include "document/tables/DrawingTables.h"
#include "entities/common/LineTypePatternBox.h"
#include "entities/line/Line.h"

namespace {

// View modes up to this one are plane views: section clips do not apply.
constexpr LONG kLastPlaneViewMode = 4;

void Grow(C_extents& box, double by) {
  box.minX -= by;
  box.minY -= by;
  box.minZ -= by;
  box.maxX += by;
  box.maxY += by;
  box.maxZ += by;
}

}  // namespace

int CKxLine::GetExtents(C_extents& box, BOOL /*filter*/) {
  C_extents& cached = CachedExtents();
  if (!cached.IsEmpty()) {
    box = cached;
    return 1;
  }

  // The default extrusion's frame is the identity, which every transform
  // below passes through unchanged: it is skipped.
  const bool plain = HasDefaultExtrusion();
  KxMatrix toWorld;
  KxMatrix toObject;
  if (!plain) {
    KxMatrix::FromExtrusion(GetExtrusion(), toWorld);
    KxMatrix::Invert(toWorld, toObject);
  }
  C_extents result;
  C_extents::AddPoint(result, plain ? m_start : KxMatrix::TransformPoint(toObject, m_start));
  C_extents::AddPoint(result, plain ? m_end : KxMatrix::TransformPoint(toObject, m_end));

  // Thickness runs along the object z axis, down when negative.
  const double thickness = GetThickness();
  result.minZ = std::min(result.minZ, result.minZ + thickness);
  result.maxZ = std::max(result.maxZ, result.maxZ + thickness);
  Grow(result, GetPenWidth() / 2.0);

  if (const KxDocumentSettings* settings = KxDocumentSettings::Of(GetDocument())) {
    const double pattern = KxLineTypePatternHalfWidth(*this);
    if (pattern != 0.0) Grow(result, pattern * GetLineTypeScale() * settings->GetValues().lineTypeScale);
  }

  if (!plain) C_extents::Transform(result, toWorld);
  cached = result;
  box = result;
  return result.IsEmpty() ? 0 : 1;
}

void CKxLine::Transformby(const KxMatrix& m, int flag) {
  if (KxMatrix::Classify(m) == 0) return;
  KxMatrix::TransformPoint(m, m_start, m_start);
  KxMatrix::TransformPoint(m, m_end, m_end);

  const KxEcsFrame frame = KxCalcEcsPoints(GetExtrusion(), m, 0.0, 0.0, 0.0);
  SetExtrusionValue(frame.normal);
  const double thickness = GetThickness() * frame.zScale;
  SetGeometryWidths(thickness, GetPenWidth() * KxUniformPlaneScale(frame));

  GetXProperties().TransformBy(m, flag);
  CKxFigure::Transformby(m, flag);
}

void CKxLine::SetGeometryWidths(double thickness, double penWidth) {
  if (thickness != GetThickness()) SetThickness(thickness);
  if (penWidth != GetPenWidth()) SetPenWidth(penWidth);
}

BOOL CKxLine::IsInsideClip(int /*flag*/) {
  const KxDrawingTables* tables = KxDrawingTables::Of(GetDocument());
  if (!tables) return TRUE;
  const CKxLayOut* layout = tables->GetActiveLayOut();
  if (!layout || layout->GetDrawMode() <= kLastPlaneViewMode) return TRUE;
  const CkxSectionClips& clips = layout->GetSections();
  if (clips.CountEnabled() == 0) return TRUE;
  return clips.IsPointVisible(m_start) || clips.IsPointVisible(m_end) ? TRUE : FALSE;
}

LONG CKxLine::AddLayers(CKxObList* target) { return AddLayers(target, true); }

LONG CKxLine::AddLayers(CKxObList* target, bool clone) {
  Update();  // drops the cached layer, so that the current name is looked up
  CKxLayer* layer = ResolveLayer();
  auto* layers = KxObjectAs<CKxLayerList>(target);
  if (!layer || !layers) return 0;
  if (layers->FindName(layer->GetLayerName())) return 1;
  if (clone) {
    CKxFigure* copy = layer->Clone();
    if (!layers->Add(copy)) copy->ExternalRelease();
  } else {
    layers->Add(layer);
  }
  return 1;
}
