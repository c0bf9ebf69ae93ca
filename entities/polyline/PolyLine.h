#pragma once

// CKxPolyLine: vertices in world coordinates joined by straight or circular
// segments (one bulge per vertex, the segment it starts), open or closed,
// with the fill group of closed entities. Object-type code 8.
//
// The vertex list is not limited to what a 16-bit count holds: the records
// of 5.1 carry longer lists, older versions refuse them on save.

#include <cstddef>
#include <span>
#include <vector>

#include "core/figure/EntityOperations.h"
#include "core/figure/Figure.h"
#include "core/figure/FigureOverrides.h"
#include "core/geometry/PlineVertex.h"
#include "core/geometry/Point3d.h"
#include "core/object/ObjectRef.h"
#include "entities/common/KindFigure.h"
#include "entities/common/VertexList.h"
#include "entities/common/VertexListRecords.h"
#include "entities/polyline/PolyLineMembers.h"
#include "entities/polyline/PolySegment.h"
#include "platform/com/Variant.h"
#include "platform/win32/Types.h"

class CKxArchive;
class CKxSelectionSet;
class CUndo;

// Flag bits (KxConstPlineFlag) and spline modes (KxConstSplineFlag).
inline constexpr WORD kKxPlineOpen = 0;
inline constexpr WORD kKxPlineClosed = 1;
inline constexpr DWORD kKxSplineStandard = 0;
inline constexpr DWORD kKxSplineQuadratic = 4;

KX_KIND_HAS_OPERATIONS(CKxPolyLine);

class CKxPolyLine : public KxKindFigure<CKxPolyLine>, public KxPolyLineMembers {
  KX_ENTITY_KIND(CKxPolyLine, kxTypePolyLine, kxPolyline, KxPolyLineValues);

 public:
  // The most vertices a record's 16-bit count holds.
  static constexpr std::size_t kMaxShortCount = kKxMaxShortVertexCount;

  // No vertices, open, standard, no fill, in no document.
  CKxPolyLine();
  explicit CKxPolyLine(std::vector<PlineVertex> vertices, WORD flag = kKxPlineOpen);
  ~CKxPolyLine() override;

  // --- records ------------------------------------------------------------------
  // The spline and closed flags: the fields every record and the copy carry
  // beside the vertices.
  static const KxFieldTable<CKxPolyLine>& StoredFields();
  // SerializeNative: after the common part: spline flag (from 3.2), flag (from
  // 4.0), the fill's style and name, the vertex count and vertices, the fill's
  // pattern part. A count above kMaxShortCount is written as the mark -1 and a
  // 32-bit count in 5.1 and refused (file data error) before; a read count is
  // held against the bytes left before anything is allocated.
  // SerializeInternet: spline flag (from 3.2), fill, count and vertices as
  // plain-rule doubles; no flag: a polyline read from it is open.
  // SaveUndo: the common part, then (modes from 2) spline flag, flag, the fill's
  // undo part, the vertex count (32-bit) and the vertices as raw doubles. A read
  // takes the vertices only when all of them came back.
  KX_FIGURE_RECORD_OVERRIDES;

  // --- the figure contract ------------------------------------------------------
  CKxFigure* Clone() override;
  LONG AddBlocks(CKxObList* target) override { return Fill().AddBlocks(target); }
  LONG AddLayers(CKxObList* target) override;
  // In the object plane: the vertices with their bulge arcs flattened (the
  // closing segment when closed or filled, then the first vertex again),
  // or, for the quadratic spline mode and more than two vertices, the
  // quadratic B-spline of the control polygon.
  void CalcSamplePoints(double resolution, double precision, std::unique_ptr<PointList>& points,
                        BOOL objectPlane) override;
  // Uniform, or neither bulges nor spline flag: a transformed clone. A
  // splined polyline: a clone through its sample points. Bulges: each
  // segment's own copy (an arc becomes an ellipse under a non-uniform scale).
  BOOL CopyTransformed(BOOL uniformScale, const KxMatrix& m, CKxObList* first, CKxObList* second) override;
  // IsInsideClip: true without enabled clips, or while a cached sample point
  // survives them.
  // Transformby: the vertices follow m; a mirror negates every bulge.
  // GetLength: segment lengths summed (a splined polyline's along its sample
  // points).
  // GetArea: signed, clockwise positive, in the object plane: the closed chain
  // of the vertices (closed by the chord from the last to the first whether or
  // not the polyline is) with each segment's bulge area taken off by its sign;
  // with any spline flag, the closed chain of the sample points.
  // GetGripPoints: every vertex, unless the host answers the grip event.
  // GetOsnapPoints: the segments' snaps (part < 1: every segment, part k:
  // segment k - 1); a splined polyline answers the end snap alone. The mask
  // 32768 alone asks for vertex number part when it lies in the pick box around
  // pick.
  KX_FIGURE_GEOMETRY_OVERRIDES;
  // A splined polyline is measured along samples made at the view's
  // resolution: it does not measure alone.

