#pragma once

// One entity kind as the system knows it. The class declares its object-type
// code (kTypeCode), which gives its type name (KxTypeNameOf) and, with its
// run-time class, its factory; its folder defines the kind, adding the maker
// the entity list builds it with (entities/arc/ArcKind.cpp):
//
//   const KxEntityKind<CKxArc, KxArcValues> CKxArc::kKind{&MakeArc};
//
// KxRegisterEntityClasses registers every kind with one line each.

#include "core/object/ObjectFactory.h"
#include "document/entities/EntityMakers.h"

// A kind's field table (core/record/FieldTable.h), which its class returns
// from StoredFields().
template <class Owner>
class KxFieldTable;

template <class Kind, class Values>
struct KxEntityKind {
  KxEntityMaker<Values> maker;

  void Register() const {
    KxRegisterObjectFactory(Kind::kTypeCode, &Kind::CreateObject);
    KxRegisterEntityMaker<Values>(maker);
  }
};
