#include "document/layers/LayerList.h"

#include <vector>

#include "core/color/EntityColor.h"
#include "core/figure/automation/FromDispatch.h"
#include "document/DataBase.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerAttributes.h"

IMPLEMENT_DYNCREATE(CKxLayerList, CKxObList)

namespace {

// A by-layer pen style turns solid; a by-block one stays.
constexpr WORD kFirstSpecialPenStyle = 0x8000;
constexpr WORD kByBlockPenStyle = 0xFFFE;

CKxLayer* AsLayer(CKxObject* object) { return dynamic_cast<CKxLayer*>(object); }

// Every node, erased ones too: undo may bring them back with their caches.
void UpdateEntities(const CKxObList& entities) {
  const kxCObList& members = entities.GetMembers();
  for (POSITION pos = members.GetHeadPosition(); pos;) {
    auto* entity = dynamic_cast<CKxFigure*>(members.GetNext(pos));
    if (!entity) continue;
    if (const auto* insert = dynamic_cast<const KxLayerAttributeOwner*>(entity)) {
      if (const CKxObList* attributes = insert->GetAttributeList()) UpdateEntities(*attributes);
    }
    entity->Update();
  }
}

void UpdateOwnedEntities(const CKxObList& owners) {
  const kxCObList& members = owners.GetMembers();
  for (POSITION pos = members.GetHeadPosition(); pos;) {
    const auto* owner = dynamic_cast<const CKxFigure*>(members.GetNext(pos));
    if (const CKxObList* entities = owner ? owner->GetEntityList() : nullptr) UpdateEntities(*entities);
  }
}

// Figures keep the layer they resolved: one that leaves the table for good
// (a purge) must not stay behind in their caches.
void ForgetCachedLayers(const CQUARNDataBase* document) {
  if (!document || document->IsReleased()) return;
  UpdateEntities(document->GetModelEntities());
  UpdateOwnedEntities(document->GetLayOuts());
  UpdateOwnedEntities(document->GetBlocks());
}

}  // namespace

CKxLayerList::CKxLayerList() : CKxObList(kBlockSize) { EnableAutomation(); }

CKxLayerList::~CKxLayerList() { ReleaseAllIfOwner(); }

void CKxLayerList::SerializeInternet(CKxArchive& archive) { CKxObList::SerializeInternet(archive); }

void CKxLayerList::SerializeNative(CKxArchive& archive) { CKxObList::SerializeNative(archive); }

void CKxLayerList::RemoveAt(POSITION position) {
  const CKxObject* member = GetAt(position);
  const auto* layer = dynamic_cast<const CKxLayer*>(member);
  if (layer) m_names.RemoveKey(layer->GetLayerName());
  // An entry filed under an older name must not outlive the membership.
  UnmapObject(member);
  CKxObList::RemoveAt(position);
  // A move takes a layer out and puts it back; a purge has let it go first.
  if (layer && layer->GetOwnerList() != this) ForgetCachedLayers(GetDocument());
}

void CKxLayerList::RemoveAll() {
  if (!m_names.IsEmpty()) m_names.RemoveAll();
  CKxObList::RemoveAll();
}

POSITION CKxLayerList::Add(CKxObject* object) {
  const POSITION position = CKxObList::Add(object);
  if (position) MapLayer(object);
  return position;
}

POSITION CKxLayerList::AddTail(CKxObject* object) {
  const POSITION position = CKxObList::AddTail(object);
  if (position) MapLayer(object);
  return position;
}

void CKxLayerList::MapLayer(CKxObject* object) {
  if (CKxLayer* layer = AsLayer(object)) m_names.SetAt(layer->GetLayerName(), layer);
}

void CKxLayerList::UnmapObject(const CObject* object) {
  if (!object) return;
  std::vector<CString> keys;
  for (POSITION pos = m_names.GetStartPosition(); pos;) {
    CString key;
    CObject* value = nullptr;
    m_names.GetNextAssoc(pos, key, value);
    if (value == object) keys.push_back(key);
  }
  for (const CString& key : keys) m_names.RemoveKey(key);
}

