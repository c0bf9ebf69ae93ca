/*
 * Decides whether a text gets the cheap road and draws it there. The box must already be measured,
 * since both the bar and the pick test are built from its corners, which are taken in the text's
 * extrusion coordinates.
 */
#include "render/text/SmallText.h"

#include <algorithm>

#include "core/geometry/RenderGeometry.h"
#include "render/core/Render.h"
#include "render/text/SavedPen.h"

namespace {

constexpr double kSmallTextPixels = 3.0;

KxPoint3d Middle(const KxPoint3d& a, const KxPoint3d& b) {
  return KxPoint3d{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5};
}

}  // namespace

bool KxIsSmallText(const KxgeoRender& render, double height) {
  if (render.renderMode <= 1) return true;
  if (render.GetRop() == KxgeoRender::kRopXor || render.GetRop() == KxgeoRender::kRopNotXor) return true;
  KxPoint3d origin;
  KxPoint3d unit;
  render.TransformByCurrent(KxPoint3d{0.0, 0.0, 0.0}, origin);
  render.TransformByCurrent(KxPoint3d{1.0, 0.0, 0.0}, unit);
  // The transformed length of a unit along x gives the scale. With a scale of 2, a height of 0.5
  // and a pixel size of 0.4, the text is 2.5 pixels tall and so small.
  return KxDistance3d(origin, unit) * height / render.GetPixelSize() < kSmallTextPixels;
}

void KxDrawSmallText(KxgeoRender& render, const KxTextDrawArgs& args, const KxTextBox& box) {
  KxMatrix ocs;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(args.extrusion, ocs);
  render.PushObjectMatrix(ocs);
  if (render.IsPicking()) {
    render.MoveTo(box[0]);
    for (const int corner : {1, 2, 3, 0}) render.LineTo(box[corner]);
    // Needed for a pick inside the box that touches no edge; skipped once the outline has set a
    // hit.
    if (render.pickHit == 0 && render.IsViewCentreInQuad(box[0], box[1], box[2], box[3], KxVector{0.0, 0.0, 1.0})) {
      render.pickHit = 1;
    }
  } else {
    const KxSavedPen saved(render);
    render.SelectPen(0, saved.colour(), KxDistance3d(box[0], box[3]), 1);
    render.MoveTo(Middle(box[0], box[3]));
    render.LineTo(Middle(box[1], box[2]));
  }
  render.PopMatrix();
}
