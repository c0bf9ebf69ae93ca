/*
 * Converts between a polyline segment's bulge and the circular arc it describes. One way,
 * KxBulgeCentre finds centre and radius, BulgeToArc adds the end angles and KxBulgeToArcRecord
 * packs them up. The other way, ArcBulge works out end points and signed bulge for both public
 * readings. KxArcFromChordPoint derives a bulge from a point beside a chord, then takes the first
 * path.
 */
#include "core/geometry/Bulge.h"

#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Arc.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Intersect2d.h"
#include "core/geometry/Tolerance.h"

bool KxBulgeCentre(double bulge, const KxPoint3d& p0, const KxPoint3d& p1, KxPoint3d& centre, double& radius) {
  // Most segments are straight: their chord is never measured.
  if (KxIsStraightBulge(bulge)) return false;
  const double chord = KxDistance3d(p0, p1);
  if (KxIsEqual(chord, 0.0, 1e-6)) return false;

  const double halfChord = chord / 2.0;
  const double sagitta = bulge * chord / 2.0;  // signed
  // The sign is kept to place the centre: chord 4 and bulge 0.5 give sagitta 1, radius (4 + 1) / 2
  // = 2.5 and a centre 1.5 to the left of p0->p1. Bulge -0.5 gives -2.5 and -1.5, so the same
  // polar step lands on the right.
  const double signedRadius = (halfChord * halfChord + sagitta * sagitta) / (2.0 * sagitta);
  radius = std::fabs(signedRadius);
  centre = KxPolarPoint(KxMidPoint(p0, p1), KxAngle2d(p0, p1) + KX_PI_2, signedRadius - sagitta);
  return true;
}

bool BulgeToArc(double bulge, const KxPoint3d& p0, const KxPoint3d& p1, KxPoint3d& centre, double& radius,
                double& startAngle, double& endAngle) {
  if (!KxBulgeCentre(bulge, p0, p1, centre, radius)) return false;
  KxArcEndAngles(centre, p0, p1, !(bulge > 0.0), startAngle, endAngle);
  return true;
}

bool KxBulgeToArcRecord(double bulge, const KxPoint3d& p0, const KxPoint3d& p1, KxArcRecord& record) {
  KxPoint3d centre;
  double radius = 0.0;
  double start = 0.0;
  double end = 0.0;
  if (!BulgeToArc(bulge, p0, p1, centre, radius, start, end)) return false;
  record = KxArcRecord{centre.x, centre.y, radius, start, end};
  return true;
}

namespace {
// Bulge magnitude 2 sagitta / chord of a counter-clockwise sweep.
double BulgeOfSweep(double r, double sweep, const KxPoint3d& p0, const KxPoint3d& p1) {
  const double chord = KxDistance3d(p0, p1);
  if (chord == 0.0) return 0.0;
  // A half circle of radius 1 has sagitta 1 and chord 2, hence bulge 1. Beyond a half turn the
  // cosine is negative, so the bulge exceeds 1.
  return 2.0 * std::fabs(r - r * std::cos(sweep / 2.0)) / chord;
}

bool IsAt(const KxPoint3d& ref, const KxPoint3d& p) { return KxIsEqual(KxDistance2d(ref, p), 0.0, 1e-5); }
}  // namespace

namespace {

// The chord of the arc from a0 to a1 and its bulge, counter-clockwise, or
// clockwise for reversed (then from a1 back to a0); negative unless ref is
// the point the chord starts from.
void ArcBulge(const KxPoint3d& ref, const KxPoint3d& centre, double a0, double a1, double r, KxPoint3d& p0,
              KxPoint3d& p1, double& bulge, bool reversed) {
  p0 = KxPolarPoint(centre, a0, r);
  p1 = KxPolarPoint(centre, a1, r);
  // p0 and p1 stay at a0 and a1 in both readings; only the sweep turns round. For 0 to pi/2,
  // reversed gives -pi/2, normalised to 3pi/2.
  double sweep = reversed ? a0 - a1 : a1 - a0;
  KxNormalizeAngle(sweep);
  bulge = BulgeOfSweep(r, sweep, p0, p1);
  if (!IsAt(ref, reversed ? p1 : p0)) bulge = -bulge;
}

}  // namespace

void KxArcToBulge(const KxPoint3d& ref, const KxPoint3d& centre, double a0, double a1, double r, KxPoint3d& p0,
                  KxPoint3d& p1, double& bulge, bool ccw) {
  ArcBulge(ref, centre, a0, a1, r, p0, p1, bulge, !ccw);
}

void KxArcToBulgeReversed(const KxPoint3d& ref, const KxPoint3d& centre, double a0, double a1, double r, KxPoint3d& p0,
                          KxPoint3d& p1, double& bulge) {
  ArcBulge(ref, centre, a0, a1, r, p0, p1, bulge, true);
}

bool KxArcFromChordPoint(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& p, KxChordArc& out) {
  const double chord = KxDistance2d(p0, p1);
  if (chord == 0.0) return false;
  const KxPoint3d chordMid = KxMidPoint(p0, p1);
  const double a = KxAngle2d(p0, p1);

  KxPoint3d foot;
  if (KxIntersectLines2d(0, p0, p1, p, KxPolarPoint(p, a + KX_PI_2, 1.0), foot) == 0) return false;
  const double h = KxDistance2d(p, foot);
  // For p0 (0, 0), p1 (4, 0) and p (1, 1), h is 1 and the bulge 0.5, negated below because p lies
  // on the left. A p on the line gives 0, which KxBulgeToArcRecord refuses.
  double bulge = 2.0 * h / chord;
  double d = KxAngle2d(foot, p) - a;
  if (d < 0.0) d += KX_2PI;
  if (d < KX_PI)  // p left of p0->p1: the arc turns clockwise
    bulge = -bulge;

  KxArcRecord record;
  if (!KxBulgeToArcRecord(bulge, p0, p1, record)) return false;

  out.centre = KxPoint3d{record.centerX, record.centerY, p0.z};
  // The record's angles run counter-clockwise, so for a negative bulge startPoint is at p1 and
  // endPoint at p0.
  out.startPoint = KxPolarPoint(out.centre, record.startAngle, record.radius);
  out.endPoint = KxPolarPoint(out.centre, record.endAngle, record.radius);
  out.chordMidPoint = chordMid;
  out.arcMidPoint = bulge < 0.0 ? KxPolarPoint(chordMid, a + KX_PI_2, h) : KxPolarPoint(chordMid, a - KX_PI_2, h);
  out.bulge = bulge;
  return true;
}
