/*
 * Records one glyph's strokes, then turns each recorded run into a polyline in world coordinates.
 * The interpreter moves pen and origin forward, so the glyphs of a string have to come in drawing
 * order, sharing one origin.
 */
#include "annotation/shapefonts/ShapeGlyphExplode.h"

#include <vector>

#include "annotation/shapefonts/ShapeStrokeRecorder.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "entities/common/fill/FillExplode.h"
#include "entities/polyline/PolyLine.h"

void KxExplodeShapeGlyph(CKxObList& list, const KxMatrix& m, const ShxFont* font, const ShxGlyph& glyph,
                         ShxPenState& pen, ShxPoint& origin, double factor) {
  ShxStrokeRecorder recorder;
  ShxInterpretGlyph(font, glyph, pen, origin, factor, recorder);
  // A mirroring matrix turns counter-clockwise arcs clockwise.
  const double determinant = m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
  // With m mapping x to -x and keeping y, the determinant is -1 and a bulge of 0.414 is stored as
  // -0.414.
  const double bulgeSign = determinant < 0.0 ? -1.0 : 1.0;
  for (const ShxPolyline& run : recorder.Polylines()) {
    std::vector<PlineVertex> vertices;
    vertices.reserve(run.size());
    for (const ShxVertex& vertex : run) {
      const KxPoint3d point = KxMatrix::TransformPoint(m, KxPoint3d{vertex.x, vertex.y, 0.0});
      vertices.emplace_back(point, bulgeSign * vertex.bulge, 0);
    }
    const KxObjectRef<CKxPolyLine> polyline = KxMakeObject<CKxPolyLine>(std::move(vertices));
    KxAddExplodedPart(*polyline, nullptr, list);
  }
}
