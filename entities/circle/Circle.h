#pragma once

// CKxCircle: the full-circle entity. A centre (world coordinates) and a
// radius in the object plane of the extrusion through the centre, with the
// fill group of closed entities. Built like the arc without its angles: a
// broken circle becomes an arc, a non-uniformly scaled copy an ellipse.
// Object-type code 4.

#include <optional>
#include <vector>

#include "core/figure/EntityOperations.h"
#include "core/figure/FigureOverrides.h"
#include "core/geometry/ConicShape.h"
#include "core/geometry/Point3d.h"
#include "entities/common/CentredFigure.h"
#include "entities/common/fill/FillMembers.h"
#include "platform/com/Variant.h"
#include "typelib/generated/circle.h"

KX_KIND_HAS_OPERATIONS(CKxCircle);

class CKxCircle : public KxRoundFigure<CKxCircle> {
  KX_ENTITY_KIND(CKxCircle, kxTypeCircle, kxCircle, KxCircleValues);

 public:
  // Centre at the origin, radius 0, no fill, in no document.
  CKxCircle();
  CKxCircle(const KxPoint3d& centre, double radius);

  // --- records ------------------------------------------------------------------
  // Centre and radius: what every record and the copy carry, the arc's
  // records without the two angles.
  static const KxFieldTable<CKxCircle>& StoredFields();

  // --- the figure contract ------------------------------------------------------------
  // CopyTransformed (KxRoundFigure's): a non-uniform copy is the full ellipse.
  // GetGripPoints: the centre and the four quadrant points (unless the host
  // answers the grip event).
  // GetOsnapPoints: centre, perpendicular, nearest (intersection), quadrant and
  // tangent.
  KX_FIGURE_GEOMETRY_OVERRIDES;
  // The whole circle from angle 0, closed by its first point again.
  void CalcSamplePoints(double resolution, double precision, std::unique_ptr<PointList>& points,
                        BOOL objectPlane) override;
  KX_FIGURE_DISTANCE_OVERRIDES;
  // A new closed polyline (the caller's reference) of two half circles from
  // angle 0 and pi, with the circle's common properties and fill.
  CKxFigure* ToPolyline() override;

  // --- KxEntityOperations ---------------------------------------------------------------
  // IntersectWith: arcs and circles are crossed here; any other kind (the
  // ellipse among them) is asked with the roles exchanged.
  // Break: the circle goes; newEntity receives the arc that is left, counter-
  // clockwise from the second point to the first (the half circle ending at the
  // point when both agree), without the fill.
  KX_ENTITY_OPERATIONS;

  // --- the conic the intersections read ------------------------------------------------
  std::optional<KxConicShape> GetConicShape() const override;

  // Its fields, their stores and setters and the members of kxCircle are
  // KxRoundFigure's.
};
