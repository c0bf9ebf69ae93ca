// The polyline's polyface: its solid fill's pieces as flat faces at the
// bottom and again at the height of the thickness, and its outline as a
// wall of side faces between them. A polyline whose fill gives no pieces
// gets the generic polyface of every figure.

#include <memory>
#include <utility>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/convert/PolyFaceMesh.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "entities/common/fill/FillPattern.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyline/PolyLine.h"

namespace {

// The fill is generated flat and solid: thickness 0, fill word 1 while it
// was positive (0 otherwise). Both come back however the scope is left.
class KxSolidFillScope {
 public:
  explicit KxSolidFillScope(CKxPolyLine& polyline)
      : m_polyline(polyline), m_thickness(polyline.GetThickness()), m_fillWord(polyline.Fill().GetFillMode()) {
    m_polyline.SetThicknessValue(0.0);
    m_polyline.Fill().SetFillSettings(static_cast<SHORT>(m_fillWord) > 0 ? 1 : 0, nullptr, nullptr);
  }
  ~KxSolidFillScope() {
    m_polyline.SetThicknessValue(m_thickness);
    m_polyline.Fill().SetFillSettings(m_fillWord, nullptr, nullptr);
  }
  KxSolidFillScope(const KxSolidFillScope&) = delete;
  KxSolidFillScope& operator=(const KxSolidFillScope&) = delete;

 private:
  CKxPolyLine& m_polyline;
  const double m_thickness;
  const WORD m_fillWord;
};

// The closed four-vertex pieces of a solid fill.
std::vector<const CKxPolyLine*> FillPieces(const CKxObList& entities) {
  std::vector<const CKxPolyLine*> pieces;
  for (const CKxPolyLine& piece : KxAllMembers<CKxPolyLine>(entities)) {
    if (piece.GetNumVerticies() == 4 && piece.GetFlag() == kKxPlineClosed) pieces.push_back(&piece);
  }
  return pieces;
}

void AppendRaised(std::vector<PlineVertex>& vertices, const KxPoint3d& point, double raise) {
  vertices.emplace_back(KxPoint3d{point.x, point.y, point.z + raise}, 0.0, 0);
}

}  // namespace

CKxFigure* CKxPolyLine::GetPolyFace(int curveSegments) {
  const KxObjectRef<CKxObList> generated = KxMakeObject<CKxObList>();
  if (const KxFillPatternProvider provider = KxGetFillPatternProvider()) {
    const KxSolidFillScope solid(*this);
    provider(0.0, 1e-5, curveSegments, *this, *generated);
  }
  const std::vector<const CKxPolyLine*> pieces = FillPieces(*generated);
  if (pieces.empty()) return CKxFigure::GetPolyFace(curveSegments);

  const kxCmEntityColor& fillColor = Fill().FillColor();
  const KxPalette* palette = fillColor.GetPalette();
  const LONG fillWord =
      KxPolyFaceCapColor(fillColor.ColorIndexIn(palette ? *palette : kxCmEntityColor::GetCurrentPalette()));
  const double thickness = GetThickness();

  std::vector<PlineVertex> vertices;
  std::vector<LONG> faces;
  LONG k = 1;
  for (const double raise : {0.0, thickness}) {
    for (const CKxPolyLine* piece : pieces) {
      for (const PlineVertex& vertex : piece->GetVertices()) AppendRaised(vertices, vertex.GetPoint(), raise);
      faces.insert(faces.end(), {-k, k + 1, -(k + 2), k + 3, fillWord});
      k += 4;
    }
  }

  std::unique_ptr<PointList> samples;
  CalcSamplePoints(curveSegments, 0.0, samples, TRUE);
  std::vector<KxPoint3d> outline;
  if (samples) {
    for (const PointNode& node : *samples) outline.push_back(node.Point());
  }
  const LONG wallStart = static_cast<LONG>(vertices.size());
  const LONG n = static_cast<LONG>(outline.size());
  for (const double raise : {0.0, thickness}) {
    for (const KxPoint3d& point : outline) AppendRaised(vertices, point, raise);
  }
  for (LONG j = 0; j + 1 < n; ++j) {
    const LONG v = wallStart + 1 + j;
    faces.insert(faces.end(), {v, v + 1, v + n + 1, v + n, CKxPolyFace::kByBlockColor});
  }

  auto* mesh = new CKxPolyFace(std::move(vertices), std::move(faces));
  mesh->SetPenColorValue(GetPenColorValue());
  mesh->SetPenColorPalette(PenColor().GetPalette());
  mesh->SetLayerNameText(GetLayerName());
  mesh->Compact();
  KxMatrix toWorld;
  KxMatrix::FromExtrusion(GetExtrusion(), toWorld);
  mesh->Transformby(toWorld, 0);
  return mesh;
}
