// The layout's frames: world, UCS, view frame and the object frames of
// figures, and the transforms of points, entities and boxes between them.

#include <cmath>

#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"
#include "core/geometry/Constants.h"
#include "core/geometry/RenderGeometry.h"
#include "core/geometry/Tolerance.h"
#include "core/object/ObjectKind.h"
#include "document/layouts/LayOut.h"

namespace {

// Client size of the view window when there is no window to measure.
constexpr double kDefaultClientWidth = 1024.0;
// Only the ratio of the two defaults affects GetViewExtents: 1024 / 768 makes the view four thirds
// as wide as it is high.
constexpr double kDefaultClientHeight = 768.0;

// One of a layout's frames both ways: from the world into it and back.
struct Frame {
  KxMatrix fromWorld;
  KxMatrix toWorld;
};

// Built anew from the layout's fields at each call. Nothing is cached, so a change to the UCS
// shows in the next transform.
Frame UcsFrameOf(const CKxLayOut& layout) {
  Frame frame;
  layout.GetUcsFrame(frame.fromWorld, frame.toWorld);
  return frame;
}

Frame ViewFrameOf(const CKxLayOut& layout) {
  Frame frame;
  layout.GetViewFrame(frame.fromWorld, frame.toWorld);
  return frame;
}

}  // namespace

// Builds a right-handed orthonormal frame from the stored axes. The x axis keeps its direction,
// while the stored y axis only fixes the plane: with x (1,0,0) and y (1,1,0), z becomes (0,0,1)
// and y is corrected to (0,1,0).
void CKxLayOut::GetUcsFrame(KxMatrix& worldToUcs, KxMatrix& ucsToWorld) const {
  KxVector x, y0, z, y;
  KxVector::NormalizeTo(m_ucs.xAxis, x);
  KxVector::NormalizeTo(m_ucs.yAxis, y0);
  KxVector::CrossProduct(x, y0, z);
  // The cross product of unit vectors that are not perpendicular is shorter than 1, so z needs
  // scaling before y is derived from it.
  KxVector::NormalizeTo(z, z);
  // The y axis is squared against the other two.
  KxVector::CrossProduct(z, x, y);
  const KxVector rows[3] = {x, y, z};
  const KxPoint3d& o = m_ucs.origin;
  KxMatrix::Identity(worldToUcs);
  for (int r = 0; r < 3; ++r) {
    worldToUcs(r, 0) = rows[r].x;
    worldToUcs(r, 1) = rows[r].y;
    worldToUcs(r, 2) = rows[r].z;
    // The last column moves the UCS origin to zero. With origin (10,0,0) and x axis (1,0,0) it
    // holds -10 in the first row, so world x 10 becomes UCS x 0.
    worldToUcs(r, 3) = -(rows[r].x * o.x + rows[r].y * o.y + rows[r].z * o.z);
  }
  KxMatrix::Invert(worldToUcs, ucsToWorld);
}

void CKxLayOut::GetViewFrame(KxMatrix& worldToView, KxMatrix& viewToWorld) const {
  // Translation(-T), then the rotations about Z, Y and X turned back.
  KxMatrix::FromUcsAngles(m_target, m_rotationX, m_rotationY, m_rotationZ, worldToView, viewToWorld);
}

// Yields the same z axis as GetUcsFrame, without building and inverting a matrix.
void CKxLayOut::GetUcsNormal(KxVector& out) const {
  KxVector x, y0;
  KxVector::NormalizeTo(m_ucs.xAxis, x);
  KxVector::NormalizeTo(m_ucs.yAxis, y0);
  KxVector::CrossProduct(x, y0, out);
  KxVector::NormalizeTo(out, out);
}

// Steps one unit along the view's z axis, starting from the world origin seen in view coordinates.
// That start would map back to (0,0,0), so the returned world point is itself the direction and
// needs no subtraction.
void CKxLayOut::GetViewNormal(KxVector& out) const {
  KxMatrix toView, toWorld;
  GetViewFrame(toView, toWorld);
  KxPoint3d q = KxMatrix::TransformPoint(toView, KxPoint3d{});
  q.z += 1.0;
  KxMatrix::TransformPoint(toWorld, q, out);
  KxVector::NormalizeTo(out, out);
}

void CKxLayOut::UcsPointToWorld(const KxPoint3d& in, KxPoint3d& out) const {
  KxMatrix::TransformPoint(UcsFrameOf(*this).toWorld, in, out);
}

void CKxLayOut::WorldPointToUcs(const KxPoint3d& in, KxPoint3d& out) const {
  KxMatrix::TransformPoint(UcsFrameOf(*this).fromWorld, in, out);
}

void CKxLayOut::ViewPointToWorld(const KxPoint3d& in, KxPoint3d& out) const {
  KxMatrix::TransformPoint(ViewFrameOf(*this).toWorld, in, out);
}

