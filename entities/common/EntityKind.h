#pragma once

// One entity kind as the system knows it, declared in its class beside its
// object-type code:
//
//   static constexpr DWORD kTypeCode = kxTypeArc;
//   static const KxEntityKind<CKxArc, kxArc, KxArcValues> kKind;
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

// A kind's field table (core/record/FieldTable.h), which its class returns
// from StoredFields().
template <class Owner>
class KxFieldTable;

template <class Kind, class KindInterface, class Values>
struct KxEntityKind {
  using Interface = KindInterface;

  KxEntityMaker<Values> maker;

  void Register() const {
    KxRegisterObjectFactory(Kind::kTypeCode, &Kind::CreateObject);
    KxRegisterEntityMaker<Values>(maker);
  }
};
