#include "document/layers/LayerList.h"

#include "core/color/EntityColor.h"
#include "core/figure/automation/FromDispatch.h"
#include "document/DataBase.h"
#include "document/entities/DrawingEntities.h"
#include "document/layers/Layer.h"

IMPLEMENT_DYNCREATE(CKxLayerList, KxNamedTableBase)

namespace {

// A by-layer pen style turns solid; a by-block one stays.
constexpr WORD kFirstSpecialPenStyle = 0x8000;
constexpr WORD kByBlockPenStyle = 0xFFFE;

// Figures keep the layer they resolved: one that leaves the table for good
// (a purge) must not stay behind in their caches, erased figures' included.
void ForgetCachedLayers(KxDocumentInterface* document) {
  if (const KxDrawingTables* tables = KxDrawingTables::Of(document)) {
    KxVisitDrawingEntities(*tables, KxEntityWalk::kEveryNode, [](CKxFigure& entity) { entity.Update(); });
  }
}

}  // namespace

CKxLayerList::CKxLayerList() : KxNamedTable(CKxLayer::GetThisClass()) { EnableAutomation(); }

CKxLayerList::~CKxLayerList() { ReleaseAllIfOwner(); }

void CKxLayerList::RemoveAt(POSITION position) {
  const CKxLayer* layer = position ? KxObjectAs<CKxLayer>(GetAt(position)) : nullptr;
  KxNamedTable::RemoveAt(position);
  // A move takes a layer out and puts it back; a purge has let it go first.
  if (layer && layer->GetOwnerList() != this) ForgetCachedLayers(GetDocument());
}

CKxLayer* CKxLayerList::CreateLayer(const CString& name) const {
  auto* layer = new CKxLayer;
  layer->SetLayerNameText(name);
  layer->AttachDocument(GetEntryDocument());
  return layer;
}

LPDISPATCH CKxLayerList::Add(const CString& name) {
  CQUARNDataBase* document = CQUARNDataBase::From(GetDocument());
  bool added = false;
  CKxLayer* layer = FindOrAdd(
      name,
      [&](CKxLayer& made) {
        made.SetLayerNameText(name);
        kxCmEntityColor& colour = made.PenColor();
        if (document) {
          const kxCmEntityColor& active = KxDocumentSettings::Of(*document).GetActiveColor();
          colour.SetColorValue(active.GetColorValue());
          colour.SetPalette(active.GetPalette());
        }
        if (colour.IsByLayer()) colour.SetColorIndex(CKxLayer::kDefaultColorIndex);
        WORD style = made.GetPenStyle();
        if (document) style = static_cast<WORD>(KxDocumentSettings::Of(*document).GetValues().activePenStyle);
        if (style >= kFirstSpecialPenStyle && style != kByBlockPenStyle) style = 0;
        made.SetPenStyleValue(style);
      },
      &added);
  if (added && document) document->SetActiveLayer(name);
  return layer ? layer->GetIDispatch(FALSE) : nullptr;
}

// The spelling index is not asked: an erased layer under the spelling must
// not hide a live one of another case.
void CKxLayerList::RegisterLayer(const CString& name) {
  if (!FindFirst(name)) Add(static_cast<CKxObject*>(CreateLayer(name)));
}

CKxLayer* CKxLayerList::LayerFromDispatch(IUnknown* object) { return KxObjectAs<CKxLayer>(FromDispatch(object)); }

LPUNKNOWN CKxLayerList::GetInterfaceHook(const void* iid) {
  if (LPUNKNOWN own = m_interface.AnswerFor(iid)) return own;
  return KxNamedTable::GetInterfaceHook(iid);
}
