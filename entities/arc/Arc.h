#pragma once

// CKxArc: the circular-arc entity. A centre (world coordinates), a radius
// and the counter-clockwise sweep from StartAngle to EndAngle, in the object
// plane of the extrusion through the centre, with the fill group of closed
// entities (a filled arc is a sector). Object-type code 1.
//
// Its sweep is EndAngle - StartAngle brought into [0, 2pi); coinciding
// angles are a full circle only while the module's zero-sweep switch is on
// (KxZeroSweepIsFullCircle), and an arc of no sweep otherwise.

#include <optional>
#include <utility>
#include <vector>

#include "core/figure/EntityOperations.h"
#include "core/figure/FigureOverrides.h"
#include "core/geometry/ConicShape.h"
#include "core/geometry/Point3d.h"
#include "entities/common/CentredFigure.h"
#include "entities/common/SweptAngles.h"
#include "entities/common/fill/FillMembers.h"
#include "platform/com/Variant.h"
#include "typelib/generated/arc.h"

KX_KIND_HAS_OPERATIONS(CKxArc);

class CKxArc : public KxRoundFigure<CKxArc>, public KxSweptAngles<CKxArc> {
  KX_ENTITY_KIND(CKxArc, kxTypeArc, kxArc, KxArcValues);

 public:
  // Centre at the origin, radius 0, both angles 0, no fill, in no document.
  CKxArc();
  CKxArc(const KxPoint3d& centre, double radius, double startAngle, double endAngle);

  // --- records ------------------------------------------------------------------
  // Centre, radius, start and end angle: what every record and the copy carry.
  // The native record holds centre x, y (and z from 2.0), radius, start and
  // end angle (the angles as stored normalised, the arc's own left as they
  // are); the fill's hatch name follows from after 1.10, its pattern part
  // from 3.7. The undo record holds the end angle before the start.
  static const KxFieldTable<CKxArc>& StoredFields();

  // --- the figure contract ------------------------------------------------------------
  // CopyTransformed (KxRoundFigure's): a non-uniform copy is an ellipse of the
  // arc's sweep.
  // IsInsideClip: true without enabled clips, or while a cached sample point
  // survives them.
  // GetArea: the sector, whatever the fill.
  // GetGripPoints: start, end, middle (unless the host answers the grip event).
  // GetOsnapPoints: end, middle, centre, perpendicular, nearest (intersection),
  // quadrant and tangent; part is not read.
  KX_FIGURE_GEOMETRY_OVERRIDES;
  // Object-plane points from the start angle towards the end angle, then the
  // end point; a filled sector closes through the centre back to the start.
  void CalcSamplePoints(double resolution, double precision, std::unique_ptr<PointList>& points,
                        BOOL objectPlane) override;
  KX_FIGURE_DISTANCE_OVERRIDES;

  // --- KxEntityOperations ---------------------------------------------------------------
  // IntersectWith: another arc is crossed here; any other kind is asked with the
  // roles exchanged.
  KX_ENTITY_OPERATIONS;

  // --- the conic the intersections read ------------------------------------------------
  std::optional<KxConicShape> GetConicShape() const override;

  // --- fields (the centre and radius: KxRoundFigure; the angles: KxSweptAngles) -------
  // Coinciding angles while the zero-sweep switch is on.
  bool IsFullCircle() const;
  // EndAngle - StartAngle in [0, 2pi).
  double GetSweep() const;
  // The start and end angle as they are stored.
  std::pair<double, double> SweepAngles() const { return {m_startAngle, m_endAngle}; }
  // Stores and client setters as KxRoundFigure's; the client's start angle
  // is normalised, the end angle kept as given.
  void SetStartAngleValue(double angle);
  void SetEndAngleValue(double angle);
  void SetStartAngle(double angle);
  void SetEndAngle(double angle);

 private:
  // The middle angle: half way along the sweep, opposite the start for a
  // full circle.
  double MiddleAngle() const;
  bool IsOnArc(const KxRoundFrame& frame, const KxPoint3d& objectPoint) const;
  bool IntersectArc(const CKxArc& other, int mode, std::vector<CKxDoublePoint>& points, bool swapped) const;
};
