#pragma once

#include <array>

#include "core/geometry/Point3d.h"
#include "platform/win32/Types.h"

// 4x4 transformation matrix: 16 doubles, row-major (element (r, c) at 4r + c),
// acting on column vectors p' = M * (x, y, z, 1); the translation is the last
// column. A new matrix is the identity. Row 3 is (0, 0, 0, 1) in every matrix the
// builders make, and point transformation ignores it (no projective division).
//
// Product order: Multiply(a, b, out) sets out = b * a, i.e. a is applied first.
// Composite transforms are built as Multiply(current, next, current).
struct KxMatrix {
  double m[16] = {1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0};

  double& operator()(int row, int col) { return m[4 * row + col]; }
  double operator()(int row, int col) const { return m[4 * row + col]; }

  // --- builders (Translation ... FlipY first set out to the identity) ---
  static void Identity(KxMatrix& out);
  static void Zero(KxMatrix& out);
  static void Copy(KxMatrix& dst, const KxMatrix& src);
  static void Translation(double x, double y, double z, KxMatrix& out);
  static void RotationX(double angle, KxMatrix& out);
  static void RotationY(double angle, KxMatrix& out);
  static void RotationZ(double angle, KxMatrix& out);
  // Any factor exactly 0 leaves out the identity (no scaling at all).
  static void Scaling(double sx, double sy, double sz, KxMatrix& out);
  static void FlipX(KxMatrix& out);
  static void FlipY(KxMatrix& out);

  // --- algebra and tests ---
  // out = b * a (apply a, then b); out may be a or b.
  static void Multiply(const KxMatrix& a, const KxMatrix& b, KxMatrix& out);
  // Inverse by the adjugate. Returns false for a singular matrix (determinant 0,
  // or an inverse that would overflow): out then holds the adjugate unscaled, so
  // it never carries NaN or infinities; a matrix with non-finite elements gives
  // the identity. out may be in.
  static bool Invert(const KxMatrix& in, KxMatrix& out);
  static void Transpose(const KxMatrix& in, KxMatrix& out);
  // Any element differs by exact comparison (NaN counts as different).
  static bool NotEqual(const KxMatrix& a, const KxMatrix& b);
  // 0 identity, 5 diagonal scale, 1 X rotation block, 2 Y block, 3 Z block,
  // 4 translation only, 100 anything else; tested in that order.
  static int Classify(const KxMatrix& m);

  // --- points ---
  // out = m * p, always computed; out may be p.
  static void MultiplyPoint(const KxMatrix& m, const KxPoint3d& p, KxPoint3d& out);
  // out = in for the identity (bit for bit), else m * in; out may be in.
  static void TransformPoint(const KxMatrix& m, const KxPoint3d& in, KxPoint3d& out);
  static KxPoint3d TransformPoint(const KxMatrix& m, const KxPoint3d& in);
  // Rows 0-2 times (x, y, z, 1); the outputs may be the inputs' own storage.
  static void TransformXYZ(const KxMatrix& m, double x, double y, double z, double& outX, double& outY, double& outZ);
  static bool IsZAxisUp(const KxMatrix& m);
  static bool IsMirrorYScale(const KxMatrix& m);
  // Image of a plane direction under m's scale and Z rotation, in [0, 2pi).
  static double TransformAngle(const KxMatrix& m, double angle);

  // --- object coordinate system of an extrusion vector (arbitrary-axis rule) ---
  static void FromExtrusion(const KxVector& n, KxMatrix& out);
  static void OcsToWorld(const KxPoint3d& p, const KxVector& n, KxPoint3d& out);
  static void TransformByExtrusion(const KxPoint3d& p, const KxVector& n, KxPoint3d& out);
  static double OcsAngleToWorld(double angle, const KxVector& n);
  static void RotationAboutAxis(const KxVector& axis, const KxPoint3d& point, double angle, KxMatrix& out);

  // --- user coordinate systems (angles in degrees) ---
  static void FromUcsAngles(const KxPoint3d& origin, double ax, double ay, double az, KxMatrix& toUcs,
                            KxMatrix& fromUcs);
  static void UcsZAxis(const KxPoint3d& origin, double ax, double ay, double az, KxVector& out);

  // --- 4x4 linear systems (Crout LU, partial pivoting, implicit row scaling) ---
  static void LuDecompose(KxMatrix& a, std::array<int, 4>& index, int& parity);
  static void LuBackSubstitute(const KxMatrix& a, const std::array<int, 4>& index, std::array<double, 4>& b);

  // --- decomposition and view rotations ---
  // Offset, extrusion N, rotation rz about Z and scale factors of m.
  static void Decompose(const KxMatrix& m, double& sx, double& sy, double& sz, double& rz, KxVector& n, double& ox,
                        double& oy, double& oz);
  // Rotations about X, Y and Z in whole degrees, as the view commands report them.
  static void GetRotations(const KxMatrix& m, double& rx, double& ry, double& rz);
  // Bit 1 offset, bit 2 Z rotation, bit 4 scale, bit 8 extrusion (tolerance 1e-6).
  static WORD GetTransformFlags(const KxMatrix& m);
};

// An integer pixel point, laid out as the platform's POINT.
struct KxPixelPoint {
  LONG x = 0;
  LONG y = 0;
};

// point := T(centre) * RotationZ(-angle) * T(-centre) * point, truncated toward zero.
void KxRotatePixelPoint(const KxPixelPoint& centre, double angle, KxPixelPoint& point);
void KxRotatePixelPoints(const KxPixelPoint& centre, double angle, KxPixelPoint* points, int count);
