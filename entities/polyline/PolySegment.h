#pragma once

// One segment of a polyline as a value in the polyline's object plane: the
// straight piece between two vertices or the circular arc the start
// vertex's bulge stands for. Segments are made on demand and never shared,
// so every caller works on its own.

#include "core/geometry/Extents.h"
#include "core/geometry/Point3d.h"

struct KxPolySegment {
  KxPoint3d start;
  KxPoint3d end;
  double bulge = 0.0;  // 0 for a straight segment
  // The arc, counter-clockwise from startAngle to endAngle whatever the
  // direction the polyline runs it in (set only when IsArc()).
  KxPoint3d centre;
  double radius = 0.0;
  double startAngle = 0.0;
  double endAngle = 0.0;

  bool IsArc() const { return bulge != 0.0; }
  double Length() const;
  // The area between the arc and its chord (0 when straight), positive.
  double ArcSegmentArea() const;
  void AddToBox(C_extents& box) const;

  // Measures along the segment from start, the way the polyline runs it
  // (PolySegmentMeasure.cpp); all in the segment's plane.
  // The point at a distance from start, 0 .. Length().
  KxPoint3d PointAt(double along) const;
  // The distance from start of a point within tolerance of the segment;
  // false for a point off it.
  bool AlongAt(const KxPoint3d& point, double tolerance, double& along) const;
  // The point of the segment nearest to point.
  KxPoint3d NearestPoint(const KxPoint3d& point) const;
  // The bulge of the piece between two distances from start: 0 for a
  // straight segment or a piece without sweep.
  double PieceBulge(double from, double to) const;
};

// A bulge within 1e-6 of 0, or a chord below 1e-6, is straight: the bulge
// of the value is then 0.
KxPolySegment KxMakePolySegment(const KxPoint3d& start, const KxPoint3d& end, double bulge);
