#pragma once

// KxKindFigure<Kind>: the figure base of every entity kind (through
// KxTableFigure when its records are its field table alone). It reads the
// kind's one declaration (EntityKind.h): the figure's type code and name
// come from Kind::kTypeCode, and the kind's interface from Kind::kKind, so
// that IUnknown, IDispatch, kxObject, kxPrimary, kxFigure and the kind's
// own interface answer through one part, made when a client first asks.

#include <type_traits>

#include "core/automation/AutomationPart.h"
#include "core/figure/EntityOperations.h"
#include "core/figure/Figure.h"
#include "core/object/ObjectFactory.h"
#include "entities/common/EntityKind.h"
#include "platform/win32/Types.h"

// The class a kind's figure derives from: CKxFigure, or KxEntityOperations
// for a kind that declares it has them (KX_KIND_HAS_OPERATIONS before its
// class).
template <class Kind>
struct KxFigureBaseOf {
  using Type = CKxFigure;
};

#define KX_KIND_HAS_OPERATIONS(Kind) \
  class Kind;                        \
  template <>                        \
  struct KxFigureBaseOf<Kind> {      \
    using Type = KxEntityOperations; \
  }

template <class Kind>
class KxKindFigure : public KxFigureBaseOf<Kind>::Type {
  using Base = typename KxFigureBaseOf<Kind>::Type;

 public:
  LPUNKNOWN GetEntityInterface(const IID& iid) override {
    using Interface = typename std::remove_cvref_t<decltype(Kind::kKind)>::Interface;
    return KxAutomationPartOnDemand<Interface, Kind>::AnswerFor(static_cast<Kind&>(*this), iid);
  }

 protected:
  KxKindFigure() : Base(Kind::kTypeCode, KxTypeNameOf(Kind::kTypeCode)) {}
  // For a kind built on another: its own code and type name.
  KxKindFigure(DWORD typeCode, const char16_t* typeName) : Base(typeCode, typeName) {}

  // The store of a shape field without undo record or modified mark
  // (loaders, factories, geometry): the cached box goes stale.
  template <class Value>
  void StoreShapeField(Value& field, const Value& value) {
    field = value;
    this->MarkExtentsDirty();
  }
};
