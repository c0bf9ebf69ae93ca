#pragma once

// CKxPolyLine: vertices in world coordinates joined by straight or circular
// segments (one bulge per vertex, the segment it starts), open or closed,
// with the fill group of closed entities. Object-type code 8.
//
// The vertex list is not limited to what a 16-bit count holds: the records
// of 5.1 carry longer lists, older versions refuse them on save.

#include <cstddef>
#include <vector>

#include "core/figure/Figure.h"
#include "core/geometry/PlineVertex.h"
#include "core/geometry/Point3d.h"
#include "entities/common/fill/FillMembers.h"
#include "entities/polyline/PolySegment.h"
#include "platform/com/Variant.h"
#include "platform/win32/Types.h"

class CKxArchive;
class CUndo;

// Flag bits (KxConstPlineFlag) and spline modes (KxConstSplineFlag).
inline constexpr WORD kKxPlineOpen = 0;
inline constexpr WORD kKxPlineClosed = 1;
inline constexpr DWORD kKxSplineStandard = 0;
inline constexpr DWORD kKxSplineQuadratic = 4;

class CKxPolyLine : public CKxFigure, public KxFillMembers {
  DECLARE_DYNCREATE(CKxPolyLine)

 public:
  static constexpr const char16_t* kTypeName = u"KXPOLYLINE";
  // The most vertices a record's 16-bit count holds.
  static constexpr std::size_t kMaxShortCount = 32767;

  // No vertices, open, standard, no fill, in no document.
  CKxPolyLine();
  explicit CKxPolyLine(std::vector<PlineVertex> vertices, WORD flag = kKxPlineOpen);
  ~CKxPolyLine() override;

  // --- records ------------------------------------------------------------------
  // After the common part: spline flag (from 3.2), flag (from 4.0), the
  // fill's style and name, the vertex count and vertices, the fill's
  // pattern part. A count above kMaxShortCount is written as the mark -1
  // and a 32-bit count in 5.1 and refused (file data error) before; a read
  // count is held against the bytes left before anything is allocated.
  void SerializeNative(CKxArchive& archive) override;
  // Spline flag (from 3.2), fill, count and vertices as plain-rule doubles;
  // no flag: a polyline read from it is open.
  void SerializeInternet(CKxArchive& archive) override;
  using CKxFigure::ReadUndo;
  using CKxFigure::SaveUndo;
  // The common part, then (modes from 2) spline flag, flag, the fill's undo
  // part, the vertex count (32-bit) and the vertices as raw doubles. A read
  // takes the vertices only when all of them came back.
  LONG SaveUndo(CUndo* undo, int mode) override;
  bool ReadUndo(CUndo* undo, int mode) override;

  // --- the figure contract ------------------------------------------------------
  CKxFigure* Clone() override;
  LONG AddBlocks(CKxObList* target) override { return Fill().AddBlocks(target); }
  LONG AddStyles(CKxObList* /*target*/) override { return 0; }
  LONG AddLayers(CKxObList* target) override;
  int GetExtents(C_extents& box, BOOL filter) override;
  // In the object plane: the vertices with their bulge arcs flattened (the
  // closing segment when closed or filled, then the first vertex again),
  // or, for the quadratic spline mode and more than two vertices, the
  // quadratic B-spline of the control polygon.
  void CalcSamplePoints(double resolution, double precision, std::unique_ptr<PointList>& points,
                        BOOL objectPlane) override;
  // The vertices follow m; a mirror negates every bulge.
  void Transformby(const KxMatrix& m, int flag) override;
  // Segment lengths summed (a splined polyline's along its sample points).
  double GetLength() override;
  // Signed, clockwise positive, in the object plane: the closed chain of the
  // vertices (closed by the chord from the last to the first whether or not
  // the polyline is) with each segment's bulge area taken off by its sign.
  double GetArea() override;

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
  void Explode(CKxObList& target, LONG keep, LONG addToOwner) override;
  CKxFigure* GetPolyFace(int curveSegments) override;  // PolyLinePolyFace.cpp

  // --- vertices -------------------------------------------------------------------
  const std::vector<PlineVertex>& GetVertices() const { return m_vertices; }
  std::size_t GetNumVerticies() const { return m_vertices.size(); }
  bool GetVertexAt(std::size_t index, KxPoint3d& point) const;
  // False for an index outside the list: no other vertex answers for it.
  bool GetBulge(long index, double& bulge) const;
  WORD GetFlag() const { return m_flag; }
  bool IsClosed() const { return (m_flag & kKxPlineClosed) != 0; }
  DWORD GetSplineFlag() const { return m_splineFlag; }
  // Any of the low three spline bits makes the polyline splined.
  bool IsSplined() const { return (m_splineFlag & 7u) != 0 && !m_vertices.empty(); }

  // Field stores without undo record or modified mark (records, loaders,
  // editors); each drops the cached geometry.
  void SetVerticesValue(std::vector<PlineVertex> vertices);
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
  // Before index (at the end for the count); false for an index beyond it.
  bool InsertVertex(std::size_t index, const KxPoint3d& point, double bulge);
  bool RemoveVertex(std::size_t index);
  void SetFlag(WORD flag);
  void SetSplineFlag(DWORD flag);
  // The list backwards, every segment keeping its shape.
  void Reverse();

  void Update() override;

 private:
  // After every change of the vertices: the cached box and points go.
  void DropGeometry();

  std::vector<PlineVertex> m_vertices;
  DWORD m_splineFlag = kKxSplineStandard;
  WORD m_flag = kKxPlineOpen;
};
