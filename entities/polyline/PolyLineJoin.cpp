// Chaining a line, an arc or another polyline onto an end of an open
// polyline.

#include <algorithm>
#include <cmath>

#include "core/geometry/Bulge.h"
#include "core/object/ObjectKind.h"
#include "entities/arc/Arc.h"
#include "entities/line/Line.h"
#include "entities/polyline/PolyLine.h"
#include "entities/polyline/PolyVertexList.h"

namespace {

// Bounds how far an extrusion may stray from the default before a figure counts as lying outside
// the XY plane; the caller's joining tolerance plays no part in that test.
constexpr double kPlaneTolerance = 1e-8;

// Every coordinate closer than the tolerance.
bool Meets(const KxPoint3d& a, const KxPoint3d& b, double tolerance) {
  // The tolerance bounds a box, not a distance: with 1.0, points 0.9 apart on all three axes meet
  // although they lie about 1.56 apart. The comparison is strict, so a tolerance of 0 joins
  // nothing, not even equal points.
  return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance && std::fabs(a.z - b.z) < tolerance;
}

bool InXYPlane(const CKxFigure& figure) {
  return KxPoint3d::IsEqualTol(figure.GetExtrusion(), CKxFigure::kDefaultExtrusion, kPlaneTolerance);
}

// A line or an arc as its start and end and the bulge from start to end.
struct Piece {
  KxPoint3d start;
  KxPoint3d end;
  double bulge = 0.0;
};

// False for a figure that is neither line nor arc, and for an arc outside the XY plane, because
// its start point and bulge are worked out flat from centre, angle and radius. A line carries no
// such condition.
bool PieceOf(CKxFigure& figure, Piece& piece) {
  if (const CKxLine* line = KxObjectAs<CKxLine>(&figure)) {
    piece = {line->GetStart(), line->GetEnd(), 0.0};
    return true;
  }
  const CKxArc* arc = KxObjectAs<CKxArc>(&figure);
  if (!arc || !InXYPlane(*arc)) return false;
  KxArcToBulge(KxPolarPoint(arc->GetCenter(), arc->GetStartAngle(), arc->GetRadius()), arc->GetCenter(),
               arc->GetStartAngle(), arc->GetEndAngle(), arc->GetRadius(), piece.start, piece.end, piece.bulge, true);
  return true;
}

}  // namespace

// Tries the head of the chain before its tail, so a figure that fits both ends goes on at the
// head. False means nothing was joined and both vertex lists are as they were.
bool CKxPolyLine::JoinFigure(CKxFigure& other, double tolerance) {
  // A closed polyline has no free end, and joining one to itself would splice the list into
  // itself.
  if (IsClosed() || &other == this) return false;
  if (CKxPolyLine* polyline = KxObjectAs<CKxPolyLine>(&other)) {
    if (polyline->m_vertices.size() < 2 || !InXYPlane(*polyline)) return false;
    KxVertexList& theirs = polyline->m_vertices;
    if (m_vertices.empty()) {
      // An empty chain takes over the whole list; this is how a chain begins when its first member
      // is a polyline.
      m_vertices = theirs;
      DropGeometry();
      return true;
    }
    const KxPoint3d head = m_vertices.front().GetPoint();
    const KxPoint3d tail = m_vertices.back().GetPoint();
    const KxPoint3d otherHead = theirs.front().GetPoint();
    const KxPoint3d otherTail = theirs.back().GetPoint();
    if (Meets(otherHead, head, tolerance)) {
      // The lists are appended ours first, so our tail must end up at the meeting point. Two heads
      // meeting means turning ours round.
      KxReverseVertices(m_vertices);
    } else if (Meets(otherTail, head, tolerance)) {
      KxReverseVertices(theirs);
      KxReverseVertices(m_vertices);
    } else if (Meets(otherHead, tail, tolerance)) {
      // Both already run the chain's way.
    } else if (Meets(otherTail, tail, tolerance)) {
      KxReverseVertices(theirs);
    } else {
      return false;
    }
    // The other polyline may have been reversed in place above, so what was derived from its old
    // order has to go too.
    polyline->DropGeometry();
    // The shared point is kept once, as their first vertex, since that one carries the bulge of
    // the segment leaving it: 3 and 4 vertices give 6.
    m_vertices.pop_back();
    m_vertices.insert(m_vertices.end(), theirs.begin(), theirs.end());
    DropGeometry();
    return true;
  }

  Piece piece;
  if (!PieceOf(other, piece)) return false;
  const double b = piece.bulge;
  if (m_vertices.empty()) {
    m_vertices = {PlineVertex(piece.start, b, 0), PlineVertex(piece.end, b, 0)};
  } else if (Meets(piece.start, m_vertices.front().GetPoint(), tolerance)) {
    // The new first segment runs from the piece's end back to its start, against the piece's own
    // direction, so the bulge changes sign: a quarter arc of 0.414 is stored as -0.414.
    m_vertices.insert(m_vertices.begin(), PlineVertex(piece.end, -b, 0));
  } else if (Meets(piece.end, m_vertices.front().GetPoint(), tolerance)) {
    m_vertices.insert(m_vertices.begin(), PlineVertex(piece.start, b, 0));
  } else if (Meets(piece.start, m_vertices.back().GetPoint(), tolerance)) {
    // A vertex holds the bulge of the segment after it, so the old last vertex is replaced to
    // carry the piece's bulge; appending alone would leave the new segment with the old value.
    m_vertices.back() = PlineVertex(piece.start, b, 0);
    m_vertices.emplace_back(piece.end, b, 0);
  } else if (Meets(piece.end, m_vertices.back().GetPoint(), tolerance)) {
    m_vertices.back() = PlineVertex(piece.end, -b, 0);
    m_vertices.emplace_back(piece.start, -b, 0);
  } else {
    return false;
  }
  DropGeometry();
  return true;
}