  // --- segment pick -------------------------------------------------------------------
  // The 0-based segment under point (world), measured on the sample points
  // so that an arc counts by its arc. Strict: only a segment within
  // tolerance whose perpendicular foot falls on it, else -1; loose: the
  // nearest segment. -1 for any spline flag and without a piece.
  int GetSegmentAtPoint(const KxPoint3d& point, double tolerance, bool strict);

  // --- segments -------------------------------------------------------------------
  // Every operation asks these; they need no document and share nothing.
  // Segment i runs from vertex i to i + 1; a closed polyline of at least two
  // vertices adds the closing one (index count - 1, also -1).
  std::size_t GetSegmentCount() const;
  // The segment in the object plane of the extrusion; false for an index
  // that names none.
  bool GetSegment(long index, KxPolySegment& segment) const;
  std::vector<KxPolySegment> GetSegments() const;
  // The segment as a free line or arc (one reference, the caller's) in
  // world coordinates, carrying the polyline's common properties; null for
  // an index that names none.
  CKxFigure* MakeSegmentEntity(long index) const;
  // 1-based; 0 asks for the closing segment.
  CKxFigure* GetSubEntity(int index) override;
  // One line or arc per segment, then the fill's lines, each to the owner
  // list (with addToOwner) and to target; unless keep the polyline is
  // erased. Nothing without a document or vertices.
  // A splined polyline gives one plain polyline through its sample points
  // instead, and no fill lines.
  void Explode(CKxObList& target, LONG keep, LONG addToOwner) override;
  CKxFigure* GetPolyFace(int curveSegments) override;  // PolyLinePolyFace.cpp

  // --- distances (PolyLineDistance.cpp) -------------------------------------------
  // Along the segments in the order they run; a splined polyline walks its
  // sample points for a point and has no distance at a point.
  KX_FIGURE_DISTANCE_OVERRIDES;
  // The nearest point of the segments (the first of equals).
  bool GetNearestPoint(const KxPoint3d& pick, KxPoint3d& out) override;
  // The first segment whose end lies at least distance - 1e-4 along; -1
  // for none or a splined polyline.
  long GetSegmentAtDist(double distance) const;

  // --- KxEntityOperations ---------------------------------------------------------
  // IntersectWith: each segment, as a line or arc, crosses other (another
  // polyline is then asked, roles exchanged, with that segment); none for a
  // splined polyline or another plane.
  // Break: removes the part between the projections of p1 and p2 (in distance
  // order): this keeps the part before, newEntity receives the part after, and a
  // closed polyline becomes one open polyline from the first point back through
  // its former first vertex to the second. A part that is a single point is
  // erased (thisEntity null for this one).
  KX_ENTITY_OPERATIONS;

  // --- chaining (PolyLineJoin*.cpp) -------------------------------------------------
  // Attaches a line, an arc or a polyline in the XY plane at whichever end
  // of this open polyline it meets (every coordinate within tolerance);
  // false, nothing changed, otherwise. A polyline other may have its list
  // reversed. No undo record and no Update: the callers do what they need.
  bool JoinFigure(CKxFigure& other, double tolerance);
  // A new open polyline (the caller's reference, in no list) chained from
  // the members of set that meet end to end; set then holds the members
  // used, in joining order. Null when none joined.
  static CKxPolyLine* JoinSelection(CKxSelectionSet& set, double tolerance);

