#include "document/defaults/BlockTableServices.h"

namespace {

KxBlockTableServices& Registered() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static KxBlockTableServices& services = *new KxBlockTableServices;
  return services;
}

}  // namespace

void KxRegisterBlockTableServices(const KxBlockTableServices& services) { Registered() = services; }

const KxBlockTableServices& KxGetBlockTableServices() { return Registered(); }

void KxLoadAllXrefs(CQUARNDataBase& document, CStringArray* paths) {
  if (const auto load = Registered().loadAllXrefs) load(document, paths);
}

void KxRemoveSelfReferences(CQUARNDataBase& document) {
  if (const auto remove = Registered().removeSelfReferences) remove(document);
}

bool KxReloadXref(KxNamedTable<CKxBlock>& blocks, const CString& name) {
  const auto reload = Registered().reloadXref;
  return reload && reload(blocks, name);
}

CKxBlock* KxExplodeProxyString(KxDocumentInterface& document, std::u16string_view hexText) {
  const auto explode = Registered().explodeProxyString;
  return explode ? explode(document, hexText) : nullptr;
}

CKxObject* KxBlockObject(CKxBlock* block) {
  const auto asObject = Registered().blockObject;
  return block && asObject ? asObject(block) : nullptr;
}
