#pragma once

// The nested interface object of an entity class: the figure's members of
// KxFigureInterfacePart, with IntersectWith and Break reaching the entity's
// own operations. An entity's interface class derives from it and adds the
// members of its own interface; its .cpp includes
// core/figure/automation/FigureInterfaceMembers.h and instantiates
// KxFigureInterfacePart for that interface.

#include <vector>

#include "core/figure/Figure.h"
#include "core/figure/automation/FigureInterface.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/geometry/DoublePoint.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "entities/common/EntityOperations.h"
#include "platform/mfc/Array.h"

// Crossings closer than this are one point for the client.
inline constexpr double kKxIntersectionDuplicateTolerance = 1e-6;

template <class Interface>
class KxEntityInterfacePart : public KxFigureInterfacePart<Interface> {
 public:
  KxEntityInterfacePart(CKxFigure& entity, KxEntityOperations& operations, const IID& ownIid)
      : KxFigureInterfacePart<Interface>(entity, ownIid), m_entity(entity), m_operations(operations) {}

  HRESULT IntersectWith(IDispatch* entity, KxConstInters option, VARIANT* out) override {
    if (!out) return E_POINTER;
    VariantClear(out);
    if (!entity) return E_INVALIDARG;
    IDispatch* asked = nullptr;
    if (FAILED(entity->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&asked))) || !asked) {
      return E_INVALIDARG;
    }
    CKxFigure* other = dynamic_cast<CKxFigure*>(FromDispatch(asked));
    asked->Release();
    if (!other) return E_INVALIDARG;
    std::vector<CKxDoublePoint> found;
    m_operations.IntersectWith(*other, static_cast<int>(option), found, 0, false, 0);
    RemoveDuplicatePoints(found, kKxIntersectionDuplicateTolerance);
    CArray<CKxDoublePoint> points;
    for (const CKxDoublePoint& point : found) points.Add(point);
    return static_cast<HRESULT>(PointArrayToVariant(points, *out));
  }

  // In/out pointers follow the interface rules: what the caller passed in is
  // released before it is overwritten; what is handed out carries its own
  // reference.
  HRESULT Break(VARIANT p1, VARIANT p2, kxFigure** thisEntity, kxFigure** newEntity, VARIANT_BOOL* out) override {
    if (!out || !thisEntity || !newEntity) return E_POINTER;
    *out = 0;
    Replace(newEntity, nullptr);
    KxPoint3d first;
    KxPoint3d second;
    if (!VariantToPoint(p1, first) || !VariantToPoint(p2, second)) return S_OK;
    kxFigure* self = nullptr;
    if (FAILED(m_entity.ExternalQueryInterface(IID_kxFigure, reinterpret_cast<void**>(&self)))) self = nullptr;
    Replace(thisEntity, self);

    CKxFigure* remaining = &m_entity;
    CKxFigure* made = nullptr;
    const bool broken = m_operations.Break(remaining, first, second, made);
    *out = broken ? 1 : 0;
    if (!remaining) Replace(thisEntity, nullptr);
    if (made) {
      kxFigure* part = nullptr;
      if (FAILED(made->ExternalQueryInterface(IID_kxFigure, reinterpret_cast<void**>(&part)))) part = nullptr;
      made->ExternalRelease();  // the client's reference is now the only one
      *newEntity = part;
    }
    return S_OK;
  }

 private:
  static void Replace(kxFigure** slot, kxFigure* value) {
    if (*slot) (*slot)->Release();
    *slot = value;
  }

  CKxFigure& m_entity;
  KxEntityOperations& m_operations;
};
