/*
 * Builds the vertex and face arrays of a polyface mesh by laying down the bottom ring, then the
 * top ring, then faces that refer to both only by index. Raising and triangulating happen in plane
 * coordinates, and only afterwards do the vertices go to world coordinates.
 */
#include "core/convert/PolyFaceMesh.h"

#include "core/convert/FillGroupKinds.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Triangulate.h"
#include "core/object/ObjectFactory.h"

// A hatch's mesh is its own, not its outline's.
bool KxOutlineMayBeFilled(DWORD typeCode) { return typeCode != kxTypePolyHatch && KxHoldsFillGroup(typeCode); }

LONG KxPolyFaceCapColor(int renderColorIndex) {
  return (renderColorIndex >= 1 && renderColorIndex <= 255) ? renderColorIndex : kKxPolyFaceByEntity;
}

std::vector<KxPoint3d> KxLineOutline(const KxPoint3d& start, const KxPoint3d& end, const KxVector& extrusion) {
  KxMatrix toWorld;
  KxMatrix::FromExtrusion(extrusion, toWorld);
  KxMatrix toPlane;
  KxMatrix::Invert(toWorld, toPlane);
  return {KxMatrix::TransformPoint(toPlane, start), KxMatrix::TransformPoint(toPlane, end)};
}

std::optional<KxPolyFaceMesh> KxPolyFaceFromOutline(std::span<const KxPoint3d> outline, const KxVector& extrusion,
                                                    double thickness, bool filled, LONG capColor) {
  if (outline.size() < 2) return std::nullopt;
  const LONG n = static_cast<LONG>(outline.size());

  KxPolyFaceMesh mesh;
  mesh.vertices.reserve(2 * outline.size());
  mesh.vertices.assign(outline.begin(), outline.end());
  // Raised before the change to world coordinates, so the thickness runs along the extrusion.
  // Bottom point i (1-based) has its top partner at n + i, which the face indices below rely on.
  for (const KxPoint3d& p : outline) mesh.vertices.push_back({p.x, p.y, p.z + thickness});

  std::vector<UINT> triangles;
  if (filled) triangles = KxTriangulatePolygon2d(outline);

  KxMatrix toWorld;
  KxMatrix::FromExtrusion(extrusion, toWorld);
  if (KxMatrix::Classify(toWorld) != 0) {
    for (KxPoint3d& v : mesh.vertices) v = KxMatrix::TransformPoint(toWorld, v);
  }

  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const LONG a = static_cast<LONG>(triangles[t]) + 1;
    const LONG b = static_cast<LONG>(triangles[t + 1]) + 1;
    const LONG c = static_cast<LONG>(triangles[t + 2]) + 1;
    // A triangle repeats its last corner to fill four indices: with n = 4, triangle 0, 1, 2 gives
    // -1, -2, -3, -3 below and -5, -6, -7, -7 above.
    mesh.faces.push_back({-a, -b, -c, -c, capColor});
    mesh.faces.push_back({-(a + n), -(b + n), -(c + n), -(c + n), capColor});
  }
  // With n = 4 the first side is 1, 2, 6, 5. No side joins the last point to the first, so an
  // outline closes only when its last point repeats the first.
  for (LONG i = 1; i <= n - 1; ++i) mesh.faces.push_back({i, i + 1, n + i + 1, n + i, kKxPolyFaceByEntity});
  return mesh;
}
