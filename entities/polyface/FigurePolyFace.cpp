/*
 * Builds a new polyface from any figure that yields an outline. The outline is extruded by the
 * figure's thickness, capped if the figure is filled, and the result takes over the pen colour and
 * layer. Fill colours are first resolved through the layer to a palette index by
 * KxDrawnColorIndex.
 */
#include "entities/polyface/FigurePolyFace.h"

#include <memory>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/convert/PolyFaceMesh.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectKind.h"
#include "document/layers/Layer.h"
#include "entities/common/fill/FillMembers.h"
#include "entities/line/Line.h"
#include "entities/polyface/PolyFace.h"

namespace {

// A line's outline comes from its ends and extrusion; other figures are sampled as curves. If
// sampling yields no list, the outline is empty.
std::vector<KxPoint3d> OutlineOf(CKxFigure& figure, int curveResolution) {
  if (const auto* line = KxObjectAs<CKxLine>(&figure)) {
    return KxLineOutline(line->GetStart(), line->GetEnd(), line->GetExtrusion());
  }
  std::unique_ptr<PointList> samples;
  figure.CalcSamplePoints(curveResolution, 0.0, samples, TRUE);
  std::vector<KxPoint3d> outline;
  if (samples) {
    for (const PointNode& node : *samples) outline.push_back(node.Point());
  }
  return outline;
}

// Whether the figure's fill makes caps, and their colour.
bool IsFilled(CKxFigure& figure, LONG& capColor) {
  // Set before any early return, so the caller has a valid colour even for an unfilled figure.
  capColor = kKxPolyFaceByEntity;
  if (!KxOutlineMayBeFilled(figure.GetTypeCode())) return false;
  const auto* filled = dynamic_cast<const KxFillMembers*>(&figure);
  // The mode is judged as a signed 16-bit value, so 65535 reads as -1 and means no fill.
  if (!filled || static_cast<SHORT>(filled->Fill().GetFillMode()) <= 0) return false;
  capColor = KxPolyFaceCapColor(KxDrawnColorIndex(figure, filled->Fill().FillColor()));
  return true;
}

}  // namespace

int KxDrawnColorIndex(const CKxFigure& figure, const kxCmEntityColor& colour) {
  if (colour.IsByLayer()) {
    const CKxLayer* layer = figure.ResolveLayer();
    // A layer's own colour is never by layer; guard against one that is.
    if (!layer || layer->PenColor().IsByLayer()) return kxCmEntityColor::kByBlockIndex;
    // Goes one level deeper at most, because the check above has ruled out a layer colour that is
    // itself by layer.
    return KxDrawnColorIndex(*layer, layer->PenColor());
  }
  if (colour.IsByBlock()) return kxCmEntityColor::kByBlockIndex;
  return colour.ColorIndexIn(kxCmEntityColor::GetCurrentPalette());
}

CKxFigure* KxMakeFigurePolyFace(CKxFigure& figure, int curveResolution) {
  const std::vector<KxPoint3d> outline = OutlineOf(figure, curveResolution);
  LONG capColor = kKxPolyFaceByEntity;
  const bool filled = IsFilled(figure, capColor);
  auto mesh = KxPolyFaceFromOutline(outline, figure.GetExtrusion(), figure.GetThickness(), filled, capColor);
  // No mesh means no polyface, so callers must expect null.
  if (!mesh) return nullptr;

  std::vector<LONG> faces;
  faces.reserve(mesh->faces.size() * CKxPolyFace::kFaceValues);
  // Flattens the faces into one run of numbers, kFaceValues for each face, in mesh order.
  for (const KxPolyFaceFace& face : mesh->faces) faces.insert(faces.end(), face.begin(), face.end());
  // Ownership passes to the caller through the returned raw pointer.
  auto* polyface = new CKxPolyFace(mesh->vertices, faces);
  polyface->SetPenColorValue(figure.GetPenColorValue());
  polyface->SetPenColorPalette(figure.PenColor().GetPalette());
  polyface->SetLayerNameText(figure.GetLayerName());
  polyface->Compact();
  return polyface;
}
