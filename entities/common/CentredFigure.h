#pragma once

// The figure bases of the round kinds (arc, circle, ellipse): closed
// entities with the fill group, crossed and broken by their own operations
// and read as conics by the line's intersection. They write once the
// centre (world coordinates) and the radius with their stores, client
// setters and interface members:
//
//   class CKxEllipse : public KxCentredFigure<CKxEllipse> {  // the centre
//   class CKxArc : public KxRoundFigure<CKxArc> {            // and a radius
//
// Each derives from the kind's KxTableFigure; the kind's field table opens
// with the base's fields (CentreFields, RoundFields) and names its own
// members after them.
//
// The round kinds' transformation and transformed copy are
// KxRoundFigure's too (RoundFigureMembers.h, which their geometry files
// include and instantiate: template class KxRoundFigure<CKxArc>;).
//
// Stores (Set...Value) write no undo record and no modified mark (loaders,
// factories, geometry) and mark the cached box dirty. Client setters refuse
// a value that is not finite (or not a point) before anything is recorded
// and store an accepted one after the undo record; the document is marked
// modified either way.

#include <array>
#include <numbers>
#include <optional>
#include <utility>

#include "core/figure/EntityOperations.h"
#include "core/geometry/Point3d.h"
#include "core/record/FieldTable.h"
#include "core/variant/PointVariants.h"
#include "entities/common/ClientSetters.h"
#include "entities/common/RoundFrame.h"
#include "entities/common/TableFigure.h"
#include "entities/common/fill/FillMembers.h"
#include "platform/com/Variant.h"

template <class Kind>
class KxCentredFigure : public KxTableFigure<Kind>, public KxFillMembers {
 public:
  // The fill's hatch name follows the native record from after 1.10.
  static constexpr KxHatchNameGate kFillNameGate = KxHatchNameGate::kAfter1_10;

  const KxPoint3d& GetCenter() const { return m_center; }
  void SetCenterValue(const KxPoint3d& centre) { this->StoreShapeField(m_center, centre); }
  void GetCenterPoint(VARIANT& out) const { PointToVariant(out, m_center); }
  void SetCenterPoint(const VARIANT& point) {
    KxSetFinitePoint(*this, point, [&](const KxPoint3d& v) { SetCenterValue(v); });
  }

 protected:
  KxCentredFigure() = default;
  CKxFigure& FilledFigure() final { return *this; }
  // The centre's fields, which open each round kind's records. Files before
  // 2.0 are flat: the centre has no z there, in either direction.
  static constexpr std::array<KxStoredField<Kind>, 3> CentreFields() {
    return {KxField<Kind>("CenterX", &Kind::m_center, &KxPoint3d::x),
            KxField<Kind>("CenterY", &Kind::m_center, &KxPoint3d::y),
            KxField<Kind>("CenterZ", &Kind::m_center, &KxPoint3d::z).NativeFrom(2, 0)};
  }

  // Its default is the field table's.
  KxPoint3d m_center;
};

template <class Kind>
class KxRoundFigure : public KxCentredFigure<Kind> {
 public:
  double GetRadius() const { return m_radius; }
  void SetRadiusValue(double radius) { this->StoreShapeField(m_radius, radius); }
  void SetRadius(double radius) {
    KxSetFinite(*this, radius, [&](double v) { SetRadiusValue(v); });
  }

  // --- the kind's interface ---------------------------------------------------------------
  double get_radius() const { return m_radius; }
  void put_radius(double radius) { SetRadius(radius); }

  // Uniform: a transformed clone. Otherwise the ellipse of the circle over
  // the kind's SweepAngles() with the fill and the common properties,
  // transformed by m.
  BOOL CopyTransformed(BOOL uniformScale, const KxMatrix& m, CKxObList* first, CKxObList* second) override;
  // The start and end angle the kind covers: a full turn, at full precision,
  // unless the kind has angles of its own.
  std::pair<double, double> SweepAngles() const { return {0.0, 2.0 * std::numbers::pi}; }

 protected:
  KxRoundFigure() = default;
  // The centre's fields and the radius, which open the arc's and the
  // circle's records.
  static constexpr std::array<KxStoredField<Kind>, 4> RoundFields() {
    return KxJoinedFields(KxCentredFigure<Kind>::CentreFields(), std::array{KxField<Kind>("Radius", &Kind::m_radius)});
  }
  KxRoundFrame Frame() const { return KxRoundFrame::Of(this->GetExtrusion(), this->m_center, m_radius); }
  // Break: the object-plane angles of the points nearest p1 and p2; none
  // when either has no nearest point.
  std::optional<std::pair<double, double>> NearestAngles(const KxPoint3d& p1, const KxPoint3d& p2);
  // Transformby: nothing for a matrix that does not transform; else the
  // centre, the object plane and the fill follow m and the radius its
  // uniform scale. takeAngles(frame) takes the kind's angles from the frame
  // of startAngle and endAngle before the fill follows.
  template <class TakeAngles>
  void TransformRound(const KxMatrix& m, int flag, double startAngle, double endAngle, TakeAngles takeAngles);

  // Its default is the field table's.
  double m_radius;
};
