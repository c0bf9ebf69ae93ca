/*
 * Takes a caller's view point back to an entity's object plane, by way of world and the UCS
 * normal, and picks the nearest snap's tag.
 */
#include "entities/common/SnapOutput.h"

#include <cmath>

#include "core/figure/Figure.h"
#include "document/layouts/LayOut.h"
#include "document/tables/DrawingTables.h"
#include "typelib/generated/figure_constants.h"

// Only a reference to toObject is kept, so that matrix must outlive this object.
KxSnapPlane::KxSnapPlane(const CKxFigure& figure, const KxMatrix& view, const KxMatrix& toObject, double elevation)
    : m_toObject(toObject), m_elevation(elevation) {
  // A view that cannot be inverted counts as identity, so points are then read as world points.
  if (!KxMatrix::Invert(view, m_fromView)) KxMatrix::Identity(m_fromView);
  if (const KxDrawingTables* tables = KxDrawingTables::Of(figure.GetDocument())) {
    if (const CKxLayOut* layout = tables->GetActiveLayOut()) layout->GetUcsNormal(m_ucsNormal);
  }
}

KxPoint3d KxSnapPlane::Project(const KxPoint3d& point) const {
  KxPoint3d world = KxMatrix::TransformPoint(m_fromView, point);
  // A UCS whose z axis lies in the world x-y plane cannot reach another
  // elevation: the point stays where it is.
  if (std::abs(m_ucsNormal.z) > 1e-12) {
    // From z = 2 to elevation 5 with normal (0, 0.6, 0.8), t is 3.75 and y moves by 2.25.
    const double t = (m_elevation - world.z) / m_ucsNormal.z;
    world = {world.x + m_ucsNormal.x * t, world.y + m_ucsNormal.y * t, m_elevation};
  }
  return KxMatrix::TransformPoint(m_toObject, world);
}

int KxNearestSnapKind(int mode) { return (mode & KxOsnapIntersection) != 0 ? KxOsnapIntersection : KxOsnapNearest; }
