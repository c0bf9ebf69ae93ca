#pragma once

// CKxLine: the straight-segment entity, a start and an end point in world
// coordinates with the common figure properties. The extrusion vector does
// not move the points; it sets the object plane in which thickness, extents,
// snaps and crossings are worked out. Object-type code 7.

#include <vector>

#include "core/figure/EntityOperations.h"
#include "core/geometry/Point3d.h"
#include "entities/common/TableFigure.h"
#include "platform/com/Variant.h"
#include "typelib/generated/line.h"

class CKxLine : public KxTableFigure<CKxLine>, public KxEntityOperations {
  DECLARE_DYNCREATE(CKxLine)

 public:
  static constexpr DWORD kTypeCode = kxTypeLine;
  // The factory and the entity list's maker (its folder's LineKind.cpp).
  static const KxEntityKind<CKxLine, KxLineValues> kKind;

  // Both points at the origin, in no document.
  CKxLine();
  CKxLine(const KxPoint3d& start, const KxPoint3d& end);
  ~CKxLine() override;

  // --- records ------------------------------------------------------------------
  // Start and end point: what every record and the copy carry. The native
  // record holds start x, y, z, end x, y, z; files below 2.0 hold no z.
  static const KxFieldTable<CKxLine>& StoredFields();

  // --- the figure contract ------------------------------------------------------------
  // True without a document, outside the 3D view modes, without enabled
  // clips, or while either end survives the active layout's clips.
  BOOL IsInsideClip(const KxMatrix* matrix) override;
  // The start point, then the end point.
  void GetSamplePoints(double resolution, double precision, std::vector<KxPoint3d>& points) override;
  int GetExtents(C_extents& box, BOOL filter) override;
  int GetDrawExtents(C_extents& box, BOOL filter) override;
  void Transformby(const KxMatrix& m, int flag) override;
  BOOL GetPointAtDist(double distance, KxPoint3d& point) override;
  BOOL GetDistAtPoint(const KxPoint3d& point, double& distance) override;
  double GetLength() override;
  double GetArea() override;
  void GetGripPoints(std::vector<CKxDoublePoint>& points) override;
  // End, middle, perpendicular, nearest and intersection; part is not read.
  bool GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& pick, const KxPoint3d& reference, int part,
                      PointList& points) override;

  // --- KxEntityOperations ---------------------------------------------------------------
  using CKxFigure::Break;
  using CKxFigure::IntersectWith;
  bool IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag, bool swapped,
                     int lastFlag) override;
  bool Break(CKxFigure*& thisEntity, const KxPoint3d& p1, const KxPoint3d& p2, CKxFigure*& newEntity) override;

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

  // --- kxLine ------------------------------------------------------------------------
  void get_StartPoint(VARIANT& out) const { GetStartPoint(out); }
  void put_StartPoint(const VARIANT& point) { SetStartPoint(point); }
  void get_EndPoint(VARIANT& out) const { GetEndPoint(out); }
  void put_EndPoint(const VARIANT& point) { SetEndPoint(point); }

  // IUnknown, IDispatch, kxObject, kxPrimary, kxFigure and kxLine: the
  // interface part, the line's one identity.
  LPUNKNOWN GetEntityInterface(const IID& iid) override {
    return KxAutomationPartOnDemand<kxLine, CKxLine>::AnswerFor(*this, iid);
  }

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
