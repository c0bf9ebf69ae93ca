// The polyline's segments: as values in its object plane, and as the free
// line and arc entities that sub-entity requests and explosions hand out.

#include "core/geometry/Matrix.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "entities/arc/Arc.h"
#include "entities/common/ObjectBox.h"
#include "entities/common/fill/FillExplode.h"
#include "entities/line/Line.h"
#include "entities/polyline/PolyLine.h"

// Four vertices make 3 segments when open and 4 when closed; fewer than two make none, closed or
// not.
std::size_t CKxPolyLine::GetSegmentCount() const {
  const std::size_t n = m_vertices.size();
  if (n < 2) return 0;
  return IsClosed() ? n : n - 1;
}

// Fills in the segment leaving vertex index, in object plane coordinates, with the bulge of that
// vertex. When it returns false the segment is left untouched.
bool CKxPolyLine::GetSegment(long index, KxPolySegment& segment) const {
  const std::size_t count = GetSegmentCount();
  if (count == 0) return false;
  // Only a closed polyline has a closing segment; for an open one -1 stays negative and is refused
  // below.
  if (index == -1 && IsClosed()) index = static_cast<long>(count - 1);
  if (index < 0 || static_cast<std::size_t>(index) >= count) return false;
  const std::size_t from = static_cast<std::size_t>(index);
  // The wrap matters for the closing segment alone: with 4 vertices, index 3 runs from vertex 3
  // back to vertex 0.
  const std::size_t to = (from + 1) % m_vertices.size();
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  segment = KxMakePolySegment(KxMatrix::TransformPoint(toObject, m_vertices[from].GetPoint()),
                              KxMatrix::TransformPoint(toObject, m_vertices[to].GetPoint()), m_vertices[from].bulge);
  return true;
}

std::vector<KxPolySegment> CKxPolyLine::GetSegments() const {
  std::vector<KxPolySegment> segments(GetSegmentCount());
  // The result needs no check, as i stays below the segment count.
  for (std::size_t i = 0; i < segments.size(); ++i) GetSegment(static_cast<long>(i), segments[i]);
  return segments;
}

// Builds a new line or arc on each call and hands it to the caller; null when GetSegment refuses
// the index.
CKxFigure* CKxPolyLine::MakeSegmentEntity(long index) const {
  KxPolySegment segment;
  if (!GetSegment(index, segment)) return nullptr;
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  CKxFigure* entity = nullptr;
  if (segment.IsArc()) {
    // Only the centre goes back to world coordinates; radius and angles are passed as measured in
    // the object plane.
    entity = new CKxArc(KxMatrix::TransformPoint(toWorld, segment.centre), segment.radius, segment.startAngle,
                        segment.endAngle);
  } else {
    entity =
        new CKxLine(KxMatrix::TransformPoint(toWorld, segment.start), KxMatrix::TransformPoint(toWorld, segment.end));
  }
  entity->CopyProperties(this);
  return entity;
}

// Index 1 becomes segment 0, and 0 becomes -1, which yields null on an open polyline. Negative
// indices end up below -1 and yield null as well.
CKxFigure* CKxPolyLine::GetSubEntity(int index) {
  // 1-based; 0 names the closing segment.
  return MakeSegmentEntity(index == 0 ? -1 : index - 1);
}

// Without a document or vertices nothing happens, and the polyline is not erased even when keep is
// 0. The parts go to target, and to the owner list as well only if addToOwner is set.
void CKxPolyLine::Explode(CKxObList& target, LONG keep, LONG addToOwner) {
  if (!GetDocument() || m_vertices.empty()) return;
  CKxObList* owner = addToOwner ? GetOwnerList() : nullptr;
  if (IsSplined()) {
    // One plain polyline through the sample points, closed as this one is.
    CalcSamplePoints(0.0, 0.0, SamplePoints(), FALSE);
    // Samples lie in the object plane, so each is taken to world coordinates. Their bulge is 0
    // because the curve is already broken into short straight pieces.
    std::vector<PlineVertex> vertices;
    if (const PointList* samples = SamplePoints().get()) {
      for (const PointNode& node : *samples) vertices.emplace_back(ToWorld(node.Point()), 0.0, 0);
    }
    const KxObjectRef<CKxPolyLine> plain(static_cast<CKxPolyLine*>(Clone()));
    plain->SetHighLightState(0);
    // The clone brings the spline flag along; left set, the sample points would be taken as
    // control points and smoothed a second time.
    plain->SetSplineFlagValue(kKxSplineStandard);
    plain->SetVerticesValue(std::move(vertices));
    plain->Update();
    KxAddExplodedPart(*plain, owner, target);
  } else {
    for (std::size_t i = 0; i < GetSegmentCount(); ++i) {
      // Each part starts without the highlight, so a selected polyline does not leave highlighted
      // pieces behind.
      const KxObjectRef<CKxFigure> part(MakeSegmentEntity(static_cast<long>(i)));
      part->SetHighLightState(0);
      KxAddExplodedPart(*part, owner, target);
    }
    // The fill's lines are added only here; a splined polyline is replaced by one clone instead.
    KxExplodeFillLines(*this, Fill(), target, addToOwner);
  }
  // Erasing comes last, since the parts and fill lines above are all made from this polyline.
  if (!keep) Erase();
}
