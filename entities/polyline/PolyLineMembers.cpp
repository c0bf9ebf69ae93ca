/*
 * Turns automation calls on a polyline into calls on the polyline itself, converting VARIANT
 * points, narrow integers and enum flags on the way in and out. Each call reaches the object
 * through Self(), and no state is kept here. Input that cannot be converted is answered with an
 * empty VARIANT, false, -1 or no action, before the polyline is touched. Vertices and bulges
 * travel as two separate lists matched by index.
 */
#include "entities/polyline/PolyLineMembers.h"

#include <cstdint>
#include <vector>

#include "core/figure/automation/FromDispatch.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "entities/polyline/PolyLine.h"

namespace {

// An interface index that names a vertex of the list.
bool NamesVertex(const CKxPolyLine& polyline, LONG index) {
  // With 3 vertices 0 to 2 pass; an empty polyline names none. The sign is tested before the cast,
  // which would turn a negative index into a huge one.
  return index >= 0 && static_cast<std::size_t>(index) < polyline.GetNumVerticies();
}

}  // namespace

// The cast is unchecked, so this class may only ever exist as the base part of a CKxPolyLine.
CKxPolyLine& KxPolyLineMembers::Self() { return static_cast<CKxPolyLine&>(*this); }
const CKxPolyLine& KxPolyLineMembers::Self() const { return static_cast<const CKxPolyLine&>(*this); }
// Gives the inherited fill members the figure they work on.
CKxFigure& KxPolyLineMembers::FilledFigure() { return Self(); }

CVariant KxPolyLineMembers::get_VertexList() const {
  CVariant out;
  std::vector<KxPoint3d> points;
  points.reserve(Self().GetNumVerticies());
  for (const PlineVertex& vertex : Self().GetVertices()) points.push_back(vertex.GetPoint());
  if (!points.empty()) PointsToVariant(points.data(), points.size(), *out.ptr());
  return out;
}

void KxPolyLineMembers::put_VertexList(const VARIANT& points) { Self().SetVertexList(points); }

SHORT KxPolyLineMembers::GetNumVerticies() const {
  // A count of 40000 comes out as -25536 and 65536 as 0, so a caller has to read the result as
  // unsigned.
  return static_cast<SHORT>(static_cast<std::uint16_t>(Self().GetNumVerticies()));
}

bool KxPolyLineMembers::AppendVertex(const VARIANT& point) {
  KxPoint3d p;
  // The new vertex gets bulge 0, so a segment leaving it is straight.
  return VariantToPoint(point, p) && Self().AppendVertex(p, 0.0);
}

CVariant KxPolyLineMembers::GetVertexAt(SHORT index) const {
  CVariant out;
  KxPoint3d p;
  // The upper bound is left to the polyline, whose refusal keeps the result empty. A SHORT reaches
  // no vertex past index 32767.
  if (index >= 0 && Self().GetVertexAt(static_cast<std::size_t>(index), p)) PointToVariant(*out.ptr(), p);
  return out;
}

bool KxPolyLineMembers::SetVertexAt(SHORT index, const VARIANT& point) {
  KxPoint3d p;
  return VariantToPoint(point, p) && index >= 0 && Self().SetVertexAt(static_cast<std::size_t>(index), p);
}

void KxPolyLineMembers::SetBulge(LONG index, double bulge) { Self().SetBulge(index, bulge); }

KxResult<double> KxPolyLineMembers::GetBulge(LONG index) const {
  double bulge = 0.0;
  // A failure rather than 0.0, because 0.0 is a real answer: the bulge of a straight segment.
  if (!Self().GetBulge(index, bulge)) return KxFailure{E_INVALIDARG};
  return bulge;
}

void KxPolyLineMembers::InsertVertex(LONG indexAfter, const VARIANT& vertex) {
  KxPoint3d p;
  if (!NamesVertex(Self(), indexAfter) || !VariantToPoint(vertex, p)) return;
  // With 3 vertices, indexAfter 0 inserts at position 1 and indexAfter 2 at position 3, the end of
  // the list. No index puts a vertex before the first one.
  Self().InsertVertex(static_cast<std::size_t>(indexAfter) + 1, p, 0.0);
}

void KxPolyLineMembers::RemoveVertex(LONG index) {
  if (NamesVertex(Self(), index)) Self().RemoveVertex(static_cast<std::size_t>(index));
}

KxConstSplineFlag KxPolyLineMembers::get_SPlineFlag() const {
  return static_cast<KxConstSplineFlag>(Self().GetSplineFlag());
}

void KxPolyLineMembers::put_SPlineFlag(KxConstSplineFlag flag) { Self().SetSplineFlag(static_cast<DWORD>(flag)); }

KxConstPlineFlag KxPolyLineMembers::get_Flag() const {
  // A stored 0xFFFF reads as -1, and put_Flag masks -1 back to 0xFFFF, so the value survives the
  // round trip.
  return static_cast<KxConstPlineFlag>(static_cast<std::int16_t>(Self().GetFlag()));
}

void KxPolyLineMembers::put_Flag(KxConstPlineFlag flag) {
  Self().SetFlag(static_cast<WORD>(static_cast<std::uint32_t>(flag) & 0xFFFFu));
}

bool KxPolyLineMembers::get_CLOCKWISE() { return Self().IsClockwise(); }

void KxPolyLineMembers::Reverse() {
  CKxPolyLine& polyline = Self();
  // The undo record stores the vertices as they stand, so it must be taken before the list is
  // turned round.
  polyline.RecordModification();
  polyline.MarkModified();
  polyline.Reverse();
}

CVariant KxPolyLineMembers::get_BulgeList() const {
  CVariant out;
  std::vector<double> bulges;
  bulges.reserve(Self().GetNumVerticies());
  // The last vertex's bulge is listed even when the polyline is open and no segment uses it, which
  // keeps the indices in step with get_VertexList.
  for (const PlineVertex& vertex : Self().GetVertices()) bulges.push_back(vertex.bulge);
  if (!bulges.empty()) DoublesToVariant(*out.ptr(), bulges.data(), bulges.size(), VT_R8);
  return out;
}

void KxPolyLineMembers::put_BulgeList(const VARIANT& bulges) { Self().SetBulgeList(bulges); }

LONG KxPolyLineMembers::GetSegmentAtPoint(const VARIANT& point, double tolerance) {
  KxPoint3d p;
  if (!VariantToPoint(point, p)) return -1;
  // The result is 0-based. Strict means a piece counts only if the point lies on it or its
  // perpendicular foot does, and within the tolerance; a splined polyline gives -1 too.
  return Self().GetSegmentAtPoint(p, tolerance, true);
}

CVariant KxPolyLineMembers::GetNearestPoint(const VARIANT& point) {
  CVariant out;
  KxPoint3d p, nearest;
  if (VariantToPoint(point, p) && Self().GetNearestPoint(p, nearest)) PointToVariant(*out.ptr(), nearest);
  return out;
}

SHORT KxPolyLineMembers::Union(IDispatch* other) {
  CKxFigure* figure = FromDispatchAs<CKxFigure>(other, IID_IDispatch);
  return figure ? Self().Union(*figure) : 0;
}
