// The pen width a figure is drawn with: its own PenWidth when positive,
// else its line weight (by layer, by block or the document default) as the
// render's output shows it.

#include <cmath>

#include "annotation/inserts/Insert.h"
#include "document/layers/Layer.h"
#include "document/layouts/LayOut.h"
#include "document/settings/DocumentSettings.h"
#include "document/tables/DrawingTables.h"
#include "render/core/Render.h"
#include "render/draw/PenResolution.h"

namespace {

constexpr int kMaxInsertChain = 256;

// A layout's printer millimetres per drawing unit.
double PrintScaleOf(CKxLayOut& layout) {
  const std::array<double, 2>& scale = layout.GetPrintSettings().printScale;
  return scale[1] != 0.0 ? scale[0] / scale[1] : 1.0;
}

// The width in drawing units of a weight in millimetres, as the render shows it.
double WeightWidth(KxgeoRender& render, const KxDrawingTables& tables, double mm) {
  render.lineWeightWidth = 1;
  CKxLayOut& model = tables.GetModelLayout();
  CKxLayOut* drawn = render.drawLayout ? render.drawLayout : &model;
  if (render.printMode < PRINT_PRINTER) {
    if (drawn != &model) return std::fabs(mm) / PrintScaleOf(*drawn);
    if (CKxLayOut* active = tables.GetActiveLayOut(); active && active != &model) {
      return std::fabs(mm) / PrintScaleOf(*active) * render.unitScale;
    }
  }
  const double pixels = mm * render.GetDpi() / 25.4;
  return render.GetPixelSize() * std::fabs(pixels);
}

}  // namespace

double KxDraw::ResolvePenWidth(KxgeoRender* render, const CKxFigure& figure, const CKxInsert* insert) {
  if (render) render->lineWeightWidth = 0;
  const CKxFigure* f = &figure;
  const CKxInsert* i = insert;
  for (int depth = 0;; ++depth) {
    const double w = f->GetPenWidth();
    SHORT lw = static_cast<SHORT>(f->GetLineWeight());
    const KxDrawingTables* tables = KxDrawingTables::Of(f->GetDocument());
    const KxDocumentSettings* documentSettings = KxDocumentSettings::Of(f->GetDocument());
    const CKxLayer* layer = f->ResolveLayer();
    if (lw == 0 || w > 0.0 || !render || !render->hdc || !tables || !documentSettings || !layer) return w;
    const KxDrawingSettings& settings = documentSettings->GetValues();
    if (settings.lineWeightDisplay == 0) return w;
    const SHORT def = settings.defaultLineWeight;
    SHORT layerLw = static_cast<SHORT>(layer->GetLineWeight());
    if (i && lw == kLineWeightByLayer && f->GetLayerName() == CString(u"0")) {
      if (const CKxLayer* insertLayer = i->ResolveLayer()) layerLw = static_cast<SHORT>(insertLayer->GetLineWeight());
    }
    if (layerLw < 0) layerLw = def;
    if (lw == kLineWeightByBlock && i && depth < kMaxInsertChain) {
      f = i;
      i = ParentInsertOf(*i);
      render->lineWeightWidth = 0;
      continue;
    }
    if (lw == kLineWeightDocumentDefault) lw = def;
    if (lw == kLineWeightByBlock || lw == kLineWeightByLayer) lw = layerLw;
    if (lw <= 0) return 0.0;
    return WeightWidth(*render, *tables, static_cast<double>(lw) / 100.0);
  }
}
