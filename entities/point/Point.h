#pragma once

// CKxPoint: the point entity, one insertion point in world coordinates with
// the common figure properties. How it shows is the drawing's choice, not
// the point's: the document's point display mode and size (PtMode, PtSize)
// make it a dot, nothing, a plus, a cross or a tick, optionally inside a
// square and a circle. The point turns them into short vertex lists that it
// keeps for the drawing unit until the next update or until those settings
// change. Object-type code 17.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/geometry/Point3d.h"
#include "entities/common/TableFigure.h"
#include "platform/com/Variant.h"
#include "typelib/generated/point.h"

// The bits of the point display mode beside its base shape.
inline constexpr LONG kKxPointModeCircle = 32;
inline constexpr LONG kKxPointModeSquare = 64;

// Base shapes of the point display mode; any other base value is a dot.
inline constexpr LONG kKxPointShapeDot = 0;
inline constexpr LONG kKxPointShapeNone = 1;
inline constexpr LONG kKxPointShapePlus = 2;
inline constexpr LONG kKxPointShapeCross = 3;
inline constexpr LONG kKxPointShapeTick = 4;

class CKxPoint : public KxTableFigure<CKxPoint> {
  KX_ENTITY_KIND(CKxPoint, kxTypePoint, kxPoint, KxPointValues);

 public:
  static constexpr std::size_t kDisplayListCount = 10;
  using DisplayList = std::vector<KxPoint3d>;

  // At the origin, in no document.
  CKxPoint();
  explicit CKxPoint(const KxPoint3d& position);

  // --- records ------------------------------------------------------------------
  // The position: what every record and the copy carry; no field is gated.
  static const KxFieldTable<CKxPoint>& StoredFields();

  // --- the figure contract ------------------------------------------------------------
  // True without a document, outside the 3D view modes, without enabled
  // clips, or while the position survives the active layout's clips.
  BOOL IsInsideClip(const KxMatrix* matrix) override;
  // The position; in a drawing whose display mode draws more than a dot (2
  // and above, or with a square or circle), the square reaching the display
  // size from it on every side. Widened for thickness and pen width.
  int GetExtents(C_extents& box, BOOL filter) override;
  bool MeasuresAlone() const override { return true; }
  void Transformby(const KxMatrix& m, int flag) override;
  // The figure's update; the display lists go too.
  void Update() override;
  bool NeedsUpdate() const override { return CKxFigure::NeedsUpdate() || m_display != nullptr; }
  void GetGripPoints(std::vector<CKxDoublePoint>& points) override;
  // Only the node snap answers: the position through view, flag 128.
  bool GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& pick, const KxPoint3d& reference, int part,
                      PointList& points) override;

  // --- display ------------------------------------------------------------------------
  // The drawing's display mode without the square and circle bits; 0 without
  // a document. The drawing unit raises the render's dot flag for a shape 0.
  LONG GetBaseShape() const;
  // Fills the display lists when they are empty (and the display settings
  // have not changed since they were made); nothing without a document.
  void BuildDisplayShape();
  // Polylines in world coordinates, drawn as segments between neighbours;
  // empty ones draw nothing.
  using DisplayLists = std::array<DisplayList, kDisplayListCount>;
  const DisplayLists& GetDisplayLists() const;

  // --- the position -------------------------------------------------------------------
  const KxPoint3d& GetPosition() const { return m_position; }
  // A field store without undo record or modified mark (loaders, factories);
  // the cached box and the display lists go.
  void SetPositionValue(const KxPoint3d& position);
  void GetInsertionPoint(VARIANT& out) const;
  // A client point: one that converts is stored after the undo record; the
  // document is marked modified either way.
  void SetInsertionPoint(const VARIANT& point);

 private:
  // A read record's position is stored again, the displays dropped.
  void AfterFieldsRead() override { SetPositionValue(m_position); }

  // What the display lists and the cached box follow of the drawing.
  struct DisplaySettings {
    LONG mode = 0;      // 0 on the layer "DEFPOINTS", where a point is a dot
    double size = 1.0;  // |PtSize|, 1 for a size of 0
    bool operator==(const DisplaySettings&) const = default;
  };
  // The drawing's settings for this point; none without a document.
  std::optional<DisplaySettings> CurrentDisplaySettings() const;
  // Drops the display lists and the cached box when the settings they were
  // made under are no longer the drawing's.
  void FollowDisplaySettings();
  void ClearDisplay();

  // Made with the first display: most points of a drawing are never drawn.
  std::unique_ptr<DisplayLists> m_display;
  std::optional<DisplaySettings> m_displayMadeFor;
  KxPoint3d m_position;  // default: the field table's
};
