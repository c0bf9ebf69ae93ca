#pragma once

// CKxRect: a rectangle given by a corner (the insertion point, world
// coordinates), a width, a height and a rotation in the object plane of the
// extrusion through that corner, with the fill group of closed entities.
// Most geometric services ask the equivalent closed four-vertex polyline.
// Object-type code 12.
//
// The raster image derives from it: it keeps the rectangle's geometry and
// calls its records, undo part, transform and field copy around its own.

#include <array>
#include <vector>

#include "core/figure/EntityOperations.h"
#include "core/figure/FigureOverrides.h"
#include "core/geometry/Point3d.h"
#include "core/object/ObjectRef.h"
#include "entities/common/TableFigure.h"
#include "entities/common/fill/FillMembers.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "typelib/generated/rect.h"

class CKxPolyLine;

KX_KIND_HAS_OPERATIONS(CKxRect);

class CKxRect : public KxTableFigure<CKxRect>, public KxFillMembers {
  KX_ENTITY_KIND(CKxRect, kxTypeRect, kxRect, KxRectValues);

 public:
  // The unit square at the origin, no fill, in no document.
  CKxRect();
  CKxRect(const KxPoint3d& insertionPoint, double width, double height);

  // --- records ------------------------------------------------------------------
  // Insertion point, rotation, width and height: what every record and the
  // copy carry. The native record holds the corner, the rotation (from
  // 3.0), width and height, then the fill group (hatch name always).
  static const KxFieldTable<CKxRect>& StoredFields();
  static constexpr KxHatchNameGate kFillNameGate = KxHatchNameGate::kAlways;

  // --- the figure contract ------------------------------------------------------
  // IsInsideClip: true when any corner survives the active layout's section
  // clips.
  // Transformby: corner, sides and rotation follow m; a mirror keeps the
  // rotation where it can and turns the sign of the side it flips.
  // GetArea: signed: width times height.
  // GetGripPoints: the corner and the opposite corner (unless the host answers
  // the event).
  KX_FIGURE_GEOMETRY_OVERRIDES;
  // The polyline's, only into an empty list.
  void CalcSamplePoints(double resolution, double precision, std::unique_ptr<PointList>& points,
                        BOOL objectPlane) override;
  void GetSamplePoints(double resolution, double precision, std::vector<KxPoint3d>& points) override;
  // A new closed polyline (the caller's reference) of the four world
  // corners, with the rectangle's common properties and fill.
  CKxFigure* ToPolyline() override;
  // A new rectangle made by CopyRectFrom.
  CKxFigure* Clone() override;
  // Only in a document: the closed polyline (which keeps the fill) goes to
  // the owner list (with addToOwner) and to target; unless keep the
  // rectangle is erased.
  void Explode(CKxObList& target, LONG keep, LONG addToOwner) override;

  // --- KxEntityOperations ---------------------------------------------------------------
  // IntersectWith: none across extrusions; else the crossings of the rectangle's
  // sides.
  // Break: a rectangle does not break: false, nothing changed.
  KX_ENTITY_OPERATIONS;

  // --- fields ---------------------------------------------------------------------------
  const KxPoint3d& GetInsertionPoint() const { return m_insertionPoint; }
  double GetWidth() const { return m_width; }
  double GetHeight() const { return m_height; }
  double GetRotation() const { return m_rotation; }
  // P0 (the insertion point), P1 along the width, P2 opposite P0, P3 along
  // the height, in the object plane of the extrusion or in world coordinates.
  std::array<KxPoint3d, 4> GetObjectCorners() const;
  std::array<KxPoint3d, 4> GetWorldCorners() const;

  // Field stores without undo record or modified mark; the cached geometry
  // goes.
  void SetInsertionPointValue(const KxPoint3d& point);
  void SetWidthValue(double width);
  void SetHeightValue(double height);
  void SetRotationValue(double rotation);

  // Client setters: a value that is not finite (or not a point) is refused
  // (false) before anything is recorded; an accepted one is stored after the
  // undo record. The document is marked modified either way. Width and
  // height may be 0 or negative. A new rotation turns the whole rectangle
  // (fill and extended properties with it) about its corner, in its plane.
  void GetInsertionPoint(VARIANT& out) const;
  virtual bool SetInsertionPoint(const VARIANT& point);
  virtual bool SetWidth(double width);
  virtual bool SetHeight(double height);
  virtual bool SetRotation(double rotation);

  // The clone's field copy from source: the common properties, corner,
  // rotation, sides and the whole fill group. Derived kinds copy theirs on
  // top.
  void CopyRectFrom(const CKxRect& source);

  // --- kxRect ---------------------------------------------------------------------------
  double get_Width() const { return m_width; }
  HRESULT put_Width(double width) { return SetWidth(width) ? S_OK : E_INVALIDARG; }
  double get_Height() const { return m_height; }
  HRESULT put_Height(double height) { return SetHeight(height) ? S_OK : E_INVALIDARG; }
  double get_Rotation() const { return m_rotation; }
  HRESULT put_Rotation(double rotation) { return SetRotation(rotation) ? S_OK : E_INVALIDARG; }

 protected:
  // For derived kinds: their own code and type name, the rectangle's defaults.
  CKxRect(DWORD typeCode, const char16_t* typeName);
  CKxFigure& FilledFigure() final { return *this; }

 private:
  // A read record leaves the polyline and cached geometry to be built again.
  void AfterFieldsRead() override { DropGeometry(); }

  // The closed polyline of the corners, owned here.
  KxObjectRef<CKxPolyLine> MakePolyLine();
  void DropGeometry();

  // Their defaults are the field table's.
  KxPoint3d m_insertionPoint;
  double m_rotation;
  double m_width;
  double m_height;
};
