#pragma once

// CKxEllipse: the ellipse and elliptic-arc entity. A centre (world
// coordinates), the semi-major and semi-minor lengths, the direction of the
// major axis and two polar angles measured from it (not parametric: the
// point at angle t lies on the ray at MajorAngle + t), in the object plane
// of the extrusion, with the fill group of closed entities. Equal start and
// end angles stand for the whole ellipse; 0 and 2pi is its usual form.
// Object-type code 11.
//
// The minor length never exceeds the major length (NormalizeAxes): a larger
// one exchanges the two and turns the angles by a quarter, leaving the curve
// as it was.

#include <optional>
#include <vector>

#include "core/figure/EntityOperations.h"
#include "core/figure/FigureOverrides.h"
#include "core/geometry/ConicShape.h"
#include "core/geometry/Intersect2d.h"
#include "core/geometry/Point3d.h"
#include "entities/common/CentredFigure.h"
#include "entities/common/SweptAngles.h"
#include "entities/common/fill/FillMembers.h"
#include "platform/com/Variant.h"
#include "typelib/generated/ellipse.h"

KX_KIND_HAS_OPERATIONS(CKxEllipse);

class CKxEllipse : public KxCentredFigure<CKxEllipse>, public KxSweptAngles<CKxEllipse> {
  KX_ENTITY_KIND(CKxEllipse, kxTypeEllipse, kxEllipse, KxEllipseValues);

 public:
  static constexpr double kDefaultMajorLength = 1.0;
  static constexpr double kDefaultMinorLength = 0.5;

  // The full ellipse of lengths 1 and 0.5 at the origin, no fill, in no
  // document.
  CKxEllipse();

  // --- records ------------------------------------------------------------------
  // Centre, major angle and lengths, start and end angle: what every record
  // and the copy carry. The native record holds centre x, y (and z from
  // 2.0), major angle, major and minor length, start and end angle; the
  // fill's hatch name follows from after 1.10, its pattern part from 3.7.
  // The angles are stored normalised, with the end a turn past the start for
  // a full ellipse (the internet record gives 0 and 2pi); the ellipse's own
  // fields are left as they are.
  static const KxFieldTable<CKxEllipse>& StoredFields();

  // --- the figure contract ------------------------------------------------------------
  // GetLength: of the 128-segment curve: a filled arc's pie adds no radii.
  // GetArea: of the 128-segment chain: a filled open arc's is its pie's.
  // GetGripPoints: the centre and the four axis ends (unless the host answers
  // the grip event).
  // GetOsnapPoints: end, centre, perpendicular, nearest (intersection), quadrant
  // and tangent; the perpendicular, nearest and tangent points keep to the arc's
  // sweep.
  KX_FIGURE_GEOMETRY_OVERRIDES;
  // Object-plane points: for a filled open arc the end point, the centre and
  // the start point, then the curve from the start to the end angle.
  void CalcSamplePoints(double resolution, double precision, std::unique_ptr<PointList>& points,
                        BOOL objectPlane) override;
  // Along the 128-segment curve, from its start point.
  BOOL GetPointAtDist(double distance, KxPoint3d& point) override;

  // --- KxEntityOperations ---------------------------------------------------------------
  // IntersectWith: arcs, circles and ellipses are crossed here with the ellipse
  // solver; any other kind is asked with the roles exchanged.
  KX_ENTITY_OPERATIONS;

  // --- the conic the intersections read ------------------------------------------------
  std::optional<KxConicShape> GetConicShape() const override;

  // --- fields (the centre: KxCentredFigure; the angles: KxSweptAngles) --------------
  double GetMajorLength() const { return m_majorLength; }
  double GetMinorLength() const { return m_minorLength; }
  double GetMajorAngle() const { return m_majorAngle; }
  // Start within 1e-5 of 0 and end within 1e-5 of 2pi.
  bool IsFull() const;
  // Stores as KxCentredFigure's; the lengths then pass through
  // NormalizeAxes.
  void SetAxesValue(double majorAngle, double majorLength, double minorLength);
  void SetAnglesValue(double startAngle, double endAngle);
  // Exchanges the lengths (and turns the angles) while minor exceeds major.
  void NormalizeAxes();

  // Client setters as KxCentredFigure's.
  void SetMajorLength(double length);
  void SetMinorLength(double length);
  void SetMajorAngle(double angle);
  void SetStartAngle(double angle);
  void SetEndAngle(double angle);

  // --- kxEllipse (CenterPoint: KxCentredFigure; the angles: KxSweptAngles) ------------
  double get_MajorLength() const { return m_majorLength; }
  double get_MinorLength() const { return m_minorLength; }
  double get_MajorAngle() const { return m_majorAngle; }

 private:
  // A read record's whole turn in the ellipse's own form, its axes in order.
  void AfterRecordRead(bool internet) override;
  KxRoundFrame Frame() const { return KxRoundFrame::Of(GetExtrusion(), m_center, m_majorLength); }
  // The curve in the object plane, for the solvers.
  KxEllipse2d Shape(const KxRoundFrame& frame) const;
  // The sample points at the given count of segments (precision 0), a
  // filled open arc's pie included: what the box and the area are made of.
  PointList Chain(int segments);
  // The curve alone: what the length and distances along it run on.
  PointList Curve(int segments) const;
  void AppendCurve(const KxRoundFrame& frame, double resolution, double precision, PointList& points) const;
  // The points CalcSamplePoints makes (the pie first, then the curve), or the
  // curve's alone, each handed to visit in order: the box takes them without
  // a list.
  template <class Visit>
  void VisitSamplePoints(const KxRoundFrame& frame, double resolution, double precision, Visit visit) const;
  // A filled open arc's pie: its end, the centre and its start.
  template <class Visit>
  void VisitPie(const KxRoundFrame& frame, Visit visit) const;
  template <class Visit>
  void VisitCurve(const KxRoundFrame& frame, double resolution, double precision, Visit visit) const;
  // The curve's sample angles: from start, count steps over sweep; none for
  // a degenerate curve.
  struct CurveSteps {
    double start;
    double sweep;
    double step;
    int count;
  };
  std::optional<CurveSteps> StepsOf(double resolution, double precision) const;
  // The curve's point at the polar angle t of its own frame.
  KxPoint3d CurvePoint(const KxPoint3d& centre, double t) const;
  // Adds the box of the curve's samples at segments (the pie apart).
  void AddCurveBox(const KxRoundFrame& frame, int segments, C_extents& box) const;
  bool IsOnArc(const KxRoundFrame& frame, const KxPoint3d& objectPoint) const;
  // The point of the ellipse in the direction of objectPoint from the centre.
  KxPoint3d TowardsPoint(const KxRoundFrame& frame, const KxPoint3d& objectPoint) const;

  // Their defaults are the field table's.
  double m_majorLength;
  double m_minorLength;
  double m_majorAngle;
};
