#pragma once

// A point as automation code works with it: built from or handed out as a
// point VARIANT, empty while it holds no value.

#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"
#include "platform/com/Variant.h"

class COlePoint {
 public:
  COlePoint() = default;
  COlePoint(double px, double py, double pz) : m_tolerance(kValueTolerance), x(px), y(py), z(pz) {}
  explicit COlePoint(const double (&xyz)[3]) : COlePoint(xyz[0], xyz[1], xyz[2]) {}
  // Empty with zero coordinates when the VARIANT is not a point.
  explicit COlePoint(const VARIANT& value);
  // The holder is not copied: each point hands out its own VARIANT.
  COlePoint(const COlePoint& other);
  COlePoint& operator=(const COlePoint& other);
  COlePoint& operator=(const VARIANT& value);
  void Assign(double px, double py, double pz);
  ~COlePoint() = default;

  void Set(double px, double py, double pz) { Assign(px, py, pz); }
  void SetZero();
  bool IsEmpty() const { return m_empty; }
  double Tolerance() const { return m_tolerance; }

  // Coordinate i (0 x, 1 y, 2 z); i outside 0..2 raises the invalid-argument
  // exception rather than reading past the point.
  double& ElementAt(int i);
  double GetAt(int i) const;
  // Stores value through target, a coordinate ElementAt handed out.
  static void SetDouble(double& target, double value) { target = value; }

  bool IsEqual(const COlePoint& other, double tol) const;
  bool operator==(const COlePoint& other) const { return IsEqual(other, m_tolerance); }

  double Length() const;
  static double Distance(const COlePoint& p, const COlePoint& q);
  // Divides by the length (a zero vector stays), then snaps coordinates
  // within 1e-8 of 0 or 1.
  void Normalize();
  static COlePoint Direction(const COlePoint& p, const COlePoint& q);
  static COlePoint MeanDirection(const COlePoint& p1, const COlePoint& p2, const COlePoint& p3);
  void TransformBy(const KxMatrix& m);
  KxPoint3d ToPoint3d() const { return {x, y, z}; }

  // The point shape, kept by the point until the next call or its end.
  const VARIANT& GetVariant();
  // A new point VARIANT for the caller.
  VARIANT ToVariant() const;

  static constexpr double kValueTolerance = 1e-7;

 private:
  double m_tolerance = 0.0;
  bool m_empty = false;

 public:
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

 private:
  CVariant m_holder;
};
