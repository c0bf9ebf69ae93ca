#pragma once

#include <type_traits>

#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"
#include "platform/win32/Types.h"

// A polyline vertex: the point, the bulge of the arc towards the next vertex
// (0 for a straight segment) and the vertex flags. A plain value: polylines,
// meshes and hatch boundaries hold millions of them, so it carries no
// virtual table.
class PlineVertex {
 public:
  PlineVertex() = default;
  PlineVertex(double px, double py, double pz, double b) : x(px), y(py), z(pz), bulge(b) {}
  PlineVertex(const KxPoint3d& p, double b, DWORD f) : x(p.x), y(p.y), z(p.z), bulge(b), flags(f) {}

  void GetPoint(double& px, double& py, double& pz) const;
  KxPoint3d GetPoint() const { return {x, y, z}; }
  double GetBulge() const { return bulge; }
  void Set(const KxPoint3d& p, double b, DWORD f);
  // 3D distance of the two points.
  double Distance(const PlineVertex& other) const;
  bool IsEqualTol(const PlineVertex& other, double tol) const;
  // Moves the point; bulge and flags stay.
  void Transform(const KxMatrix& m);

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double bulge = 0.0;
  DWORD flags = 0;
};

static_assert(std::is_trivially_copyable_v<PlineVertex> && sizeof(PlineVertex) == 40,
              "four doubles and the flags, nothing else");
