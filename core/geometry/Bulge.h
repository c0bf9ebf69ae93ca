#pragma once

#include "core/geometry/Point3d.h"
#include "core/geometry/Tolerance.h"

// Polyline bulges: tan(sweep / 4) of the arc from one vertex to the next,
// positive counter-clockwise; |bulge| = 2 sagitta / chord.

// A bulge within 1e-6 of 0: the segment is straight, whatever its chord.
inline bool KxIsStraightBulge(double bulge) { return KxIsEqual(bulge, 0.0, 1e-6); }

// The arc a bulge stands for; start and end always describe the
// counter-clockwise arc.
struct KxArcRecord {
  double centerX = 0.0;
  double centerY = 0.0;
  double radius = 0.0;
  double startAngle = 0.0;
  double endAngle = 0.0;
};

// False for a bulge within 1e-6 of 0 or vertices within 1e-6 of each other (3D);
// the outputs are then untouched. For a negative bulge the arc starts at p1.
// The centre takes its z from the chord's mid point.
bool BulgeToArc(double bulge, const KxPoint3d& p0, const KxPoint3d& p1, KxPoint3d& centre, double& radius,
                double& startAngle, double& endAngle);
// The centre and radius alone, as BulgeToArc gives them (false when it is).
bool KxBulgeCentre(double bulge, const KxPoint3d& p0, const KxPoint3d& p1, KxPoint3d& centre, double& radius);
bool KxBulgeToArcRecord(double bulge, const KxPoint3d& p0, const KxPoint3d& p1, KxArcRecord& record);

// End points and bulge of the arc a0..a1 about centre. With ccw the polyline runs
// from the a0 end; the bulge is negated when ref is not at p0 (the polyline
// reaches the arc from its other end). Without ccw see KxArcToBulgeReversed.
// Coinciding end points carry no representable bulge: the bulge is then 0.
void KxArcToBulge(const KxPoint3d& ref, const KxPoint3d& centre, double a0, double a1, double r, KxPoint3d& p0,
                  KxPoint3d& p1, double& bulge, bool ccw);
// The clockwise reading: sweep from a1 to a0 and the sign tested against p1.
void KxArcToBulgeReversed(const KxPoint3d& ref, const KxPoint3d& centre, double a0, double a1, double r, KxPoint3d& p0,
                          KxPoint3d& p1, double& bulge);

// The arc over the chord p0-p1 whose sagitta is the distance of p from the chord
// line. False for a zero chord or a p on the chord line (no arc).
struct KxChordArc {
  KxPoint3d centre;
  KxPoint3d startPoint;
  KxPoint3d endPoint;
  KxPoint3d chordMidPoint;
  KxPoint3d arcMidPoint;
  double bulge = 0.0;
};
bool KxArcFromChordPoint(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& p, KxChordArc& out);
