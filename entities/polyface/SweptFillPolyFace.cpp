/*
 * Builds a mesh in the entity's object plane and turns it to world coordinates only at the end.
 * The fill provider fills a temporary list, whose four-vertex pieces become the two caps, and the
 * outlines' samples become the walls. Caps and walls append to one shared vertex list, and faces
 * name vertices by 1-based position, so nothing may be inserted ahead of vertices already
 * numbered.
 */
#include "entities/polyface/SweptFillPolyFace.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/convert/PolyFaceMesh.h"
#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "entities/common/fill/FillPattern.h"
#include "entities/common/fill/HatchFill.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyline/PolyLine.h"

namespace {

// Both old values are read before either is changed, and the destructor puts them back, so an
// exception from the provider restores them too.
class KxSolidFillScope {
 public:
  KxSolidFillScope(CKxFigure& entity, KxHatchFill& fill)
      : m_entity(entity), m_fill(fill), m_thickness(entity.GetThickness()), m_fillWord(fill.GetFillMode()) {
    m_entity.SetThicknessValue(0.0);
    // The word is tested as signed: 3 gives 1, while 0 and 0xFFFF give 0.
    m_fill.SetFillSettings(static_cast<SHORT>(m_fillWord) > 0 ? 1 : 0, nullptr, nullptr);
  }
  ~KxSolidFillScope() {
    m_entity.SetThicknessValue(m_thickness);
    m_fill.SetFillSettings(m_fillWord, nullptr, nullptr);
  }
  KxSolidFillScope(const KxSolidFillScope&) = delete;
  KxSolidFillScope& operator=(const KxSolidFillScope&) = delete;

 private:
  CKxFigure& m_entity;
  KxHatchFill& m_fill;
  const double m_thickness;
  const WORD m_fillWord;
};

// The closed four-vertex pieces of a solid fill.
std::vector<const CKxPolyLine*> FillPieces(const CKxObList& entities) {
  // The pointers are borrowed, so they hold only while the list keeps its pieces.
  std::vector<const CKxPolyLine*> pieces;
  for (const CKxPolyLine& piece : KxAllMembers<CKxPolyLine>(entities)) {
    if (piece.GetNumVerticies() == 4 && piece.GetFlag() == kKxPlineClosed) pieces.push_back(&piece);
  }
  return pieces;
}

void AppendRaised(std::vector<KxPoint3d>& vertices, const KxPoint3d& point, double raise) {
  vertices.push_back({point.x, point.y, point.z + raise});
}

// The n sample points at the bottom and at the top, and a side face
// between each two neighbours.
void AppendWall(CKxFigure& outline, int curveSegments, double thickness, std::vector<KxPoint3d>& vertices,
                std::vector<LONG>& faces) {
  std::unique_ptr<PointList> samples;
  outline.CalcSamplePoints(curveSegments, 0.0, samples, TRUE);
  std::vector<KxPoint3d> points;
  if (samples) {
    for (const PointNode& node : *samples) points.push_back(node.Point());
  }
  const LONG n = static_cast<LONG>(points.size());
  if (n < 2) return;
  // Numbering goes on from the vertices already there. With 8 present and n = 3, the bottom is 9
  // to 11 and the top 12 to 14, giving faces 9, 10, 13, 12 and 10, 11, 14, 13. No face joins the
  // last point to the first.
  const LONG start = static_cast<LONG>(vertices.size());
  for (const double raise : {0.0, thickness}) {
    for (const KxPoint3d& point : points) AppendRaised(vertices, point, raise);
  }
  for (LONG j = 0; j + 1 < n; ++j) {
    const LONG v = start + 1 + j;
    faces.insert(faces.end(), {v, v + 1, v + n + 1, v + n, CKxPolyFace::kByBlockColor});
  }
}

}  // namespace

CKxFigure* KxMakeSweptFillPolyFace(CKxFigure& entity, KxHatchFill& fill, int curveSegments,
                                   std::span<CKxFigure* const> outlines) {
  const KxObjectRef<CKxObList> generated = KxMakeObject<CKxObList>();
  if (const KxFillPatternProvider provider = KxGetFillPatternProvider()) {
    // This scope must end before the thickness is read below, which would otherwise still be 0.
    const KxSolidFillScope solid(entity, fill);
    provider(0.0, 1e-5, curveSegments, entity, *generated);
  }
  const std::vector<const CKxPolyLine*> pieces = FillPieces(*generated);
  if (pieces.empty()) return nullptr;

  const kxCmEntityColor& fillColor = fill.FillColor();
  const KxPalette* palette = fillColor.GetPalette();
  const LONG capColor =
      KxPolyFaceCapColor(fillColor.ColorIndexIn(palette ? *palette : kxCmEntityColor::GetCurrentPalette()));
  const double thickness = entity.GetThickness();

  std::vector<KxPoint3d> vertices;
  std::vector<LONG> faces;
  LONG k = 1;
  for (const double raise : {0.0, thickness}) {
    for (const CKxPolyLine* piece : pieces) {
      for (const PlineVertex& vertex : piece->GetVertices()) AppendRaised(vertices, vertex.GetPoint(), raise);
      // The negative corners hide the first and third edges. With two pieces the bottom takes
      // vertices 1 to 8, so its second face is -5, 6, -7, 8, and the top starts at 9.
      faces.insert(faces.end(), {-k, k + 1, -(k + 2), k + 3, capColor});
      k += 4;
    }
  }
  for (CKxFigure* outline : outlines) AppendWall(*outline, curveSegments, thickness, vertices, faces);

  auto* mesh = new CKxPolyFace(vertices, faces);
  mesh->SetPenColorValue(entity.GetPenColorValue());
  mesh->SetPenColorPalette(entity.PenColor().GetPalette());
  mesh->SetLayerNameText(entity.GetLayerName());
  // At thickness 0 the bottom and top vertices merge here and the wall faces collapse and are
  // dropped, while both caps stay.
  mesh->Compact();
  KxMatrix toWorld;
  KxMatrix::FromExtrusion(entity.GetExtrusion(), toWorld);
  mesh->Transformby(toWorld, 0);
  return mesh;
}
