// Breaking a polyline between two points: the part before the first point
// stays, the part after the second becomes a new polyline, or, for a closed
// polyline, is chained back onto the first part so that one open polyline
// remains. Arc segments cut at a point keep their circle.

#include <span>
#include <utility>

#include "core/object/ObjectRef.h"
#include "entities/polyline/PolyLine.h"

namespace {

constexpr double kPointPartTolerance = 1e-6;
constexpr double kRejoinTolerance = 1e-8;

// Two vertices at one point: nothing of the polyline is left.
bool IsPointPart(const CKxPolyLine& part) {
  const std::span<const PlineVertex> vertices = part.GetVertices();
  return vertices.size() == 2 && vertices[0].Distance(vertices[1]) <= kPointPartTolerance;
}

// The length of the segments before index.
double LengthBefore(const std::vector<KxPolySegment>& segments, long index) {
  double length = 0.0;
  for (long i = 0; i < index; ++i) length += segments[static_cast<std::size_t>(i)].Length();
  return length;
}

}  // namespace

bool CKxPolyLine::Break(CKxFigure*& thisEntity, const KxPoint3d& p1, const KxPoint3d& p2, CKxFigure*& newEntity) {
  newEntity = nullptr;
  if (IsSplined() || GetSegmentCount() == 0) return false;
  KxPoint3d first;
  KxPoint3d second;
  double d1 = 0.0;
  double d2 = 0.0;
  if (!GetNearestPoint(p1, first) || !GetNearestPoint(p2, second)) return false;
  if (!GetDistAtPoint(first, d1) || !GetDistAtPoint(second, d2)) return false;
  if (d1 > d2) {
    std::swap(first, second);
    std::swap(d1, d2);
  }
  const long i1 = GetSegmentAtDist(d1);
  const long i2 = GetSegmentAtDist(d2);
  if (i1 < 0 || i2 < i1) return false;

  RecordModification();
  const bool wasClosed = IsClosed();
  if (wasClosed) {
    // The closing segment becomes the last one of an open polyline, so the
    // segment indices keep their meaning.
    m_flag = kKxPlineOpen;
    m_vertices.push_back(m_vertices.front());
    Update();
  }
  const std::vector<KxPolySegment> segments = GetSegments();
  const KxPolySegment& cutFirst = segments[static_cast<std::size_t>(i1)];
  const KxPolySegment& cutSecond = segments[static_cast<std::size_t>(i2)];
  const double along1 = d1 - LengthBefore(segments, i1);
  const double along2 = d2 - LengthBefore(segments, i2);
  const double firstBulge =
      cutFirst.IsArc() ? cutFirst.PieceBulge(0.0, along1) : m_vertices[static_cast<std::size_t>(i1)].bulge;
  const double secondBulge = cutSecond.IsArc() ? cutSecond.PieceBulge(along2, cutSecond.Length())
                                               : m_vertices[static_cast<std::size_t>(i2)].bulge;

  KxObjectRef<CKxPolyLine> rest(static_cast<CKxPolyLine*>(Clone()));
  m_vertices.resize(static_cast<std::size_t>(i1) + 1);
  m_vertices.back().bulge = firstBulge;
  m_vertices.emplace_back(first, 0.0, 0);
  KxVertexList after(rest->m_vertices.begin() + i2 + 1, rest->m_vertices.end());
  after.insert(after.begin(), PlineVertex(second, secondBulge, 0));
  rest->TakeVerticesValue(std::move(after));
  rest->Update();
  Update();

  const bool erased = IsPointPart(*this);
  if (erased) {
    Erase();
    thisEntity = nullptr;
  }
  if (IsPointPart(*rest)) {
    rest->Erase();
  } else if (erased || !wasClosed || !JoinFigure(*rest, kRejoinTolerance)) {
    // Only a closed polyline is chained back into one: an open one broken
    // at a single point would otherwise join up again unbroken.
    newEntity = rest.release();
  } else {
    Update();
  }
  return true;
}
