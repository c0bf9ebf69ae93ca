#include "document/tables/TableClasses.h"

namespace {

KxTableClasses& Registered() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static KxTableClasses& classes = *new KxTableClasses;
  return classes;
}

template <class T>
KxNamedTable<T>* Make(KxNamedTable<T>* (*registered)()) {
  return registered ? registered() : new KxNamedTable<T>;
}

}  // namespace

void KxRegisterTableClasses(const KxTableClasses& classes) { Registered() = classes; }

KxNamedTable<CKxBlock>* KxMakeBlockTable() { return Make(Registered().makeBlocks); }
KxNamedTable<CKxTextStyle>* KxMakeTextStyleTable() { return Make(Registered().makeTextStyles); }
KxNamedTable<CKxDimStyle>* KxMakeDimStyleTable() { return Make(Registered().makeDimStyles); }