void CKxLayOut::WorldPointToView(const KxPoint3d& in, KxPoint3d& out) const {
  KxMatrix::TransformPoint(ViewFrameOf(*this).fromWorld, in, out);
}

void CKxLayOut::TransformEntityFromUcs(CKxFigure& entity) const { entity.Transformby(UcsFrameOf(*this).toWorld, 1); }

void CKxLayOut::TransformEntityToUcs(CKxFigure& entity) const { entity.Transformby(UcsFrameOf(*this).fromWorld, 1); }

void CKxLayOut::TransformViewToWorld(CKxFigure& entity) const { entity.Transformby(ViewFrameOf(*this).toWorld, 1); }

void CKxLayOut::TransformWorldToView(CKxFigure& entity) const { entity.Transformby(ViewFrameOf(*this).fromWorld, 1); }

void CKxLayOut::ExtentsUcsToWorld(C_extents& box) const { C_extents::Transform(box, UcsFrameOf(*this).toWorld); }

void CKxLayOut::ExtentsWorldToUcs(C_extents& box) const { C_extents::Transform(box, UcsFrameOf(*this).fromWorld); }

void CKxLayOut::ExtentsViewToWorld(C_extents& box) const { C_extents::Transform(box, ViewFrameOf(*this).toWorld); }

void CKxLayOut::ExtentsWorldToView(C_extents& box) const { C_extents::Transform(box, ViewFrameOf(*this).fromWorld); }

void CKxLayOut::TransformExtents(const C_extents& in, C_extents& out) const {
  out = in;
  ExtentsWorldToView(out);
}

// Codes above 2 are run-time ids, looked up among the live objects: a number
// from a client is never taken for an address.
bool CKxLayOut::ObjectToWorld(LONG code, KxMatrix& toWorld) {
  // A code that finds no live object, or one that is not a figure, gives false. The frame comes
  // from the figure's extrusion alone, not from its position.
  const auto* figure = KxObjectAs<const CKxFigure>(CKxObject::FromID(code));
  if (!figure) return false;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(figure->GetExtrusion(), toWorld);
  return true;
}

// Supplies one direction of a frame: toWorld picks frame to world, otherwise world to frame. On
// false, out is not written.
bool CKxLayOut::FrameMatrix(LONG code, bool toWorld, KxMatrix& out) const {
  KxMatrix forward, backward;
  switch (code) {
    case kKxFrameWorld:
      KxMatrix::Identity(out);
      return true;
    case kKxFrameUcs:
      GetUcsFrame(forward, backward);
      break;
    case kKxFrameView:
      GetViewFrame(forward, backward);
      break;
    default:
      if (code < kKxFrameWorld || !ObjectToWorld(code, backward)) return false;
      // An object frame is only available as object to world, so the other direction has to be
      // computed by inversion.
      KxMatrix::Invert(backward, forward);
      break;
  }
  // forward: world to the frame; backward: the frame to the world.
  KxMatrix::Copy(out, toWorld ? backward : forward);
  return true;
}

// Moves a point, an entity or both from one frame to the other by way of the world; either pointer
// may be null. Returns 1 on success and 0 when a frame cannot be resolved.
int CKxLayOut::TransformBetween(KxPoint3d* point, LONG from, LONG to, CKxFigure* entity) const {
  KxMatrix check;
  // Object ids on both sides are looked up before anything moves, so an unknown target id does not
  // leave the point or entity stranded in world coordinates.
  if ((from > kKxFrameView && !ObjectToWorld(from, check)) || (to > kKxFrameView && !ObjectToWorld(to, check))) {
    return 0;
  }
  // Equal built-in frames need no work. Two equal object ids still go through both steps, because
  // the first step may move the very figure that defines the target frame.
  if (from == to && from <= kKxFrameView) return 1;
  const auto apply = [&](const KxMatrix& m) {
    if (point) KxMatrix::TransformPoint(m, *point, *point);
    if (entity) entity->Transformby(m, 1);
  };
  KxMatrix m;
  if (from != kKxFrameWorld) {
    if (!FrameMatrix(from, true, m)) return 0;
    apply(m);
  }
  // Built after the first step: the target may be the entity just moved.
  if (to != kKxFrameWorld) {
    if (!FrameMatrix(to, false, m)) return 0;
    apply(m);
  }
  return 1;
}

// Follows the same route and return values as TransformBetween, for a box. During the id check m
// is only scratch space; FrameMatrix refills it before each use.
int CKxLayOut::TransformExtentsBetween(C_extents& box, LONG from, LONG to) const {
  KxMatrix m;
  if ((from > kKxFrameView && !ObjectToWorld(from, m)) || (to > kKxFrameView && !ObjectToWorld(to, m))) return 0;
  if (from == to && from <= kKxFrameView) return 1;
  if (from != kKxFrameWorld) {
    if (!FrameMatrix(from, true, m)) return 0;
    C_extents::Transform(box, m);
  }
  if (to != kKxFrameWorld) {
    if (!FrameMatrix(to, false, m)) return 0;
    C_extents::Transform(box, m);
  }
  return 1;
}

