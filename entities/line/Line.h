#pragma once

// CKxLine: the straight-segment entity, a start and an end point in world
// coordinates with the common figure properties. The extrusion vector does
// not move the points; it sets the object plane in which thickness, extents,
// snaps and crossings are worked out. Object-type code 7.

#include <vector>

#include "core/figure/EntityOperations.h"
#include "core/figure/FigureOverrides.h"
#include "core/geometry/Point3d.h"
#include "entities/common/TableFigure.h"
#include "platform/com/Variant.h"
#include "typelib/generated/line.h"

KX_KIND_HAS_OPERATIONS(CKxLine);

class CKxLine : public KxTableFigure<CKxLine> {
  KX_ENTITY_KIND(CKxLine, kxTypeLine, kxLine, KxLineValues);

 public:
  // Both points at the origin, in no document.
  CKxLine();
  CKxLine(const KxPoint3d& start, const KxPoint3d& end);

  // --- records ------------------------------------------------------------------
  // Start and end point: what every record and the copy carry. The native
  // record holds start x, y, z, end x, y, z; files below 2.0 hold no z.
  static const KxFieldTable<CKxLine>& StoredFields();

  // --- the figure contract ------------------------------------------------------------
  // IsInsideClip: true without a document, outside the 3D view modes, without
  // enabled clips, or while either end survives the active layout's clips.
  // GetOsnapPoints: end, middle, perpendicular, nearest and intersection; part
  // is not read.
  KX_FIGURE_GEOMETRY_OVERRIDES;
  // The start point, then the end point.
  void GetSamplePoints(double resolution, double precision, std::vector<KxPoint3d>& points) override;
  int GetDrawExtents(C_extents& box, BOOL filter) override;
  // True while the line keeps no record of seldom fields: it lies in the
  // world plane (default extrusion) with no thickness, pen width 0,
  // line-type scale 1 and no figure drawing it, as most lines of a large
  // drawing do; a draw then need not ask for any of them.
  bool HasOnlyCommonFields() const { return RareIfMade() == nullptr; }
  KX_FIGURE_DISTANCE_OVERRIDES;

  // --- KxEntityOperations ---------------------------------------------------------------
  KX_ENTITY_OPERATIONS;

  // --- points -------------------------------------------------------------------------
  const KxPoint3d& GetStart() const { return m_start; }
  const KxPoint3d& GetEnd() const { return m_end; }
  // Field stores without undo record or modified mark (loaders, factories);
  // the cached box is marked dirty.
  void SetStartValue(const KxPoint3d& point);
  void SetEndValue(const KxPoint3d& point);
  // Client points: a point that converts is stored after the undo record;
  // the document is marked modified either way.
  void GetStartPoint(VARIANT& out) const;
  void GetEndPoint(VARIANT& out) const;
  void SetStartPoint(const VARIANT& point);
  void SetEndPoint(const VARIANT& point);

 private:
  // The box from cached when that is valid, else worked out and kept there.
  int MeasureInto(C_extents& cached, C_extents& box) const;
  bool IntersectLine(const CKxLine& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                     bool swapped) const;
  bool IntersectConic(const CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                      bool swapped) const;

  KxPoint3d m_end;  // defaults: the field table's
  KxPoint3d m_start;
};