  // --- union (PolyLineUnion*.cpp) ---------------------------------------------------
  // Replaces this polyline by the clockwise outline of the region it and a
  // closed polyline, circle or rectangle in the XY plane cover together;
  // arc segments stay arcs. 1 when replaced (document marked modified), 0
  // when refused with nothing changed.
  short Union(CKxFigure& other);
  // Splits the segment the point lies on there (no undo record).
  void InsertVertexAtPoint(const KxPoint3d& point);
  // Rotates the vertex list to start at the first vertex at point (1e-8
  // per coordinate); false, nothing changed, when none is.
  bool StartAtPoint(const KxPoint3d& point);
  // The run of vertices from the one at first to the one at second; false
  // when it is not found in walking order (out may hold a partial run).
  bool GetVerticesBetween(const KxPoint3d& first, const KxPoint3d& second, std::vector<PlineVertex>& out);

  // --- vertices -------------------------------------------------------------------
  std::span<const PlineVertex> GetVertices() const { return m_vertices; }
  std::size_t GetNumVerticies() const { return m_vertices.size(); }
  bool GetVertexAt(std::size_t index, KxPoint3d& point) const;
  // False for an index outside the list: no other vertex answers for it.
  bool GetBulge(long index, double& bulge) const;
  WORD GetFlag() const { return m_flag; }
  bool IsClosed() const { return (m_flag & kKxPlineClosed) != 0; }
  DWORD GetSplineFlag() const { return m_splineFlag; }
  // Any of the low three spline bits makes the polyline splined.
  bool IsSplined() const { return (m_splineFlag & 7u) != 0 && !m_vertices.empty(); }
  // A NaN bulge bends too.
  bool HasBulges() const;
  // The signed area is above 0.
  bool IsClockwise() { return GetArea() > 0.0; }

  // Field stores without undo record or modified mark (records, loaders,
  // editors); each drops the cached geometry.
  void SetVerticesValue(std::vector<PlineVertex> vertices);
  // The same with a kept list, taken as it is (loaders).
  void TakeVerticesValue(KxVertexList vertices);
  void SetFlagValue(WORD flag);
  // Values above 4 become 0.
  void SetSplineFlagValue(DWORD flag);

  // Client editors: undo record, the change, modified mark.
  // Points of any point-list shape; vertex i keeps its former bulge (0
  // beyond the old count). False, nothing changed, for a list that does not
  // read.
  bool SetVertexList(const VARIANT& points);
  // Numbers; missing bulges 0, and on a polyline without vertices one
  // vertex at the origin per bulge. False for a list that does not read.
  bool SetBulgeList(const VARIANT& bulges);
  // False for an index outside the list.
  bool SetBulge(long index, double bulge);
  bool AppendVertex(const KxPoint3d& point, double bulge);
  // The point replaced, the bulge kept; false for an index outside the list.
  bool SetVertexAt(std::size_t index, const KxPoint3d& point);
  // Before index (at the end for the count); false for an index beyond it.
  bool InsertVertex(std::size_t index, const KxPoint3d& point, double bulge);
  bool RemoveVertex(std::size_t index);
  void SetFlag(WORD flag);
  void SetSplineFlag(DWORD flag);
  // The list backwards, every segment keeping its shape.
  void Reverse();

  // Drops only what the cache record holds: NeedsUpdate is the figure's.
  void Update() override;

 private:
  // Segment index as a free line or arc, held.
  KxObjectRef<CKxFigure> SegmentEntity(std::size_t index) const {
    return KxObjectRef<CKxFigure>(MakeSegmentEntity(static_cast<long>(index)));
  }
  // The cached sample points, made at the default resolution when missing.
  PointList* CachedSamples();

  // After every change of the vertices: the cached box and points go.
  void DropGeometry();
  // The first segment a world point lies on and its distance along it.
  bool FindSegmentAtPoint(const KxPoint3d& point, long& index, double& along) const;
  // The world point in the object plane and back.
  KxPoint3d ToObject(const KxPoint3d& world) const;
  KxPoint3d ToWorld(const KxPoint3d& object) const;

  KxVertexList m_vertices;
  // Their defaults are the field table's.
  DWORD m_splineFlag;
  WORD m_flag;
};
