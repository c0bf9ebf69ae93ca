#include "document/layouts/LayOutList.h"

#include "core/DocumentInterface.h"
#include "core/archive/Archive.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/layouts/LayOutListInterface.h"

IMPLEMENT_DYNCREATE(CKxLayOutList, KxNamedTableBase)

namespace {

// An automation object's layout; null for anything else (looked up among the
// live objects, never dereferenced on trust).
CKxLayOut* LayOutFromDispatch(IDispatch* object) { return KxObjectAs<CKxLayOut>(FromDispatch(object)); }

}  // namespace

CKxLayOutList::CKxLayOutList()
    : m_interface(std::make_unique<XinterfaceKxLayOutList>(*this)) {}

CKxLayOutList::~CKxLayOutList() = default;

CQUARNDataBase* CKxLayOutList::RootDocument() const {
  CQUARNDataBase* document = GetDocument();
  return document ? document->GetRootDocument() : nullptr;
}

CKxLayOut* CKxLayOutList::Add(const CString& name) {
  if (CKxLayOut* found = FindName(name)) return found;
  auto layout = KxMakeObject<CKxLayOut>();
  if (CQUARNDataBase* root = RootDocument()) {
    layout->AttachDocument(root);
    layout->GetEntities().SetDocument(root);
  }
  layout->SetNameText(name);
  CKxLayOut* added = layout.release();
  Add(static_cast<CKxObject*>(added));
  if (KxDocumentInterface* document = KxDocumentServices(GetDocument())) document->SetModifiedFlag(TRUE);
  return added;
}

bool CKxLayOutList::AddItem(IDispatch* object) {
  CKxLayOut* layout = LayOutFromDispatch(object);
  // A layout already in a list (this or another) would end up owned twice.
  if (!layout || layout->GetOwnerList()) return false;
  if (CQUARNDataBase* root = RootDocument()) layout->AttachDocument(root);
  // The list takes over the reference the caller's object obtained.
  layout->ExternalAddRef();
  return Add(static_cast<CKxObject*>(layout)) != nullptr;
}

bool CKxLayOutList::RemoveItem(IDispatch* object) {
  CKxLayOut* layout = LayOutFromDispatch(object);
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
