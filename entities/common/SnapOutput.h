#pragma once

// The object snaps' side of an entity: object-plane points handed out
// through world and the caller's view matrix, each tagged with the snap bit
// that found it, and the caller's pick and reference points taken back into
// the object plane.

#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"
#include "core/geometry/PointList.h"

class CKxFigure;

class KxSnapOutput {
 public:
  KxSnapOutput(const KxMatrix& toWorld, const KxMatrix& view, PointList& points)
      : m_toWorld(toWorld), m_view(view), m_points(points) {}

  // An object-plane point as handed out: world, then the view.
  KxPoint3d Out(const KxPoint3d& objectPoint) const {
    return KxMatrix::TransformPoint(m_view, KxMatrix::TransformPoint(m_toWorld, objectPoint));
  }
  // Appends a point already handed out.
  void Append(const KxPoint3d& point, int kind) {
    m_points.AppendPoint(point)->flag = kind;
    m_appended = true;
  }
  // Appends an object-plane point, and when raise is not 0 its copy raised
  // by that much along the object z axis.
  void AppendObject(const KxPoint3d& objectPoint, int kind, double raise = 0.0) {
    Append(Out(objectPoint), kind);
    if (raise != 0.0) Append(Out({objectPoint.x, objectPoint.y, objectPoint.z + raise}), kind);
  }
  // The end snaps: both ends, then (raise not 0) both raised.
  void AppendEnds(const KxPoint3d& start, const KxPoint3d& end, int kind, double raise = 0.0) {
    AppendObject(start, kind);
    AppendObject(end, kind);
    if (raise != 0.0) {
      AppendObject({start.x, start.y, start.z + raise}, kind);
      AppendObject({end.x, end.y, end.z + raise}, kind);
    }
  }
  bool Appended() const { return m_appended; }

 private:
  const KxMatrix& m_toWorld;
  const KxMatrix& m_view;
  PointList& m_points;
  bool m_appended = false;
};

// A caller's point (given through view) in an entity's object plane: taken
// back through view, moved along the active layout's UCS z axis (the world z
// axis without a document or layout, so that snaps work headless) to the
// world elevation given, then through toObject.
class KxSnapPlane {
 public:
  KxSnapPlane(const CKxFigure& figure, const KxMatrix& view, const KxMatrix& toObject, double elevation);
  KxPoint3d Project(const KxPoint3d& point) const;

 private:
  KxMatrix m_fromView;
  const KxMatrix& m_toObject;
  KxVector m_ucsNormal{0.0, 0.0, 1.0};
  double m_elevation;
};

// The nearest snap's tag: 64 when the mask asks for intersections, else 32.
int KxNearestSnapKind(int mode);
