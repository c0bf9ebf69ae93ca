#include "document/layouts/LayOutList.h"

#include "core/DocumentInterface.h"
#include "core/archive/Archive.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ObjectRef.h"

IMPLEMENT_DYNCREATE(CKxLayOutList, KxNamedTableBase)

namespace {

// An automation object's layout; null for anything else (looked up among the
// live objects, never dereferenced on trust).
CKxLayOut* LayoutFromDispatch(IDispatch* object) { return KxObjectAs<CKxLayOut>(FromDispatch(object)); }

}  // namespace

CKxLayOutList::CKxLayOutList() = default;

CKxLayOutList::~CKxLayOutList() = default;

CKxLayOut* CKxLayOutList::Add(const CString& name) {
  return FindOrAdd(name, [&](CKxLayOut& layout) { layout.SetNameText(name); });
}

bool CKxLayOutList::AddItem(IDispatch* object) {
  CKxLayOut* layout = LayoutFromDispatch(object);
  // A layout already in a list (this or another) would end up owned twice.
  if (!layout || layout->GetOwnerList()) return false;
  if (KxDocumentInterface* root = GetEntryDocument()) layout->AttachDocument(root);
  // The list takes over the reference the caller's object obtained.
  layout->ExternalAddRef();
  return Add(static_cast<CKxObject*>(layout)) != nullptr;
}

bool CKxLayOutList::RemoveItem(IDispatch* object) {
  CKxLayOut* layout = LayoutFromDispatch(object);
  if (!layout || !Find(layout)) return false;
  layout->Erase();
  return true;
}

LONG CKxLayOutList::GetEntityCount() const {
  LONG count = 0;
  for (const CKxLayOut& layout : Entries()) count += static_cast<LONG>(layout.GetEntities().GetCountAll());
  return count;
}

POSITION CKxLayOutList::Add(CKxObject* object) {
  if (CKxLayOut* layout = KxObjectAs<CKxLayOut>(object)) layout->GetEntities().SetDocument(GetDocument());
  return KxNamedTable::Add(object);
}

void CKxLayOutList::ReleaseAll() {
  for (CKxLayOut& layout : Entries()) layout.GetEntities().ReleaseAll();
  KxNamedTable::ReleaseAll();
}

void CKxLayOutList::SerializeInternet(CKxArchive& archive) {
  if (archive.IsLoading()) ReleaseAllIfOwner();
  KxNamedTable::SerializeInternet(archive);
}
