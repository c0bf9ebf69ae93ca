#pragma once

// CKx3DFace: a flat or warped quadrilateral of four world points, each of
// whose four edges may be hidden. Edge i runs from corner i to corner i + 1,
// edge 3 back to corner 0; bit 1 << i of the edge flags hides it. A triangle
// repeats its third corner. Object-type code 18.

#include <array>
#include <vector>

#include "core/figure/EntityOperations.h"
#include "core/figure/FigureOverrides.h"
#include "core/geometry/Point3d.h"
#include "entities/common/TableFigure.h"
#include "platform/com/Variant.h"
#include "typelib/generated/face3d.h"

KX_KIND_HAS_OPERATIONS(CKx3DFace);

class CKx3DFace : public KxTableFigure<CKx3DFace> {
  KX_ENTITY_KIND(CKx3DFace, kxType3DFace, kx3DFace, Kx3DFaceValues);

 public:
  static constexpr int kCornerCount = 4;
  using Corners = std::array<KxPoint3d, kCornerCount>;

  // Every corner at the origin, every edge shown, in no document.
  CKx3DFace();
  explicit CKx3DFace(const Corners& corners, WORD edgeFlags = 0);

  // --- records ------------------------------------------------------------------
  // Edge flags and the four corners: what every record and the copy carry.
  // The native record holds the u16 edge flags, then the corners' x, y, z as
  // doubles, the same at every version; the internet record's corners are
  // floats below 4.6.
  static const KxFieldTable<CKx3DFace>& StoredFields();

  // --- the figure contract ------------------------------------------------------------
  // GetExtents: the corners' box, grown by half the pen width; thickness plays
  // no part.
  // GetLength: the four edges in 3D, hidden ones included.
  // GetArea: signed (clockwise positive) in the object plane of the extrusion.
  // GetOsnapPoints: part is the picked edge (0-3; below 0 counts as 0, above 3
  // as 3).
  KX_FIGURE_GEOMETRY_OVERRIDES;
  // Corners 0 to 3 and corner 0 again, open; hidden edges become ordinary
  // segments.
  CKxFigure* ToPolyline() override;
  // The outline polyline to owner (with addToOwner) and target; unless
  // keep the face is erased. Nothing without a document.
  void Explode(CKxObList& target, LONG keep, LONG addToOwner) override;

  // --- KxEntityOperations ---------------------------------------------------------------
  // IntersectWith: through the outline polyline; nothing for another extrusion.
  // Break: a face does not break.
  KX_ENTITY_OPERATIONS;

  // --- corners and edges ----------------------------------------------------------------
  const Corners& GetCorners() const { return m_corners; }
  WORD GetEdgeFlags() const { return m_edgeFlags; }
  bool IsEdgeHidden(int edge) const { return edge >= 0 && edge < kCornerCount && (m_edgeFlags & (1u << edge)) != 0; }
  // Field stores without undo record or modified mark (loaders, makers).
  void SetCornersValue(const Corners& corners);
  void SetEdgeFlagsValue(WORD flags) { m_edgeFlags = flags; }
  // The client's corners: modified mark and undo record first (with a
  // document); exactly four points are taken, anything else leaves the
  // corners as they were.
  void SetVertexList(const VARIANT& points);

  // --- kx3DFace ------------------------------------------------------------------------
  // Edges 0-3; another index changes nothing. The document is marked
  // modified either way; no undo record.
  void SetInvisibleEdge(SHORT index, bool hidden);
  void get_VertexList(VARIANT& out) const;
  LONG get_Visibility() const { return static_cast<SHORT>(m_edgeFlags); }
  // The low 16 bits; modified mark, no undo record.
  void put_Visibility(LONG flags);

 private:
  // Their defaults are the field table's.
  Corners m_corners;
  WORD m_edgeFlags;
};
