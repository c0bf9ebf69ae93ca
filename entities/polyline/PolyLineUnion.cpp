// The union of a closed polyline with a second closed figure: both outlines
// run clockwise from their first crossing, and span by span between
// crossings the one that lies outside the other figure is kept.

#include <cmath>
#include <utility>

#include "core/object/ObjectFactory.h"
#include "core/object/ObjectKind.h"
#include "core/object/ObjectRef.h"
#include "entities/polyline/PolyLine.h"
#include "entities/polyline/PolySegmentIntersections.h"
#include "entities/polyline/PolyVertexList.h"

namespace {

constexpr double kPlaneTolerance = 1e-8;
constexpr double kSamePointTolerance = 1e-8;

bool InXYPlane(const CKxFigure& figure) {
  return KxPoint3d::IsEqualTol(figure.GetExtrusion(), CKxFigure::kDefaultExtrusion, kPlaneTolerance);
}

bool Same(const KxPoint3d& a, const KxPoint3d& b) { return KxPoint3d::IsEqualTol(a, b, kSamePointTolerance); }

// The other figure as a polyline of its own: a clone, or the closed
// polyline a circle or rectangle converts into.
KxObjectRef<CKxPolyLine> WorkingCopy(CKxFigure& other) {
  CKxFigure* copy = nullptr;
  switch (other.GetTypeCode()) {
    case kxTypePolyLine:
      copy = other.Clone();
      break;
    case kxTypeCircle:
    case kxTypeRect:
      copy = other.ToPolyline();
      break;
    default:
      break;
  }
  KxObjectRef<CKxFigure> held(copy);
  if (!KxObjectAs<CKxPolyLine>(held.get())) return nullptr;
  return KxObjectRef<CKxPolyLine>(static_cast<CKxPolyLine*>(held.release()));
}

// The crossings of the two outlines with consecutive repeats dropped.
std::vector<KxPoint3d> DistinctCrossings(const CKxPolyLine& self, const CKxPolyLine& other, std::size_t& reported) {
  const std::vector<KxPolySegment> mine = self.GetSegments();
  const std::vector<KxPolySegment> theirs = other.GetSegments();
  const std::vector<KxPoint3d> crossings = KxIntersectSegmentChains(mine, theirs);
  reported = crossings.size();
  std::vector<KxPoint3d> distinct;
  for (const KxPoint3d& point : crossings) {
    if (distinct.empty() || !Same(distinct.back(), point)) distinct.push_back(point);
  }
  return distinct;
}

// The outline of the union from the spans between consecutive crossings;
// empty when no span could be taken.
std::vector<PlineVertex> OuterSpans(CKxPolyLine& self, CKxPolyLine& other, const std::vector<KxPoint3d>& crossings) {
  std::vector<KxPoint3d> processed;
  std::vector<PlineVertex> result;
  for (std::size_t i = 0; i < crossings.size(); ++i) {
    const KxPoint3d& from = crossings[i];
    const KxPoint3d& to = crossings[(i + 1) % crossings.size()];
    bool done = false;
    for (std::size_t k = 0; k + 1 < processed.size() && !done; k += 2) {
      done = Same(processed[k], from) && Same(processed[k + 1], to);
    }
    if (done) continue;
    processed.push_back(from);
    processed.push_back(to);
    std::vector<PlineVertex> mine;
    std::vector<PlineVertex> theirs;
    if (!self.GetVerticesBetween(from, to, mine) || !other.GetVerticesBetween(from, to, theirs)) continue;
    // The loop out along this outline and back along the other's is
    // clockwise exactly when this span lies outside the other figure.
    KxReverseVertices(theirs);
    std::vector<PlineVertex> loop;
    AppendVertexList(loop, mine);
    AppendVertexList(loop, theirs);
    if (KxPlineArea2dWithBulges(loop) < 0.0) {
      KxReverseVertices(theirs);
      AppendVertexList(result, theirs);
    } else {
      AppendVertexList(result, mine);
    }
  }
  return result;
}

}  // namespace

short CKxPolyLine::Union(CKxFigure& other) {
  if (&other == this || (m_splineFlag & 7u) != 0 || !InXYPlane(other) || !InXYPlane(*this)) return 0;
  const KxObjectRef<CKxPolyLine> copy = WorkingCopy(other);
  if (!copy || !copy->IsClosed() || copy->IsSplined()) return 0;
  const bool clockwise = IsClockwise();
  const bool copyClockwise = copy->IsClockwise();
  std::size_t reported = 0;
  std::vector<KxPoint3d> crossings = DistinctCrossings(*this, *copy, reported);
  if (reported < 2 || crossings.empty()) return 0;

  RecordModification();
  const KxVertexList original = m_vertices;
  if (!clockwise) Reverse();
  if (!copyClockwise) copy->Reverse();
  // The crossings in the order the clockwise outline meets them.
  if (!clockwise) crossings = DistinctCrossings(*this, *copy, reported);
  if (crossings.empty()) {
    TakeVerticesValue(original);
    return 0;
  }
  for (const KxPoint3d& point : crossings) {
    copy->InsertVertexAtPoint(point);
    InsertVertexAtPoint(point);
  }
  StartAtPoint(crossings.front());
  copy->StartAtPoint(crossings.front());

  std::vector<PlineVertex> outline;
  if (crossings.size() == 1) {
    // The figures touch: the outline passes through the point twice.
    outline.assign(m_vertices.begin(), m_vertices.end());
    outline.insert(outline.end(), copy->m_vertices.begin(), copy->m_vertices.end());
  } else {
    for (const PlineVertex& vertex : OuterSpans(*this, *copy, crossings)) {
      if (outline.empty() || outline.back().Distance(vertex) > kSamePointTolerance) outline.push_back(vertex);
    }
  }
  if (outline.empty()) {
    // No span could be taken: the polyline keeps its outline.
    TakeVerticesValue(original);
    return 0;
  }
  SetVerticesValue(std::move(outline));
  Update();
  MarkModified();
  return 1;
}
