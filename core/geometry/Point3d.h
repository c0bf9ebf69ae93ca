#pragma once

// Plain 3D points and the vector routines over them. A vector is the same three
// doubles used as a direction, so KxVector is an alias: KxVector::NormalizeTo and
// KxPoint3d::IsEqualTol read as the callers expect and take either.
struct KxPoint3d {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  // Exact equality; IsEqualTol compares within a tolerance.
  bool operator==(const KxPoint3d&) const = default;

  static void Set(KxPoint3d& p, double px, double py, double pz);
  static void Zero(KxPoint3d& p);
  static void Swap(KxPoint3d& p, KxPoint3d& q);
  // All three coordinates equal within tol (KxIsEqual).
  static bool IsEqualTol(const KxPoint3d& p, const KxPoint3d& q, double tol);
  static bool IsEqualXYZ(const KxPoint3d& p, double px, double py, double pz, double tol);

  // --- vector routines ---
  // out = a x b; out may be a or b.
  static void CrossProduct(const KxPoint3d& a, const KxPoint3d& b, KxPoint3d& out);
  // Unit vector with snapping: a length within 1e-8 of 0 gives (0, 0, 1);
  // components within 1e-8 of 0 or +1 become exactly 0 or 1. out may be v.
  static void NormalizeTo(const KxPoint3d& v, KxPoint3d& out);
  // Squared length within 1e-7 of 1.
  static bool IsUnitLength(const KxPoint3d& v);
  // In place, no snapping; a vector of length exactly 0 is left unchanged.
  static void Normalize(KxPoint3d& v);
  // All components 0, then component axis (0 x, 1 y, 2 z) 1; other axes give 0, 0, 0.
  static void SetUnitAxis(KxPoint3d& v, int axis);
};

using KxVector = KxPoint3d;

double KxDistance3d(const KxPoint3d& p, const KxPoint3d& q);
// Distance of the x and y parts only.
double KxDistance2d(const KxPoint3d& p, const KxPoint3d& q);

// Each coordinate (p + q) * 0.5; out may be p or q.
void KxMidPoint(const KxPoint3d& p, const KxPoint3d& q, KxPoint3d& out);
KxPoint3d KxMidPoint(const KxPoint3d& p, const KxPoint3d& q);

// (base.x + cos(angle) * dist, base.y + sin(angle) * dist, base.z); out may be base.
void KxPolarPoint(const KxPoint3d& base, double angle, double dist, KxPoint3d& out);
KxPoint3d KxPolarPoint(const KxPoint3d& base, double angle, double dist);

double KxMax6(double a, double b, double c, double d, double e, double f);
double KxMin6(double a, double b, double c, double d, double e, double f);

// v equals (0, 0, 1) within 1e-5 in each component.
bool KxIsDefaultExtrusion(const KxVector& v);
