// The circle as the closed polyline of its two half circles, for the
// polyline algorithms (union, joins) that take closed figures as polylines.

#include "entities/circle/Circle.h"
#include "entities/polyline/PolyLine.h"

namespace {

// The far half's start, at the angle the stored files have always used.
constexpr double kHalfTurn = 3.1415926535898;

}  // namespace

CKxFigure* CKxCircle::ToPolyline() {
  const KxRoundFrame frame = Frame();
  auto* polyline = new CKxPolyLine(
      {PlineVertex(frame.World(frame.At(0.0)), 1.0, 0), PlineVertex(frame.World(frame.At(kHalfTurn)), 1.0, 0)},
      kKxPlineClosed);
  polyline->CopyProperties(this);
  polyline->Fill().CopyFrom(Fill());
  return polyline;
}
