#pragma once

// One entity kind as the system knows it, declared in its class by one
// line, which declares its run-time class, its object-type code and its kind:
//
//   class CKxArc : public KxTableFigure<CKxArc>, ... {
//     KX_ENTITY_KIND(CKxArc, kxTypeArc, kxArc, KxArcValues);
//
//    public:
//     ...
//
// The code gives its type name (KxTypeNameOf) and, with its run-time class,
// its factory; kxArc is the interface of its .odl, which the kind's figure
// base answers (KindFigure.h); its folder defines the kind, adding the maker
// the entity list builds it with (entities/arc/ArcKind.cpp):
//
//   const KxEntityKind<CKxArc, kxArc, KxArcValues> CKxArc::kKind{&MakeArc};
//
// KxRegisterEntityClasses registers every kind with one line each.

#include "core/object/ObjectFactory.h"
#include "document/entities/EntityMakers.h"
#include "platform/mfc/Object.h"
#include "platform/win32/Types.h"

// A kind's field table (core/record/FieldTable.h), which its class returns
// from StoredFields().
template <class Owner>
class KxFieldTable;

// Its declarations are public: kTypeCode, kKind and the run-time class's.
#define KX_ENTITY_KIND(Kind, typeCode, KindInterface, Values) \
  DECLARE_DYNCREATE(Kind)                                     \
  static constexpr DWORD kTypeCode = typeCode;                \
  static const KxEntityKind<Kind, KindInterface, Values> kKind

template <class Kind, class KindInterface, class Values>
struct KxEntityKind {
  using Interface = KindInterface;

  KxEntityMaker<Values> maker;

  void Register() const {
    KxRegisterObjectFactory(Kind::kTypeCode, &Kind::CreateObject);
    KxRegisterEntityMaker<Values>(maker);
  }
};