// Slides the world position of viewPoint along the view normal until its z equals elevation. From
// (0,0,10) with normal (0.6,0,0.8) and elevation 0, t is -12.5 and the result is (-7.5,0,0).
void CKxLayOut::ProjectToElevation(const KxPoint3d& viewPoint, KxPoint3d& world, double elevation) const {
  ViewPointToWorld(viewPoint, world);
  KxVector d;
  GetViewNormal(d);
  // A line of sight parallel to the plane never meets it, and t would divide by almost zero. world
  // then stays at the unprojected position.
  if (KxIsEqual(d.z, 0.0, 1e-6)) return;
  const double t = (elevation - world.z) / d.z;
  world.x += d.x * t;
  world.y += d.y * t;
  // Assigned rather than computed with d.z * t, so the height is exact and free of rounding.
  world.z = elevation;
}

// A tilted UCS gives 0 in both forms. Otherwise raw returns the stored height, and the default
// converts it to world z: height 2 in a UCS whose origin lies at z 5 gives 7.
double CKxLayOut::GetElevation(bool raw) const {
  if (!IsUcsParallelToWorld()) return 0.0;
  if (raw) return m_elevation;
  KxPoint3d world;
  UcsPointToWorld(KxPoint3d{0.0, 0.0, m_elevation}, world);
  return world.z;
}

// Compares only the normal with +Z, so a UCS turned about Z or shifted still counts as parallel,
// while one facing down does not.
bool CKxLayOut::IsUcsParallelToWorld() const {
  KxVector z;
  GetUcsNormal(z);
  return KxPoint3d::IsEqualXYZ(z, 0.0, 0.0, 1.0, 1e-5);
}

bool CKxLayOut::IsUcsAtWorld() const {
  return IsUcsParallelToWorld() && KxPoint3d::IsEqualXYZ(m_ucs.origin, 0.0, 0.0, 0.0, 1e-7);
}

// The direction alone is not enough: a view straight down with draw mode 9 or above does not count
// as plan, so ApplyPerspectiveViewSize may still act on it.
bool CKxLayOut::IsViewPlan() const {
  KxVector d;
  GetViewNormal(d);
  return KxPoint3d::IsEqualXYZ(d, 0.0, 0.0, 1.0, 1e-5) && m_drawMode < 9;
}

// Gives the visible rectangle in view coordinates, flat at z 0 and centred on m_viewCenter.
// Without a control or a view, the default client size supplies the aspect.
void CKxLayOut::GetViewExtents(C_extents& box) const {
  double width = kDefaultClientWidth;
  double height = kDefaultClientHeight;
  const KxFigureControl* control = FigureControl();
  if (const KxFigureView* view = control ? control->GetView() : nullptr) {
    const KxPixelRect client = view->GetClientRect();
    // A window without height has no aspect: the default size stands in.
    if (client.bottom - client.top > 0) {
      width = static_cast<double>(client.right - client.left);
      height = static_cast<double>(client.bottom - client.top);
    }
  }
  const double halfHeight = m_viewSize / 2.0;
  // m_viewSize is the height of the view, and the width follows the window's aspect: size 6 in a
  // 1024 by 768 window is 8 wide, so halfWidth is 4.
  const double halfWidth = (width * m_viewSize / height) / 2.0;
  box = C_extents{};
  C_extents::AddXYZ(box, m_viewCenter.x - halfWidth, m_viewCenter.y - halfHeight, 0.0);
  C_extents::AddXYZ(box, m_viewCenter.x + halfWidth, m_viewCenter.y + halfHeight, 0.0);
}

// Both ends are excluded: 0 would give a view of no height, and at 180 the cosine of the half
// angle, by which ApplyPerspectiveViewSize divides, reaches zero.
bool KxIsUsableLensAngle(double degrees) { return std::isfinite(degrees) && degrees > 0.0 && degrees < 180.0; }

// Sets the view height to 2 * focal length * tan(angle / 2): 90 degrees and focal length 50 give
// 100. In a plan view, with perspective off or with an unusable angle, m_viewSize keeps its value.
void CKxLayOut::ApplyPerspectiveViewSize() {
  if (IsViewPlan() || m_perspectiveMode == 0 || !KxIsUsableLensAngle(m_lensAngle)) return;
  const double x = m_lensAngle * KX_PI / 180.0 * 0.5;
  m_viewSize = std::sin(x) * 2.0 * m_focalLength / std::cos(x);
}