CKxLayer* CKxLayerList::FindName(const CString& name) const {
  CObject* mapped = nullptr;
  if (m_names.Lookup(name, mapped)) {
    auto* layer = static_cast<CKxLayer*>(mapped);
    return layer && !layer->IsDeleted() ? layer : nullptr;
  }
  for (POSITION pos = GetHeadPosition(); pos;) {
    CKxLayer* layer = AsLayer(GetNext(pos));
    if (layer && layer->GetLayerName().CompareNoCase(name.GetString()) == 0) return layer;
  }
  return nullptr;
}

LPDISPATCH CKxLayerList::FindNameDispatch(const CString& name) const {
  CKxLayer* layer = FindName(name);
  return layer ? layer->GetIDispatch(FALSE) : nullptr;
}

CKxLayer* CKxLayerList::CreateLayer(const CString& name) const {
  auto* layer = new CKxLayer;
  layer->SetLayerNameText(name);
  if (CQUARNDataBase* document = GetDocument()) layer->AttachDocument(document->GetRootDocument());
  return layer;
}

LPDISPATCH CKxLayerList::Add(const CString& name) {
  if (LPDISPATCH existing = FindNameDispatch(name)) return existing;

  CKxLayer* layer = CreateLayer(name);
  CQUARNDataBase* document = GetDocument();
  kxCmEntityColor& colour = layer->PenColor();
  if (document) {
    const kxCmEntityColor& active = document->GetActiveColor();
    colour.SetColorValue(active.GetColorValue());
    colour.SetPalette(active.GetPalette());
  }
  if (colour.IsByLayer()) colour.SetColorIndex(CKxLayer::kDefaultColorIndex);

  WORD style = layer->GetPenStyle();
  if (document) style = static_cast<WORD>(document->GetSettings().activePenStyle);
  if (style >= kFirstSpecialPenStyle && style != kByBlockPenStyle) style = 0;
  layer->SetPenStyleValue(style);

  Add(static_cast<CKxObject*>(layer));
  if (document) {
    document->SetActiveLayer(name);
    document->SetModifiedFlag(TRUE);
  }
  return layer->GetIDispatch(FALSE);
}

void CKxLayerList::RegisterLayer(const CString& name) {
  for (POSITION pos = GetHeadPosition(); pos;) {
    const CKxLayer* layer = AsLayer(GetNext(pos));
    if (layer && layer->GetLayerName().CompareNoCase(name.GetString()) == 0) return;
  }
  Add(static_cast<CKxObject*>(CreateLayer(name)));
}

CKxLayer* CKxLayerList::LayerFromDispatch(IUnknown* object) { return AsLayer(FromDispatch(object)); }

bool CKxLayerList::AddItem(IDispatch* object) {
  CKxLayer* layer = LayerFromDispatch(object);
  if (!layer) return false;
  // One object twice in the table would be counted, stored and released
  // twice.
  if (GetMembers().Find(layer)) return false;
  if (CQUARNDataBase* document = GetDocument()) layer->AttachDocument(document->GetRootDocument());
  // The list keeps the reference the client's interface was asked with.
  layer->ExternalAddRef();
  Add(static_cast<CKxObject*>(layer));
  return true;
}

bool CKxLayerList::RemoveItem(IDispatch* object) {
  CKxLayer* layer = LayerFromDispatch(object);
  if (!layer || !Find(layer)) return false;
  layer->Erase();
  return true;
}

void CKxLayerList::RenameKey(const CString& oldName, const CString& newName) {
  if (oldName.CompareNoCase(newName.GetString()) == 0) return;
  CKxLayer* layer = FindName(oldName);
  if (!layer) return;
  CObject* mapped = nullptr;
  if (m_names.Lookup(newName, mapped) && mapped) return;
  m_names.RemoveKey(oldName);
  m_names.SetAt(newName, layer);
}

LPUNKNOWN CKxLayerList::GetInterfaceHook(const void* iid) {
  if (LPUNKNOWN own = m_interface.AnswerFor(iid)) return own;
  return CKxObList::GetInterfaceHook(iid);
}
